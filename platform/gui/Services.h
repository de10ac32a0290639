#pragma once

#include "korvexrt_export.h"

#include "rtl/MessageHook.h"

#include <QPixmap>
#include <QString>

#include <memory>

class QObject;
class QWidget;

namespace korvex::platform {

class TForm;
class TOpenDialog;
class TServicesPrivate;

/// What the dialogs and the combo box ask of their surroundings: message boxes, modal forms,
/// help, the file-open dialog and bitmaps.
///
/// The base class answers with Qt's own dialogs and Korvex's bitmap resources, and has no
/// help. An application replaces some of them by deriving: for every component
/// (SetApplicationServices) or for one component and everything it opens (SetServices).
/// A services object given a fallback hands what it does not override to it, so that one
/// object can change a single service and keep the others of another.
///
/// Korvex keeps pointers only: a services object must outlive every component it is set on.
/// Nothing is installed when the library loads.
class KORVEXRT_EXPORT TServices
{
public:
    /// Services that pass what they do not override to fallback (to Qt's own when nullptr).
    explicit TServices(TServices *fallback = nullptr);
    virtual ~TServices();
    TServices(const TServices &) = delete;
    TServices &operator=(const TServices &) = delete;

    /// The services this one hands to what it does not override; nullptr for Qt's own.
    TServices *Fallback() const;

    /// Shows a message box; returns the modal result of the button chosen (mrOk, mrYes...).
    /// Without a widget application the text goes to the message hook of korvexcore.
    virtual int MessageDlg(const TMessage &message);
    /// Shows form modally and returns when it has closed (QDialog::exec by default).
    virtual void ShowModal(TForm &form);
    /// True when ShowHelp shows anything: dialogs show their Help buttons only then.
    virtual bool HelpAvailable() const;
    /// Shows the help topic helpContext. There is no help by default.
    virtual void ShowHelp(int helpContext);
    /// Asks for one existing file (QFileDialog by default); true when one was picked, which
    /// is then dialog.FileName().
    virtual bool OpenFile(TOpenDialog &dialog, QWidget *parent);
    /// The bitmap resource name ("KXOK", ...); raises EInvalidOperation when there is none.
    virtual QPixmap Bitmap(const QString &name);

    /// The services set for the whole application, nullptr when none is.
    static TServices *ApplicationServices();
    /// Sets the services of every component that has none of its own; nullptr returns to
    /// Qt's own. Returns the services set before.
    static TServices *SetApplicationServices(TServices *services);
    /// Sets the services of object (a component, a combo box, a window) and of everything
    /// opened over it or inside it; nullptr removes them.
    static void SetServices(QObject *object, TServices *services);
    /// The services set on object or the nearest of its parents; nullptr when none is.
    static TServices *OwnServices(const QObject *object);
    /// The services that serve object: its own or those of the nearest parent that has some,
    /// else the application's, else Qt's own.
    static TServices &Of(const QObject *object);

private:
    std::unique_ptr<TServicesPrivate> d;
};

/// A message box through the services of context (see TServices::Of).
KORVEXRT_EXPORT int MessageDlg(const QObject *context, const QString &text, TMsgDlgType type,
                               TMsgDlgButtons buttons);
/// A message with an OK button through the services of context.
KORVEXRT_EXPORT void ShowMessage(const QObject *context, const QString &text);

} // namespace korvex::platform
