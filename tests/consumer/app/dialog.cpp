// A small program with the selection dialog: services of its own answer the dialog, which
// is shown and then cancelled, as a user at the window would.
#include <KorvexCore/TKorvex>
#include <KorvexWidgets/TForm>
#include <KorvexWidgets/TServices>

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

class CancellingServices : public korvex::platform::TServices
{
public:
    void ShowModal(korvex::platform::TForm &form) override
    {
        form.show();
        // No event loop of the form's own runs here, so the events that showing it has queued are
        // handled by this call.
        QApplication::processEvents();
        Shown = form.windowTitle();
        form.SetModalResult(korvex::platform::mrCancel);
    }
    int MessageDlg(const korvex::platform::TMessage &message) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.Text));
        // A message box is answered with mrCancel too, so a false Execute alone could not tell it
        // from the cancelled form; this flag does.
        Failed = true;
        return korvex::platform::mrCancel;
    }

    QString Shown;
    bool Failed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    korvex::TKorvex korvex;
    korvex.SetTitle(QStringLiteral("Choose customers"));
    korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    korvex::TKXField *field = korvex.Fields()->Add();
    field->SetName(QStringLiteral("CUSTOMER.DB->NAME"));
    field->SetDisplayLabel(QStringLiteral("Name"));
    korvex.SetFileDir(QDir::tempPath());

    CancellingServices services;
    korvex::platform::TServices::SetServices(&korvex, &services);
    const bool ok = korvex.Execute();
    std::printf("%s\n", qPrintable(services.Shown));
    // Exit code 0 needs all three: Execute gave false, no message box came up, and the form's
    // caption was the title set above. If ShowModal is never called, Shown stays empty and the
    // result is 1.
    return !ok && !services.Failed && services.Shown == QLatin1String("Choose customers") ? 0 : 1;
}
