// The input mask editor, driven through its controls: samples, the blank character, the
// save-literals switch, the test input and mask files.

#include "EditMaskDlg.h"

#include "gui/OpenDialog.h"
#include "gui/ScopedServices_p.h"
#include "mask/MaskEdit.h"
#include "rtl/Exception.h"

#include "ModalScripts.h"
#include "RecordedHelp.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <ostream>

using namespace korvex;
using namespace korvex::platform;
using namespace korvex::test;

namespace {

const QString PhoneLine = QStringLiteral("Phone | 4155551212 | !\\(999\\)000-0000;1;_");
const QString ZipLine = QStringLiteral("Short Zip Code | 90504 | 00000;1;_");

// Answers the file-open dialog with a file (or cancels it with an empty name) and keeps what
// the dialog was asked to show.
class OpenDialogAnswer
{
public:
    explicit OpenDialogAnswer(QString fileName)
    {
        FServices.Open = [this, fileName](TOpenDialog &dialog) {
            ++Shown;
            Title = dialog.Title();
            Filters = dialog.NameFilters();
            DefaultExt = dialog.DefaultExt();
            HelpContext = dialog.HelpContext();
            if (fileName.isEmpty())
                return false;
            dialog.SetFileName(fileName);
            return true;
        };
    }
    OpenDialogAnswer(const OpenDialogAnswer &) = delete;
    OpenDialogAnswer &operator=(const OpenDialogAnswer &) = delete;

