/*
 * Shows a statement, runs it on a named connection and presents either its rows or the database's
 * error. Run first clears what the previous statement left, then prepares, binds and executes, and
 * gives the finished query to the model. The model fetches further rows on demand, and its
 * rowsInserted signal keeps the count label current.
 */
#include "QueryView.h"

#include "ResultModel.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace korvex::demo {

// The connection is kept by name and looked up at each Run, so it must be registered under that
// name by then.
TQueryView::TQueryView(const QString &connectionName, QWidget *parent)
    : QWidget(parent)
    , FConnectionName(connectionName)
    , FSql(new QPlainTextEdit(this))
    , FError(new QLabel(this))
    , FCount(new QLabel(this))
    , FTable(new QTableView(this))
    , FModel(new TResultModel(this))
    , FSplitter(new QSplitter(Qt::Vertical, this))
{
    FSql->setObjectName(QStringLiteral("SqlText"));
    FSql->setReadOnly(true);
    FSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    FSql->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FSql->setPlaceholderText(tr("No active report: make a selection or pick a saved report."));
    FError->setObjectName(QStringLiteral("ErrorLabel"));
    FError->setWordWrap(true);
    // Database messages can quote parts of the statement; plain text keeps characters such as "<"
    // from being read as markup.
    FError->setTextFormat(Qt::PlainText);
    FError->setStyleSheet(QStringLiteral("color: #b00020;"));
    FError->hide();
    FCount->setObjectName(QStringLiteral("RowCountLabel"));
    FTable->setObjectName(QStringLiteral("ResultTable"));
    FTable->setModel(FModel);
    // Scrolling makes the model insert rows without going through Run, so the label follows the
    // signal.
    connect(FModel, &QAbstractItemModel::rowsInserted, this, [this] { ShowCount(); });
    FTable->setAlternatingRowColors(true);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 6);

    // The statement and the database's word on it above, the rows below; the user moves
    // the line between them to read a long statement.
    auto *statement = new QWidget(this);
    auto *statementLayout = new QVBoxLayout(statement);
    statementLayout->setContentsMargins(0, 0, 0, 0);
    statementLayout->addWidget(FSql, 1);
    statementLayout->addWidget(FError);
    FSplitter->setObjectName(QStringLiteral("SqlRowsSplitter"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(statement);
    FSplitter->addWidget(FTable);
    FSplitter->setStretchFactor(0, 3);
    FSplitter->setStretchFactor(1, 5);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter, 1);
    layout->addWidget(FCount);
}

TQueryView::~TQueryView() = default;

void TQueryView::Run(const QStringList &sql, const QStringList &parameterizedSql,
                     const QVariantList &params)
{
    FError->hide();
    FError->clear();
    FSql->setPlainText(sql.join(u'\n'));
    // Clearing before the new statement runs keeps old rows from standing beside a new error.
    FModel->clear();
    // The parameterized text decides whether anything runs; sql only fills the text field.
    if (parameterizedSql.isEmpty()) {
        FCount->clear();
        return;
    }
    QSqlQuery query(QSqlDatabase::database(FConnectionName));
    // The model moves back and forth in the result, which a forward-only query does not allow.
    query.setForwardOnly(false);
    bool ok = query.prepare(parameterizedSql.join(u'\n'));
    if (ok) {
        // Values are bound by position: for "A = ? AND B = ?" the first value goes to A and the
        // second to B, so params must follow the order of the placeholders.
        for (const QVariant &value : params)
            query.addBindValue(value);
        ok = query.exec();
    }
    // Reached when either prepare or exec fails; a failed prepare skips the binding.
    if (!ok) {
        // The database's own words, next to the statement it refused.
        const QSqlError error = query.lastError();
        const QString message =
            error.databaseText().isEmpty() ? error.text() : error.databaseText();
        FError->setText(tr("The database says: %1").arg(message));
        FError->show();
        FCount->setText(tr("No rows: the database refused the statement."));
        return;
    }
    // The model reads the first rows now and the others when the table asks for them.
    FModel->setQuery(std::move(query));
    FTable->resizeColumnsToContents();
    // An empty result inserts no rows and so sends no signal; this call writes "0 rows" for it.
    ShowCount();
}

void TQueryView::ShowCount()
{
    const int rows = FModel->rowCount();
    // While more rows can be fetched the total is unknown. With 256 of 300 rows read the label
    // says "The first 256 rows; more as you scroll", and once the rest has arrived it says "300
    // rows".
    if (FModel->canFetchMore())
        FCount->setText(tr("The first %1 rows; more as you scroll").arg(rows));
    else
        FCount->setText(rows == 1 ? tr("1 row") : tr("%1 rows").arg(rows));
}

int TQueryView::RowCount() const
{
    return FModel->rowCount();
}

bool TQueryView::AllRowsFetched() const
{
    return !FModel->canFetchMore();
}

void TQueryView::FetchAll()
{
    // Each pass adds a batch until the model reaches the end of the result; afterwards RowCount is
    // the full total.
    while (FModel->canFetchMore())
        FModel->fetchMore();
}

QString TQueryView::Error() const
{
    // The text is tested too, because isVisible is false as long as the surrounding window is not
    // shown. Run clears the text, so success gives an empty string.
    return FError->isVisible() || !FError->text().isEmpty() ? FError->text() : QString();
}

} // namespace korvex::demo
