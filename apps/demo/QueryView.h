#pragma once

#include <QStringList>
#include <QVariantList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QSqlQueryModel;
class QSplitter;
class QTableView;

namespace korvex::demo {

// A statement and the rows it selects: the SQL text, the database's message when it fails,
// and the rows in a table whose column headers are the statement's column names. The rows
// are fetched as the table is scrolled to them, so a large result shows its first rows at
// once; the count says how many there are once that is known.
class TQueryView : public QWidget
{
    Q_OBJECT

public:
    explicit TQueryView(const QString &connectionName, QWidget *parent = nullptr);
    ~TQueryView() override;

    // Shows sql and runs the statement with placeholders bound to params (the literal
    // text is shown, the parameterized one is run). An empty statement clears the view.
    void Run(const QStringList &sql, const QStringList &parameterizedSql,
             const QVariantList &params);

    // The rows fetched so far, and whether those are all.
    int RowCount() const;
    bool AllRowsFetched() const;
    // Fetches the rest of the rows, as scrolling to the end would.
    void FetchAll();
    QString Error() const;
    QTableView *Table() const { return FTable; }
    QSqlQueryModel *Model() const { return FModel; }

private:
    void ShowCount();

    QString FConnectionName;
    QPlainTextEdit *FSql;
    QLabel *FError;
    QLabel *FCount;
    QTableView *FTable;
    QSqlQueryModel *FModel;
    QSplitter *FSplitter;
};

} // namespace korvex::demo