    int Shown = 0;
    QString Title;
    QStringList Filters;
    QString DefaultExt;
    int HelpContext = 0;

private:
    TScopedServices FServices;
};

class EditMaskDlgWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialog.show();
        QApplication::processEvents();
        InputMask = Dialog.findChild<QLineEdit *>(QStringLiteral("InputMask"));
        Blanks = Dialog.findChild<QLineEdit *>(QStringLiteral("Blanks"));
        SaveMaskCheck = Dialog.findChild<QCheckBox *>(QStringLiteral("SaveMaskCheck"));
        TestEdit = Dialog.findChild<TMaskEdit *>(QStringLiteral("TestEdit"));
        ListBox1 = Dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        Masks = Dialog.findChild<QPushButton *>(QStringLiteral("Masks"));
        ASSERT_TRUE(InputMask && Blanks && SaveMaskCheck && TestEdit && ListBox1 && Masks);
    }

    void ClickSample(int row)
    {
        const QRect rect = ListBox1->visualItemRect(ListBox1->item(row));
        QTest::mouseClick(ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Replaces the text of a box as a user does: select all, type.
    static void Retype(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    QString WriteFile(const QByteArray &bytes)
    {
        const QString path = Dir.File(QStringLiteral("masks.dem"));
        WriteBytes(path, bytes);
        return path;
    }

    TempDir Dir;
    TEditMaskDlg Dialog;
    QLineEdit *InputMask = nullptr;
    QLineEdit *Blanks = nullptr;
    QCheckBox *SaveMaskCheck = nullptr;
    TMaskEdit *TestEdit = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *Masks = nullptr;
};

} // namespace

TEST_F(EditMaskDlgWidgetTest, OpensWithTheBuiltInSamplesAndNothingChosen)
{
    EXPECT_EQ(Dialog.windowTitle(), "Input Mask Editor");
    EXPECT_EQ(Dialog.HelpContext(), 26040);
    EXPECT_EQ(Dialog.SampleLines(), TEditMaskDlg::DefaultSampleLines());
    ASSERT_EQ(Dialog.SampleLines().size(), 8);
    EXPECT_EQ(Dialog.SampleLines().first(), PhoneLine);
    EXPECT_EQ(Dialog.SampleLines().last(), "Short Time | 1345 | !90:00;1;_");
    EXPECT_TRUE(ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(InputMask->text(), "");
    EXPECT_EQ(Blanks->text(), "_");
    EXPECT_EQ(Blanks->maxLength(), 1);
    EXPECT_FALSE(SaveMaskCheck->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), InputMask);
}

TEST_F(EditMaskDlgWidgetTest, ClickingTheDateSampleTakesItsMaskAndTheTestInputFollows)
{
    // GIVEN the dialog, WHEN the user clicks the sample "Date"
    ClickSample(5);
    // THEN its mask is the input mask, with its save flag and blank character shown
    EXPECT_EQ(InputMask->text(), "!99/99/00;1;_");
    EXPECT_TRUE(SaveMaskCheck->isChecked());
    EXPECT_EQ(Blanks->text(), "_");
    ASSERT_EQ(ListBox1->selectedItems().size(), 1);
    EXPECT_EQ(ListBox1->row(ListBox1->selectedItems().first()), 5);
    // AND the test input takes input under that mask
    EXPECT_EQ(TestEdit->EditMask(), "!99/99/00;1;_");
    TestEdit->setFocus();
    TestEdit->setCursorPosition(0);
    QTest::keyClicks(TestEdit, QStringLiteral("06x2794"));
    EXPECT_EQ(TestEdit->EditText(), "06/27/94");
}

TEST_F(EditMaskDlgWidgetTest, ChoosingASampleByKeyboardTakesItsMask)
{
    ListBox1->setFocus();
    ClickSample(0);
    QTest::keyClick(ListBox1, Qt::Key_Down);
    EXPECT_EQ(InputMask->text(), "!99999;1;_");
}

TEST_F(EditMaskDlgWidgetTest, TypingIntoTheMaskRemovesTheSampleSelectionAndClearsTheTest)
{
    ClickSample(3);
    TestEdit->setFocus();
    TestEdit->setCursorPosition(0);
    QTest::keyClicks(TestEdit, QStringLiteral("905"));
    ASSERT_EQ(TestEdit->Text(), "905");

    InputMask->setFocus();
    InputMask->setCursorPosition(0);
    QTest::keyClicks(InputMask, QStringLiteral("0"));

    EXPECT_EQ(InputMask->text(), "000000;1;_");
    EXPECT_TRUE(ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(TestEdit->EditMask(), "000000;1;_");
    EXPECT_EQ(TestEdit->Text(), "");
}

TEST_F(EditMaskDlgWidgetTest, TheMaskShowsItsSaveFlagAndBlankWithoutBeingRebuilt)
{
    struct Case { const char *mask; bool saves; const char *blank; };
    const Case cases[] = {
        {"!99999;0;*", false, "*"},
        {"00000;1;#", true, "#"},
        // a mask without the two fields keeps having none
        {"00", true, "_"},
        {"00;0", false, "_"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        Retype(InputMask, QString::fromLatin1(c.mask));
        EXPECT_EQ(InputMask->text(), QString::fromLatin1(c.mask));
        EXPECT_EQ(SaveMaskCheck->isChecked(), c.saves);
        EXPECT_EQ(Blanks->text(), QString::fromLatin1(c.blank));
    }
}

TEST_F(EditMaskDlgWidgetTest, TheCheckBoxAndTheBlankCharacterRebuildTheMask)
{
    // GIVEN the mask !99999;1;_ WHEN the box is cleared THEN the save flag becomes 0
    Retype(InputMask, QStringLiteral("!99999;1;_"));
    QTest::mouseClick(SaveMaskCheck, Qt::LeftButton);
    EXPECT_EQ(InputMask->text(), "!99999;0;_");
    // WHEN a number sign is typed into the blank box THEN it is the blank character
    Retype(Blanks, QStringLiteral("#"));
    EXPECT_EQ(InputMask->text(), "!99999;0;#");
    EXPECT_EQ(TestEdit->EditText(), "#####");
    // WHEN the box is ticked again THEN literals are saved again
    QTest::mouseClick(SaveMaskCheck, Qt::LeftButton);
    EXPECT_EQ(InputMask->text(), "!99999;1;#");
    // WHEN the blank box is emptied THEN the mask keeps its own blank character
    Retype(Blanks, QString());
    EXPECT_EQ(InputMask->text(), "!99999;1;#");
}

TEST_F(EditMaskDlgWidgetTest, AMaskWithoutFieldsGetsBothWhenTheSwitchesChange)
{
    Retype(InputMask, QStringLiteral("000"));
    Retype(Blanks, QStringLiteral("_"));
    EXPECT_EQ(InputMask->text(), "000;1;_");
}

TEST_F(EditMaskDlgWidgetTest, WithAnEmptyMaskTheSwitchesLeaveItEmpty)
{
    QTest::mouseClick(SaveMaskCheck, Qt::LeftButton);
    EXPECT_EQ(InputMask->text(), "");
    Retype(Blanks, QStringLiteral("*"));
    EXPECT_EQ(InputMask->text(), "");
    QTest::mouseClick(SaveMaskCheck, Qt::LeftButton);
    EXPECT_EQ(InputMask->text(), "");
}

TEST_F(EditMaskDlgWidgetTest, AddBlanksRebuildsTheTwoTrailingFields)
{
    struct Case { const char *mask; bool saves; const char *blanks; const char *result; };
    const Case cases[] = {
        {"000", true, "_", "000;1;_"},
        {"!99999;1;_", false, "*", "!99999;0;*"},
        {"", true, "_", ""},
        // an empty blank box takes the mask's own blank character
        {"00;1;#", true, "", "00;1;#"},
        {"00;1", false, "", "00;0;_"},
        // an escaped separator belongs to the mask proper
        {"00\\;0;1;_", true, "x", "00\\;0;1;x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        InputMask->clear(); // the switches below then leave the mask alone
        SaveMaskCheck->setChecked(c.saves);
        Blanks->setText(QString::fromLatin1(c.blanks));
        EXPECT_EQ(Dialog.AddBlanks(QString::fromLatin1(c.mask)), QString::fromLatin1(c.result));
    }
}

struct LineRow
{
    const char *name;
    const char *line;
    const char *mask;
    friend void PrintTo(const LineRow &r, std::ostream *os) { *os << r.line; }
};

using EditMaskDlgLinesTest = ::testing::TestWithParam<LineRow>;

TEST_P(EditMaskDlgLinesTest, TheMaskOfASampleLineFollowsItsSecondBar)
{
    EXPECT_EQ(TEditMaskDlg::GetMaskValue(QString::fromLatin1(GetParam().line)),
              QString::fromLatin1(GetParam().mask));
}

const LineRow LineRows[] = {
    {"SampleLine", "Phone | 4155551212 | !\\(999\\)000-0000;1;_", "!\\(999\\)000-0000;1;_"},
    {"WithoutBlanks", "a|b|c", "c"},
    // only one blank behind the bar is dropped; trailing blanks stay
    {"OneBlankBehindTheBarGoes", "a | b |  c ", " c "},
    {"FurtherBarsStay", "a | b | c | d", "c | d"},
    {"OneBar", "a | b", ""},
    {"NoBars", "no bars", ""},
    {"EmptyMask", "a||", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, EditMaskDlgLinesTest, ::testing::ValuesIn(LineRows),
                         RowName());

TEST_F(EditMaskDlgWidgetTest, TheMaskOfAListLineIsEmptyOutsideTheList)
{
    EXPECT_EQ(Dialog.GetListMaskValue(0), "!\\(999\\)000-0000;1;_");
    EXPECT_EQ(Dialog.GetListMaskValue(-1), "");
    EXPECT_EQ(Dialog.GetListMaskValue(8), "");
}

TEST_F(EditMaskDlgWidgetTest, MasksLoadsTheFileThatTheOpenDialogPicks)
{
    // GIVEN a mask file of a valid line, an empty line and a valid line
    const QString file = WriteFile("Phone | 4155551212 | !\\(999\\)000-0000;1;_\r\n\r\n"
                                   "Short Zip Code | 90504 | 00000;1;_\r\n");
    OpenDialogAnswer answer(file);
    ClickSample(2);
    // WHEN the user picks it through Masks...
    QTest::mouseClick(Masks, Qt::LeftButton);
    // THEN the open dialog was the mask file dialog
    EXPECT_EQ(answer.Shown, 1);
    EXPECT_EQ(answer.Title, "Open Mask File");
    EXPECT_EQ(answer.Filters, QStringList({"Edit Masks (*.dem)", "All Files (*)"}));
    EXPECT_EQ(answer.DefaultExt, "dem");
    EXPECT_EQ(answer.HelpContext, 26060);
    // AND the file's two lines replace the samples, none selected
    EXPECT_EQ(Dialog.SampleLines(), QStringList({PhoneLine, ZipLine}));
    EXPECT_TRUE(ListBox1->selectedItems().isEmpty());
    ClickSample(1);
    EXPECT_EQ(InputMask->text(), "00000;1;_");
}

struct MaskFileRow
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
    friend void PrintTo(const MaskFileRow &r, std::ostream *os) { *os << r.name; }
};

class MaskFileWidgetTest : public EditMaskDlgWidgetTest,
                           public ::testing::WithParamInterface<MaskFileRow>
{
};

TEST_P(MaskFileWidgetTest, LoadsByItsLines)
{
    Dialog.LoadMaskList(WriteFile(GetParam().bytes));
    EXPECT_EQ(Dialog.SampleLines(), GetParam().lines);
}

const MaskFileRow MaskFileRows[] = {
    {"LF line ends", "a | 1 | 0\nb | 2 | 00\n", {"a | 1 | 0", "b | 2 | 00"}},
    {"no final line end", "a | 1 | 0\r\nb | 2 | 00", {"a | 1 | 0", "b | 2 | 00"}},
    {"empty lines go", "\n\na | 1 | 0\n\n\nb | 2 | 00\n", {"a | 1 | 0", "b | 2 | 00"}},
    // the last line is taken as it stands, even when it is no sample
    {"invalid only line", "just text\n", {"just text"}},
    {"invalid last line", "a | 1 | 0\njust text", {"a | 1 | 0", "just text"}},
    {"Windows-1252", "Caf\xe9 | 1 | 0\n", {QStringLiteral("Caf\u00e9 | 1 | 0")}},
};

INSTANTIATE_TEST_SUITE_P(Files, MaskFileWidgetTest, ::testing::ValuesIn(MaskFileRows), RowName());

TEST_F(EditMaskDlgWidgetTest, AnInvalidLineIsReportedAndTheSamplesStay)
{
    // The system's text, then where the line is.
    const QString file = WriteFile("a | 1 | 0\nb | 2\nc | 3 | 00\n");
    const QString message = QStringLiteral("Invalid sample mask format\nLine 2 of %1").arg(file);
    MessageCapture messages;
    OpenDialogAnswer answer(file);
    QTest::mouseClick(Masks, Qt::LeftButton);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.first().split(u'\n').first(), "Invalid sample mask format");
    EXPECT_EQ(messages.Messages.first(), message);
    EXPECT_EQ(Dialog.SampleLines(), TEditMaskDlg::DefaultSampleLines());
    EXPECT_TRUE(Dialog.isVisible());

    try {
        Dialog.LoadMaskList(file);
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation &e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(EditMaskDlgHelpWidgetTest, TheHelpButtonIsThereOnlyWithAHelpHandler)
{
    const auto geometry = [](const TEditMaskDlg &dialog, const char *name) {
        return dialog.findChild<QPushButton *>(QLatin1String(name))->geometry();
    };
    {
        // WHEN the application has no help, THEN OK and Cancel take the places of Cancel and
        // Help
        korvex::test::NoHelp noHelp;
        TEditMaskDlg dialog;
        dialog.show();
        EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("HelpButton"))->isVisible());
        EXPECT_EQ(geometry(dialog, "OKButton"), QRect(321, 181, 75, 25));
        EXPECT_EQ(geometry(dialog, "CancelButton"), QRect(401, 181, 75, 25));
    }
    // WHEN it has help, THEN the three buttons stand as designed, and the button and F1 ask for
    // the dialog's topic
    korvex::test::RecordedHelp help;
    TEditMaskDlg dialog;
    dialog.show();
    auto *helpButton = dialog.findChild<QPushButton *>(QStringLiteral("HelpButton"));
    EXPECT_TRUE(helpButton->isVisible());
    EXPECT_EQ(geometry(dialog, "OKButton"), QRect(241, 181, 75, 25));
    EXPECT_EQ(geometry(dialog, "CancelButton"), QRect(321, 181, 75, 25));
    EXPECT_EQ(helpButton->geometry(), QRect(401, 181, 75, 25));
    QTest::mouseClick(helpButton, Qt::LeftButton);
    QTest::keyClick(dialog.InputMask(), Qt::Key_F1);
    EXPECT_EQ(help.Asked, (QList<int>{26040, 26040}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EditMaskDlgWidgetTest, NoFileNoChange)
{
    MessageCapture messages;
    {
        OpenDialogAnswer cancelled{QString()};
        QTest::mouseClick(Masks, Qt::LeftButton);
        EXPECT_EQ(cancelled.Shown, 1);
    }
    Dialog.LoadMaskList(QString());
    Dialog.LoadMaskList(Dir.File(QStringLiteral("missing.dem")));
    EXPECT_EQ(Dialog.SampleLines(), TEditMaskDlg::DefaultSampleLines());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(EditMaskDlgWidgetTest, OkHandsBackTheEditedMask)
{
    InputMask->setText(QStringLiteral("00;1;_"));
    ModalScripts modal;
    modal.Expect("TEditMaskDlg", [this](TForm &form) {
        ClickSample(1);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(Dialog.ShowModal(), mrOk);
    EXPECT_EQ(InputMask->text(), "!99999;1;_");
}
