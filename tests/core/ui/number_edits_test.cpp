/*
 * Sends keys one by one to number and personal code edits that stand in no window, and compares
 * the text that remains. The tables give a starting text, the keys and the result, and afterKeys
 * plays them on a fresh edit for each row. The rest checks values read from the text, the
 * clipboard, and the rules of personal codes.
 */
#include "core/rules/personal_code.h"
#include "tests/support/windows.h"

#include <QClipboard>
#include <QTest>

namespace zumiro {
namespace {

/// Starts from `text` with the caret at its end. In the keys, "<" is Left, "(" selects one more to the
/// left, "^" is Home, "*" selects all, "#" is Delete and "\b" Backspace.
QString afterKeys(QLineEdit&& edit, const QString& text, const std::string& keys)
{
    // Keys that need a modifier are handled in the loop; a character found neither there nor here
    // is typed as itself.
    const std::map<char, Qt::Key> special = {
        {'<', Qt::Key_Left}, {'^', Qt::Key_Home}, {'#', Qt::Key_Delete}, {'\b', Qt::Key_Backspace}};
    edit.setText(text);
    for (const char key : keys) {
        if (key == '*')
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        else if (key == '(')
            QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
        else if (special.contains(key))
            QTest::keyClick(&edit, special.at(key));
        else
            QTest::keyClick(&edit, key);
    }
    return edit.text();
}

TEST(NumberEdits, TNumericEditKeepsToItsMask)
{
    // The mask limits length, not value: 9999.99 has seven characters, so 1234567 passes and the 8
    // is refused. In "12.3<\b7" the point is refused and the 3 dropped, Left lifts the refusal,
    // Backspace removes the 1, and 7 goes before the 2, giving 72.
    const struct {
        Fixed maska;
        const char *text, *keys, *result;
    } cases[] = {
        {9999.99_fx, "0", "12.555", "12.55"},
        {9999.99_fx, "0", "1,5", "1.5"},
        {9999.99_fx, "0", "12345678", "1234567"},
        {9999.99_fx, "5", "^-x", "5"},
        {9999.99_fx, "12", "*-", "12"},
        {9999.99_fx, "1234", "^.", "1234"},
        // A refused character stops the typing, which the caret moved by the user starts again.
        {9999, "0", "1.5", "1"},
        {9999.99_fx, "0", "x1o,5", "0"},
        {9999.99_fx, "0", "12.555<5", "12.55"},
        {0, "0", "123456.7^--", "-123456"},
        {0, "0", "12.3<\b7", "72"},
        {-999, "0", "-", ""},
        {-999, "0", "--5^7", "-5"},
        {9999, "1234", "*\b", ""},
        {9999, "1234", "<<\b#", "14"},
        // A key that cannot go in still types over the selection; one that does nothing leaves it.
        {9999.99_fx, "12.5", "(.", "12."},
        {9999.99_fx, "123", "((-", "1"},
        {9999, "123", "(.", "123"},
        {9999, "123", "(x", "123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterKeys(TNumericEdit(c.maska), c.text, c.keys), c.result) << c.maska << " " << c.keys;
}

TEST(NumberEdits, TNumericFKeepsToItsDigits)
{
    // A negative maskInt admits a minus, and 0 with 0 stops at ten digits. Backspace leaves 123.4
    // alone, since without its point it would be 1234, four whole digits where three are allowed.
    const struct {
        int maskInt, maskZec;
        const char *text, *keys, *result;
    } cases[] = {
        {3, 2, "0", "1234", "123"},
        {3, 2, "0", "12.567.", "12.56"},
        {3, 2, "5", "^-a,", "5"},
        {3, 0, "0", "7.5", "7"},
        {3, 2, "0", "1,5", "1.5"},
        {3, 2, "0", "1234.5", "123"},
        {3, 0, "0", "1a2", "1"},
        {-9, 0, "0", "-", "-"},
        {-9, 0, "5", "-^-^1", "-5"},
        {3, 2, "5", "^0", "5"},
        {3, 2, ".5", "^0", "0.5"},
        {3, 2, "0", "00", "0"},
        {3, 2, "5", "\b", "0"},
        {3, 2, "55", "^#", "55"},
        {3, 2, "123.4", "<\b", "123.4"},
        {3, 2, "55", "*7", "7"},
        {0, 0, "0", "123456789012", "1234567890"},
        {3, 2, "12.5", "(.", "12."},
        {3, 2, "123", "((-", "1"},
        {3, 2, "123", "(x", "123"},
        {3, 2, "12", "(#", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterKeys(TNumericF(c.maskInt, c.maskZec), c.text, c.keys), c.result)
            << c.text << " " << c.keys;
}

TEST(NumberEdits, ValuesAreExactAndNothingIsPastedOrCut)
{
    TNumericF edit(8, 6);
    // Texts that hold no number yet read as 0 and do not fail.
    for (const char* text : {"", "-", ".", "abc"}) {
        edit.setText(text);
        EXPECT_EQ(edit.Valoare(), 0) << text;
    }
    edit.setText("-.5");
    EXPECT_EQ(edit.Valoare(), -0.5_fx);
    edit.setText("0.123456");
    // Multiplying by a million turns the six decimals into a whole number, so a lost digit would
    // show.
    EXPECT_EQ((edit.exact() * 1'000'000).toFixed(), 123456);

    edit.setValoare(12345678.25_fx);
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12345678.25");

    TNumericEdit rate;
    rate.Initializeaza("0.00");
    rate.clear();
    // An emptied field counts as unchanged from 0.00.
    EXPECT_TRUE(rate.Intact());
    rate.setText("1");
    EXPECT_FALSE(rate.Intact());
}

TEST(NumberEdits, PersonalCode)
{
    // Unlike the number edits, a wrong character is skipped and typing goes on, up to 13 digits.
    EXPECT_EQ(afterKeys(TCNPEdit(), "0", "18a0-010122114499"), "1800101221144");
    EXPECT_TRUE(isValidCnp("1800101221144"));
    EXPECT_TRUE(isValidCnp("6000229010011")) << "a remainder of 10 gives 1";
    // In turn: a wrong check digit, a first digit that is not accepted, 30 February, one digit
    // short, and a letter. The second and third have correct check digits, so they fail for their
    // own reason.
    for (const char* code :
         {"1800101221145", "3800101221148", "1800230221141", "180010122114", "18001012211a4"})
        EXPECT_FALSE(isValidCnp(code)) << code;
    // The flag decides whether an empty code is accepted.
    EXPECT_TRUE(TCNPEdit(true).Corect());
    EXPECT_FALSE(TCNPEdit(false).Corect());

    EXPECT_EQ(sexOfCnp(""), "masculin");
    EXPECT_EQ(sexOfCnp("6"), "feminin");
    EXPECT_EQ(birthDateOfCnp("5040229"), QDate(2004, 2, 29));
    // An impossible date gives 1 January 1900, while a code too short to hold a date gives a null
    // QDate.
    EXPECT_EQ(birthDateOfCnp("1800230"), QDate(1900, 1, 1));
    EXPECT_EQ(birthDateOfCnp("180010"), QDate());
}

} // namespace
} // namespace zumiro
