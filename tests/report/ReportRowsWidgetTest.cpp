// Shown report rows: the view's widgets show what the lines hold, laid out as the dialog's
// rows, and follow every change the editor makes.

#include "core/KXFields.h"
#include "report/KXReport.h"
#include "report/KXReportView.h"
#include "report/KXSelectionEditor.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace korvex;
using TPart = TKXReportView::TPart;

namespace {

// Deferred deletions of row widgets run once control is back in the event loop.
void ProcessDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AddField(TKXFields &fields, const QString &name, const QString &label)
{
    TKXField *field = fields.Add();
    field->SetName(name);
    field->SetDisplayLabel(label);
}

// The words of a row that are shown, left to right, as one text; "" for a row not there.
QString RowText(const QWidget &box, int row)
{
    std::vector<const QWidget *> words;
    for (const QObject *child : box.children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isHidden() && widget->y() == 20 * row)
            words.push_back(widget);
    }
    std::sort(words.begin(), words.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    QStringList texts;
    for (const QWidget *word : words) {
        if (const auto *button = qobject_cast<const QPushButton *>(word))
            texts << button->text();
        else
            texts << static_cast<const QLabel *>(word)->text();
    }
    return texts.join(u' ');
}

// The shown words of a row sit left to right, 5 pixels apart, on the row's top.
void ExpectLaidOut(const TKXReportView &view, int row)
{
    std::vector<QWidget *> shown;
    for (const TPart part : {TPart::Button, TPart::Field, TPart::Comparison, TPart::Value}) {
        if (QWidget *widget = view.Widget(row, part); widget && !widget->isHidden())
            shown.push_back(widget);
    }
    for (const char *name : {"RestLbl", "AndLbl"}) {
        for (QWidget *widget : view.Container()->findChildren<QWidget *>(QLatin1String(name))) {
            if (!widget->isHidden() && widget->y() == 20 * row)
                shown.push_back(widget);
        }
    }
    if (QWidget *widget = view.Widget(row, TPart::Value2); widget && !widget->isHidden())
        shown.push_back(widget);
    std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]->objectName().toStdString());
        EXPECT_EQ(shown[i]->y(), 20 * row);
        if (i > 0) {
            EXPECT_EQ(shown[i]->x(), shown[i - 1]->x() + shown[i - 1]->width() + 5);
        }
        if (const auto *label = qobject_cast<const QLabel *>(shown[i])) {
            EXPECT_EQ(label->size(), label->sizeHint());
        }
    }
}

QLabel *Word(const TKXReportView &view, int row, const char *name)
{
    for (auto *label : view.Container()->findChildren<QLabel *>(QLatin1String(name))) {
        if (label->y() == 20 * row)
            return label;
    }
    return nullptr;
}

class ReportRowsWidgetTest : public ::testing::Test
{
protected:
    ReportRowsWidgetTest()
    {
        Box.resize(600, 400);
        LinkFont = Box.font();
        LinkFont.setBold(true);
        LinkFont.setUnderline(true);
        AddField(Fields, QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Customer name"));
        AddField(Fields, QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("Amount"));
        View.SetLinkStyle(LinkFont, Qt::blue);
        View.Follow(Editor);
        Box.show();
    }

    // A criterion after the current line (the first line for the top sentence).
    void AddCriterion(TComparison comparison, const QString &value1,
                      const QString &value2 = QString())
    {
        if (Editor.CurrentLine() < 0)
            Editor.NewCriterionInside();
        else
            Editor.NewCriterionAfter();
        Editor.SetCurrentLine(Editor.CurrentLine() + 1);
        Editor.SetComparison(comparison);
        Editor.SetValue1(value1);
        Editor.SetValue2(value2);
    }

    QWidget Box;
    QFont LinkFont;
    TKXFields Fields;
    TKXReport Report{nullptr};
    TKXSelectionEditor Editor{Report, Fields};
    TKXReportView View{Report, Fields, &Box};
};

} // namespace

