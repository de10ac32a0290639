/*
 * Offers the dialog two fields, chooses the boolean one, gives it a work entry with default
 * settings and then updates the buttons from that state. The caller owns the dialog.
 */
#pragma once

// The fields dialog with an enumerated field chosen and selected: its whole panel shown.

#include "FieldsDlg.h"

#include "db/FieldType.h"

#include <memory>

namespace korvex::test {

inline std::unique_ptr<TFieldsDlg> FieldsDlgWithAChosenField()
{
    auto dialog = std::make_unique<TFieldsDlg>();
    // A named variable, unlike the definition of NAME, because its address is needed again for the
    // defaults.
    const platform::TFieldDef active{QStringLiteral("ACTIVE"), platform::ftBoolean, 0};
    dialog->AddAvailableField(QStringLiteral("CUSTOMER.DB->ACTIVE"), active);
    dialog->AddAvailableField(QStringLiteral("CUSTOMER.DB->NAME"),
                              {QStringLiteral("NAME"), platform::ftString, 30});
    dialog->ChooseAvailableField(QStringLiteral("CUSTOMER.DB->ACTIVE"));
    TFieldsDlg::SetNewFieldDefaults(*dialog->WorkFields().Add(),
                                    QStringLiteral("CUSTOMER.DB->ACTIVE"), &active);
    dialog->SetButtons();
    return dialog;
}

} // namespace korvex::test
