// Values checked against their field in the selection dialog's value editor, rows whose value
// is unset marked with what the statement does with them, and the question OK and Preview ask
// about such rows.

#include "mask/MaskEdit.h"

#include "DialogDriver.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace korvex;
using namespace korvex::test;

namespace {

using TPart = TKXReportView::TPart;

const QString kRow6Note =
    QStringLiteral("Row 6 has no value: it selects the rows where Customer number is empty.");

class CheckedValuesTest : public DialogFixture
{
public:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // A field whose mask takes digits and signs anywhere: its values are numbers.
        TKXField *credit = Korvex->Fields()->Add();
        credit->SetName(QStringLiteral("CUSTOMER.DB->CREDIT"));
        credit->SetDisplayLabel(QStringLiteral("Credit limit"));
        credit->SetEditMask(QStringLiteral("#####;1;_"));
    }
};

QLabel *Hint(QWidget &dialog)
{
    return Control<QLabel>(dialog, QStringLiteral("ValueHintLbl"));
}

platform::TMaskEdit *Editor(QWidget &dialog)
{
    return Control<platform::TMaskEdit>(dialog, QStringLiteral("MaskEdit"));
}

// Opens the value editor of row 0 on the field with label, everything typed replaced by text.
void TypeValue(QWidget &dialog, const QString &label, const QString &text)
{
    ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"), label);
    Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
    Type(Editor(dialog), text);
}

struct RefusedCase
{
    const char *name;
    QString field;
    QString typed;
    // What the hint says while it is typed; empty: nothing until Enter.
    QString whileTyping;
    QString onEnter;
    // What is typed over it next, and what the row then reads.
    QString corrected;
    QString row;
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedValues : public CheckedValuesTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedValues, KeepTheEditorOpenAndSayWhy)
{
    const RefusedCase &c = GetParam();
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        // WHEN the value is typed THEN a value the field can never take is said at once
        TypeValue(dialog, c.field, c.typed);
        EXPECT_EQ(Hint(dialog)->isVisible(), !c.whileTyping.isEmpty());
        if (!c.whileTyping.isEmpty()) {
            EXPECT_EQ(Hint(dialog)->text(), c.whileTyping);
        }
        // AND Enter keeps the editor open and says why
        QTest::keyClick(Editor(dialog), Qt::Key_Return);
        EXPECT_EQ(OpenPopups(dialog), QStringList{"MaskEdit"});
        EXPECT_TRUE(Editor(dialog)->hasFocus());
        ASSERT_TRUE(Hint(dialog)->isVisible());
        EXPECT_EQ(Hint(dialog)->text(), c.onEnter);
        EXPECT_EQ(RowTexts(dialog), QStringList{QStringLiteral("0 %1 is equal to __").arg(c.field)});
        // WHEN it is typed right THEN the hint goes and Enter takes the value
        Editor(dialog)->selectAll();
        Type(Editor(dialog), c.corrected);
        EXPECT_FALSE(Hint(dialog)->isVisible());
        QTest::keyClick(Editor(dialog), Qt::Key_Return);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_EQ(RowTexts(dialog), QStringList{c.row});
    });
}

const RefusedCase kRefused[] = {
    {"a day that no month has", "Sale date", "31022024",
     "\"31/02/2024\" is not a real date", "\"31/02/2024\" is not a real date", "28022024",
     "0 Sale date is equal to 28/02/2024"},
    {"a date without its year", "Sale date", "1205", QString(),
     "The value is incomplete: fill the places __/__/____ requires", "12052024",
     "0 Sale date is equal to 12/05/2024"},
    {"a sign inside a number", "Credit limit", "1-2",
     "\"1-2\" is not a number: type digits, with a point before the decimals and a sign in "
     "front, as in -1234.5",
     "\"1-2\" is not a number: type digits, with a point before the decimals and a sign in "
     "front, as in -1234.5",
     "-12", "0 Credit limit is equal to -12"},
};

INSTANTIATE_TEST_SUITE_P(Values, RefusedValues, ::testing::ValuesIn(kRefused), RowName());

TEST_F(CheckedValuesTest, AValueTheFieldCannotTakeIsNotTakenWhenTheEditorIsLeft)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("Smith"));
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Sale date"));
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("01012024"));
        // WHEN a wrong date is typed and the focus goes elsewhere
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        Editor(dialog)->selectAll();
        Type(Editor(dialog), QStringLiteral("99992024"));
        Click(RowWord(dialog, 0, QStringLiteral("ComparisonLbl")));
        // THEN the editor and its hint close, and the value is the one before
        EXPECT_EQ(OpenPopups(dialog), QStringList{"CompareBox"});
        EXPECT_FALSE(Hint(dialog)->isVisible());
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Sale date is equal to 01/01/2024"});
    });
}

// The value editor opens with its text chosen, so that what is typed replaces it.
TEST_F(CheckedValuesTest, WhatIsTypedReplacesTheValue)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        // A value without a mask
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("Jones"));
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to Jones"));
        // A masked value whose every place is filled
        EnterValue(dialog, 6, QStringLiteral("ValueLbl"), QStringLiteral("10000"));
        EnterValue(dialog, 6, QStringLiteral("ValueLbl"), QStringLiteral("15000"));
        EXPECT_EQ(RowTexts(dialog).at(6), QStringLiteral("6 Customer number is greater than 15000"));
        // A value as long as the field allows
        const QString thirty(30, u'x');
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), thirty);
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("Short"));
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to Short"));
    });
}

