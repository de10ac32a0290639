// The masked line edit, driven by key clicks the way a user types.

#include "mask/MaskEdit.h"

#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <ostream>

using korvex::platform::TMaskEdit;

namespace {

const QString Phone = QStringLiteral("!\\(999\\)000-0000;1;_");
const QString RawPhone = QStringLiteral("!\\(999\\)000-0000;0;_");
const QString LongZip = QStringLiteral("00000\\-9999;1;_");

class MaskEditWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edit.show();
        Edit.activateWindow();
        Edit.setFocus();
    }

    // GIVEN the mask, WHEN the keys are typed from the first position on.
    void TypeUnder(const QString &mask, const QString &keys)
    {
        Edit.SetEditMask(mask);
        Edit.setCursorPosition(0);
        QTest::keyClicks(&Edit, keys);
    }

    TMaskEdit Edit;
};

struct TypingRow
{
    const char *name;
    const char *mask;
    const char *keys;
    const char *shown;
    const char *text;
    int cursor;
    friend void PrintTo(const TypingRow &r, std::ostream *os) { *os << r.name; }
};

class MaskTypingWidgetTest : public MaskEditWidgetTest,
                             public ::testing::WithParamInterface<TypingRow>
{
};

TEST_P(MaskTypingWidgetTest, TypingFollowsTheMask)
{
    const TypingRow &row = GetParam();
    TypeUnder(QString::fromUtf8(row.mask), QString());
    Edit.SetText(QString());
    Edit.setCursorPosition(0);
    QTest::keyClicks(&Edit, QString::fromUtf8(row.keys));
    EXPECT_EQ(Edit.EditText(), QString::fromUtf8(row.shown));
    EXPECT_EQ(Edit.Text(), QString::fromUtf8(row.text));
    EXPECT_EQ(Edit.cursorPosition(), row.cursor);
}

const TypingRow TypingRows[] = {
    {"PhoneWithLiterals", "!\\(999\\)000-0000;1;_", "4155551212", "(415)555-1212", "(415)555-1212", 13},
    {"PhoneWithoutLiterals", "!\\(999\\)000-0000;0;_", "4155551212", "(415)555-1212", "4155551212", 13},
    // the cursor steps over the literals
    {"CursorStepsOverLiterals", "!\\(999\\)000-0000;1;_", "415", "(415)___-____", "(415)   -    ", 5},
    {"ShortZipCode", "00000\\-9999;1;_", "90504", "90504-____", "90504", 6},
    {"LongZipCode", "00000\\-9999;1;_", "905041234", "90504-1234", "90504-1234", 10},
    {"Date", "!99/99/00;1;_", "062794", "06/27/94", "06/27/94", 8},
    // characters that do not fit are refused and the cursor stays
    {"DigitPlaceRefusesALetter", "000;1;_", "1x2", "12_", "12", 2},
    {"LetterPlaceRefusesADigit", "LL;1;_", "1a", "a_", "a", 1},
    {"SignPlace", "#99;1;_", "-12", "-12", "-12", 3},
    {"AnyCharacter", "CCC;1;*", "a!b", "a!b", "a!b", 3},
    // case conversion
    {"CaseConversion", ">LL<ll;1;_", "abCD", "ABcd", "ABcd", 4},
    {"TimeWithUpperCaseSuffix", "!90:00:00>LL;1;_", "090515pm", "09:05:15PM", "09:05:15PM", 10},
    // a space leaves an optional place empty; a required place refuses it
    {"SpaceInAnOptionalPlace", "!90:00;1;_", " 945", "_9:45", "9:45", 5},
    {"SpaceInARequiredPlace", "000;1;_", " 1", "1__", "1", 1},
    // typing the literal under the cursor steps over it
    {"TypedLiteralIsSteppedOver", "\\(000\\);1;_", "(12", "(12_)", "(12)", 3},
    // nothing beyond the last place
    {"NothingBeyondTheLastPlace", "00;1;_", "1234", "12", "12", 2},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskTypingWidgetTest, ::testing::ValuesIn(TypingRows),
                         korvex::test::RowName());

} // namespace

TEST_F(MaskEditWidgetTest, AnEmptyEditShowsBlanksAndHasNoValue)
{
    Edit.SetEditMask(Phone);
    EXPECT_EQ(Edit.EditText(), "(___)___-____");
    EXPECT_EQ(Edit.text(), "(___)___-____");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Edit.cursorPosition(), 1);
    EXPECT_EQ(Edit.EditMask(), Phone);

    Edit.SetEditMask(QStringLiteral("00:00;1;*"));
    EXPECT_EQ(Edit.EditText(), "**:**");
}

