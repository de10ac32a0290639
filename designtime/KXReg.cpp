/*
 * Tells the form designer about the two component classes and ties six of their properties to the
 * editors that handle them.
 */
#include "KXReg.h"

#include "FieldsProperty.h"
#include "JoinsProperty.h"
#include "KVexSourceProperty.h"
#include "KorvexEditors.h"
#include "ReportTypesProperty.h"
#include "TablesProperty.h"

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "design/DesignRegistry.h"

namespace korvex {

using platform::EditorClassOf;
using platform::RegisterPropertyEditor;

// Works on the static meta-objects, so no component is created here.
void Register()
{
    const QMetaObject *korvex = &TKorvex::staticMetaObject;
    const QMetaObject *comboBox = &TKXComboBox::staticMetaObject;
    platform::RegisterComponents(QStringLiteral("Korvex"), {korvex, comboBox});

    // A plain QString says nothing about its use, so the class and the property name single out
    // the one that holds a database name.
    RegisterPropertyEditor(QMetaType::fromType<QString>(), korvex, QStringLiteral("DatabaseName"),
                           EditorClassOf<TKXDatabaseNameProperty>());
    RegisterPropertyEditor(QMetaType::fromType<TKXReportTypes *>(), korvex,
                           QStringLiteral("ReportTypes"), EditorClassOf<TKXReportTypesProperty>());
    RegisterPropertyEditor(QMetaType::fromType<QStringList>(), korvex, QStringLiteral("Tables"),
                           EditorClassOf<TKXTablesProperty>());
    // The type has to agree with the editor: TKXFieldsProperty passes its result on as a QVariant
    // holding TKXFields *, and the joins and source editors do likewise with their own pointer
    // types.
    RegisterPropertyEditor(QMetaType::fromType<TKXFields *>(), korvex, QStringLiteral("Fields"),
                           EditorClassOf<TKXFieldsProperty>());
    RegisterPropertyEditor(QMetaType::fromType<TKXJoins *>(), korvex, QStringLiteral("Joins"),
                           EditorClassOf<TKXJoinsProperty>());
    // Registered for the combo box, since that class holds the reference; TKorvex is only the type
    // it points to.
    RegisterPropertyEditor(QMetaType::fromType<TKorvex *>(), comboBox,
                           QStringLiteral("KVexSource"), EditorClassOf<TKXKVexSourceProperty>());
}

} // namespace korvex
