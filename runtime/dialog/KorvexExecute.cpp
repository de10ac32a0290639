// The component's entry into the selection dialog: declared with TKorvex in korvexcore,
// defined here beside the dialog it opens, so that only a program with widgets links it.

#include "core/Korvex.h"
#include "dialog/KorvexDlg.h"

namespace korvex {

bool TKorvex::Execute()
{
    return Execute(nullptr);
}

bool TKorvex::Execute(QObject *parent)
{
    auto *widget = qobject_cast<QWidget *>(parent);
    if (parent && !widget) {
        qWarning("TKorvex::Execute: the parent, a %s, is no widget; the dialog has no window",
                 parent->metaObject()->className());
    }
    // A dialog with a parent window is modal to that window alone, and Qt centres it there
    // when it is shown; without one it is modal to the whole application.
    TKorvexDlg dialog(widget ? widget->window() : nullptr);
    if (widget)
        dialog.setWindowModality(Qt::WindowModal);
    dialog.Configure(*this);
    return dialog.ShowModal() == platform::mrOk;
}

} // namespace korvex
