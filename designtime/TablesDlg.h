#pragma once

#include "korvexdt_export.h"

#include "dialog/TwoListChooser.h"

#include <memory>

class QPushButton;

namespace korvex {

// The tables editor's dialog: a two-list chooser between the database's tables and the
// component's tables. The chosen order is that of inclusion; there is no Up or Down.
class KORVEXDT_EXPORT TTablesDlg : public TTwoListChooser
{
    Q_OBJECT

public:
    explicit TTablesDlg(QWidget *parent = nullptr);
    ~TTablesDlg() override;

    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
