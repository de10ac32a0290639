// korvex-designer with the real design-time package korvexdt, loaded from where the designer
// looks by default, on the sample form and the sample database.

#include "DesignerSupport.h"

#include "ComponentPalette.h"
#include "FormDocument.h"

#include "FieldLists.h"
#include "ModalScripts.h"
#include "TestSupport.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "design/DesignRegistry.h"
#include "form/FormFile.h"
#include "gui/Bitmaps.h"

#include "dialog/TwoListChooser.h"
#include "gui/ListBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

using namespace korvex;
using namespace korvex::test;
using designer::TDesignerWindow;

namespace {

// GIVEN the designer with korvexdt loaded and a copy of the sample form open.
class KorvexPackageTest : public ::testing::Test
{
protected:
    // The form the test works on a copy of.
    virtual QString SourceForm() const
    {
        return QStringLiteral(KORVEX_EXAMPLES "/forms/sample.json");
    }

    void SetUp() override
    {
        platform::TDesignRegistry::Clear();
        Window = std::make_unique<TDesignerWindow>();
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        ASSERT_TRUE(Window->LoadPackage(designer::TDesignPackage::DefaultPath()))
            << Messages.Messages.join(u'\n').toStdString();
        File = Dir.File(QFileInfo(SourceForm()).fileName());
        ASSERT_TRUE(QFile::copy(SourceForm(), File));
        QFile(File).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(Window->OpenForm(File)) << Messages.Messages.join(u'\n').toStdString();
    }

    void TearDown() override
    {
        Messages.Answers = {platform::mrNo};
        Window.reset();
        platform::TDesignRegistry::Clear();
    }

    TKorvex *Korvex() const
    {
        return Window->Document()->Form()->findChild<TKorvex *>(QStringLiteral("Korvex1"));
    }

    QToolButton *Ellipsis(const QString &property) const
    {
        QWidget *cell = Window->Grid()->ValueCell(property);
        return cell ? cell->findChild<QToolButton *>(property + QStringLiteral("Button")) : nullptr;
    }

    TempDir Dir;
    QString File;
    ScriptedMessages Messages;
    ScriptedFileDialogs Files;
    std::unique_ptr<TDesignerWindow> Window;
};

} // namespace

TEST_F(KorvexPackageTest, PackageIsInstalledWithItsDescriptionAndPalettePage)
{
    ASSERT_EQ(Window->Packages().size(), 1u);
    EXPECT_EQ(Window->Packages().front().Description(), QStringLiteral("TKorvex v1.5"));

    ASSERT_GE(Window->Palette()->count(), 1);
    EXPECT_EQ(Window->Palette()->tabText(0), QStringLiteral("Korvex"));
    auto *page = qobject_cast<QToolBar *>(Window->Palette()->widget(0));
    ASSERT_NE(page, nullptr);
    QStringList order;
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("qt_")))
            order << button->objectName();
    }
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.first(), QStringLiteral("TKorvex"));
    for (const QString &name : order) {
        SCOPED_TRACE(name.toStdString());
        const QImage shown = page->findChild<QToolButton *>(name)->icon().pixmap(24, 24)
                                 .toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = platform::LoadBitmap(name.toUpper()).toImage().convertToFormat(
            QImage::Format_ARGB32);
        EXPECT_EQ(picture.size(), QSize(24, 24));
        EXPECT_EQ(shown, picture);
    }
}

TEST_F(KorvexPackageTest, RegisteredEditorsServeTheirProperties)
{
    ASSERT_EQ(Window->Tray()->SelectedComponents(), QList<QObject *>{Korvex()});
    // DatabaseName: the session's aliases in a sorted drop-down.
    QStringList aliases;
    platform::Session().GetDatabaseNames(aliases);
    EXPECT_EQ(DropDownValues(*Window, QStringLiteral("DatabaseName")), aliases);
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("DatabaseName")), QStringLiteral("DBDEMOS"));
    // Joins: a dialog editor; its value names the collection and takes no typing.
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Joins")), QStringLiteral("(TKXJoins)"));
    EXPECT_TRUE(ValueEdit(*Window, QStringLiteral("Joins"))->isReadOnly());
    EXPECT_NE(Ellipsis(QStringLiteral("Joins")), nullptr);
    // A property without an editor of the package keeps the plain one.
    EXPECT_EQ(Ellipsis(QStringLiteral("Title")), nullptr);
    EXPECT_FALSE(ValueEdit(*Window, QStringLiteral("Title"))->isReadOnly());
}

