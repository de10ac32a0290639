// The design-time editor of ReportTypes: the report types dialog over the component's fields
// by identifier, its outcome written back through the designer on OK only.

#include "ReportTypesProperty.h"

#include "core/Korvex.h"
#include "design/PropertyEditor.h"
#include "dialog/ReportTypesDlg.h"
#include "gui/ListBox.h"

#include "ModalScripts.h"
#include "PropertyEditing.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace korvex;
using namespace korvex::platform;
using korvex::test::PropertyOf;
using korvex::test::TCountingDesigner;
using korvex::test::ModalScripts;

namespace {

// The click goes to the viewport, where an item view takes its mouse events and whose coordinates
// visualItemRect uses. The row must exist.
void ClickItem(TListBox *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

class ReportTypesPropertyWidgetTest : public ::testing::Test
{
protected:
    // Form is declared before Korvex, so it exists when it is passed as parent. On destruction
    // Korvex goes first and detaches itself, so Form does not try to delete a member.
    ReportTypesPropertyWidgetTest()
        : Korvex(&Form)
    {
        // The two object names make up the start of the dialog's title, Form1.Korvex1.
        Form.setObjectName(QStringLiteral("Form1"));
        Korvex.setObjectName(QStringLiteral("Korvex1"));
        Korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
        TKXFields fields;
        for (const char *name : {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY"}) {
            TKXField *field = fields.Add();
            field->SetName(QLatin1String(name));
            // The labels differ from the names, so a dialog that listed fields by label would fail
            // the comparisons.
            field->SetDisplayLabel(QStringLiteral("Label ") + QLatin1String(name));
        }
        Korvex.SetFields(fields);
        TKXReportTypes types;
        TKXReportType *type = types.Add();
        type->SetName(QStringLiteral("Overview"));
        type->Fields() = QStringList({QStringLiteral("CUSTOMER.DB->NAME")});
        Korvex.SetReportTypes(types);
    }

    // The script is registered before the editor runs, because Edit does not return until the
    // dialog is closed.
    void Edit(ModalScripts::Script script)
    {
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", std::move(script));
        TKXReportTypesProperty editor(&Designer, {&Korvex},
                                      PropertyOf(*Korvex.metaObject(), "ReportTypes"));
        editor.Edit();
    }

    QStringList TypeNames() const
    {
        QStringList names;
        for (int i = 0; i < Korvex.ReportTypes()->Count(); ++i)
            names << Korvex.ReportTypes()->Items(i)->Name();
        return names;
    }

    // Adds a report type named name with the field at row of the available fields.
    static void AddType(TReportTypesDlg &d, const QString &name, int row)
    {
        // Add comes first, so that the name and the included field go to the new type and not to
        // the one shown before.
        QTest::mouseClick(d.AddBtn(), Qt::LeftButton);
        d.ReportNameEdt()->setText(name);
        ClickItem(d.SrcList(), row);
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
    }

    QObject Form;
    TKorvex Korvex;
    TCountingDesigner Designer;
};

} // namespace

TEST_F(ReportTypesPropertyWidgetTest, OkWritesTheEditedReportTypes)
{
    Edit([](TForm &form) {
        // The cast is unchecked and relies on the class name given to Expect.
        auto &d = static_cast<TReportTypesDlg &>(form);
        EXPECT_EQ(d.windowTitle(), "Form1.Korvex1.ReportTypes - Make Report Types");
        // the designed captions, the fields by identifier
        EXPECT_EQ(d.SrcLbl()->text(), "A&vailable fields:");
        // Overview is shown from the start: its one field stands on the right, which leaves CITY
        // as the available one.
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"CUSTOMER.DB->NAME"}));
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"CUSTOMER.DB->CITY"}));
        AddType(d, QStringLiteral("By city"), 0);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(TypeNames(), QStringList({"Overview", "By city"}));
    EXPECT_EQ(Korvex.ReportTypes()->Items(1)->Fields(), QStringList({"CUSTOMER.DB->CITY"}));
    // Adding, naming and including are several steps in the dialog but reach the designer as one
    // change.
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(ReportTypesPropertyWidgetTest, CancelChangesNothing)
{
    Edit([](TForm &form) {
        auto &d = static_cast<TReportTypesDlg &>(form);
        AddType(d, QStringLiteral("By city"), 0);
        QTest::mouseClick(d.CancelBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(TypeNames(), QStringList({"Overview"}));
    // The old type is checked as well, so an edit that landed in it by mistake would be noticed.
    EXPECT_EQ(Korvex.ReportTypes()->Items(0)->Fields(), QStringList({"CUSTOMER.DB->NAME"}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(ReportTypesPropertyWidgetTest, WithoutFieldsTheDialogIsRefused)
{
    // Takes away the fields the constructor set, which leaves the dialog nothing to offer.
    Korvex.SetFields(TKXFields());
    ModalScripts modal; // no dialog may open
    TKXReportTypesProperty editor(&Designer, {&Korvex},
                                  PropertyOf(*Korvex.metaObject(), "ReportTypes"));
    try {
        editor.Edit();
        ADD_FAILURE() << "no exception";
    } catch (const EFieldsNotFound &e) {
        EXPECT_EQ(e.Message(), "No fields found!");
    }
    EXPECT_EQ(Designer.Changes, 0);
    // The editor still reads its value after the refusal.
    EXPECT_EQ(editor.GetValue(), "(TKXReportTypes)");
}
