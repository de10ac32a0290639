// The report-name combo box through its real widget: entering lists the source's reports,
// a pick makes one the source's active report, and every failure reaches the user as a
// message without changing anything.

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "gui/WidgetForm.h"
#include "support/KXStrings.h"

#include "BigCustomers.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace korvex;
using korvex::test::MessageCapture;
using korvex::test::TempDir;

namespace {

const QString kBigCustomers = QStringLiteral("Big customers");
const QString kLargeOrders = QStringLiteral("Large orders outside Oslo and Tromsø");
const QString kNoSource =
    QStringLiteral("The KVexSource property does not reference a TKorvex object");

QString FormFixture(const char *name)
{
    return QStringLiteral(KORVEX_TEST_DATA "/forms/") + QLatin1String(name);
}

void CopySampleReports(const TempDir &dir)
{
    for (const char *name : {"Korvex11.KXR", "Korvex12.KXR"}) {
        const QString file = QLatin1String(name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/reports/") + file, dir.File(file)))
            << name;
    }
}

// How the user picks an entry of the open control.
using Pick = std::function<void(TKXComboBox &combo, int row)>;

void PickByKeyboard(TKXComboBox &combo, int row)
{
    // Up and Down step through the entries of the closed control; each step is a pick.
    const int steps = row - combo.currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(&combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void PickByMouse(TKXComboBox &combo, int row)
{
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(list->window()->isVisible()) << "the drop-down list stayed open";
}

// GIVEN a shown form with an edit that has the focus, the combo box KXComboBox1 and its
// source Korvex1, whose reports 1 "Big customers" and 2 "Large orders ..." lie in a
// directory of the test's own.
class KXComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CopySampleReports(Dir);
        Form = platform::LoadWidgetForm(FormFixture("ComboBeforeSource.json"));
        Combo = Form->findChild<TKXComboBox *>(QStringLiteral("KXComboBox1"));
        Source = Form->findChild<TKorvex *>(QStringLiteral("Korvex1"));
        ASSERT_NE(Combo, nullptr);
        ASSERT_NE(Source, nullptr);
        Source->SetFileDir(Dir.Path());

        Edit = new QLineEdit(Form.get());
        Edit->setGeometry(96, 48, 280, 24);
        Edit->setFocus();
        Form->resize(400, 90);
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        ASSERT_TRUE(Edit->hasFocus());
    }

    // Tab from the edit into the combo box.
    void Enter()
    {
        QTest::keyClick(Edit, Qt::Key_Tab);
        ASSERT_TRUE(Combo->hasFocus());
    }
    void Leave()
    {
        QTest::keyClick(Combo, Qt::Key_Tab);
        ASSERT_TRUE(Edit->hasFocus());
    }

    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < Combo->count(); ++i)
            items << Combo->itemText(i);
        return items;
    }

    // Writes report n of Korvex1 as a copy of the first sample report, with another name line.
    void WriteReport(int n, const QByteArray &nameLine)
    {
        QByteArray bytes = korvex::test::ReadBytes(Dir.File(QStringLiteral("Korvex11.KXR")));
        bytes.replace("Name=Big customers\r\n", nameLine);
        korvex::test::WriteBytes(Dir.File(QStringLiteral("Korvex1%1.KXR").arg(n)), bytes);
    }

    TempDir Dir;
    std::unique_ptr<QWidget> Form;
    TKXComboBox *Combo = nullptr;
    TKorvex *Source = nullptr;
    QLineEdit *Edit = nullptr;
};

TEST_F(KXComboBoxTest, EnteringListsTheSourcesReportsInNumberOrder)
{
    QSignalSpy entered(Combo, &TKXComboBox::OnEnter);
    EXPECT_EQ(Combo->count(), 0);

    // WHEN the focus enters the control
    Enter();
    // THEN it lists the reports in number order, none of them chosen yet
    EXPECT_EQ(Items(), QStringList({kBigCustomers, kLargeOrders}));
    EXPECT_EQ(Combo->currentIndex(), -1);
    EXPECT_EQ(entered.count(), 1);

    // WHEN a report is saved while the control has the focus
    WriteReport(3, "Name=Small customers\r\n");
    // THEN it is listed once the focus has left and come back
    EXPECT_EQ(Items().size(), 2);
    Leave();
    Enter();
    EXPECT_EQ(Items(),
              QStringList({kBigCustomers, kLargeOrders, QStringLiteral("Small customers")}));
    EXPECT_EQ(entered.count(), 2);
}

