/*
 * Sends every file question through one process-wide handler: AskFileName calls it while one is
 * set and otherwise falls back to Qt's own dialogs.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace korvex::designer {

namespace {

TFileDialogHandler &Handler()
{
    // Constructed on the first call, so the order in which source files initialize their statics
    // does not matter.
    static TFileDialogHandler handler;
    return handler;
}

QString RealFileDialog(QWidget *parent, const TFileDialogRequest &request)
{
    if (request.Kind == TFileDialogKind::Open)
        return QFileDialog::getOpenFileName(parent, request.Caption, request.Directory,
                                            request.Filter);
    return QFileDialog::getSaveFileName(parent, request.Caption, request.Directory,
                                        request.Filter);
}

} // namespace

TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

QString AskFileName(QWidget *parent, const TFileDialogRequest &request)
{
    return Handler() ? Handler()(parent, request) : RealFileDialog(parent, request);
}

} // namespace korvex::designer
