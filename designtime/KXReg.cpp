#include "KXReg.h"

#include "JoinsProperty.h"
#include "TablesProperty.h"

#include "core/Korvex.h"
#include "core/KorvexEditors.h"
#include "design/DesignRegistry.h"

namespace korvex {

using platform::EditorClassOf;
using platform::RegisterPropertyEditor;

void Register()
{
    platform::RegisterComponents(QStringLiteral("Korvex"), {&TKorvex::staticMetaObject});

    const QMetaObject *korvex = &TKorvex::staticMetaObject;
    RegisterPropertyEditor(QMetaType::fromType<QString>(), korvex, QStringLiteral("DatabaseName"),
                           EditorClassOf<TKXDatabaseNameProperty>());
    RegisterPropertyEditor(QMetaType::fromType<QStringList>(), korvex, QStringLiteral("Tables"),
                           EditorClassOf<TKXTablesProperty>());
    RegisterPropertyEditor(QMetaType::fromType<TKXJoins *>(), korvex, QStringLiteral("Joins"),
                           EditorClassOf<TKXJoinsProperty>());
}

} // namespace korvex
