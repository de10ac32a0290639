// Renders the dialogs of the design-time editors as the designer shows them, opened by their
// property editors on a component of the sample database, and saves each as a PNG to look at:
// NAME.png at its designed size, NAME-enlarged.png made larger by the user.
//
//   korvex-design-dialogs OUTDIR

#include "EditMaskDlg.h"
#include "FieldsDlg.h"
#include "FieldsProperty.h"
#include "JoinsProperty.h"
#include "TablesDlg.h"
#include "TablesProperty.h"

#include "core/Korvex.h"
#include "design/PropertyEditor.h"
#include "gui/Form.h"
#include "gui/ScopedServices_p.h"
#include "gui/ListBox.h"
#include "mask/MaskEdit.h"
#include "rtl/Exception.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMetaProperty>
#include <QTest>

#include <cstdio>

using namespace korvex;
using namespace korvex::platform;

namespace {

class TQuietDesigner : public TDesigner
{
public:
    void Modified() override {}
};

QString OutDir;
bool Failed = false;
// How much larger the enlarged pictures show a dialog.
constexpr QSize Enlarged(240, 160);

void Save(QWidget &widget, const QString &name)
{
    QApplication::processEvents();
    const QString file = QDir(OutDir).filePath(name);
    if (!widget.grab().save(file, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
        Failed = true;
    }
}

// Saves widget at its size to name (a .png), and made larger to name-enlarged.png.
void SaveBothSizes(QWidget &widget, QString name)
{
    Save(widget, name);
    const QSize designed = widget.size();
    widget.resize(designed + Enlarged);
    Save(widget, name.replace(QLatin1String(".png"), QLatin1String("-enlarged.png")));
    widget.resize(designed);
}

// The program's services: the forms it renders.
TScopedServices *Services = nullptr;

// The next modal form is saved to name once shown, then `act` may work it before the picture.
void RenderNextModal(const QString &name, std::function<void(TForm &)> act = {})
{
    Services->Modal = [name, act](TForm &form) {
        form.show();
        QApplication::processEvents();
        if (act)
            act(form);
        SaveBothSizes(form, name);
        form.SetModalResult(mrCancel);
    };
}

// Names form and korvex as a new form would and puts korvex on the sample database's tables.
void SetUpSample(QObject &form, TKorvex &korvex, const QStringList &tables)
{
    form.setObjectName(QStringLiteral("Form1"));
    korvex.setObjectName(QStringLiteral("Korvex1"));
    korvex.SetDatabaseName(QStringLiteral("DBDEMOS"));
    korvex.SetTables(tables);
}

// Opens the dialog of korvex's property as the designer would and saves it to name.
template<class Editor>
void RenderEditorDialog(TKorvex &korvex, const char *property, const QString &name,
                        std::function<void(TForm &)> act)
{
    TQuietDesigner designer;
    const QMetaObject *meta = korvex.metaObject();
    Editor editor(&designer, {&korvex}, meta->property(meta->indexOfProperty(property)));
    RenderNextModal(name, std::move(act));
    editor.Edit();
    Services->Modal = {};
}

void RenderEditMaskDialog()
{
    TEditMaskDlg dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.SampleList()->setCurrentRow(5); // Date
    auto *test = dialog.findChild<TMaskEdit *>(QStringLiteral("TestEdit"));
    test->setFocus();
    test->setCursorPosition(0);
    QTest::keyClicks(test, QStringLiteral("0627"));
    SaveBothSizes(dialog, QStringLiteral("edit-mask-dialog.png"));
}

void RenderJoinsDialog()
{
    QObject form;
    TKorvex korvex(&form);
    SetUpSample(form, korvex,
                {QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB"),
                 QStringLiteral("ITEMS.DB")});
    TKXJoins joins;
    TKXJoin *join = joins.Add();
    join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
    join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
    join = joins.Add();
    join->SetField1(QStringLiteral("ORDERS.DB->ORDERNO"));
    join->SetField2(QStringLiteral("ITEMS.DB->ORDERNO"));
    korvex.SetJoins(joins);

    RenderEditorDialog<TKXJoinsProperty>(korvex, "Joins", QStringLiteral("joins-dialog.png"),
                                         [](TForm &form) {
        form.findChild<QListWidget *>(QStringLiteral("JoinsLst"))->setCurrentRow(1);
    });
}

void RenderTablesDialog()
{
    QObject form;
    TKorvex korvex(&form);
    SetUpSample(form, korvex, {QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});

    RenderEditorDialog<TKXTablesProperty>(korvex, "Tables", QStringLiteral("tables-dialog.png"),
                                          [](TForm &form) {
        auto &dialog = static_cast<TTablesDlg &>(form);
        dialog.SrcList()->SetItemIndex(0);
    });
}

void RenderFieldsDialog()
{
    QObject form;
    TKorvex korvex(&form);
    SetUpSample(form, korvex, {QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    TKXFields fields;
    const QStringList names = {QStringLiteral("CUSTOMER.DB->NAME"),
                               QStringLiteral("CUSTOMER.DB->CITY"),
                               QStringLiteral("ORDERS.DB->SALEDATE")};
    const QStringList labels = {QStringLiteral("Name"), QStringLiteral("City"),
                                QStringLiteral("Sale date")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        TKXField *field = fields.Add();
        field->SetName(names.at(i));
        field->SetDisplayLabel(labels.at(i));
    }
    fields.Items(1)->SetMaxLength(15);
    fields.Items(1)->SetEnumerated(true);
    fields.Items(1)->SetValues({QStringLiteral("Kapaa Kauai"), QStringLiteral("Freeport"),
                                QStringLiteral("Christiansted")});
    korvex.SetFields(fields);

    RenderEditorDialog<TKXFieldsProperty>(korvex, "Fields", QStringLiteral("fields-dialog.png"),
                                          [](TForm &form) {
        auto &dialog = static_cast<TFieldsDlg &>(form);
        // The panel as a click on a chosen field shows it.
        dialog.DstList()->SetItemIndex(1);
        dialog.DstListClick();
    });
    // As it opens: no chosen field selected, the panel empty and disabled.
    RenderEditorDialog<TKXFieldsProperty>(korvex, "Fields",
                                          QStringLiteral("fields-dialog-opened.png"), {});
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TScopedServices services;
    Services = &services;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 64;
    }
    OutDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(OutDir);
    try {
        RenderEditMaskDialog();
        RenderJoinsDialog();
        RenderTablesDialog();
        RenderFieldsDialog();
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), qPrintable(e.Message()));
        return 1;
    }
    return Failed ? 1 : 0;
}
