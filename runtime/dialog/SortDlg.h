#pragma once

#include "korvexrt_export.h"

#include "dialog/TwoListChooser.h"

#include <memory>

class QPushButton;

namespace korvex {

// Chooses the fields a report is sorted by, in order: the plain two-list chooser. The
// caller fills SrcList with the fields (text: the display label, object: the const TKXField*)
// and moves the present sort fields to DstList, calls SetButtons and shows the dialog; after
// OK the objects of DstList from the top are the sort order. Each item of DstList has a
// check box: checked, the field sorts descending, which the item also reads.
class KORVEXRT_EXPORT TSortDlg : public TTwoListChooser
{
    Q_OBJECT

public:
    explicit TSortDlg(QWidget *parent = nullptr);
    ~TSortDlg() override;

    // The title, list labels and button captions of the selection dialog's Sorting command.
    void SetRunTimeTexts();

    // Whether the item at row of DstList sorts descending.
    bool Descending(int row) const;
    void SetDescending(int row, bool descending);

    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
