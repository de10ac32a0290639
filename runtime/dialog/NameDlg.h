#pragma once

#include "korvexrt_export.h"

#include "gui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvex {

// Asks for the name under which a report is saved. The caller puts the proposed name into
// Edit, shows the dialog modally and, on OK, reads the name from Edit. OK needs a name:
// with Edit empty it keeps the dialog open; a name of blanks is a name.
class KORVEXRT_EXPORT TNameDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TNameDlg(QWidget *parent = nullptr);

    QLabel *ReportNameLbl;
    QLineEdit *Edit;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

protected:
    // The captions from the string table; the focus to Edit.
    void FormShow() override;
    bool FormCloseQuery() override;
};

} // namespace korvex
