// Shown report rows: the widgets mirror what the line model holds.

#include "report/KXReport.h"
#include "report/KXRowWidgets.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

using namespace korvex;

namespace {

// The rows get their widgets, as in the dialog.
[[maybe_unused]] const bool kRowWidgets = (InstallRowWidgets(), true);

std::vector<const TKXControl *> Controls(const TKXLine &line)
{
    std::vector<const TKXControl *> controls = {&line.LineBtn};
    if (const auto *criterion = dynamic_cast<const TKXCriterion *>(&line)) {
        controls.insert(controls.end(), {&criterion->FieldLbl, &criterion->ComparisonLbl,
                                         &line.ValueLbl, &criterion->AndLbl,
                                         &criterion->Value2Lbl});
    } else {
        controls.insert(controls.end(),
                        {&line.ValueLbl, &static_cast<const TKXListTop &>(line).RestLbl});
    }
    return controls;
}

// Every control has a widget in box at the control's position, with its caption.
void ExpectMirrored(const TKXLine &line, const QWidget &box)
{
    for (const TKXControl *control : Controls(line)) {
        SCOPED_TRACE(control->Caption().toStdString());
        QWidget *widget = control->Widget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &box);
        EXPECT_EQ(widget->pos(), QPoint(control->Left(), control->Top()));
        EXPECT_EQ(widget->width(), control->Width());
        EXPECT_EQ(widget->isHidden(), !control->Visible());
        if (control->ControlKind() == TKXControl::Kind::Button) {
            const auto *button = qobject_cast<const QPushButton *>(widget);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), control->Caption());
            EXPECT_EQ(button->size(), QSize(23, 18));
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        } else {
            const auto *label = qobject_cast<const QLabel *>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), control->Caption());
            EXPECT_EQ(label->size(), label->sizeHint());
        }
        EXPECT_EQ(widget->cursor().shape(),
                  control->UpArrowCursor() ? Qt::UpArrowCursor : Qt::ArrowCursor);
    }
}

// The controls that are shown sit left to right, 5 pixels apart.
void ExpectLaidOut(const TKXLine &line)
{
    const TKXControl *previous = nullptr;
    for (const TKXControl *control : Controls(line)) {
        if (!control->Visible())
            continue;
        if (previous) {
            EXPECT_EQ(control->Left(), previous->Right() + 5) << control->Caption().toStdString();
        }
        previous = control;
    }
}

// The scroll box of a dialog in miniature: holds the rows and records their clicks.
class TRowBox : public TKXRowHost
{
public:
    TRowBox()
    {
        Box.resize(600, 400);
        Font = Box.font();
        Font.setBold(true);
        Font.setUnderline(true);
    }

    QWidget *RowParent() const override { return const_cast<QWidget *>(&Box); }
    const QFont &LinkFont() const override { return Font; }
    void LineClicked(TKXLine &line, TKXLine::ClickedPart part) override
    {
        if (OnClick)
            OnClick(line, part);
    }

    QWidget Box;
    QFont Font;
    std::function<void(TKXLine &, TKXLine::ClickedPart)> OnClick;
};

class ReportRowsWidgetTest : public ::testing::Test
{
protected:
    ReportRowsWidgetTest() { Report.SetRowHost(&Rows); }

    TKXCriterion *AddCriterion(int offset, const QString &compare, const QString &value1,
                               const QString &value2 = QStringLiteral("__"))
    {
        auto line = std::make_unique<TKXCriterion>(QStringLiteral("Customer name"), compare,
                                                   value1, value2, nullptr);
        TKXCriterion *result = line.get();
        Report.NewLine(std::move(line), offset, true);
        return result;
    }

    TRowBox Rows;
    QWidget &Box = Rows.Box;
    const QFont &LinkFont = Rows.Font;
    TKXReport Report{nullptr};
};

