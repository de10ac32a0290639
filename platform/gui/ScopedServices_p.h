#pragma once

// Services made of functions, set for the whole application while the object lives and
// handing everything it has no function for to the services set before: how tests, the
// renderer and the demo's screenshots answer dialogs without a user.

#include "gui/Services.h"

#include <functional>
#include <utility>

namespace korvex::platform {

class TScopedServices : public TServices
{
public:
    TScopedServices()
        : TServices(ApplicationServices())
        , FPrevious(SetApplicationServices(this))
    {
    }
    ~TScopedServices() override { SetApplicationServices(FPrevious); }

    std::function<int(const TMessage &)> Message;
    std::function<void(TForm &)> Modal;
    std::function<bool(TOpenDialog &)> Open;
    // Set: help is available, and asked topics go here.
    std::function<void(int)> Help;
    // Set with an empty function: no help, whatever the services before said.
    bool NoHelp = false;
    std::function<QPixmap(const QString &)> Bitmaps;

    int MessageDlg(const TMessage &message) override
    {
        return Message ? Message(message) : TServices::MessageDlg(message);
    }
    void ShowModal(TForm &form) override { Modal ? Modal(form) : TServices::ShowModal(form); }
    bool HelpAvailable() const override
    {
        return Help ? true : !NoHelp && TServices::HelpAvailable();
    }
    void ShowHelp(int helpContext) override
    {
        if (Help)
            Help(helpContext);
        else if (!NoHelp)
            TServices::ShowHelp(helpContext);
    }
    bool OpenFile(TOpenDialog &dialog, QWidget *parent) override
    {
        return Open ? Open(dialog) : TServices::OpenFile(dialog, parent);
    }
    QPixmap Bitmap(const QString &name) override
    {
        return Bitmaps ? Bitmaps(name) : TServices::Bitmap(name);
    }

private:
    TServices *FPrevious;
};

} // namespace korvex::platform
