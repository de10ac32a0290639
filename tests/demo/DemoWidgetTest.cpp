// The demo application driven as its user drives it: a selection built by clicking in the
// selection dialog, the saved reports of the combo box, Preview, a database that refuses the
// statement, and the program's offscreen rendering. What the window shows is checked against
// queries written by hand over the sample database.

#include "DemoWindow.h"
#include "PreviewDlg.h"
#include "QueryView.h"
#include "combo/KXComboBox.h"

#include "DialogDriver.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace korvex;
using namespace korvex::test;

namespace {

using Rows = QList<QStringList>;

const QString kShipped = QStringLiteral(KORVEX_EXAMPLES "/demo/reports/");

// The sample database's rows of an order with its customer, in the columns of the report
// type "Orders".
const QString kOrdersQuery = QStringLiteral(
    "SELECT o.ORDERNO, c.NAME, c.CITY, o.SALEDATE, o.STATUS, o.AMOUNT"
    " FROM \"ORDERS.DB\" o JOIN \"CUSTOMER.DB\" c ON c.CUSTNO = o.CUSTNO WHERE ");
const QStringList kOrdersHeaders{"Order no", "Customer name", "City", "Sale date", "Status",
                                 "Amount"};

Rows Sorted(Rows rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

Rows RowsOf(const QAbstractItemModel &model)
{
    Rows rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}

QStringList HeadersOf(const QAbstractItemModel &model)
{
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    return headers;
}

QString ShownText(QWidget &window, const QString &name)
{
    if (auto *label = window.findChild<QLabel *>(name))
        return label->text();
    if (auto *text = window.findChild<QPlainTextEdit *>(name))
        return text->toPlainText();
    ADD_FAILURE() << "no text " << name.toStdString();
    return {};
}

QString RowCountText(int rows)
{
    return rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rows);
}

// Status is equal to Open AND any of (City is equal to Tromsø, City is equal to Oslo) AND
// Amount is between 100 and 500, for the report type "Orders".
void BuildOpenOrdersSelection(QWidget &dialog)
{
    StartMenu(dialog, QStringLiteral("New criterion"));
    ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
               QStringLiteral("Status"));
    ChooseWord(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("ValuesBox"),
               QStringLiteral("Open"));
    RowMenu(dialog, 0, QStringLiteral("CriteriaBox"), QStringLiteral("New list"));
    ChooseWord(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
               QStringLiteral("any"));
    ChooseWord(dialog, 2, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
               QStringLiteral("City"));
    EnterValue(dialog, 2, QStringLiteral("ValueLbl"), QStringLiteral("Oslo"));
    RowMenu(dialog, 1, QStringLiteral("ListTopBox"), QStringLiteral("New criterion in this list"));
    ChooseWord(dialog, 2, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
               QStringLiteral("City"));
    EnterValue(dialog, 2, QStringLiteral("ValueLbl"), QStringLiteral("Tromsø"));
    RowMenu(dialog, 1, QStringLiteral("ListTopBox"), QStringLiteral("New criterion"));
    ChooseWord(dialog, 4, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
               QStringLiteral("Amount"));
    ChooseWord(dialog, 4, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
               QStringLiteral("is between"));
    EnterValue(dialog, 4, QStringLiteral("ValueLbl"), QStringLiteral("100"));
    EnterValue(dialog, 4, QStringLiteral("Value2Lbl"), QStringLiteral("500"));
    Pick(dialog, QStringLiteral("ReportTypeCmb"), 1);
    EXPECT_EQ(RowTexts(dialog), (QStringList{"0 Status is equal to Open",
                                             "1 any of the following apply:",
                                             "2 City is equal to Tromsø",
                                             "3 City is equal to Oslo",
                                             "4 Amount is between 100 and 500"}));
    EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 30, 0}));
}

const QString kOpenOrdersWhere = QStringLiteral(
    "o.STATUS = 'Open' AND c.CITY IN ('Oslo', 'Tromsø') AND o.AMOUNT >= 100 AND o.AMOUNT <= 500");