// Deferred deletions of row widgets run once control is back in the event loop.
void ProcessDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(ReportRowsWidgetTest, ShownRowsGetWidgetsThatMirrorThem)
{
    // GIVEN a new list made from the top sentence, with a range criterion
    AddCriterion(1, LoadStr(sIsBetween), QStringLiteral("100"), QStringLiteral("200"));
    Report.NewLine(std::make_unique<TKXListTop>(LoadStr(sAny), LoadStr(sOfTheFollowing), nullptr),
                   0, true);

    // THEN both rows are widgets in the box, laid out from their captions
    const auto *top = static_cast<const TKXListTop *>(Report.Get(0));
    const auto *criterion = static_cast<const TKXCriterion *>(Report.Get(1));
    ExpectMirrored(*top, Box);
    ExpectMirrored(*criterion, Box);
    ExpectLaidOut(*top);
    ExpectLaidOut(*criterion);
    EXPECT_EQ(top->LineBtn.Widget()->geometry(), QRect(0, 0, 23, 18));
    EXPECT_EQ(criterion->LineBtn.Widget()->geometry(), QRect(30, 20, 23, 18));
    EXPECT_EQ(static_cast<QPushButton *>(criterion->LineBtn.Widget())->text(), QStringLiteral("1"));
    EXPECT_GT(criterion->FieldLbl.Width(), 0);
    EXPECT_FALSE(criterion->AndLbl.Widget()->isHidden());
    EXPECT_FALSE(criterion->Value2Lbl.Widget()->isHidden());

    // AND the clickable labels read as links, the rest keeps the normal font
    for (const TKXControl *link : {&top->ValueLbl, &criterion->FieldLbl, &criterion->ComparisonLbl,
                                   &criterion->ValueLbl, &criterion->Value2Lbl})
        EXPECT_EQ(link->Widget()->font(), LinkFont) << link->Caption().toStdString();
    for (const TKXControl *plain : {&top->LineBtn, &top->RestLbl, &criterion->LineBtn,
                                    &criterion->AndLbl})
        EXPECT_EQ(plain->Widget()->font(), Box.font()) << plain->Caption().toStdString();
}

TEST_F(ReportRowsWidgetTest, ComparisonChangesShowAndHideTheValues)
{
    TKXCriterion *criterion = AddCriterion(0, LoadStr(sIsBetween), QStringLiteral("a"),
                                           QStringLiteral("b"));
    criterion->ComparisonLbl.SetCaption(LoadStr(sIsNull));
    criterion->AlignLine();
    EXPECT_TRUE(criterion->ValueLbl.Widget()->isHidden());
    EXPECT_TRUE(criterion->AndLbl.Widget()->isHidden());
    EXPECT_TRUE(criterion->Value2Lbl.Widget()->isHidden());

    criterion->ComparisonLbl.SetCaption(LoadStr(sIsGreaterThanOrEqualTo));
    criterion->AlignLine();
    EXPECT_FALSE(criterion->ValueLbl.Widget()->isHidden());
    EXPECT_TRUE(criterion->Value2Lbl.Widget()->isHidden());
    ExpectMirrored(*criterion, Box);
    ExpectLaidOut(*criterion);
}

TEST_F(ReportRowsWidgetTest, EditsMoveAndResizeTheWidgets)
{
    TKXCriterion *first = AddCriterion(0, LoadStr(sIsNotBetween), QStringLiteral("x"));
    Report.SetCurrentLine(first);
    TKXCriterion *second = AddCriterion(0, LoadStr(sIsEqualTo), QStringLiteral("y"));

    // A longer value widens its label and pushes the rest of the row to the right.
    const int before = first->ValueLbl.Width();
    const int andBefore = first->AndLbl.Left();
    first->Value1Exit(QStringLiteral("a much longer value than before"));
    EXPECT_GT(first->ValueLbl.Width(), before);
    EXPECT_GT(first->AndLbl.Left(), andBefore);
    ExpectMirrored(*first, Box);
    ExpectLaidOut(*first);

    // A row inserted at the top moves the others down and renumbers their buttons.
    Report.SetCurrentLine(Report.TopLine());
    AddCriterion(0, LoadStr(sIsEqualTo), QStringLiteral("z"));
    EXPECT_EQ(first->LineBtn.Widget()->geometry(), QRect(0, 20, 23, 18));
    EXPECT_EQ(static_cast<QPushButton *>(second->LineBtn.Widget())->text(), QStringLiteral("2"));
    EXPECT_EQ(second->FieldLbl.Widget()->y(), 40);
    ExpectMirrored(*second, Box);

    // Deleting a line takes its widgets with it.
    QPointer<QWidget> field = first->FieldLbl.Widget();
    Report.SetCurrentLine(first);
    Report.DeleteLines();
    EXPECT_TRUE(field.isNull() || field->isHidden());
    ProcessDeferredDeletes();
    EXPECT_TRUE(field.isNull());
    EXPECT_EQ(second->FieldLbl.Widget()->y(), 20);
}

