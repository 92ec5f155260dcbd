#include "platform/ProgramLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A library left from another version of the program, as after an upgrade while the
// program runs, is refused with a message that names it; the program's own is taken.
TEST(ProgramLibrary, TakesOnlyALibraryOfItsOwnVersion) {
    EXPECT_NO_THROW(platform::checkLibraryVersion(VELTRANE_VERSION, "/lib/own.so"));
    try {
        platform::checkLibraryVersion("0.9-other", "/lib/old.so");
        ADD_FAILURE() << "a library of another version was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "/lib/old.so belongs to version 0.9-other of the program, "
                                   "not " VELTRANE_VERSION ": start the program again");
    }
}

// Neither a library missing from the folder nor a table missing from a library is called:
// each is refused with the loader's words, naming what is missing.
TEST(ProgramLibrary, RefusesWhatItCannotFind) {
    const std::pair<const char*, const char*> cases[] = {
        {"libveltrane-none.so", "libveltrane-none.so"},
        {"libveltrane-codecs.so", "veltraneNoSuchTable"},
    };
    for (const auto& [file, missing] : cases) {
        try {
            platform::programLibraryTable(file, "veltraneNoSuchTable");
            ADD_FAILURE() << file << " gave a table";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
        }
    }
}

} // namespace
