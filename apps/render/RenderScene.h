#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace korvex {

class TKorvex;

// What the command line asks to see.
struct TRenderRequest
{
    QString Report;
    QString Popup;
    int Row = -1;
    // A dialog opened from the selection dialog's buttons: name, sort or reporttypes.
    QString Dialog;
    // How much larger than its designed size that dialog is shown.
    QSize Grow;
};

// A dialog made ready to be grabbed: shown offscreen, filled and in the state asked for.
// Raises platform::Exception with a message for the user when the request cannot be met.
using TSceneFactory = std::unique_ptr<QWidget> (*)(TKorvex &korvex, const TRenderRequest &request);

// The dialogs that can be rendered, by name.
class TRenderScenes
{
public:
    static void Register(const QString &name, TSceneFactory factory);
    static TSceneFactory Find(const QString &name);
    static QStringList Names();
};

} // namespace korvex