TEST_F(ReportRowsWidgetTest, ClicksOnTheWidgetsReachTheHandler)
{
    TKXCriterion *criterion = AddCriterion(0, LoadStr(sIsBetween), QStringLiteral("1"),
                                           QStringLiteral("2"));
    std::vector<TKXLine::ClickedPart> parts;
    Rows.OnClick = [&parts, criterion](TKXLine &line, TKXLine::ClickedPart part) {
        EXPECT_EQ(&line, criterion);
        parts.push_back(part);
        if (part == TKXLine::ClickedPart::Value2)
            throw platform::EInvalidOperation(QStringLiteral("second value refused"));
    };
    test::MessageCapture messages;
    QTest::mouseClick(criterion->LineBtn.Widget(), Qt::LeftButton);
    QTest::mouseClick(criterion->FieldLbl.Widget(), Qt::LeftButton);
    QTest::mouseClick(criterion->ComparisonLbl.Widget(), Qt::LeftButton);
    QTest::mouseClick(criterion->ValueLbl.Widget(), Qt::LeftButton);
    QTest::mouseClick(criterion->AndLbl.Widget(), Qt::LeftButton);
    QTest::mouseClick(criterion->FieldLbl.Widget(), Qt::RightButton);
    // An exception of the handler is shown, not thrown into the event loop.
    QTest::mouseClick(criterion->Value2Lbl.Widget(), Qt::LeftButton);

    using P = TKXLine::ClickedPart;
    EXPECT_EQ(parts, (std::vector<P>{P::Button, P::Field, P::Comparison, P::Value, P::Value2}));
    EXPECT_EQ(messages.Messages, QStringList{QStringLiteral("second value refused")});
}

TEST_F(ReportRowsWidgetTest, AClickMayDeleteItsOwnRow)
{
    // GIVEN two rows whose button click deletes the clicked row, as "Delete criterion" does
    AddCriterion(0, LoadStr(sIsEqualTo), QStringLiteral("first"));
    TKXCriterion *second = AddCriterion(0, LoadStr(sIsEqualTo), QStringLiteral("second"));
    Rows.OnClick = [this](TKXLine &line, TKXLine::ClickedPart) {
        Report.SetCurrentLine(&line);
        Report.DeleteLines();
    };
    QPointer<QWidget> button = second->LineBtn.Widget();

    // WHEN the user clicks the button of the first row (now row 1 after the insert at the top)
    QTest::mouseClick(Report.Get(1)->LineBtn.Widget(), Qt::LeftButton);

    // THEN the row is gone, the other row moved up, and the widget went after the click
    ASSERT_EQ(Report.Count(), 1);
    EXPECT_EQ(Report.Get(0), second);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 23, 18));
    ProcessDeferredDeletes();
    EXPECT_EQ(Box.findChildren<QPushButton *>().size(), 1);
}

TEST_F(ReportRowsWidgetTest, DestroyingTheReportRemovesItsWidgets)
{
    QPointer<QWidget> button;
    {
        TKXReport report(nullptr);
        report.SetRowHost(&Rows);
        report.NewLine(std::make_unique<TKXCriterion>(QStringLiteral("f"), LoadStr(sIsEqualTo),
                                                      QStringLiteral("v"), QStringLiteral("__"),
                                                      nullptr),
                       0, true);
        button = report.Get(0)->LineBtn.Widget();
        ASSERT_FALSE(button.isNull());
        // A line made without showing stays without widgets.
        report.NewLine(std::make_unique<TKXListTop>(LoadStr(sAll), LoadStr(sOfTheFollowing),
                                                    nullptr),
                       0, false);
        EXPECT_EQ(report.Get(0)->LineBtn.Widget(), nullptr);
        EXPECT_EQ(report.TopLine()->LineBtn.Widget(), nullptr);
    }
    ProcessDeferredDeletes();
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(Box.children().isEmpty());
}
