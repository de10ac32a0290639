// The design-time editor of the combo box's source: the TKorvex components of the combo box's
// form, picked or typed by name.

#include "combo/KVexSourceProperty.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "design/PropertyEditor.h"

#include "PropertyEditing.h"
#include "TestSupport.h"

#include <QApplication>
#include <QWidget>

#include <memory>

using namespace korvex;
using namespace korvex::platform;
using korvex::test::PropertyOf;
using korvex::test::TCountingDesigner;

namespace {

// A form with, in this order: Korvex1, a combo box, a component of another class, Alpha.
// A second form holds Foreign.
class KVexSourcePropertyWidgetTest : public ::testing::Test
{
protected:
    KVexSourcePropertyWidgetTest()
    {
        Form.setObjectName(QStringLiteral("Form1"));
        Korvex1 = Make<TKorvex>(&Form, "Korvex1");
        ComboBox = Make<TKXComboBox>(&Form, "KXComboBox1");
        Make<TKXComboBox>(&Form, "KXComboBox2");
        Alpha = Make<TKorvex>(&Form, "Alpha");
        OtherForm.setObjectName(QStringLiteral("Form2"));
        Make<TKorvex>(&OtherForm, "Foreign");
    }

    // The form becomes the component's parent and owns it, so the tests keep plain pointers.
    // Creation order is also the order among the form's children, which the test of the value list
    // relies on.
    template<class T>
    static T *Make(QWidget *form, const char *name)
    {
        T *component = new T(form);
        component->setObjectName(QLatin1String(name));
        return component;
    }

    // Builds a fresh editor on each call, so a value read after a write has to come from the combo
    // box and not from the editor that wrote it. Without an argument it edits the first combo box
    // alone.
    std::unique_ptr<TKXKVexSourceProperty> Editor(QList<QObject *> comboBoxes = {})
    {
        if (comboBoxes.isEmpty())
            comboBoxes = {ComboBox};
        return std::make_unique<TKXKVexSourceProperty>(
            &Designer, comboBoxes, PropertyOf(TKXComboBox::staticMetaObject, "KVexSource"));
    }

    QWidget Form;
    QWidget OtherForm;
    TKorvex *Korvex1;
    TKorvex *Alpha;
    TKXComboBox *ComboBox;
    // Shared by all editors of one test, so Changes adds up across them.
    TCountingDesigner Designer;
};

} // namespace

TEST_F(KVexSourcePropertyWidgetTest, TheValuesAreTheTKorvexComponentsOfTheSameFormInItsOrder)
{
    QStringList values;
    Editor()->GetValues([&values](const QString &value) { values << value; });
    // KXComboBox2 lies between the two and is left out for its class, Foreign for its form.
    // Korvex1 before Alpha shows that GetValues itself does not sort, although paSortList is among
    // the attributes.
    EXPECT_EQ(values, QStringList({"Korvex1", "Alpha"}));
    EXPECT_EQ(Editor()->GetAttributes(), paValueList | paMultiSelect | paSortList);
}

TEST_F(KVexSourcePropertyWidgetTest, ANameInOtherLetterCaseSetsThatComponent)
{
    for (const char *typed : {"korvex1", "KORVEX1", "Korvex1"}) {
        SCOPED_TRACE(typed);
        // Starts each pass from the other component; otherwise the later passes would find Korvex1
        // already set and prove nothing.
        ComboBox->SetKVexSource(Alpha);
        Editor()->SetValue(QLatin1String(typed));
        EXPECT_EQ(ComboBox->KVexSource(), Korvex1);
        EXPECT_EQ(Editor()->GetValue(), "Korvex1");
    }
    // One change for each of the three SetValue calls; the direct SetKVexSource calls do not
    // count.
    EXPECT_EQ(Designer.Changes, 3);
}

TEST_F(KVexSourcePropertyWidgetTest, AnEmptyValueClearsTheSource)
{
    Make<TKorvex>(&Form, ""); // a component without a name is no match for an empty value
    ComboBox->SetKVexSource(Korvex1);
    Editor()->SetValue(QString());
    EXPECT_EQ(ComboBox->KVexSource(), nullptr);
    EXPECT_EQ(Editor()->GetValue(), "");
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(KVexSourcePropertyWidgetTest, ANameThatIsNoTKorvexOfTheFormRaisesAndKeepsTheSource)
{
    // another class, a TKorvex of another form, no component at all
    for (const char *typed : {"KXComboBox2", "Foreign", "Nobody"}) {
        SCOPED_TRACE(typed);
        ComboBox->SetKVexSource(Alpha);
        try {
            Editor()->SetValue(QLatin1String(typed));
            // Reached only when SetValue returns normally. It records the failure without leaving
            // the test, so the source is still checked and the remaining names still run.
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidKXComp &e) {
            EXPECT_EQ(e.Message(), "This is not a valid TKorvex component");
        }
        EXPECT_EQ(ComboBox->KVexSource(), Alpha);
    }
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(KVexSourcePropertyWidgetTest, WithoutASourceTheValueIsEmpty)
{
    EXPECT_EQ(Editor()->GetValue(), "");
    ComboBox->SetKVexSource(Alpha);
    EXPECT_EQ(Editor()->GetValue(), "Alpha");
    // Deleting the component also takes it off the form's children, so the form will not delete it
    // again. The member Alpha dangles from here on.
    delete Alpha;
    EXPECT_EQ(Editor()->GetValue(), "");
}

TEST_F(KVexSourcePropertyWidgetTest, SeveralSelectedComboBoxesGetTheSameSource)
{
    auto *second = Form.findChild<TKXComboBox *>(QStringLiteral("KXComboBox2"));
    // A single SetValue has to reach both combo boxes, again with a name in other letter case.
    Editor({ComboBox, second})->SetValue(QStringLiteral("alpha"));
    EXPECT_EQ(ComboBox->KVexSource(), Alpha);
    EXPECT_EQ(second->KVexSource(), Alpha);
}
