/*
 * Checks how an integer field turns text into a number and back, and which keys it lets through.
 * Two table-driven suites run each row on a fresh field: one sets a text and reads the value, the
 * other sends a key press and watches the beep hook and the keyTyped signal. The remaining tests
 * cover the initial state, decimal output, simulated typing, and telling typed text from values
 * set by code. The beep hook outlives a single field, so the key suite puts the earlier one back.
 */
#include "widgets/IntegerField.h"
#include "platform/Beep.h"

#include <QKeyEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* text;
    std::int64_t value;
};

class ValueRead : public ::testing::TestWithParam<ValueCase> {};

// Malformed or out-of-range text reads as 0 instead of reporting an error, so an expected 0 can
// mean a real zero or a refusal.
TEST_P(ValueRead, ParsesTheTextAsA32BitInteger) {
    IntegerField field;
    field.setText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(field.value(), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading spaces are skipped, but a trailing one spoils the text. Hexadecimal covers 32 bits as
// two's complement: $FFFFFFFF is -1, while $100000000 needs a 33rd bit and gives 0. Leading zeros
// do not count towards the range, so twenty digits can still read as 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueRead,
    ::testing::Values(ValueCase{"0", 0}, ValueCase{"+5", 5}, ValueCase{"-5", -5},
                      ValueCase{"007", 7}, ValueCase{"-0", 0}, ValueCase{"", 0}, ValueCase{"-", 0},
                      ValueCase{"+-5", 0}, ValueCase{"5-", 0}, ValueCase{"12-3", 0},
                      ValueCase{"2147483647", 2147483647}, ValueCase{"2147483648", 0},
                      ValueCase{"-2147483648", -2147483648LL}, ValueCase{"-2147483649", 0},
                      ValueCase{"99999999999", 0}, ValueCase{" 42", 42}, ValueCase{"   -42", -42},
                      ValueCase{"42 ", 0}, ValueCase{"- 4", 0}, ValueCase{"$1F", 31},
                      ValueCase{"x1F", 31}, ValueCase{"X1f", 31}, ValueCase{"0x1F", 31},
                      ValueCase{"0X1F", 31}, ValueCase{"-$10", -16}, ValueCase{"$FFFFFFFF", -1},
                      ValueCase{"$100000000", 0}, ValueCase{"$", 0}, ValueCase{"0x", 0},
                      ValueCase{"$G", 0}, ValueCase{"1F", 0}, ValueCase{"00000000000000000012", 12},
                      ValueCase{"\u0661\u0662", 0}));

TEST(IntegerField, NewFieldShowsZeroAndIs33Wide) {
    IntegerField field;
    EXPECT_EQ(field.text(), "0");
    EXPECT_EQ(field.value(), 0);
    EXPECT_EQ(field.width(), 33);
}

TEST(IntegerField, WritesPlainDecimal) {
    IntegerField field;
    for (const auto& [value, text] : {std::pair<std::int64_t, const char*>{-7, "-7"},
                                      {0, "0"},
                                      {90000, "90000"},
                                      {3000000000, "3000000000"}}) {
        field.setValue(value);
        EXPECT_EQ(field.text(), text);
    }
    // The field still holds the loop's last text, 3000000000, which is above 2147483647; this
    // check depends on that row staying last.
    EXPECT_EQ(field.value(), 0) << "a value past 32 bits reads back as 0";
}

struct KeyCase {
    const char* name;
    char16_t code;
    bool passes;
};

class KeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, PassesOnlyDigitsSignsBackspaceAndEnter) {
    const KeyCase& c = GetParam();
    IntegerField field;
    field.setText(QStringLiteral("12"));
    field.setCursorPosition(2);
    int beeps = 0;
    // The hook refers to the local counter, so it has to be replaced before this test returns.
    const auto previous = platform::setBeepHook([&] { ++beeps; });
    std::vector<char16_t> handled;
    QObject::connect(&field, &IntegerField::keyTyped,
                     [&](char16_t key) { handled.push_back(key); });

    // Only Backspace and Enter carry their own key code; for the other rows the character in the
    // event's text is all the field can judge by.
    const Qt::Key key = c.code == 8    ? Qt::Key_Backspace
                        : c.code == 13 ? Qt::Key_Return
                                       : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c.code)));
    QApplication::sendEvent(&field, &press);
    platform::setBeepHook(previous);

    EXPECT_EQ(beeps, c.passes ? 0 : 1);
    EXPECT_EQ(handled, c.passes ? std::vector<char16_t>{c.code} : std::vector<char16_t>{});
    // An accepted key may edit the text, so only a refused one has the same expected text in each
    // row.
    if (!c.passes) {
        EXPECT_EQ(field.text(), "12");
    }
}

// The control rows use the letter's place in the alphabet, as Ctrl+C gives 3 and Ctrl+V gives 22.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyFilter,
    ::testing::Values(KeyCase{"digit0", u'0', true}, KeyCase{"digit9", u'9', true},
                      KeyCase{"plus", u'+', true}, KeyCase{"minus", u'-', true},
                      KeyCase{"backspace", 8, true}, KeyCase{"enter", 13, true},
                      KeyCase{"letter", u'a', false}, KeyCase{"space", u' ', false},
                      KeyCase{"comma", u',', false}, KeyCase{"fullStop", u'.', false},
                      KeyCase{"arabicIndicDigit", u'\u0663', false}, KeyCase{"ctrlC", 3, false},
                      KeyCase{"ctrlV", 22, false}, KeyCase{"ctrlX", 24, false},
                      KeyCase{"ctrlZ", 26, false}, KeyCase{"escape", 27, false},
                      KeyCase{"tabCharacter", 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerField, TypedDigitsAndSignsGoIntoTheText) {
    IntegerField field;
    field.clear();
    // The letter is dropped, but signs pass wherever they stand, so typing can leave a text that
    // is no number and reads as 0.
    QTest::keyClicks(&field, "-12+3a");
    EXPECT_EQ(field.text(), "-12+3");
    EXPECT_EQ(field.value(), 0);
    // Backspace takes the 3 off the end, then Home and Delete take the leading minus: "-12+3",
    // "-12+", "12+".
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "12+");
}

// A value the program sets is no typing, whether or not it changes the text; a stand-in for a
// value the field cannot hold is marked until a value is set again.
TEST(IntegerField, KnowsTypingFromValuesSetAndMarksAStandIn) {
    IntegerField field;
    const QFont plain = field.font();
    field.setStandIn(35, QStringLiteral("34.6 stands behind it"));
    EXPECT_EQ(field.text(), "35");
    EXPECT_TRUE(field.font().italic());
    EXPECT_EQ(field.toolTip(), "34.6 stands behind it");
    EXPECT_EQ(field.accessibleDescription(), "34.6 stands behind it");
    EXPECT_FALSE(field.typedIn());

    QTest::keyClick(&field, Qt::Key_7);
    EXPECT_EQ(field.text(), "357");
    EXPECT_TRUE(field.typedIn());
    // Setting the number already shown leaves the text as it was, so comparing texts could not
    // reveal that the typing has been superseded.
    field.setValue(357);
    EXPECT_FALSE(field.typedIn()) << "the same text, now the program's";
    EXPECT_EQ(field.font(), plain);
    EXPECT_TRUE(field.toolTip().isEmpty());
    EXPECT_TRUE(field.accessibleDescription().isEmpty());
}

} // namespace