// Picks the entry at row from the open drop-down list with the mouse.
void PickFromDropDown(TKXComboBox &combo, int row)
{
    combo.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    ASSERT_LT(row, list->model()->rowCount());
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

QStringList ComboItems(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// GIVEN the demo's form, its own report directory (empty unless a test puts reports there)
// and a copy of the sample database the build made.
class DemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Paths = demo::DefaultPaths();
        Paths.Reports = Dir.Path() + QStringLiteral("reports");
        Paths.Database = Dir.File(QStringLiteral("demo.sqlite"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_DEMO_DATABASE), Paths.Database));
    }

    void TearDown() override
    {
        Window.reset();
        if (QSqlDatabase::contains(kExpected))
            QSqlDatabase::removeDatabase(kExpected);
    }

    void OpenWindow()
    {
        Window = std::make_unique<demo::TDemoWindow>(Paths);
        ShowActive(*Window);
    }

    // A connection of the test's own to the database.
    QString Connection()
    {
        if (!QSqlDatabase::contains(kExpected)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kExpected);
            db.setDatabaseName(Paths.Database);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        }
        return kExpected;
    }

    QSqlQuery Run(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(Connection()));
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query;
    }

    Rows Expected(const QString &sql)
    {
        QSqlQuery query = Run(sql);
        Rows rows;
        while (query.next()) {
            QStringList cells;
            for (int c = 0; c < query.record().count(); ++c)
                cells << query.value(c).toString();
            rows << cells;
        }
        return rows;
    }

    Rows Shown() const { return RowsOf(*Window->View()->Model()); }

    // Ctrl+End in the table, as often as it takes to reach the last row.
    void ScrollToTheEnd()
    {
        QTableView *table = Window->View()->Table();
        for (int i = 0; i < 1000 && !Window->View()->AllRowsFetched(); ++i) {
            QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
            QApplication::processEvents();
        }
        EXPECT_TRUE(Window->View()->AllRowsFetched());
    }
    QStringList ShownHeaders() const { return HeadersOf(*Window->View()->Model()); }

    // Copies a shipped report into the report directory under name.
    void PutReport(const QString &shipped, const QString &name)
    {
        QDir().mkpath(Paths.Reports);
        ASSERT_TRUE(QFile::copy(kShipped + shipped, Paths.Reports + u'/' + name));
    }

    inline static const QString kExpected = QStringLiteral("expected");
    TempDir Dir;
    demo::TDemoPaths Paths;
    std::unique_ptr<demo::TDemoWindow> Window;
};

