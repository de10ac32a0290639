// The entry points of a design-time package and its registrations.

#include "SampleComponent.h"
#include "TablesListDlg.h"

#include "KorvexEditors.h"

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "design/DesignRegistry.h"
#include "form/FormFile.h"

namespace {

using namespace korvex;

// TKorvex.Tables, edited as lines of text in a dialog.
class TTablesListProperty : public TKXDialogProperty
{
public:
    using TKXDialogProperty::TKXDialogProperty;

    // The dialog works on its own list, filled from the property's current value. Only OK writes
    // the edited list back, so closing it any other way leaves the property as it was.
    void Edit() override
    {
        test::TTablesListDlg dialog;
        dialog.SetTables(GetOrdValue().toStringList());
        if (dialog.ShowModal() == platform::mrOk)
            SetOrdValue(dialog.Tables());
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by name. The text is a
// literal that outlives the call and must not be freed.
extern "C" Q_DECL_EXPORT const char *KorvexPackageDescription()
{
    return "Korvex designer test package";
}

extern "C" Q_DECL_EXPORT void KorvexPackageRegister()
{
    using namespace korvex::platform;
    RegisterFormClass<test::TSampleComponent>();
    RegisterComponents(QStringLiteral("Korvex"),
                       {&TKorvex::staticMetaObject, &test::TSampleComponent::staticMetaObject,
                        &TKXComboBox::staticMetaObject});
    // The property is named by a string, so renaming it in TKorvex would still compile here.
    RegisterPropertyEditor(QMetaType::fromType<QString>(), &TKorvex::staticMetaObject,
                           QStringLiteral("DatabaseName"),
                           EditorClassOf<TKXDatabaseNameProperty>());
    // The QStringList type registered here matches the toStringList() conversion in Edit.
    RegisterPropertyEditor(QMetaType::fromType<QStringList>(), &TKorvex::staticMetaObject,
                           QStringLiteral("Tables"), EditorClassOf<TTablesListProperty>());
}
