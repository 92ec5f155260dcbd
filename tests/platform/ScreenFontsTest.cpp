/*
 * Checks which face platform::screenFace answers with for a face asked for, running a table of
 * name pairs through one parameterized test.
 */
#include "platform/ScreenFonts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FaceCase {
    const char* asked;
    const char* expected;
};

// GoogleTest finds this by argument lookup, so a failing case shows as "MS Sans Serif" ->
// "Liberation Sans" and not as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << '"' << c.asked << "\" -> \"" << c.expected << '"';
}

class ScreenFaceTest : public ::testing::TestWithParam<FaceCase> {};

// The application set-up registers the program's own fonts to stand in for the faces the
// window and the pictures name.
TEST_P(ScreenFaceTest, IsTheProgramsStandInOtherwiseTheFace) {
    EXPECT_EQ(platform::screenFace(QString::fromLatin1(GetParam().asked)),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Faces, ScreenFaceTest,
                         ::testing::Values(FaceCase{"Liberation Sans", "Liberation Sans"},
                                           FaceCase{"liberation serif", "Liberation Serif"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"ms shell dlg 2", "Liberation Sans"},
                                           FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"No Such Face Anywhere",
                                                    "No Such Face Anywhere"}));

} // namespace