TEST_F(DemoTest, ASelectionBuiltByClickingShowsExactlyTheRowsItDescribes)
{
    OpenWindow();
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [](platform::TForm &dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        BuildOpenOrdersSelection(dialog);
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    // WHEN the user clicks "Make selection...", builds the selection and closes with OK
    Click(Window->SelectButton());
    ASSERT_TRUE(modal.Shown.contains("TKorvexDlg"));

    // THEN the table holds exactly the rows of the hand-written query, under the display labels
    const Rows expected = Expected(kOrdersQuery + kOpenOrdersWhere);
    ASSERT_FALSE(expected.isEmpty()) << "the selection should find orders in the sample data";
    EXPECT_LT(expected.size(), Expected(kOrdersQuery + QStringLiteral("o.STATUS = 'Open'")).size());
    EXPECT_EQ(Sorted(Shown()), Sorted(expected));
    EXPECT_EQ(ShownHeaders(), kOrdersHeaders);
    EXPECT_EQ(ShownText(*Window, QStringLiteral("RowCountLabel")),
              RowCountText(int(expected.size())));
    // AND amounts line up on the right, names on the left
    const QAbstractItemModel &model = *Window->View()->Model();
    const auto alignment = [&](int column) {
        return model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
            & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(int(kOrdersHeaders.indexOf("Amount"))), Qt::AlignRight);
    EXPECT_EQ(alignment(int(kOrdersHeaders.indexOf("Customer name"))), Qt::AlignLeft);
    // AND the statement shown is the component's, without an error
    EXPECT_EQ(ShownText(*Window, QStringLiteral("SqlText")), Window->Korvex()->SQL().join(u'\n'));
    EXPECT_TRUE(Window->View()->Error().isEmpty()) << Window->View()->Error().toStdString();
    EXPECT_EQ(Window->Korvex()->ActiveReport(), QStringLiteral("[NEW REPORT]"));
}

TEST_F(DemoTest, CancelLeavesTheRowsShownAsTheyWere)
{
    // GIVEN a saved report picked and shown
    OpenWindow();
    PickFromDropDown(*Window->ComboBox(), 0);
    const Rows before = Shown();
    ASSERT_FALSE(before.isEmpty());
    // WHEN the user deletes all its criteria in the dialog and cancels
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [](platform::TForm &dialog) {
        StartMenu(dialog, QStringLiteral("Delete all"));
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    MessageCapture answers(platform::mrYes);
    Click(Window->SelectButton());
    EXPECT_EQ(answers.Messages, QStringList{"Are you sure you want to delete all?"});
    // THEN the report and its rows stay as they were
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Window->Korvex()->ActiveReport(), QStringLiteral("Big customers in Norway"));
    EXPECT_EQ(Window->ComboBox()->currentText(), QStringLiteral("Big customers in Norway"));
}

TEST_F(DemoTest, AReportDeletedInTheDialogIsNoLongerShownWhenTheDialogIsCancelled)
{
    // GIVEN a saved report picked and shown
    OpenWindow();
    PickFromDropDown(*Window->ComboBox(), 0);
    const QString name = QStringLiteral("Big customers in Norway");
    ASSERT_EQ(Window->Korvex()->ActiveReport(), name);
    ASSERT_GT(Window->View()->RowCount(), 0);
    // WHEN the user deletes it in the dialog and then cancels
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [&name](platform::TForm &dialog) {
        EXPECT_EQ(Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"))->currentText(),
                  name);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    MessageCapture answers(platform::mrYes);
    Click(Window->SelectButton());
    ASSERT_EQ(answers.Messages.size(), 1);
    ASSERT_FALSE(Window->Korvex()->GetReportNames().contains(name));
    // THEN the window shows no report: neither its name, nor its statement, nor its rows
    EXPECT_TRUE(Window->Korvex()->ActiveReport().isEmpty());
    EXPECT_EQ(ShownText(*Window, QStringLiteral("ActiveReportLabel")),
              QStringLiteral("No active report"));
    EXPECT_EQ(ShownText(*Window, QStringLiteral("SqlText")), QString());
    EXPECT_EQ(Window->View()->RowCount(), 0);
    EXPECT_EQ(Window->ComboBox()->currentIndex(), -1);
    EXPECT_FALSE(ComboItems(*Window->ComboBox()).contains(name));
}

TEST_F(DemoTest, CancelAfterDeletingAnotherReportKeepsTheActiveOneShown)
{
    OpenWindow();
    PickFromDropDown(*Window->ComboBox(), 0);
    const QString active = Window->Korvex()->ActiveReport();
    const Rows before = Shown();
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [](platform::TForm &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    MessageCapture answers(platform::mrYes);
    Click(Window->SelectButton());
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(Window->Korvex()->ActiveReport(), active);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Window->ComboBox()->currentText(), active);
}

TEST_F(DemoTest, TheMainWindowOpensInsideTheAvailableScreen)
{
    OpenWindow();
    const QRect available = Window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Window->frameGeometry()))
        << "window " << Window->frameGeometry().width() << " x "
        << Window->frameGeometry().height() << ", screen " << available.width() << " x "
        << available.height();
}

