#pragma once

#include "korvexdt_export.h"

#include "KorvexEditors.h"

namespace korvex {

// TKorvex.Joins: the joins between the fields of the component's tables, made in TJoinsDlg.
class KORVEXDT_EXPORT TKXJoinsProperty : public TKXDialogProperty
{
public:
    using TKXDialogProperty::TKXDialogProperty;
    void Edit() override;
};

} // namespace korvex
