# Writes a C++ source that defines `const std::string_view VARIABLE` holding the bytes of
# INPUT, so that the program carries the file and never has to find it:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DVARIABLE=name -P EmbedText.cmake
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR length "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REPEAT "[^,]*," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made from ${INPUT} at build time.
#include <string_view>

namespace {
const char bytes[] = {
    ${bytes}};
} // namespace

extern const std::string_view ${VARIABLE}(bytes, ${length});
")
