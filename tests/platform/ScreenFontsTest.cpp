#include "platform/ScreenFonts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FaceCase {
    const char* asked;
    const char* expected;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << '"' << c.asked << "\" -> \"" << c.expected << '"';
}

class ScreenFaceTest : public ::testing::TestWithParam<FaceCase> {};

// The application set-up registers Liberation Sans to stand in for the window's two faces,
// which the test machines do not have.
TEST_P(ScreenFaceTest, IsTheFaceWhereInstalledOtherwiseItsStandIn) {
    EXPECT_EQ(platform::screenFace(QString::fromLatin1(GetParam().asked)),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Faces, ScreenFaceTest,
                         ::testing::Values(FaceCase{"Liberation Sans", "Liberation Sans"},
                                           FaceCase{"liberation serif", "Liberation Serif"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"ms shell dlg 2", "Liberation Sans"},
                                           FaceCase{"No Such Face Anywhere",
                                                    "No Such Face Anywhere"}));

} // namespace
