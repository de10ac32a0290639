#pragma once

#include "korvexdt_export.h"

#include "core/KorvexEditors.h"

#include <array>

namespace korvex {

// The table-name pattern of each TableType value (ttDefault ... ttFoxPro); empty: all tables.
inline constexpr std::array<const char *, 5> TableTypePatterns = {"", "*.DB", "*.DBF", "*.TXT",
                                                                  "*.FOX"};

// TKorvex.Tables: the component's tables, chosen from its database's in TTablesDlg. Names of
// Tables that the database no longer has are removed before the dialog opens. The names are
// upper-cased where the database folds them and kept as they are where it tells letter cases
// apart; a table whose name holds "->" is left out with a message.
class KORVEXDT_EXPORT TKXTablesProperty : public TKXDialogProperty
{
public:
    using TKXDialogProperty::TKXDialogProperty;
    void Edit() override;
};

} // namespace korvex
