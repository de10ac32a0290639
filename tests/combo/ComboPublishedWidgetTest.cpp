// The combo box's colour, font, item height, Tab order and events as a form file sets them:
// what the user sees, where Tab goes, and each event reaching the handler that the file
// names, through the real widgets.

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "form/EventHandlers.h"
#include "form/FormFile.h"
#include "gui/WidgetForm.h"

#include "ReportFiles.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

using namespace korvex;
using korvex::platform::TFont;

// The application's form class: the handlers that the form file names, each writing what
// reached it into the log. The handlers of the keys come in the class below.
class TCustomerFormBase : public QObject
{
    Q_OBJECT

public:
    QStringList Log;

public Q_SLOTS:
    void ReportsChange() { Log << QStringLiteral("Change"); }
    void ReportsClick() { Log << QStringLiteral("Click"); }
    void ReportsDropDown() { Log << QStringLiteral("DropDown"); }
    void ReportsEnter() { Log << QStringLiteral("Enter"); }
    void ReportsExit() { Log << QStringLiteral("Exit"); }
};

class TCustomerForm : public TCustomerFormBase
{
    Q_OBJECT

public Q_SLOTS:
    void ReportsKeyDown(int key, Qt::KeyboardModifiers modifiers)
    {
        QString text = QStringLiteral("KeyDown ") + QKeySequence(key).toString();
        if (modifiers != Qt::NoModifier) // "Shift+" without its plus
            text += QStringLiteral(" with ") + QKeySequence(int(modifiers)).toString().chopped(1);
        Log << text;
    }
    void ReportsKeyPress(const QString &text) { Log << QStringLiteral("KeyPress ") + text; }
    // A handler may take fewer of the event's arguments.
    void ReportsKeyUp(int key) { Log << QStringLiteral("KeyUp ") + QKeySequence(key).toString(); }
};

// A form class whose handler of OnKeyDown takes other arguments, and that lacks the two after
// it.
class TIncompleteForm : public TCustomerFormBase
{
    Q_OBJECT

public Q_SLOTS:
    void ReportsKeyDown(const QString &text) { Log << text; }
};

namespace {

const QString kBigCustomers = QStringLiteral("Big customers");
const QString kLargeOrders = QStringLiteral("Large orders");

// GIVEN the customer form of the file, shown and active: the combo boxes Reports (its own
// colour, font, item height and handlers, third in the Tab order), Archive (first) and
// Recent (none of its own), all listing the reports of Korvex1, whose two saved reports lie
// in a directory of the test's own; the handlers bound to the application's form class.
class ComboPublishedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Form = platform::LoadWidgetForm(QStringLiteral(KORVEX_TEST_DATA
                                                       "/forms/ComboPublished.json"));
        Source = Form->findChild<TKorvex *>(QStringLiteral("Korvex1"));
        Reports = Form->findChild<TKXComboBox *>(QStringLiteral("Reports"));
        Archive = Form->findChild<TKXComboBox *>(QStringLiteral("Archive"));
        Recent = Form->findChild<TKXComboBox *>(QStringLiteral("Recent"));
        ASSERT_TRUE(Source && Reports && Archive && Recent);
        Source->SetFileDir(Dir.Path());
        test::ReportFile bigCustomers(kBigCustomers, QStringLiteral("Overview"));
        bigCustomers.Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("Smith"));
        test::ReportFile largeOrders(kLargeOrders, QStringLiteral("Overview"));
        largeOrders.Criterion(1, QStringLiteral("ORDERS.DB->AMOUNT"), 4, QStringLiteral("100"));
        ASSERT_TRUE(bigCustomers.Save(*Source, 1));
        ASSERT_TRUE(largeOrders.Save(*Source, 2));
        platform::ConnectEventHandlers(*Form, Handlers);

        Form->resize(400, 140);
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    // Clicks the entry at row of the open list.
    void ClickEntry(TKXComboBox &combo, int row)
    {
        QAbstractItemView *list = combo.view();
        ASSERT_TRUE(list->window()->isVisible()) << "the list is not open";
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    test::TempDir Dir;
    TCustomerForm Handlers;
    std::unique_ptr<QWidget> Form;
    TKorvex *Source = nullptr;
    TKXComboBox *Reports = nullptr;
    TKXComboBox *Archive = nullptr;
    TKXComboBox *Recent = nullptr;
};

bool Near(const QColor &shown, const QColor &expected)
{
    return qAbs(shown.red() - expected.red()) <= 8 && qAbs(shown.green() - expected.green()) <= 8
        && qAbs(shown.blue() - expected.blue()) <= 8;
}

// The style shades the field of a closed combo box as a button, lighter than its colour;
// a yellow one still shows far less blue than red, a grey one does not.
bool Yellowish(const QColor &shown)
{
    return shown.red() - shown.blue() >= 16;
}

