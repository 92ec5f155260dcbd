// Reads fuzzed text as a number field does and compares with a plain reading of the rule.
#include "Failure.h"
#include "IntValueReference.h"

#include "widgets/IntegerField.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The first byte chooses how the rest becomes text: even for Latin-1, odd for UTF-16
// little-endian, so that characters beyond Latin-1 reach the reader too.
QString textFromBytes(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = qsizetype(size - 1);
    if (data[0] % 2 == 0)
        return QString::fromLatin1(rest, restSize);
    QString text;
    for (qsizetype i = 0; i + 1 < restSize; i += 2)
        text.append(QChar(char16_t(std::uint8_t(rest[i]) | std::uint8_t(rest[i + 1]) << 8)));
    return text;
}

std::string shown(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : std::string("no number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textFromBytes(data, size);
    const std::optional<std::int32_t> read = parseInt32(text);
    const std::optional<std::int32_t> expected = referenceInt32(text.toStdU16String());
    if (read != expected)
        fail("\"" + text.toStdString() + "\" reads as " + shown(read) + ", expected " +
             shown(expected));
    return 0;
}
