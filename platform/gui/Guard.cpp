#include "gui/Guard.h"

#include "rtl/Exception.h"
#include "gui/Services.h"

#include <QApplication>
#include <QWidget>
#include <QString>

namespace {

// The texts of this file, translated in the context "Guard".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Guard)
};

} // namespace

namespace korvex::platform {

void HandleException(std::exception_ptr exception)
{
    QString text;
    try {
        std::rethrow_exception(exception);
    } catch (const EAbort &) {
        return;
    } catch (const Exception &e) {
        text = e.Message();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = TTexts::tr("An unknown error occurred");
    }
    // The handler's own failure (a message box that cannot be shown) must not escape either.
    try {
        // The window the user acts in tells whose services show the error.
        const QObject *context = QApplication::activeModalWidget();
        if (!context)
            context = QApplication::focusWidget();
        if (!context)
            context = QApplication::activeWindow();
        MessageDlg(context, text, TMsgDlgType::Error, mbOK);
    } catch (...) {
    }
}

} // namespace korvex::platform