TEST_F(ComboPublishedTest, TheColourFontAndItemHeightAreWhatTheUserSees)
{
    const QColor background(0xff, 0xf3, 0xc4);
    const QColor text(0x7a, 0x1f, 0x1f);
    // The field, away from the text and the arrow.
    const auto field = [](TKXComboBox &combo) {
        return combo.grab().toImage().pixelColor(combo.width() - 60, combo.height() / 2);
    };
    EXPECT_EQ(Reports->Color(), background);
    EXPECT_TRUE(Yellowish(field(*Reports))) << field(*Reports).name().toStdString();
    EXPECT_FALSE(Yellowish(field(*Recent))) << field(*Recent).name().toStdString();

    // The text is DejaVu Serif, 12 points, bold and italic, in the file's colour.
    const QFontInfo shown(Reports->font());
    EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(shown.pointSize(), 12);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    EXPECT_EQ(Reports->palette().color(QPalette::ButtonText), text);
    EXPECT_FALSE(Reports->ParentFont());
    // The others keep the form's font.
    EXPECT_TRUE(Recent->ParentFont());
    EXPECT_EQ(Recent->font(), Form->font());

    // WHEN the user opens the list
    QTest::mouseClick(Reports, Qt::LeftButton);
    QAbstractItemView *list = Reports->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // THEN every entry is 30 pixels high, in the field's colours
    ASSERT_EQ(list->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list->visualRect(list->model()->index(row, 0)).height(), 30) << row;
    // and the entry not chosen is drawn on the file's colour
    const QRect second = list->visualRect(list->model()->index(1, 0));
    const QColor shownEntry = list->viewport()->grab().toImage().pixelColor(
        list->viewport()->width() - 4, second.center().y());
    EXPECT_TRUE(Near(shownEntry, background)) << shownEntry.name().toStdString();
    EXPECT_EQ(list->palette().color(QPalette::Text), text);
    QTest::keyClick(list, Qt::Key_Escape);
}

TEST_F(ComboPublishedTest, TabFollowsTheTabOrder)
{
    // Archive is first, Recent fills the place left, Reports is third.
    EXPECT_TRUE(Archive->hasFocus());
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({QStringLiteral("Recent"), QStringLiteral("Reports"),
                                    QStringLiteral("Archive")}));
}

TEST_F(ComboPublishedTest, TheEventsReachTheHandlersTheFileNames)
{
    // WHEN the user clicks into Reports: it is entered and its list drops down
    QTest::mouseClick(Reports, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Reports->view()->window()));
    EXPECT_EQ(Handlers.Log, QStringList({QStringLiteral("Enter"), QStringLiteral("DropDown")}));
    Handlers.Log.clear();

    // WHEN a key is typed in the open list, then the second entry clicked
    QTest::keyClick(Reports->view(), Qt::Key_X);
    ClickEntry(*Reports, 1);
    // THEN the keys reached their handlers, then the click, then the change, once the entry
    // is the source's active report
    EXPECT_EQ(Handlers.Log,
              QStringList({QStringLiteral("KeyDown X"), QStringLiteral("KeyPress x"),
                           QStringLiteral("KeyUp X"), QStringLiteral("Click"),
                           QStringLiteral("Change")}));
    EXPECT_EQ(Source->ActiveReport(), kLargeOrders);
    Handlers.Log.clear();

    // WHEN the closed control gets Shift+Up: the entry above is picked by a key
    QTest::keyClick(Reports, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Handlers.Log,
              QStringList({QStringLiteral("KeyDown Shift with Shift"),
                           QStringLiteral("KeyDown Up with Shift"), QStringLiteral("Click"),
                           QStringLiteral("Change"), QStringLiteral("KeyUp Up"),
                           QStringLiteral("KeyUp Shift")}));
    EXPECT_EQ(Source->ActiveReport(), kBigCustomers);
    Handlers.Log.clear();

    // WHEN Tab takes the focus to the next control, which the key's release then reaches
    QTest::keyPress(Reports, Qt::Key_Tab);
    ASSERT_TRUE(Archive->hasFocus());
    QTest::keyRelease(Archive, Qt::Key_Tab);
    // THEN Reports was left; the other controls have no handlers
    EXPECT_EQ(Handlers.Log, QStringList({QStringLiteral("Exit")}));
}

QString BindingError(const QWidget &form, QObject &receiver)
{
    try {
        platform::ConnectEventHandlers(form, receiver);
    } catch (const platform::EFormFileError &e) {
        return e.Message();
    }
    return QStringLiteral("(no EFormFileError)");
}

TEST_F(ComboPublishedTest, AHandlerTheFormClassLacksIsNamedAndNothingIsBound)
{
    TIncompleteForm incomplete;
    EXPECT_EQ(BindingError(*Form, incomplete),
              QStringLiteral("form \"CustomerForm\": component \"Reports\", event \"OnKeyDown\": "
                             "TIncompleteForm has no method ReportsKeyDown that takes (int, "
                             "Qt::KeyboardModifiers) or the first of them"));
    // The handlers it has were not bound either.
    QTest::mouseClick(Reports, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Reports->view()->window()));
    ClickEntry(*Reports, 0);
    EXPECT_TRUE(incomplete.Log.isEmpty()) << incomplete.Log.join(u',').toStdString();

    // A plain object has none of them; the first the form names is reported.
    QObject plain;
    EXPECT_EQ(BindingError(*Form, plain),
              QStringLiteral("form \"CustomerForm\": component \"Reports\", event \"OnChange\": "
                             "QObject has no method ReportsChange that takes no arguments"));
}