TEST_F(KorvexPackageTest, SeveralTKorvexOfferNoDialogEditor)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickTray(*Window, QStringLiteral("Korvex1"), Qt::ControlModifier);
    ASSERT_EQ(Window->Tray()->SelectedComponents().size(), 2);
    const QStringList names = Window->Grid()->PropertyNames();
    EXPECT_TRUE(names.contains(QStringLiteral("DatabaseName")));
    EXPECT_FALSE(names.contains(QStringLiteral("Joins")));
}

TEST_F(KorvexPackageTest, JoinsEditedOnTheSampleDatabaseAreSavedAndReloaded)
{
    // WHEN the ellipsis of Joins opens the joins editor on the sample database and the user
    // replaces the join by another
    ModalScripts modal;
    QStringList linesBefore;
    modal.Expect("TJoinsDlg", [&](platform::TForm &form) {
        auto *lines = form.findChild<QListWidget *>(QStringLiteral("JoinsLst"));
        auto *first = form.findChild<QComboBox *>(QStringLiteral("RelCmb1"));
        auto *second = form.findChild<QComboBox *>(QStringLiteral("RelCmb2"));
        ASSERT_TRUE(lines && first && second);
        for (int i = 0; i < lines->count(); ++i)
            linesBefore << lines->item(i)->text();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(lines->item(0)).center());
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("DeleteBtn")),
                          Qt::LeftButton);
        first->setCurrentIndex(first->findText(QStringLiteral("ORDERS.DB->CUSTNO")));
        second->setCurrentIndex(second->findText(QStringLiteral("CUSTOMER.DB->CUSTNO")));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("AddBtn")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    ASSERT_NE(Ellipsis(QStringLiteral("Joins")), nullptr);
    QTest::mouseClick(Ellipsis(QStringLiteral("Joins")), Qt::LeftButton);
    ASSERT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.join(u'\n').toStdString();

    // THEN the component holds the new join and the form is modified
    EXPECT_EQ(linesBefore, QStringList{QStringLiteral("CUSTOMER.DB->CUSTNO = ORDERS.DB->CUSTNO")});
    ASSERT_EQ(Korvex()->Joins()->Count(), 1);
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field1(), QStringLiteral("ORDERS.DB->CUSTNO"));
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field2(), QStringLiteral("CUSTOMER.DB->CUSTNO"));
    EXPECT_TRUE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("sample.json* - Korvex Designer"));

    // WHEN saved and opened again, THEN the same properties
    const QByteArray edited = platform::TFormFile::Write(*Window->Document()->Form());
    Trigger(*Window, "SaveAction");
    ASSERT_FALSE(Window->Document()->IsModified());
    ASSERT_TRUE(Window->OpenForm(File));
    EXPECT_EQ(platform::TFormFile::Write(*Window->Document()->Form()), edited);
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field1(), QStringLiteral("ORDERS.DB->CUSTNO"));
}

