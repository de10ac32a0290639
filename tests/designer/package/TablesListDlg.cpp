/*
 * Edits a list of names as plain text, one per line: SetTables fills the memo and Tables reads it
 * back. Tables returns the current text whichever button was clicked, so the caller has to look at
 * the dialog's result first.
 */
#include "TablesListDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex::test {

TTablesListDlg::TTablesListDlg(QWidget *parent)
    : platform::TForm(parent)
    , FTablesMemo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Tables"));
    FTablesMemo->setObjectName(QStringLiteral("TablesMemo"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    SetButtonResult(ok, platform::mrOk);
    SetButtonResult(cancel, platform::mrCancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTablesMemo);
    layout->addLayout(buttons);
    resize(300, 240);
}

void TTablesListDlg::SetTables(const QStringList &tables)
{
    FTablesMemo->setPlainText(tables.join(u'\n'));
}

QStringList TTablesListDlg::Tables() const
{
    // Empty lines are dropped, so A, a blank line and B give two entries, and an empty memo gives
    // an empty list. Spaces are kept.
    return FTablesMemo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

} // namespace korvex::test
