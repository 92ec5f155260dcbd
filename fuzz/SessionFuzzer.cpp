// Reads fuzzed bytes as a session file. Whatever it is given, the reader answers with a
// session or a reason, the reason one line; a session it accepts, written again and read
// back, is the same session, so that nothing a session holds is lost or changed on its way
// through a file, and its fit is one whose values Use These can make the model's and the
// start's.
#include "Failure.h"

#include "lab/Session.h"
#include "simulation/Population.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

void checkFit(const FitResult& fit) {
    for (const CoefficientEntry& entry : CoefficientTable)
        if (!isCoefficient(fit.coefficient(entry.coefficient).value))
            fail(std::string("a fitted ") + entry.name + " that no model takes");
    for (const FittedValue& start : {fit.startRabbits, fit.startFoxes})
        if (!(start.value >= 0 && start.value <= LargestPopulation))
            fail("a fitted start value that no run takes");
    if (fit.rSquaredRabbits > 1 || fit.rSquaredFoxes > 1)
        fail("an R\u00b2 above 1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = readSession(bytes);
    if (const auto* reason = std::get_if<QString>(&read)) {
        if (reason->isEmpty())
            fail("a refused session has no reason");
        for (const QChar c : *reason)
            if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
                fail("a reason on more than one line: " + reason->toStdString());
        return 0;
    }
    if (const auto& fit = std::get<Session>(read).fit)
        checkFit(*fit);
    const QByteArray written = sessionFile(std::get<Session>(read));
    const auto again = readSession(written);
    if (!std::holds_alternative<Session>(again))
        fail("a session read and written again is refused: " +
             std::get<QString>(again).toStdString());
    if (sessionFile(std::get<Session>(again)) != written)
        fail("a session read and written again changes");
    return 0;
}