namespace {

QStringList JoinsOf(const TKXJoins &joins)
{
    QStringList lines;
    for (int i = 0; i < joins.Count(); ++i)
        lines << joins.Items(i)->Field1() + QStringLiteral(" = ") + joins.Items(i)->Field2();
    return lines;
}

QStringList ReportTypesOf(const TKXReportTypes &types)
{
    QStringList lines;
    for (int i = 0; i < types.Count(); ++i)
        lines << types.Items(i)->Name() + QStringLiteral(": ")
                     + types.Items(i)->Fields().join(QStringLiteral(", "));
    return lines;
}

QStringList Strings(const QJsonValue &array, const char *key = nullptr)
{
    QStringList texts;
    for (const QJsonValue &item : array.toArray())
        texts << (key ? item.toObject().value(QLatin1String(key)) : item).toString();
    return texts;
}

// The stored properties of the named component in a saved form file.
QJsonObject SavedComponent(const QString &file, const QString &name)
{
    const QJsonObject form = QJsonDocument::fromJson(ReadBytes(file)).object();
    for (const QJsonValue &component : form.value(QLatin1String("Components")).toArray()) {
        if (component.toObject().value(QLatin1String("Name")).toString() == name)
            return component.toObject();
    }
    ADD_FAILURE() << "no component " << name.toStdString() << " in " << file.toStdString();
    return {};
}

// Clicks the rows of list that show texts, the first plainly and the others with Ctrl.
void ClickRows(platform::TListBox *list, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const int row = int(list->Texts().indexOf(texts.at(i)));
        ASSERT_GE(row, 0) << texts.at(i).toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    }
}

void Activate(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// GIVEN the designer with korvexdt loaded and a copy of the demo's form, whose Korvex1 uses
// all four tables of the sample database.
class DemoFormTest : public KorvexPackageTest
{
protected:
    QString SourceForm() const override
    {
        return QStringLiteral(KORVEX_EXAMPLES "/demo/form.json");
    }

    // Clicks the ellipsis of property with script queued for the dialog it opens.
    void EditInGrid(const QString &property, const QByteArray &dialogClass,
                    ModalScripts::Script script)
    {
        ModalScripts modal;
        modal.Expect(dialogClass, std::move(script));
        QToolButton *button = Ellipsis(property);
        ASSERT_NE(button, nullptr) << property.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.join(u'\n').toStdString();
    }
};

const QString CustomerOrdersJoin = QStringLiteral("CUSTOMER.DB->CUSTNO = ORDERS.DB->CUSTNO");

} // namespace

