#pragma once

#include "korvexrt_export.h"

#include "gui/Form.h"

#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvex {

// Asks for the name under which a report is saved. The caller puts the proposed name into
// Edit, shows the dialog modally and, on OK, reads the name from Edit. OK needs a name:
// with Edit empty it keeps the dialog open; a name of blanks is a name. A name that equals
// one of the taken names, letter case aside, is refused with a message.
class KORVEXRT_EXPORT TNameDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TNameDlg(QWidget *parent = nullptr);
    ~TNameDlg() override;

    // The names of the other saved reports.
    void SetTakenNames(const QStringList &names);
    // From now on the name is trimmed when OK takes it, and a name that is blank or equal to
    // caption (the unsaved report's entry, letter case aside) is refused with a message.
    void SetUnsavedReportCaption(const QString &caption);

    QLabel *ReportNameLbl() const;
    QLineEdit *Edit() const;
    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

protected:
    // The captions from the string table; the focus to Edit.
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    // Refuses with a message and gives the name back to the user.
    bool Refuse(const QString &message);

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
