// Reads fuzzed bytes as a session file. Whatever it is given, the reader answers with a
// session or a reason; a session it accepts, written again and read back, is the same
// session, so that nothing a session holds is lost or changed on its way through a file.
#include "Failure.h"

#include "shell/Session.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = readSession(bytes);
    if (const auto* reason = std::get_if<QString>(&read)) {
        if (reason->isEmpty())
            fail("a refused session has no reason");
        return 0;
    }
    const QByteArray written = sessionFile(std::get<Session>(read));
    const auto again = readSession(written);
    if (!std::holds_alternative<Session>(again))
        fail("a session read and written again is refused: " +
             std::get<QString>(again).toStdString());
    if (sessionFile(std::get<Session>(again)) != written)
        fail("a session read and written again changes");
    return 0;
}
