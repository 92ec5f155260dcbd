#include "analysis/RoundStep.h"

#include <cmath>
#include <string>

namespace {

double decimal(int m, int e) {
    return std::stod(std::to_string(m) + "e" + std::to_string(e));
}

constexpr int Mantissas[] = {1, 2, 5};

} // namespace

// The decade is found by a logarithm, which may be a digit off: the neighbours are tried too.
double roundStepUp(double width) {
    const int e = int(std::floor(std::log10(width)));
    for (int exponent = e - 1; exponent <= e + 1; ++exponent)
        for (const int m : Mantissas)
            if (const double round = decimal(m, exponent); round >= width)
                return round;
    return decimal(1, e + 2);
}

double roundStepDown(double width) {
    const int e = int(std::floor(std::log10(width)));
    for (int exponent = e + 1; exponent >= e - 1; --exponent)
        for (auto m = std::rbegin(Mantissas); m != std::rend(Mantissas); ++m)
            if (const double round = decimal(*m, exponent); round <= width)
                return round;
    return decimal(5, e - 2);
}
