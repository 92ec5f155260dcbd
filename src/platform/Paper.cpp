#include "platform/Paper.h"

#include <clocale>
#include <cstdint>
#include <langinfo.h>
#include <string>

namespace platform {

namespace {

constexpr int LetterWidthMillimetres = 216;

} // namespace

QPageSize localePaper() {
    // The paper's category as the environment sets it, read without changing the program's
    // own: numbers in files never follow the locale.
    const char* previous = std::setlocale(LC_PAPER, nullptr);
    const std::string kept = previous ? previous : "C";
    std::setlocale(LC_PAPER, "");
    // The C library gives the width as a number where a string pointer would stand.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    std::setlocale(LC_PAPER, kept.c_str());
    return QPageSize(width == LetterWidthMillimetres ? QPageSize::Letter : QPageSize::A4);
}

} // namespace platform