TEST_F(DemoFormTest, ExcludedTablesTakeTheirFieldsAndJoinsAlongThroughSaveAndReload)
{
    ClickTray(*Window, QStringLiteral("Korvex1"));
    ASSERT_EQ(Window->Tray()->SelectedComponents(), QList<QObject *>{Korvex()});
    ASSERT_FALSE(Window->Document()->IsModified());
    const QStringList fieldsBefore = NamesOf(*Korvex()->Fields());
    ASSERT_EQ(fieldsBefore.size(), 16);
    ASSERT_EQ(Korvex()->Joins()->Count(), 3);

    // WHEN the tables editor opens from the grid on the sample database and the user
    // excludes PARTS.DB and ITEMS.DB and clicks OK
    QStringList offered, chosen;
    EditInGrid(QStringLiteral("Tables"), "TTablesDlg", [&](platform::TForm &form) {
        auto *d = qobject_cast<TTwoListChooser *>(&form);
        ASSERT_TRUE(d);
        offered = d->SrcList()->Texts();
        chosen = d->DstList()->Texts();
        ClickRows(d->DstList(), {QStringLiteral("PARTS.DB"), QStringLiteral("ITEMS.DB")});
        QTest::mouseClick(d->ExcludeBtn(), Qt::LeftButton);
        EXPECT_EQ(d->DstList()->Texts(), QStringList({"CUSTOMER.DB", "ORDERS.DB"}));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });

    // THEN the dialog showed the form's tables as chosen, and the component keeps the two
    // tables with only their fields, joins and report type columns
    EXPECT_TRUE(offered.isEmpty()) << offered.join(u' ').toStdString();
    EXPECT_EQ(chosen, QStringList({"CUSTOMER.DB", "ORDERS.DB", "PARTS.DB", "ITEMS.DB"}));
    const QStringList tables = {QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")};
    EXPECT_EQ(Korvex()->Tables(), tables);
    QStringList keptFields = fieldsBefore;
    keptFields.removeIf([](const QString &f) {
        return f.startsWith(QLatin1String("PARTS.DB->"))
               || f.startsWith(QLatin1String("ITEMS.DB->"));
    });
    ASSERT_EQ(keptFields.size(), 13);
    EXPECT_EQ(NamesOf(*Korvex()->Fields()), keptFields);
    EXPECT_EQ(JoinsOf(*Korvex()->Joins()), QStringList{CustomerOrdersJoin});
    EXPECT_EQ(ReportTypesOf(*Korvex()->ReportTypes()).last(),
              QStringLiteral("Order lines: ORDERS.DB->ORDERNO"));
    EXPECT_TRUE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("form.json* - Korvex Designer"));

    // ... and the grid's editors of Joins and Fields show only what is left
    QStringList joinsShown;
    EditInGrid(QStringLiteral("Joins"), "TJoinsDlg", [&](platform::TForm &form) {
        auto *lines = form.findChild<QListWidget *>(QStringLiteral("JoinsLst"));
        ASSERT_TRUE(lines);
        for (int i = 0; i < lines->count(); ++i)
            joinsShown << lines->item(i)->text();
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CancelBtn")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(joinsShown, QStringList{CustomerOrdersJoin});

    // WHEN the fields editor opens from the grid and the user gives Amount another label
    QStringList fieldsShown;
    EditInGrid(QStringLiteral("Fields"), "TFieldsDlg", [&](platform::TForm &form) {
        Activate(form);
        auto *d = qobject_cast<TTwoListChooser *>(&form);
        ASSERT_TRUE(d);
        fieldsShown = d->DstList()->Texts();
        ClickRows(d->DstList(), {QStringLiteral("ORDERS.DB->AMOUNT")});
        auto *label = form.findChild<QLineEdit *>(QStringLiteral("DispLabelEdt"));
        ASSERT_TRUE(label && label->isVisible());
        EXPECT_EQ(label->text(), QStringLiteral("Amount"));
        QTest::mouseClick(label, Qt::LeftButton);
        label->selectAll();
        QTest::keyClicks(label, QStringLiteral("Order amount"));
        // OK takes the focus from the box, which writes the label back
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    EXPECT_EQ(fieldsShown, keptFields);
    const int amount = int(keptFields.indexOf(QStringLiteral("ORDERS.DB->AMOUNT")));
    EXPECT_EQ(Korvex()->Fields()->Items(amount)->DisplayLabel(), QStringLiteral("Order amount"));

    // WHEN saved, THEN the file holds the edited properties
    Trigger(*Window, "SaveAction");
    ASSERT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.join(u'\n').toStdString();
    ASSERT_FALSE(Window->Document()->IsModified());
    const QByteArray saved = ReadBytes(File);
    const QJsonObject stored = SavedComponent(File, QStringLiteral("Korvex1"));
    EXPECT_EQ(Strings(stored.value(QLatin1String("Tables"))), tables);
    EXPECT_EQ(Strings(stored.value(QLatin1String("Fields")), "Name"), keptFields);
    EXPECT_EQ(Strings(stored.value(QLatin1String("Fields")), "DisplayLabel").at(amount),
              QStringLiteral("Order amount"));
    const QJsonArray storedJoins = stored.value(QLatin1String("Joins")).toArray();
    ASSERT_EQ(storedJoins.size(), 1);
    EXPECT_EQ(storedJoins.at(0).toObject().value(QLatin1String("Field2")).toString(),
              QStringLiteral("ORDERS.DB->CUSTNO"));

    // WHEN opened again and saved once more, THEN the same properties and the same file
    const QStringList labels = LabelsOf(*Korvex()->Fields());
    ASSERT_TRUE(Window->OpenForm(File)) << Messages.Messages.join(u'\n').toStdString();
    ASSERT_NE(Korvex(), nullptr);
    EXPECT_EQ(Korvex()->Tables(), tables);
    EXPECT_EQ(NamesOf(*Korvex()->Fields()), keptFields);
    EXPECT_EQ(LabelsOf(*Korvex()->Fields()), labels);
    EXPECT_EQ(JoinsOf(*Korvex()->Joins()), QStringList{CustomerOrdersJoin});
    Trigger(*Window, "SaveAction");
    EXPECT_EQ(ReadBytes(File), saved);
}
