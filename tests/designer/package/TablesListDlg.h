#pragma once

#include "gui/Form.h"

#include <QStringList>

class QPlainTextEdit;

namespace korvex::test {

// Edits a list of table names, one a line.
class TTablesListDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TTablesListDlg(QWidget *parent = nullptr);

    void SetTables(const QStringList &tables);
    QStringList Tables() const;

private:
    QPlainTextEdit *FTablesMemo;
};

} // namespace korvex::test
