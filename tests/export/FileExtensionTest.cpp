/*
 * Checks how the extension is cut from a path and how it chooses between commas and tabs for a
 * table.
 */
#include "export/FileExtension.h"
#include "export/NumbersTable.h"

#include <gtest/gtest.h>

namespace {

struct ExtensionCase {
    const char* name;
    const char* extension;
};

class FileExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(FileExtension, IsTheUpperCasedTailFromTheLastDot) {
    EXPECT_EQ(fileExtension(QString::fromUtf8(GetParam().name)), GetParam().extension);
}

// A dot counts just in the last part of the path, and slash, backslash and colon all begin a new
// part, so "c.d:graph" has no extension. A final dot gives "." alone, and é keeps its case while
// the ASCII letters are raised.
INSTANTIATE_TEST_SUITE_P(
    Names, FileExtension,
    ::testing::Values(ExtensionCase{"/tmp/graph.Emf", ".EMF"},
                      ExtensionCase{"/tmp/graph.wmf", ".WMF"},
                      ExtensionCase{"/tmp/graph.jpeg", ".JPEG"}, ExtensionCase{"/tmp/graph", ""},
                      ExtensionCase{"/tmp/old.graphs/graph", ""},
                      ExtensionCase{"C:\\old.graphs\\graph", ""}, ExtensionCase{"c.d:graph", ""},
                      ExtensionCase{"/tmp/a.b.gif", ".GIF"}, ExtensionCase{"/tmp/graph.", "."},
                      ExtensionCase{"/tmp/graph.bmpé", ".BMPé"}));

TEST(TableFormat, CsvNamesGiveCommasAndAllOthersTabs) {
    EXPECT_EQ(tableFormatFor("/tmp/run.csv"), TableFormat::CommaSeparated);
    EXPECT_EQ(tableFormatFor("/tmp/run.Csv"), TableFormat::CommaSeparated);
    // Here .csv stands in a folder name or before another extension, and neither makes the table
    // comma-separated.
    for (const char* name : {"/tmp/run.txt", "/tmp/run", "/tmp/old.csv/run", "/tmp/run.csv.txt"})
        EXPECT_EQ(tableFormatFor(name), TableFormat::TabSeparated) << name;
}

} // namespace
