/*
 * Answers dialogs, help and bitmap requests through a chain of services objects. Of picks the
 * object to ask: the one set on the component or its nearest parent, then the application's, then
 * a built-in one. The base methods pass a request to the fallback, and the object without a
 * fallback answers with Qt's dialogs, the message hook or LoadBitmap. The application's pointer
 * sits in one static slot, and an object's own in a dynamic property; both are plain pointers that
 * own nothing.
 */
#include "gui/Services.h"

#include "gui/Bitmaps.h"
#include "gui/Form.h"
#include "gui/OpenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QVariant>

#include <utility>

namespace korvex::platform {

namespace {

// The dynamic property that carries an object's own services.
constexpr char ServicesProperty[] = "korvex.services";

// Set only by SetApplicationServices: nothing runs when the library is loaded.
TServices *&ApplicationSlot()
{
    // Handed out by reference, so that SetApplicationServices and the destructor can change the
    // slot itself.
    static TServices *services = nullptr;
    return services;
}

int ShowMessageBox(const TMessage &message)
{
    QMessageBox::StandardButtons qtButtons;
    if (message.Buttons & mbYes) qtButtons |= QMessageBox::Yes;
    if (message.Buttons & mbNo) qtButtons |= QMessageBox::No;
    if (message.Buttons & mbOK) qtButtons |= QMessageBox::Ok;
    if (message.Buttons & mbCancel) qtButtons |= QMessageBox::Cancel;
    if (message.Buttons & mbHelp) qtButtons |= QMessageBox::Help;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.Type) {
    case TMsgDlgType::Warning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::Error: icon = QMessageBox::Critical; break;
    case TMsgDlgType::Information: icon = QMessageBox::Information; break;
    case TMsgDlgType::Confirmation: icon = QMessageBox::Question; break;
    case TMsgDlgType::Custom: break;
    }
    // The platform's carriage returns break lines.
    QMessageBox box(icon, QCoreApplication::applicationName(),
                    QString(message.Text).replace(u'\r', u'\n'), qtButtons);
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrNone;
    }
}

bool ShowFileDialog(TOpenDialog &dialog, QWidget *parent)
{
    QFileDialog fileDialog(parent, dialog.Title());
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    fileDialog.setNameFilters(dialog.NameFilters());
    fileDialog.setDefaultSuffix(dialog.DefaultExt());
    if (!dialog.FileName().isEmpty())
        fileDialog.selectFile(dialog.FileName());
    // Leaves before SetFileName, so a cancelled dialog keeps the name it had.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return false;
    dialog.SetFileName(fileDialog.selectedFiles().constFirst());
    return true;
}

} // namespace

class TServicesPrivate
{
public:
    TServices *Fallback = nullptr;
};

TServices::TServices(TServices *fallback)
    : d(std::make_unique<TServicesPrivate>())
{
    d->Fallback = fallback;
}

// TScopedServices puts its predecessor back before this runs, so the test then fails and the
// restored pointer stays.
TServices::~TServices()
{
    // Services that go away are no longer the application's.
    if (ApplicationSlot() == this)
        ApplicationSlot() = nullptr;
}

TServices *TServices::Fallback() const
{
    return d->Fallback;
}

int TServices::MessageDlg(const TMessage &message)
{
    // The call is virtual, so an override anywhere down the chain can answer before Qt's own box
    // does.
    if (d->Fallback)
        return d->Fallback->MessageDlg(message);
    // Only the end of a chain gets here. The qualified name is needed: plain MessageDlg would find
    // this member instead of the hook's function.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return platform::MessageDlg(message.Text, message.Type, message.Buttons);
    return ShowMessageBox(message);
}

void TServices::ShowModal(TForm &form)
{
    if (d->Fallback)
        d->Fallback->ShowModal(form);
    else
        form.exec();
}

bool TServices::HelpAvailable() const
{
    // The end of a chain reports no help, in step with ShowHelp, which does nothing there.
    return d->Fallback && d->Fallback->HelpAvailable();
}

void TServices::ShowHelp(int helpContext)
{
    if (d->Fallback)
        d->Fallback->ShowHelp(helpContext);
}

bool TServices::OpenFile(TOpenDialog &dialog, QWidget *parent)
{
    if (d->Fallback)
        return d->Fallback->OpenFile(dialog, parent);
    return ShowFileDialog(dialog, parent);
}

QPixmap TServices::Bitmap(const QString &name)
{
    if (d->Fallback)
        return d->Fallback->Bitmap(name);
    return LoadBitmap(name);
}

TServices *TServices::ApplicationServices()
{
    return ApplicationSlot();
}

TServices *TServices::SetApplicationServices(TServices *services)
{
    return std::exchange(ApplicationSlot(), services);
}

void TServices::SetServices(QObject *object, TServices *services)
{
    // The pointer goes in as void* made from a TServices*, the same type OwnServices casts back
    // to. An invalid QVariant removes the dynamic property, so the search then goes on to the
    // parents again.
    if (object)
        object->setProperty(ServicesProperty,
                            services ? QVariant::fromValue(static_cast<void *>(services)) : QVariant());
}

TServices *TServices::OwnServices(const QObject *object)
{
    // Starts at object itself, so its own setting wins over that of a parent; a null object skips
    // the loop and gives nullptr.
    for (; object; object = object->parent()) {
        const QVariant own = object->property(ServicesProperty);
        if (own.isValid())
            return static_cast<TServices *>(own.value<void *>());
    }
    return nullptr;
}

TServices &TServices::Of(const QObject *object)
{
    if (TServices *own = OwnServices(object))
        return *own;
    if (TServices *application = ApplicationSlot())
        return *application;
    // Made on first use and without a fallback, so its base methods answer directly and Of has a
    // result even when nothing was set.
    static TServices qtServices;
    return qtServices;
}

int MessageDlg(const QObject *context, const QString &text, TMsgDlgType type,
               TMsgDlgButtons buttons)
{
    return TServices::Of(context).MessageDlg(TMessage{text, type, buttons});
}

void ShowMessage(const QObject *context, const QString &text)
{
    // The box's result is dropped, as OK is the only button.
    MessageDlg(context, text, TMsgDlgType::Custom, mbOK);
}

} // namespace korvex::platform
