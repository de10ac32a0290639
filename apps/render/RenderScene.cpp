/*
 * Maps scene names to factories: scenes register themselves during static initialization, and the
 * renderer looks them up later.
 */
#include "RenderScene.h"

#include <QMap>

namespace korvex {

namespace {

QMap<QString, TSceneFactory> &Scenes()
{
    // Created on first call, so registrations from other files' static initializers work in any
    // order.
    static QMap<QString, TSceneFactory> scenes;
    return scenes;
}

} // namespace

void TRenderScenes::Register(const QString &name, TSceneFactory factory)
{
    Scenes().insert(name, factory);
}

TSceneFactory TRenderScenes::Find(const QString &name)
{
    return Scenes().value(name, nullptr);
}

QStringList TRenderScenes::Names()
{
    return Scenes().keys();
}

} // namespace korvex
