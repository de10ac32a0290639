#pragma once

#include "korvexdt_export.h"

#include "KorvexEditors.h"

namespace korvex {

// TKorvex.Fields: the fields offered to end users, chosen from the fields of the component's
// tables in TFieldsDlg, with their settings. Fields whose table or column has gone are
// removed before the dialog opens.
class KORVEXDT_EXPORT TKXFieldsProperty : public TKXDialogProperty
{
public:
    using TKXDialogProperty::TKXDialogProperty;
    void Edit() override;
};

} // namespace korvex
