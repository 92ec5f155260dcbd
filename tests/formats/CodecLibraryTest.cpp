#include "formats/CodecLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A library left from another version of the program, as after an upgrade while the
// program runs, is refused with a message that names it; the program's own is taken.
TEST(CodecLibrary, TakesOnlyTheTableOfItsOwnVersion) {
    const formats::CodecTable own{VELTRANE_VERSION, nullptr, nullptr, nullptr};
    EXPECT_EQ(&formats::acceptedCodecTable(own, "/lib/own.so"), &own);

    const formats::CodecTable other{"0.9-other", nullptr, nullptr, nullptr};
    try {
        formats::acceptedCodecTable(other, "/lib/old.so");
        ADD_FAILURE() << "a table of another version was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "/lib/old.so belongs to version 0.9-other of the program, "
                                   "not " VELTRANE_VERSION ": start the program again");
    }
}

} // namespace
