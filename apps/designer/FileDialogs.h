#pragma once

#include <QString>

#include <functional>

class QWidget;

// The designer's file dialogs, through a replaceable hook so that tests can answer them.
namespace korvex::designer {

enum class TFileDialogKind { Open, Save };

struct TFileDialogRequest
{
    TFileDialogKind Kind = TFileDialogKind::Open;
    QString Caption;
    QString Directory;
    QString Filter;
};

// Returns the chosen file, or an empty string when the user cancelled.
using TFileDialogHandler = std::function<QString(QWidget *parent, const TFileDialogRequest &)>;

// Installs handler and returns the previous one; an empty handler restores QFileDialog.
TFileDialogHandler SetFileDialogHandler(TFileDialogHandler handler);

QString AskFileName(QWidget *parent, const TFileDialogRequest &request);

} // namespace korvex::designer