TEST_F(MaskEditWidgetTest, BackspaceAndDeleteClearPlaces)
{
    TypeUnder(Phone, QStringLiteral("4155"));
    ASSERT_EQ(Edit.EditText(), "(415)5__-____");

    // WHEN Backspace is pressed twice THEN the places empty and the cursor skips ')'
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.EditText(), "(415)___-____");
    EXPECT_EQ(Edit.cursorPosition(), 5);
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.EditText(), "(41_)___-____");
    EXPECT_EQ(Edit.cursorPosition(), 3);

    // Backspace at the first place does nothing
    Edit.setCursorPosition(1);
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.EditText(), "(41_)___-____");

    // Delete clears the place at the cursor; the literal before it is stepped over
    Edit.SetText(QStringLiteral("(415)555-1212"));
    Edit.setCursorPosition(4);
    QTest::keyClick(&Edit, Qt::Key_Delete);
    EXPECT_EQ(Edit.EditText(), "(415)_55-1212");
    EXPECT_EQ(Edit.cursorPosition(), 5);

    // a selection is cleared as a whole, literals stay
    Edit.setSelection(2, 5);
    QTest::keyClick(&Edit, Qt::Key_Delete);
    EXPECT_EQ(Edit.EditText(), "(4__)__5-1212");
    Edit.setSelection(8, 3);
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.EditText(), "(4__)__5-__12");
    EXPECT_EQ(Edit.cursorPosition(), 8);
}

TEST_F(MaskEditWidgetTest, TypingOverASelectionReplacesIt)
{
    TypeUnder(Phone, QStringLiteral("4155551212"));
    Edit.selectAll();

    // a refused character leaves text and selection as they were
    QTest::keyClick(&Edit, Qt::Key_X);
    EXPECT_EQ(Edit.EditText(), "(415)555-1212");
    EXPECT_TRUE(Edit.hasSelectedText());

    QTest::keyClick(&Edit, Qt::Key_9);
    EXPECT_EQ(Edit.EditText(), "(9__)___-____");
    EXPECT_EQ(Edit.cursorPosition(), 2);
}

TEST_F(MaskEditWidgetTest, TextHoldsTheLiteralsAsTheSaveFlagSays)
{
    Edit.SetEditMask(Phone);
    Edit.SetText(QStringLiteral("(415)555-1212"));
    EXPECT_EQ(Edit.EditText(), "(415)555-1212");
    EXPECT_EQ(Edit.Text(), "(415)555-1212");

    Edit.SetText(QString());
    Edit.SetEditMask(RawPhone);
    Edit.SetText(QStringLiteral("4155551212"));
    EXPECT_EQ(Edit.EditText(), "(415)555-1212");
    EXPECT_EQ(Edit.Text(), "4155551212");

    // a short value lines up with the end under '!'
    Edit.SetText(QStringLiteral("5551212"));
    EXPECT_EQ(Edit.EditText(), "(___)555-1212");
}

TEST_F(MaskEditWidgetTest, AValueSetBeforeTheMaskIsKept)
{
    // GIVEN a plain edit with a value, as the value editor opens
    Edit.SetText(QStringLiteral("90504"));
    // WHEN the field's mask is set THEN the value is shown under it
    Edit.SetEditMask(LongZip);
    EXPECT_EQ(Edit.EditText(), "90504-____");
    EXPECT_EQ(Edit.Text(), "90504");
    // and taking the mask away gives the value back as plain text
    Edit.SetEditMask(QString());
    EXPECT_EQ(Edit.EditText(), "90504");
    EXPECT_EQ(Edit.Text(), "90504");
}

TEST_F(MaskEditWidgetTest, TextFromOutsideTheKeysIsPutUnderTheMask)
{
    Edit.SetEditMask(LongZip);
    Edit.setText(QStringLiteral("9050x-12"));
    EXPECT_EQ(Edit.EditText(), "9050_-12__");
    EXPECT_EQ(Edit.Text(), "9050 -12");
    Edit.clear();
    EXPECT_EQ(Edit.EditText(), "_____-____");
    EXPECT_EQ(Edit.Text(), "");
}

TEST_F(MaskEditWidgetTest, PasteTypesTheClipboardAndCutClearsTheSelection)
{
    Edit.SetEditMask(Phone);
    QGuiApplication::clipboard()->setText(QStringLiteral("(415) 555-1212"));
    Edit.setCursorPosition(0);
    QTest::keySequence(&Edit, QKeySequence::Paste);
    EXPECT_EQ(Edit.EditText(), "(415)555-1212");

    Edit.setSelection(5, 3);
    QTest::keySequence(&Edit, QKeySequence::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "555");
    EXPECT_EQ(Edit.EditText(), "(415)___-1212");

    // there is no undo history to bring the old text back
    QTest::keySequence(&Edit, QKeySequence::Undo);
    EXPECT_EQ(Edit.EditText(), "(415)___-1212");
}

