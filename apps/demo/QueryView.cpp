#include "QueryView.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace korvex::demo {

TQueryView::TQueryView(const QString &connectionName, QWidget *parent)
    : QWidget(parent)
    , FConnectionName(connectionName)
    , FSql(new QPlainTextEdit(this))
    , FError(new QLabel(this))
    , FCount(new QLabel(this))
    , FTable(new QTableView(this))
    , FModel(new QSqlQueryModel(this))
{
    FSql->setObjectName(QStringLiteral("SqlText"));
    FSql->setReadOnly(true);
    FSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    FSql->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FSql->setPlaceholderText(tr("No active report: make a selection or pick a saved report."));
    FError->setObjectName(QStringLiteral("ErrorLabel"));
    FError->setWordWrap(true);
    FError->setTextFormat(Qt::PlainText);
    FError->setStyleSheet(QStringLiteral("color: #b00020;"));
    FError->hide();
    FCount->setObjectName(QStringLiteral("RowCountLabel"));
    FTable->setObjectName(QStringLiteral("ResultTable"));
    FTable->setModel(FModel);
    FTable->setAlternatingRowColors(true);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 6);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSql, 2);
    layout->addWidget(FError);
    layout->addWidget(FTable, 5);
    layout->addWidget(FCount);
}

TQueryView::~TQueryView() = default;

void TQueryView::Run(const QStringList &sql, const QStringList &parameterizedSql,
                     const QVariantList &params)
{
    FError->hide();
    FError->clear();
    FSql->setPlainText(sql.join(u'\n'));
    FModel->clear();
    if (parameterizedSql.isEmpty()) {
        FCount->clear();
        return;
    }
    QSqlQuery query(QSqlDatabase::database(FConnectionName));
    query.setForwardOnly(false);
    bool ok = query.prepare(parameterizedSql.join(u'\n'));
    if (ok) {
        for (const QVariant &value : params)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        // The database's own words, next to the statement it refused.
        FError->setText(query.lastError().text());
        FError->show();
        FCount->setText(tr("No rows: the database refused the statement."));
        return;
    }
    FModel->setQuery(std::move(query));
    while (FModel->canFetchMore())
        FModel->fetchMore();
    FTable->resizeColumnsToContents();
    FCount->setText(tr("%n row(s)", nullptr, FModel->rowCount()));
}

int TQueryView::RowCount() const
{
    return FModel->rowCount();
}

QString TQueryView::Error() const
{
    return FError->isVisible() || !FError->text().isEmpty() ? FError->text() : QString();
}

} // namespace korvex::demo