TEST_F(ReportRowsWidgetTest, ShownRowsAreWidgetsLaidOutFromTheirLines)
{
    // GIVEN a new list made from the top sentence, its criterion a range
    Editor.NewListInside();
    Editor.SetCurrentLine(0);
    Editor.SetListKind(lkAny);
    Editor.SetCurrentLine(1);
    Editor.SetComparison(cmpBetween);
    Editor.SetValue1(QStringLiteral("100"));
    Editor.SetValue2(QStringLiteral("200"));

    // THEN both rows read as the dialog's rows and are laid out from their words
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 any of the following apply:"));
    EXPECT_EQ(RowText(Box, 1), QStringLiteral("1 Customer name is between 100 and 200"));
    ExpectLaidOut(View, 0);
    ExpectLaidOut(View, 1);
    auto *top = static_cast<QPushButton *>(View.Widget(0, TPart::Button));
    auto *button = static_cast<QPushButton *>(View.Widget(1, TPart::Button));
    EXPECT_EQ(top->geometry(), QRect(0, 0, 23, 18));
    EXPECT_EQ(button->geometry(), QRect(30, 20, 23, 18));
    for (QPushButton *b : {top, button}) {
        EXPECT_EQ(b->objectName(), QStringLiteral("LineBtn"));
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b->cursor().shape(), Qt::UpArrowCursor);
        EXPECT_EQ(b->parentWidget(), &Box);
    }
    const struct
    {
        QWidget *widget;
        const char *name;
    } named[] = {{View.Widget(0, TPart::Value), "ValueLbl"}, {View.Widget(1, TPart::Field), "FieldLbl"},
                 {View.Widget(1, TPart::Comparison), "ComparisonLbl"},
                 {View.Widget(1, TPart::Value), "ValueLbl"}, {View.Widget(1, TPart::Value2), "Value2Lbl"}};
    for (const auto &n : named) {
        SCOPED_TRACE(n.name);
        ASSERT_NE(n.widget, nullptr);
        EXPECT_EQ(n.widget->objectName(), QLatin1String(n.name));
        // The clickable words read as links.
        EXPECT_EQ(n.widget->font(), LinkFont);
        EXPECT_EQ(n.widget->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(n.widget->cursor().shape(), Qt::UpArrowCursor);
    }
    // AND the passive words and the buttons keep the normal font
    QLabel *rest = Word(View, 0, "RestLbl");
    QLabel *andWord = Word(View, 1, "AndLbl");
    ASSERT_TRUE(rest && andWord);
    for (QWidget *plain : {static_cast<QWidget *>(rest), static_cast<QWidget *>(andWord),
                           static_cast<QWidget *>(top), static_cast<QWidget *>(button)}) {
        EXPECT_EQ(plain->font(), Box.font()) << plain->objectName().toStdString();
    }
    EXPECT_EQ(rest->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(andWord->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ReportRowsWidgetTest, TheComparisonShowsAndHidesTheValues)
{
    struct Case
    {
        TComparison comparison;
        bool first;
        bool second;
    };
    const Case cases[] = {{cmpNull, false, false},   {cmpGreaterOrEqual, true, false},
                          {cmpNotBetween, true, true}, {cmpEqual, true, false},
                          {cmpBetween, true, true}};
    AddCriterion(cmpEqual, QStringLiteral("a"), QStringLiteral("b"));
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.comparison));
        Editor.SetComparison(c.comparison);
        EXPECT_EQ(!View.Widget(0, TPart::Value)->isHidden(), c.first);
        EXPECT_EQ(!View.Widget(0, TPart::Value2)->isHidden(), c.second);
        EXPECT_EQ(!Word(View, 0, "AndLbl")->isHidden(), c.second);
        EXPECT_FALSE(View.Widget(0, TPart::Field)->isHidden());
        ExpectLaidOut(View, 0);
    }
}

