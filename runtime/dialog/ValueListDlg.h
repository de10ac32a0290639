#pragma once

#include "korvexrt_export.h"

#include "gui/Form.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;

namespace korvex {

namespace platform {
class TListBox;
class TMaskEdit;
}

class TKXField;

// Edits the values of "is one of" and "is not one of". A field with a pick list offers its
// values to check (ValueList's items carry check boxes; values of the criterion that the
// pick list no longer holds follow, checked). Any other field takes the values one by one:
// typed into ValueEdit with the field's mask and length, added with AddValueBtn or Enter,
// removed with RemoveValueBtn. After OK, Values() is the list, in its order.
class KORVEXRT_EXPORT TValueListDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TValueListDlg(QWidget *parent = nullptr);
    ~TValueListDlg() override;

    void Setup(const TKXField &field, const QStringList &values);
    QStringList Values() const;
    bool Picking() const;

    void AddValueBtnClick();
    void RemoveValueBtnClick();

    QLabel *ValueLbl() const;
    platform::TMaskEdit *ValueEdit() const;
    QPushButton *AddValueBtn() const;
    QLabel *ValuesLbl() const;
    platform::TListBox *ValueList() const;
    QPushButton *RemoveValueBtn() const;
    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetButtons();
    void PlaceControls();

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
