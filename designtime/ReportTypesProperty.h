#pragma once

#include "korvexdt_export.h"

#include "KorvexEditors.h"

namespace korvex {

// TKorvex.ReportTypes: the report types made in TReportTypesDlg over the component's fields,
// listed by their identifiers. Raises EFieldsNotFound ("No fields found!") without fields.
class KORVEXDT_EXPORT TKXReportTypesProperty : public TKXDialogProperty
{
public:
    using TKXDialogProperty::TKXDialogProperty;
    void Edit() override;
};

} // namespace korvex