TEST_F(ReportRowsWidgetTest, EditsMoveAndResizeTheWidgets)
{
    AddCriterion(cmpNotBetween, QStringLiteral("x"));
    AddCriterion(cmpEqual, QStringLiteral("y"));

    // A longer value widens its label and pushes the rest of the row to the right.
    Editor.SetCurrentLine(0);
    QWidget *value = View.Widget(0, TPart::Value);
    const int before = value->width();
    const int andBefore = Word(View, 0, "AndLbl")->x();
    Editor.SetValue1(QStringLiteral("a much longer value than before"));
    EXPECT_EQ(View.Widget(0, TPart::Value), value);
    EXPECT_GT(value->width(), before);
    EXPECT_GT(Word(View, 0, "AndLbl")->x(), andBefore);
    ExpectLaidOut(View, 0);

    // A row inserted at the top moves the others down and renumbers their buttons.
    QWidget *second = View.Widget(1, TPart::Field);
    Editor.SetCurrentLine(-1);
    Editor.NewCriterionInside();
    EXPECT_EQ(View.Widget(1, TPart::Button)->geometry(), QRect(0, 20, 23, 18));
    EXPECT_EQ(static_cast<QPushButton *>(View.Widget(2, TPart::Button))->text(), QStringLiteral("2"));
    EXPECT_EQ(View.Widget(2, TPart::Field), second);
    EXPECT_EQ(second->y(), 40);
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 Customer name is equal to __"));
    ExpectLaidOut(View, 2);

    // Deleting a line takes its widgets with it, and the rows after it move up.
    QPointer<QWidget> field = View.Widget(1, TPart::Field);
    Editor.SetCurrentLine(1);
    Editor.DeleteLine();
    EXPECT_TRUE(field.isNull() || field->isHidden());
    ProcessDeferredDeletes();
    EXPECT_TRUE(field.isNull());
    EXPECT_EQ(second->y(), 20);
    EXPECT_EQ(static_cast<QPushButton *>(View.Widget(1, TPart::Button))->text(), QStringLiteral("1"));

    // Undo brings the row back in its place.
    Editor.Undo();
    EXPECT_EQ(RowText(Box, 1), QStringLiteral("1 Customer name is not between a much longer value "
                                              "than before and __"));
    EXPECT_EQ(second->y(), 40);
    EXPECT_EQ(View.Count(), 3);
}

TEST_F(ReportRowsWidgetTest, AFieldShowsItsDisplayLabelOrItsIdentifierWhenGone)
{
    AddCriterion(cmpEqual, QStringLiteral("5"));
    Editor.SetField(QStringLiteral("ORDERS.DB->AMOUNT"));
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 Amount is equal to __"));
    Editor.SetField(QStringLiteral("PARTS.DB->GONE"));
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 PARTS.DB->GONE is equal to __"));

    // A display label changed since then shows when the rows are made again.
    Editor.SetField(QStringLiteral("ORDERS.DB->AMOUNT"));
    Fields.Items(1)->SetDisplayLabel(QStringLiteral("Order amount"));
    View.Reset();
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 Order amount is equal to __"));
    EXPECT_EQ(View.FieldCaption(QStringLiteral("ORDERS.DB->AMOUNT")), QStringLiteral("Order amount"));
}

TEST_F(ReportRowsWidgetTest, UndoAndRedoShowTheRowsAgain)
{
    // GIVEN a criterion, deleted, and a list put where it was
    AddCriterion(cmpEqual, QStringLiteral("v"));
    Editor.DeleteLine();
    Editor.NewListInside();
    ASSERT_EQ(RowText(Box, 0), QStringLiteral("0 all of the following apply:"));
    // WHEN both are undone THEN the criterion is back alone
    Editor.Undo();
    Editor.Undo();
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 Customer name is equal to v"));
    EXPECT_EQ(RowText(Box, 1), QString());
    // WHEN both are made again THEN the list is back with its criterion
    Editor.Redo();
    Editor.Redo();
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 all of the following apply:"));
    EXPECT_EQ(RowText(Box, 1), QStringLiteral("1 Customer name is equal to __"));
    ExpectLaidOut(View, 1);
}

TEST_F(ReportRowsWidgetTest, ALineThatBecameTheOtherKindGetsTheOtherWords)
{
    AddCriterion(cmpBetween, QStringLiteral("v"), QStringLiteral("w"));
    Report.Put(0, TKXListTop(lkNone));
    View.LinesChanged(0, 1, 1);
    EXPECT_EQ(RowText(Box, 0), QStringLiteral("0 none of the following apply:"));
    EXPECT_EQ(View.Widget(0, TPart::Field), nullptr);
    ProcessDeferredDeletes();
    EXPECT_EQ(Box.findChildren<QLabel *>().size(), 2);
    ExpectLaidOut(View, 0);
}