TEST_F(KXComboBoxTest, ARefreshShowsTheSourcesActiveReport)
{
    Source->SetActiveReport(kLargeOrders.toUpper());
    Enter();
    EXPECT_EQ(Combo->currentText(), kLargeOrders);
}

TEST_F(KXComboBoxTest, OpeningTheDropDownListIsNotEnteringAgain)
{
    QSignalSpy entered(Combo, &TKXComboBox::OnEnter);
    Enter();
    PickByMouse(*Combo, 0);
    ASSERT_TRUE(Combo->hasFocus());
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(KXComboBoxTest, ComingBackFromAnotherWindowIsNotEnteringAgain)
{
    // Otherwise the message box of a failed entry would bring the next one.
    Combo->SetKVexSource(nullptr);
    MessageCapture messages;
    Enter();
    ASSERT_EQ(messages.Messages, QStringList({kNoSource}));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.close();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_TRUE(Combo->hasFocus());
    EXPECT_EQ(messages.Messages, QStringList({kNoSource}));
}

TEST_F(KXComboBoxTest, PickingMakesTheEntryTheActiveReportThenNotifies)
{
    const struct
    {
        const char *how;
        Pick pick;
    } cases[] = {{"keyboard", &PickByKeyboard}, {"mouse", &PickByMouse}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Source->SetActiveReport(QString());
        // What the application sees when the change notification arrives.
        QStringList activeWhenNotified;
        QList<QStringList> sqlWhenNotified;
        const QMetaObject::Connection connection =
            QObject::connect(Combo, &TKXComboBox::OnChange, [&] {
                activeWhenNotified << Source->ActiveReport();
                sqlWhenNotified << Source->SQL();
            });
        MessageCapture messages;

        Enter();
        c.pick(*Combo, 0);
        EXPECT_EQ(Source->ActiveReport(), kBigCustomers);
        EXPECT_EQ(Source->SQL(), korvex::test::BigCustomersSql());
        c.pick(*Combo, 1);
        EXPECT_EQ(Source->ActiveReport(), kLargeOrders);
        EXPECT_TRUE(
            Source->SQL().contains(QStringLiteral("  ((\"ORDERS.DB\".\"AMOUNT\" > '1000') AND")))
            << Source->SQL().join(u'\n').toStdString();

        EXPECT_EQ(activeWhenNotified, QStringList({kBigCustomers, kLargeOrders}));
        ASSERT_EQ(sqlWhenNotified.size(), 2);
        EXPECT_EQ(sqlWhenNotified[0], korvex::test::BigCustomersSql());
        EXPECT_EQ(messages.Messages, QStringList());
        QObject::disconnect(connection);
        Leave();
    }
}

TEST_F(KXComboBoxTest, PickingAnEntryWithoutNameClearsTheActiveReport)
{
    WriteReport(3, "Name=\r\n");
    Source->SetActiveReport(kLargeOrders);
    QSignalSpy changed(Combo, &TKXComboBox::OnChange);

    Enter();
    ASSERT_EQ(Items(), QStringList({kBigCustomers, kLargeOrders, QString()}));
    PickByKeyboard(*Combo, 2);
    EXPECT_EQ(Source->ActiveReport(), QString());
    EXPECT_EQ(Source->SQL(), QStringList());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KXComboBoxTest, PickingWithoutSourceShowsENoSourceAndChangesNothing)
{
    Enter();
    PickByKeyboard(*Combo, 0);
    ASSERT_EQ(Source->ActiveReport(), kBigCustomers);
    Combo->SetKVexSource(nullptr);
    QSignalSpy changed(Combo, &TKXComboBox::OnChange);

    const struct
    {
        const char *how;
        Pick pick;
    } cases[] = {{"keyboard", &PickByKeyboard}, {"mouse", &PickByMouse}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        MessageCapture messages;
        c.pick(*Combo, 1);
        EXPECT_EQ(messages.Messages, QStringList({kNoSource}));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(Items(), QStringList({kBigCustomers, kLargeOrders}));
        EXPECT_EQ(Combo->currentText(), kBigCustomers);
        EXPECT_EQ(Source->ActiveReport(), kBigCustomers);
        EXPECT_EQ(Source->SQL(), korvex::test::BigCustomersSql());
    }
}

TEST_F(KXComboBoxTest, EnteringWithoutSourceShowsENoSourceAndKeepsTheItems)
{
    Enter();
    Leave();
    Combo->SetKVexSource(nullptr);
    QSignalSpy entered(Combo, &TKXComboBox::OnEnter);
    MessageCapture messages;

    Enter();
    EXPECT_EQ(messages.Messages, QStringList({kNoSource}));
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(Items(), QStringList({kBigCustomers, kLargeOrders}));
    EXPECT_TRUE(Combo->hasFocus());

    EXPECT_THROW(Combo->UpdateReportNames(), ENoSource);
}

TEST_F(KXComboBoxTest, APickWhoseReportFileVanishedShowsEReportNotFound)
{
    Enter();
    PickByKeyboard(*Combo, 0);
    ASSERT_EQ(Source->ActiveReport(), kBigCustomers);
    QSignalSpy changed(Combo, &TKXComboBox::OnChange);
    ASSERT_TRUE(QFile::remove(Dir.File(QStringLiteral("Korvex12.KXR"))));
    MessageCapture messages;

    PickByKeyboard(*Combo, 1);
    EXPECT_EQ(messages.Messages,
              QStringList({QStringLiteral("The report '%1' was not found").arg(kLargeOrders)}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Source->ActiveReport(), kBigCustomers);
    EXPECT_EQ(Source->SQL(), korvex::test::BigCustomersSql());
    EXPECT_EQ(Combo->currentText(), kBigCustomers);
}

// The conversion shows nothing of its own: the combo box shows its one error, which says
// what happened and why.
TEST_F(KXComboBoxTest, APickOfAReportWithAFieldSinceRemovedShowsOneMessage)
{
    QByteArray bytes = korvex::test::ReadBytes(Dir.File(QStringLiteral("Korvex11.KXR")));
    bytes.replace("Name=Big customers\r\n", "Name=Stale\r\n");
    ASSERT_TRUE(bytes.contains("CUSTOMER.DB->CITY\xA4"));
    bytes.replace("CUSTOMER.DB->CITY\xA4", "CUSTOMER.DB->PHONE\xA4");
    korvex::test::WriteBytes(Dir.File(QStringLiteral("Korvex12.KXR")), bytes);
    Enter();
    PickByKeyboard(*Combo, 0);
    ASSERT_EQ(Source->ActiveReport(), kBigCustomers);
    QSignalSpy changed(Combo, &TKXComboBox::OnChange);
    MessageCapture messages;

    PickByKeyboard(*Combo, 1);
    EXPECT_EQ(messages.Messages,
              QStringList({QStringLiteral("This report is corrupt and can't be loaded\r")
                           + FmtLoadStr(sFieldsNotInFields, {QStringLiteral("\r"),
                                                             QStringLiteral("\r")})}));
    EXPECT_EQ(changed.count(), 0);
    // The report that could not be converted leaves no active report, and the box shows none.
    EXPECT_EQ(Source->ActiveReport(), QString());
    EXPECT_TRUE(Source->SQL().isEmpty());
    EXPECT_EQ(Combo->currentIndex(), -1);
}

TEST_F(KXComboBoxTest, DestroyingTheSourceLeavesTheComboBoxSafe)
{
    Enter();
    Leave();
    delete Source;
    EXPECT_EQ(Combo->KVexSource(), nullptr);

    MessageCapture messages;
    Enter();
    QTest::keyClick(Combo, Qt::Key_Down);
    EXPECT_EQ(messages.Messages, QStringList({kNoSource, kNoSource}));
    EXPECT_EQ(Combo->currentIndex(), -1);
    EXPECT_EQ(Items(), QStringList({kBigCustomers, kLargeOrders}));

    // The form saves without the reference (the edit is no component of the form).
    delete Edit;
    const QByteArray saved = platform::TFormFile::Write(*Form);
    EXPECT_FALSE(saved.contains("KVexSource")) << saved.constData();
}

} // namespace