TEST_F(ComboPublishedTest, ParentFontTakesTheFormsFontBackAndKeepsItOutOfTheFile)
{
    const QByteArray before = platform::TFormFile::Write(*Form);
    ASSERT_TRUE(before.contains("\"Font\": {"));

    // WHEN Reports takes the form's font again
    Reports->SetParentFont(true);
    // THEN it shows the form's font in the style's colour, and the file holds no font
    EXPECT_EQ(Reports->font(), Form->font());
    EXPECT_FALSE(Reports->Font().Color.isValid());
    EXPECT_EQ(Reports->palette().color(QPalette::ButtonText),
              Recent->palette().color(QPalette::ButtonText));
    const QByteArray after = platform::TFormFile::Write(*Form);
    EXPECT_FALSE(after.contains("\"Font\""));
    EXPECT_FALSE(after.contains("\"ParentFont\""));

    // WHEN the form's font changes, Reports follows it; a font of its own does not
    QFont larger = Form->font();
    larger.setPointSize(larger.pointSize() + 5);
    Form->setFont(larger);
    EXPECT_EQ(Reports->Font().Size, larger.pointSize());
    Archive->SetFont(TFont{QStringLiteral("DejaVu Sans Mono"), 9, {}, {}});
    larger.setPointSize(larger.pointSize() + 1);
    Form->setFont(larger);
    EXPECT_EQ(Archive->Font().Size, 9);
    EXPECT_FALSE(Archive->ParentFont());

    // WHEN Recent keeps what it shows as a font of its own, it is stored as such
    Recent->SetParentFont(false);
    EXPECT_EQ(Recent->font(), Form->font());
    const std::unique_ptr<QWidget> again =
        platform::ReadWidgetForm(platform::TFormFile::Write(*Form), QStringLiteral("Again.json"));
    const auto *recent = again->findChild<TKXComboBox *>(QStringLiteral("Recent"));
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->ParentFont());
    EXPECT_EQ(recent->Font(), Recent->Font());
}

// --- notifications ---

struct NotifyRow
{
    const char *name;
    const char *signal; // the notify signal of the property
    std::function<void(TKXComboBox &)> change;
    friend void PrintTo(const NotifyRow &r, std::ostream *os) { *os << r.name; }
};

class ComboNotifyTest : public ComboPublishedTest, public ::testing::WithParamInterface<NotifyRow>
{
};

// A property's change is told once; the same value set again tells nothing.
TEST_P(ComboNotifyTest, ARealChangeIsToldOnce)
{
    const NotifyRow &row = GetParam();
    const QMetaObject &meta = TKXComboBox::staticMetaObject;
    const int index = meta.indexOfSignal(QMetaObject::normalizedSignature(row.signal));
    ASSERT_GE(index, 0) << row.signal;
    QSignalSpy told(Recent, meta.method(index));
    row.change(*Recent);
    EXPECT_EQ(told.count(), 1);
    row.change(*Recent);
    EXPECT_EQ(told.count(), 1);
}

const NotifyRow NotifyRows[] = {
    {"Color", "colorChanged()", [](TKXComboBox &c) { c.SetColor(QColor(0x20, 0x40, 0x60)); }},
    {"Font", "fontChanged()",
     [](TKXComboBox &c) { c.SetFont(TFont{QStringLiteral("DejaVu Serif"), 14, {}, {}}); }},
    {"font colour alone", "fontChanged()",
     [](TKXComboBox &c) {
         TFont font = c.Font();
         font.Color = QColor(0x7a, 0x1f, 0x1f);
         c.SetFont(font);
     }},
    {"ParentFont", "fontChanged()", [](TKXComboBox &c) { c.SetParentFont(false); }},
    {"the form's font", "fontChanged()",
     [](TKXComboBox &c) {
         QFont font = c.parentWidget()->font();
         font.setPointSize(23);
         c.parentWidget()->setFont(font);
     }},
    {"ItemHeight", "itemHeightChanged()", [](TKXComboBox &c) { c.SetItemHeight(40); }},
    {"TabOrder", "tabOrderChanged()", [](TKXComboBox &c) { c.SetTabOrder(1); }},
    {"a handler's name", "handlerNamesChanged()",
     [](TKXComboBox &c) { c.setProperty("OnExit", QStringLiteral("RecentExit")); }},
};

INSTANTIATE_TEST_SUITE_P(Properties, ComboNotifyTest, ::testing::ValuesIn(NotifyRows),
                         test::RowName());

} // namespace

#include "ComboPublishedWidgetTest.moc"