// ---------------------------------------------------------------------------------------
// Rows with an unset value

// The tooltip the mouse shows over widget.
QString ShownToolTip(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    QApplication::processEvents();
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

QColor TextColor(QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

TEST_F(CheckedValuesTest, UnsetValuesAreMarkedWithWhatTheStatementDoes)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        TKXReportView &rows = *dialog.Rows();
        const QColor link(Qt::blue);
        // THEN the unset value of row 6 stands out and says what it selects
        QWidget *unset = rows.Widget(6, TPart::Value);
        EXPECT_NE(TextColor(unset), link);
        EXPECT_TRUE(unset->autoFillBackground());
        EXPECT_EQ(ShownToolTip(unset), kRow6Note + u'\n' + QStringLiteral("Edits the value"));
        // AND a set value, and "is null" without a value, are plain links
        EXPECT_EQ(TextColor(rows.Widget(0, TPart::Value)), link);
        EXPECT_EQ(ShownToolTip(rows.Widget(0, TPart::Value)), QStringLiteral("Edits the value"));
        EXPECT_EQ(TextColor(rows.Widget(5, TPart::Value)), link);
        // WHEN a range loses its second value THEN only that one is marked
        Click(RowWord(dialog, 4, QStringLiteral("Value2Lbl")));
        QTest::keyClick(Editor(dialog), Qt::Key_Delete);
        QTest::keyClick(Editor(dialog), Qt::Key_Return);
        ASSERT_EQ(RowTexts(dialog).at(4), QStringLiteral("4 Amount is between 100 and __"));
        EXPECT_EQ(TextColor(rows.Widget(4, TPart::Value)), link);
        EXPECT_NE(TextColor(rows.Widget(4, TPart::Value2)), link);
        EXPECT_EQ(ShownToolTip(rows.Widget(4, TPart::Value2)),
                  QStringLiteral("Row 4 has no second value: it selects the rows where Amount is "
                                 "empty.\nEdits the second value"));
        // WHEN a row comes first THEN the marks name the rows' new numbers
        StartMenu(dialog, QStringLiteral("New criterion"));
        EXPECT_EQ(ShownToolTip(rows.Widget(7, TPart::Value)),
                  QStringLiteral("Row 7 has no value: it selects the rows where Customer number "
                                 "is empty.\nEdits the value"));
        // WHEN the value is entered THEN the mark goes
        EnterValue(dialog, 7, QStringLiteral("ValueLbl"), QStringLiteral("500"));
        EXPECT_EQ(TextColor(rows.Widget(7, TPart::Value)), link);
        EXPECT_FALSE(rows.Widget(7, TPart::Value)->autoFillBackground());
    });
}

TEST_F(CheckedValuesTest, OkAsksOnceAboutTheRowsWithoutAValue)
{
    SaveNested();
    const QByteArray before = ReadBytes(File(QStringLiteral("Korvex11.KXR")));
    bool ok = true;
    {
        // WHEN OK is pressed and the question answered No THEN the dialog stays, unsaved
        UnsetValuesAnswer no(platform::mrNo);
        ok = RunDialog([&](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            Click(Control(dialog, QStringLiteral("OKBtn")));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(no.Questions, QStringList{kRow6Note + QStringLiteral(" Go on?")});
            EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), before);
            // WHEN a second row has no value THEN one question names both
            StartMenu(dialog, QStringLiteral("New criterion"));
            Click(Control(dialog, QStringLiteral("OKBtn")));
            ASSERT_EQ(no.Questions.size(), 2);
            EXPECT_EQ(no.Questions.last(),
                      QStringLiteral("Row 0 has no value: it selects the rows where Name is empty.\r"
                                     "Row 7 has no value: it selects the rows where Customer "
                                     "number is empty. Go on?"));
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), before);
    // WHEN it is answered Yes THEN OK saves as ever
    UnsetValuesAnswer yes;
    ok = RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(yes.Questions.size(), 1);
    EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), before);
    EXPECT_EQ(Korvex->ActiveReport(), kNested);
}

TEST_F(CheckedValuesTest, PreviewAsksToo)
{
    SaveNested();
    int previews = 0;
    Korvex->SetOnPreview([&](QObject *, const QStringList &, const TKXReportType *) { ++previews; });
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        {
            UnsetValuesAnswer no(platform::mrNo);
            Click(Control(dialog, QStringLiteral("PreviewBtn")));
            EXPECT_EQ(no.Questions.size(), 1);
            EXPECT_EQ(previews, 0);
        }
        UnsetValuesAnswer yes;
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
        EXPECT_EQ(yes.Questions.size(), 1);
        EXPECT_EQ(previews, 1);
        // AND a report whose values are all set asks nothing
        EnterValue(dialog, 6, QStringLiteral("ValueLbl"), QStringLiteral("7"));
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
        EXPECT_EQ(yes.Questions.size(), 1);
        EXPECT_EQ(previews, 2);
    });
}

} // namespace