TEST_F(DemoTest, AtAScaleFactorOfTwoTheMainWindowFitsTheScreen)
{
    // GIVEN a screen of 1920 x 1080 pixels shown at a scale factor of 2 (960 x 540 for the
    // window)
    const QString screen = Dir.File(QStringLiteral("screen.json"));
    WriteBytes(screen, R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    const QString out = Dir.File(QStringLiteral("shots"));
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    demo.setProcessEnvironment(env);
    // WHEN the demo opens its main window
    demo.start(QStringLiteral(KORVEX_DEMO_EXE),
               {QStringLiteral("--screenshot"), out, QStringLiteral("--reports"), Paths.Reports,
                QStringLiteral("--database"), Paths.Database});
    ASSERT_TRUE(demo.waitForFinished(60000));
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    // THEN its picture, in the screen's pixels, is as wide as it likes and, with its frame,
    // no higher than the screen
    const QImage picture(out + QStringLiteral("/demo-main.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 1800);
    EXPECT_LE(picture.height(), 1080);
    EXPECT_GT(picture.height(), 1000) << "it takes the screen's height";
}

// The shipped reports, each with the hand-written query of what it selects.
struct ShippedReport
{
    int Entry;
    const char *Name;
    QString Query;
    QStringList Headers;
};

void PrintTo(const ShippedReport &report, std::ostream *os)
{
    *os << "entry " << report.Entry << " \"" << report.Name << '"';
}

class ShippedReportTest : public DemoTest, public ::testing::WithParamInterface<ShippedReport>
{
};

TEST_P(ShippedReportTest, PickingItFromTheComboBoxShowsItsRows)
{
    // GIVEN the first start: the combo box lists the shipped reports in number order
    OpenWindow();
    EXPECT_EQ(ComboItems(*Window->ComboBox()),
              (QStringList{"Big customers in Norway", "Open orders in Oslo or Tromsø",
                           "Large orders in 2023"}));
    EXPECT_EQ(Window->View()->RowCount(), 0);
    // WHEN the user picks one
    PickFromDropDown(*Window->ComboBox(), GetParam().Entry);
    // THEN it is the active report and the table holds its rows under the display labels
    EXPECT_EQ(Window->Korvex()->ActiveReport(), QString::fromUtf8(GetParam().Name));
    EXPECT_EQ(ShownText(*Window, QStringLiteral("ActiveReportLabel")),
              QStringLiteral("Active report: ") + QString::fromUtf8(GetParam().Name));
    const Rows expected = Expected(GetParam().Query);
    ASSERT_FALSE(expected.isEmpty());
    // The rows come as they are scrolled to: a long result shows its first rows and says so.
    if (Window->View()->RowCount() < expected.size()) {
        EXPECT_EQ(ShownText(*Window, QStringLiteral("RowCountLabel")),
                  QStringLiteral("The first %1 rows; more as you scroll")
                      .arg(Window->View()->RowCount()));
        ScrollToTheEnd();
    }
    EXPECT_EQ(Sorted(Shown()), Sorted(expected));
    EXPECT_EQ(ShownHeaders(), GetParam().Headers);
    EXPECT_EQ(ShownText(*Window, QStringLiteral("RowCountLabel")),
              RowCountText(int(expected.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedReportTest,
    ::testing::Values(
        ShippedReport{0, "Big customers in Norway",
                      QStringLiteral("SELECT NAME, FIRSTNAME, CITY, COUNTRY, CREDITLIMIT, ACTIVE"
                                     " FROM \"CUSTOMER.DB\" WHERE COUNTRY = 'Norway'"
                                     " AND CREDITLIMIT > 20000"),
                      {"Customer name", "First name", "City", "Country", "Credit limit",
                       "Active customer"}},
        ShippedReport{1, "Open orders in Oslo or Tromsø",
                      kOrdersQuery
                          + QStringLiteral("o.STATUS = 'Open' AND c.CITY IN ('Oslo', 'Tromsø')"),
                      kOrdersHeaders},
        ShippedReport{2, "Large orders in 2023",
                      kOrdersQuery + QStringLiteral("o.AMOUNT >= 1000 AND o.AMOUNT <= 2500"
                                                    " AND o.SALEDATE LIKE '2023-%'"),
                      kOrdersHeaders}),
    [](const auto &info) { return "Entry" + std::to_string(info.param.Entry); });

TEST_F(DemoTest, TheShippedReportsAreNotCopiedOverTheUsersOwn)
{
    // GIVEN a report directory that holds the user's own first report
    PutReport(QStringLiteral("Korvex13.KXR"), QStringLiteral("Korvex11.KXR"));
    const QByteArray own = ReadBytes(Paths.Reports + QStringLiteral("/Korvex11.KXR"));
    // WHEN the demo starts
    OpenWindow();
    // THEN the directory holds the user's report alone, unchanged, and the combo box lists it
    EXPECT_EQ(QDir(Paths.Reports).entryList(QDir::Files), QStringList{"Korvex11.KXR"});
    EXPECT_EQ(ReadBytes(Paths.Reports + QStringLiteral("/Korvex11.KXR")), own);
    EXPECT_EQ(ComboItems(*Window->ComboBox()), QStringList{"Large orders in 2023"});
}

TEST_F(DemoTest, TabMovesThroughTheWindowInReadingOrder)
{
    OpenWindow();
    // GIVEN the window just opened THEN "Make selection..." has the focus
    EXPECT_EQ(QApplication::focusWidget(), Window->SelectButton());
    // WHEN the user presses Tab THEN the focus goes to the saved reports, the SQL, the rows
    QStringList reached;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached, (QStringList{"KXComboBox1", "SqlText", "ResultTable", "SelectBtn"}));
}

TEST_F(DemoTest, TheFirstStartCopiesTheShippedReportsAsTheyAre)
{
    OpenWindow();
    const QStringList files{"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"};
    EXPECT_EQ(QDir(Paths.Reports).entryList(QDir::Files, QDir::Name), files);
    for (const QString &file : files)
        EXPECT_EQ(ReadBytes(Paths.Reports + u'/' + file), ReadBytes(kShipped + file))
            << file.toStdString();
}

TEST_F(DemoTest, TheShippedReportsDoNotComeBackIntoADirectoryTheUserHasUsed)
{
    struct Case
    {
        const char *title;
        QString file;   // what the user's earlier work left in the directory
        bool link;      // as a link to nowhere
        QStringList listed;
    };
    const QString reports = Paths.Reports + u'/';
    const Case cases[] = {
        {"custom report types", QStringLiteral("Korvex1.RTY"), false, {}},
        {"the unsaved report", QStringLiteral("Korvex1 [NEW REPORT].TMP"), false, {}},
        {"the lock of a delete of the last report", QStringLiteral(".Korvex1.lock"), false, {}},
        {"a link to nowhere as report 1", QStringLiteral("Korvex11.KXR"), true,
         {reports + QStringLiteral("Korvex11.KXR")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        QDir(Paths.Reports).removeRecursively();
        QDir().mkpath(Paths.Reports);
        if (c.link)
            ASSERT_TRUE(QFile::link(reports + QStringLiteral("gone"), reports + c.file));
        else
            WriteBytes(reports + c.file, "[MISC]\r\n");
        // WHEN the demo starts THEN it copies nothing and lists what there is
        MessageCapture messages;
        OpenWindow();
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
        EXPECT_EQ(QDir(Paths.Reports).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot),
                  QStringList{c.file});
        QTest::keyClick(Window->SelectButton(), Qt::Key_Tab);
        EXPECT_EQ(ComboItems(*Window->ComboBox()), c.listed);
        Window.reset();
    }
}

TEST_F(DemoTest, AShippedReportThatIsALinkIsSkippedWithANote)
{
    // GIVEN shipped reports of which the second is a link
    TempDir shipped;
    Paths.Shipped = shipped.Path();
    ASSERT_TRUE(QFile::copy(kShipped + QStringLiteral("Korvex11.KXR"), shipped.File("Korvex11.KXR")));
    ASSERT_TRUE(QFile::link(kShipped + QStringLiteral("Korvex12.KXR"), shipped.File("Korvex12.KXR")));
    ASSERT_TRUE(QFile::copy(kShipped + QStringLiteral("Korvex13.KXR"), shipped.File("Korvex13.KXR")));
    // WHEN the demo starts for the first time THEN the others are copied and the user is told
    MessageCapture messages;
    OpenWindow();
    EXPECT_EQ(messages.Messages,
              QStringList{QStringLiteral("The shipped report '%1' is a symbolic link and was not "
                                         "copied.")
                              .arg(shipped.File("Korvex12.KXR"))});
    EXPECT_EQ(QDir(Paths.Reports).entryList(QDir::Files, QDir::Name),
              (QStringList{"Korvex11.KXR", "Korvex12.KXR"}));
    EXPECT_EQ(ReadBytes(Paths.Reports + QStringLiteral("/Korvex12.KXR")),
              ReadBytes(kShipped + QStringLiteral("Korvex13.KXR")));
}

TEST_F(DemoTest, AReportDirectoryThatCannotBeWrittenIsNamed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only directory";
    QDir().mkpath(Paths.Reports);
    ASSERT_EQ(::chmod(QFile::encodeName(Paths.Reports).constData(), 0555), 0);
    try {
        OpenWindow();
        ADD_FAILURE() << "copied into a read-only directory";
    } catch (const platform::EFileError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The shipped reports cannot be copied into the "
                                              "report directory '%1/': %2")
                                   .arg(Paths.Reports, QString::fromLocal8Bit(std::strerror(EACCES))));
    }
    ::chmod(QFile::encodeName(Paths.Reports).constData(), 0755);
}

TEST_F(DemoTest, PreviewShowsTheRowsOfTheStatementItWasGiven)
{
    OpenWindow();
    QString given;
    Rows previewed;
    QStringList previewHeaders;
    QString previewTitle;
    QString previewSql;
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [&](platform::TForm &dialog) {
        BuildOpenOrdersSelection(dialog);
        // WHEN the user clicks Preview
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
        given = Control<QPlainTextEdit>(dialog, QStringLiteral("SQLMemo"))->toPlainText();
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    modal.Expect("TPreviewDlg", [&](platform::TForm &form) {
        auto &preview = static_cast<demo::TPreviewDlg &>(form);
        previewTitle = preview.windowTitle();
        previewed = RowsOf(*preview.View()->Model());
        previewHeaders = HeadersOf(*preview.View()->Model());
        previewSql = ShownText(preview, QStringLiteral("SqlText"));
        Click(Control(preview, QStringLiteral("CloseBtn")));
    });
    Click(Window->SelectButton());
    ASSERT_EQ(modal.Shown, (QList<QByteArray>{"TKorvexDlg", "TPreviewDlg"}));

    // THEN the preview window showed the rows of the statement the dialog handed over
    ASSERT_FALSE(given.isEmpty());
    EXPECT_EQ(previewSql, given);
    EXPECT_EQ(previewTitle, QStringLiteral("Preview: Orders"));
    EXPECT_EQ(Sorted(previewed), Sorted(Expected(given)));
    EXPECT_EQ(Sorted(previewed), Sorted(Expected(kOrdersQuery + kOpenOrdersWhere)));
    EXPECT_EQ(previewHeaders, kOrdersHeaders);
    // AND Cancel left the main window without an active report
    EXPECT_TRUE(Window->Korvex()->ActiveReport().isEmpty());
    EXPECT_EQ(Window->View()->RowCount(), 0);
}

TEST_F(DemoTest, ADatabaseErrorIsShownBesideTheStatement)
{
    // GIVEN a database file without the tables
    ASSERT_TRUE(QFile::remove(Paths.Database));
    WriteBytes(Paths.Database, QByteArray());
    OpenWindow();
    // WHEN the user picks a saved report
    PickFromDropDown(*Window->ComboBox(), 0);
    // THEN the statement is shown with the database's own message, and no rows
    const QString sql = Window->Korvex()->SQL().join(u'\n');
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(ShownText(*Window, QStringLiteral("SqlText")), sql);
    auto *error = Window->findChild<QLabel *>(QStringLiteral("ErrorLabel"));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("The database says: no such table: CUSTOMER.DB"));
    QSqlQuery refused(QSqlDatabase::database(Connection()));
    EXPECT_FALSE(refused.exec(sql));
    EXPECT_EQ(error->text(),
              QStringLiteral("The database says: ") + refused.lastError().databaseText());
    EXPECT_EQ(Window->View()->RowCount(), 0);
    EXPECT_EQ(ShownText(*Window, QStringLiteral("RowCountLabel")),
              QStringLiteral("No rows: the database refused the statement."));

    // WHEN the user then makes a selection with no criteria and closes with OK
    ModalScripts modal;
    modal.Expect("TKorvexDlg", [](platform::TForm &dialog) {
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    Click(Window->SelectButton());
    // THEN the window is still there and says the same
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("The database says: no such table: CUSTOMER.DB"));
}

TEST_F(DemoTest, ScreenshotModeLeavesTwoPicturesAndSucceeds)
{
    const QString out = Dir.File(QStringLiteral("shots"));
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(KORVEX_DEMO_EXE),
               {QStringLiteral("--screenshot"), out, QStringLiteral("--reports"), Paths.Reports,
                QStringLiteral("--database"), Paths.Database});
    ASSERT_TRUE(demo.waitForFinished(60000));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(demo.readAllStandardOutput());
    for (const char *name : {"demo-main.png", "demo-selection.png"}) {
        const QImage picture(out + u'/' + QLatin1String(name));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GT(picture.width(), 400) << name;
        EXPECT_TRUE(printed.contains(QLatin1String(name))) << name;
    }
    // It also prints the first shipped report's statement and rows.
    EXPECT_TRUE(printed.contains(QStringLiteral("\"CUSTOMER.DB\".\"NAME\" AS \"Customer name\"")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Customer name | First name | City")));
}

} // namespace
