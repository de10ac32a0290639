// korvex-dialog-shots DIR: renders the name, sort and report types dialogs, filled as the
// selection dialog's commands fill them, to PNG files in DIR, so that they can be looked at.

#include "core/KXFields.h"
#include "core/KXReportTypes.h"
#include "dialog/DialogLook_p.h"
#include "dialog/NameDlg.h"
#include "dialog/ReportTypesDlg.h"
#include "dialog/SortDlg.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdio>

using namespace korvex;

namespace {

// Three functions each fill one dialog directly, without running it modally, and hand it to Save,
// which shows and grabs it. The sort and report types dialogs share the single field list that
// main builds from Labels, so that list has to outlive them. Labels also acts as an index: a
// label's position here is its field's position in the list. The first picture that cannot be
// written ends the run with 1, leaving the later ones undone.
const QStringList Labels = {"Customer no", "Company", "Address", "City", "State", "Country",
                            "Phone", "Order no", "Sale date", "Amount paid", "Ship via"};

void AddFields(TKXFields &fields)
{
    for (const QString &label : Labels) {
        TKXField *field = fields.Add();
        // The label gives the name too: "Sale date" becomes CUSTOMER.DB->SALE_DATE.
        field->SetName(QStringLiteral("CUSTOMER.DB->") + label.toUpper().replace(u' ', u'_'));
        field->SetDisplayLabel(label);
    }
}

bool Save(QWidget &dialog, const QString &path)
{
    dialog.show();
    // Lets the pending show and layout events run before the picture is taken.
    QApplication::processEvents();
    if (!dialog.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool NameDialog(const QString &dir)
{
    TNameDlg dlg;
    LoadOkCancelGlyphs(dlg.OKBtn, dlg.CancelBtn);
    dlg.Edit->setText(QStringLiteral("Customers in Europe"));
    return Save(dlg, dir + QStringLiteral("/name-dialog.png"));
}

bool SortDialog(const QString &dir, const TKXFields &fields)
{
    TSortDlg dlg;
    dlg.SetRunTimeTexts();
    LoadOkCancelGlyphs(dlg.OKBtn, dlg.CancelBtn);
    // Each item carries a pointer to its field, not a copy, so fields must stay alive and
    // unchanged while the dialog exists.
    for (int i = 0; i < fields.Count(); ++i)
        dlg.SrcList->AddItem(fields.Items(i)->DisplayLabel(),
                             QVariant::fromValue<const TKXField *>(fields.Items(i)));
    for (const char *label : {"Country", "City", "Company"}) {
        // Looked up afresh for each label, since taking an item out shifts the rows after it. The
        // item itself moves to DstList with its field pointer, so a chosen field is no longer
        // offered in SrcList.
        const int row = int(dlg.SrcList->Texts().indexOf(QString::fromLatin1(label)));
        dlg.DstList->AddItem(dlg.SrcList->takeItem(row));
    }
    dlg.DstList->SetItemIndex(1);
    dlg.SetButtons();
    return Save(dlg, dir + QStringLiteral("/sort-dialog.png"));
}

bool ReportTypesDialog(const QString &dir, const TKXFields &fields)
{
    TKXReportTypes types;
    const auto add = [&](const char *name, const QStringList &labels) {
        TKXReportType *type = types.Add();
        type->SetName(QString::fromLatin1(name));
        // Goes from label to position to field name: "City" is at 3 in Labels, so Items(3) gives
        // CUSTOMER.DB->CITY. A label that Labels lacks would give -1, so use only those listed
        // there.
        for (const QString &label : labels)
            type->Fields() << fields.Items(int(Labels.indexOf(label)))->Name();
    };
    add("Address list", {"Company", "Address", "City", "State", "Country"});
    add("Phone list", {"Company", "Phone"});
    add("Orders", {"Order no", "Sale date", "Amount paid"});

    TReportTypesDlg dlg;
    dlg.Fill(fields, TReportTypesDlg::TFieldText::DisplayLabel, types);
    dlg.SetRunTimeTexts();
    LoadOkCancelGlyphs(dlg.OKBtn, dlg.CancelBtn);
    // The top item selected: Up shows its greyed image.
    dlg.DstList->SetItemIndex(0);
    dlg.SetButtons();
    return Save(dlg, dir + QStringLiteral("/report-types-dialog.png"));
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is just the default, and a platform set by the caller is kept. It has to be
    // settled before QApplication is constructed, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvex-dialog-shots DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    TKXFields fields;
    AddFields(fields);
    const bool ok = NameDialog(dir) && SortDialog(dir, fields) && ReportTypesDialog(dir, fields);
    return ok ? 0 : 1;
}