TEST_F(ReportRowsWidgetTest, ClicksOnTheWidgetsReachTheHandler)
{
    AddCriterion(cmpBetween, QStringLiteral("1"), QStringLiteral("2"));
    std::vector<std::pair<int, TPart>> clicks;
    View.SetClickHandler([&clicks](int line, TPart part) {
        clicks.emplace_back(line, part);
        if (part == TPart::Value2)
            throw platform::EInvalidOperation(QStringLiteral("second value refused"));
    });
    test::MessageCapture messages;
    QTest::mouseClick(View.Widget(0, TPart::Button), Qt::LeftButton);
    QTest::mouseClick(View.Widget(0, TPart::Field), Qt::LeftButton);
    QTest::mouseClick(View.Widget(0, TPart::Comparison), Qt::LeftButton);
    QTest::mouseClick(View.Widget(0, TPart::Value), Qt::LeftButton);
    QTest::mouseClick(Word(View, 0, "AndLbl"), Qt::LeftButton);
    QTest::mouseClick(View.Widget(0, TPart::Field), Qt::RightButton);
    // An exception of the handler is shown, not thrown into the event loop.
    QTest::mouseClick(View.Widget(0, TPart::Value2), Qt::LeftButton);

    const std::vector<std::pair<int, TPart>> expected = {{0, TPart::Button}, {0, TPart::Field},
                                                         {0, TPart::Comparison}, {0, TPart::Value},
                                                         {0, TPart::Value2}};
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(messages.Messages, QStringList{QStringLiteral("second value refused")});

    // A list row's kind word is its value; its trailing words say nothing.
    clicks.clear();
    Editor.SetCurrentLine(-1);
    Editor.NewListInside();
    QTest::mouseClick(View.Widget(0, TPart::Value), Qt::LeftButton);
    QTest::mouseClick(Word(View, 0, "RestLbl"), Qt::LeftButton);
    QTest::mouseClick(View.Widget(2, TPart::Button), Qt::LeftButton);
    const std::vector<std::pair<int, TPart>> afterInsert = {{0, TPart::Value}, {2, TPart::Button}};
    EXPECT_EQ(clicks, afterInsert);
}

TEST_F(ReportRowsWidgetTest, EachViewHearsOnlyItsOwnRows)
{
    QWidget otherBox;
    otherBox.show();
    TKXReport otherReport(nullptr);
    TKXSelectionEditor otherEditor(otherReport, Fields);
    TKXReportView other(otherReport, Fields, &otherBox);
    other.Follow(otherEditor);
    AddCriterion(cmpEqual, QStringLiteral("mine"));
    otherEditor.NewCriterionInside();
    otherEditor.NewCriterionInside();
    std::vector<int> mine, theirs;
    View.SetClickHandler([&mine](int line, TPart) { mine.push_back(line); });
    other.SetClickHandler([&theirs](int line, TPart) { theirs.push_back(line); });

    QTest::mouseClick(other.Widget(1, TPart::Button), Qt::LeftButton);
    QTest::mouseClick(View.Widget(0, TPart::Button), Qt::LeftButton);

    EXPECT_EQ(mine, std::vector<int>{0});
    EXPECT_EQ(theirs, std::vector<int>{1});
    EXPECT_EQ(Box.findChildren<QPushButton *>().size(), 1);
    EXPECT_EQ(otherBox.findChildren<QPushButton *>().size(), 2);
}

TEST_F(ReportRowsWidgetTest, AClickMayDeleteItsOwnRow)
{
    // GIVEN two rows whose button click deletes the clicked row, as "Delete criterion" does
    AddCriterion(cmpEqual, QStringLiteral("first"));
    AddCriterion(cmpEqual, QStringLiteral("second"));
    View.SetClickHandler([this](int line, TPart) {
        Editor.SetCurrentLine(line);
        Editor.DeleteLine();
    });
    QPointer<QWidget> button = View.Widget(1, TPart::Button);

    // WHEN the user clicks the button of the first row
    QTest::mouseClick(View.Widget(0, TPart::Button), Qt::LeftButton);

    // THEN the row is gone, the other row moved up, and the widget went after the click
    ASSERT_EQ(Report.Count(), 1);
    EXPECT_EQ(Report.Get(0)->AsCriterion()->Value1, QStringLiteral("second"));
    EXPECT_EQ(button->geometry(), QRect(0, 0, 23, 18));
    ProcessDeferredDeletes();
    EXPECT_EQ(Box.findChildren<QPushButton *>().size(), 1);
}

TEST_F(ReportRowsWidgetTest, DestroyingTheViewRemovesItsWidgets)
{
    QPointer<QWidget> button;
    {
        TKXReportView view(Report, Fields, &Box);
        view.Follow(Editor);
        Editor.NewCriterionInside();
        button = view.Widget(0, TPart::Button);
        ASSERT_FALSE(button.isNull());
    }
    ProcessDeferredDeletes();
    EXPECT_TRUE(button.isNull());
    // The fixture's view still shows its row.
    EXPECT_EQ(Box.findChildren<QPushButton *>().size(), 1);
    EXPECT_EQ(View.Widget(1, TPart::Button), nullptr);
    EXPECT_EQ(View.Widget(-1, TPart::Button), nullptr);
}