TEST_F(MaskEditWidgetTest, TypedTextIsSignalledAsEdited)
{
    Edit.SetEditMask(LongZip);
    int edits = 0;
    QObject::connect(&Edit, &QLineEdit::textEdited, [&edits] { ++edits; });
    QTest::keyClicks(&Edit, QStringLiteral("9x0"));
    EXPECT_EQ(edits, 2);
    Edit.SetText(QStringLiteral("12345"));
    EXPECT_EQ(edits, 2);
}

TEST_F(MaskEditWidgetTest, ReadOnlyEditIgnoresTyping)
{
    Edit.SetEditMask(LongZip);
    Edit.setReadOnly(true);
    QTest::keyClicks(&Edit, QStringLiteral("905"));
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.EditText(), "_____-____");
}

TEST_F(MaskEditWidgetTest, MaxLengthLimitsAPlainEdit)
{
    EXPECT_EQ(Edit.MaxLength(), 0);
    Edit.SetMaxLength(3);
    QTest::keyClicks(&Edit, QStringLiteral("abcdef"));
    EXPECT_EQ(Edit.Text(), "abc");
    EXPECT_EQ(Edit.EditText(), "abc");

    Edit.SetMaxLength(0);
    QTest::keyClicks(&Edit, QStringLiteral("def"));
    EXPECT_EQ(Edit.Text(), "abcdef");

    // a negative length is refused with a warning
    Edit.SetMaxLength(-1);
    EXPECT_EQ(Edit.MaxLength(), 0);

    // under a mask its positions are the limit
    Edit.clear();
    Edit.SetMaxLength(2);
    TypeUnder(QStringLiteral("0000;1;_"), QStringLiteral("1234"));
    EXPECT_EQ(Edit.Text(), "1234");
    // and without the mask again the value stays whole, but cannot grow
    Edit.SetEditMask(QString());
    EXPECT_EQ(Edit.Text(), "1234");
    Edit.end(false);
    QTest::keyClicks(&Edit, QStringLiteral("5"));
    EXPECT_EQ(Edit.Text(), "1234");
}

TEST_F(MaskEditWidgetTest, MaxLengthKeepsALongerValueSetByTheProgram)
{
    // GIVEN a stored value longer than the field's length, set before the limit
    Edit.SetText(QStringLiteral("abcdefgh"));
    Edit.SetMaxLength(3);
    EXPECT_EQ(Edit.Text(), "abcdefgh");
    // WHEN the user types THEN it does not grow
    Edit.end(false);
    QTest::keyClicks(&Edit, QStringLiteral("x"));
    EXPECT_EQ(Edit.Text(), "abcdefgh");
    // and what the user removes cannot be typed back beyond the limit
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&Edit, Qt::Key_Backspace);
    QTest::keyClicks(&Edit, QStringLiteral("xyz"));
    EXPECT_EQ(Edit.Text(), "abx");
    // a value set after the limit is kept whole as well
    Edit.SetText(QStringLiteral("0123456789"));
    EXPECT_EQ(Edit.Text(), "0123456789");
}

TEST_F(MaskEditWidgetTest, WithoutAMaskItIsAPlainLineEdit)
{
    QTest::keyClicks(&Edit, QStringLiteral("Ab 1-!"));
    EXPECT_EQ(Edit.Text(), "Ab 1-!");
    EXPECT_EQ(Edit.EditText(), "Ab 1-!");
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.Text(), "Ab 1-");
    Edit.SetText(QStringLiteral("x"));
    EXPECT_EQ(Edit.Text(), "x");
}

TEST(MaskEditInDialogTest, EnterAndEscapeReachTheDialog)
{
    for (const QString &mask : {QString(), Phone}) {
        SCOPED_TRACE(mask.toStdString());
        for (const auto &[key, result] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                          std::pair{Qt::Key_Enter, QDialog::Accepted},
                                          std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
            // GIVEN a dialog with a default button and the edit focused
            QDialog dialog;
            auto *edit = new TMaskEdit(&dialog);
            auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
            ok->setDefault(true);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            auto *layout = new QVBoxLayout(&dialog);
            layout->addWidget(edit);
            layout->addWidget(ok);
            edit->SetEditMask(mask);
            dialog.setResult(-1);
            dialog.show();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("415"));
            // WHEN the key is pressed in the edit THEN the dialog closes with its result
            QTest::keyClick(edit, key);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), result);
        }
    }
}
