/*
 * Keeps the process-wide lists of palette pages and property editors that components register at
 * design time. RegisterComponents() and RegisterPropertyEditor() add to them, Pages() and
 * FindEditor() read them, and Clear() empties both. Nothing here locks, so calls from several
 * threads need outside ordering.
 */
#include "design/DesignRegistry.h"

#include <algorithm>

namespace korvex::platform {

namespace {

// A null ComponentClass accepts a property of any class, and an empty PropertyName accepts any
// name; the type must always match exactly.
struct TEditorRegistration
{
    QMetaType PropertyType;
    const QMetaObject *ComponentClass;
    QString PropertyName;
    TPropertyEditorClass EditorClass;
};

std::vector<TPalettePage> &PageList()
{
    // Created on first use, so registrations made during static initialisation find it ready.
    static std::vector<TPalettePage> pages;
    return pages;
}

std::vector<TEditorRegistration> &Editors()
{
    static std::vector<TEditorRegistration> editors;
    return editors;
}

bool Inherits(const QMetaObject *meta, const QMetaObject *ancestor)
{
    for (; meta; meta = meta->superClass()) {
        if (meta == ancestor)
            return true;
    }
    return false;
}

} // namespace

void RegisterComponents(const QString &page, const std::vector<const QMetaObject *> &classes)
{
    std::vector<TPalettePage> &pages = PageList();
    auto it = std::find_if(pages.begin(), pages.end(),
                           [&page](const TPalettePage &p) { return p.Name == page; });
    // Pages keep the order of their first registration. The iterator is taken from insert()
    // because growing the vector invalidates the old one.
    if (it == pages.end())
        it = pages.insert(pages.end(), TPalettePage{page, {}});
    for (const QMetaObject *meta : classes) {
        if (std::find(it->Classes.begin(), it->Classes.end(), meta) == it->Classes.end())
            it->Classes.push_back(meta);
    }
}

void RegisterPropertyEditor(QMetaType propertyType, const QMetaObject *componentClass,
                            const QString &propertyName, TPropertyEditorClass editorClass)
{
    Editors().push_back({propertyType, componentClass, propertyName, editorClass});
}

const std::vector<TPalettePage> &TDesignRegistry::Pages()
{
    return PageList();
}

TPropertyEditorClass TDesignRegistry::FindEditor(const QMetaObject *componentClass,
                                                 const QMetaProperty &property)
{
    const QString name = QString::fromLatin1(property.name());
    TPropertyEditorClass best = nullptr;
    int bestScore = -1;
    for (const TEditorRegistration &r : Editors()) {
        if (r.PropertyType != property.metaType())
            continue;
        if (r.ComponentClass && !Inherits(componentClass, r.ComponentClass))
            continue;
        if (!r.PropertyName.isEmpty() && r.PropertyName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A name counts 2 and a class 1, so a name alone beats a class alone, and both together
        // score 3.
        const int score = (r.PropertyName.isEmpty() ? 0 : 2) + (r.ComponentClass ? 1 : 0);
        // On equal scores the later registration wins, even if an earlier one names a closer
        // ancestor class.
        if (score >= bestScore) {
            best = r.EditorClass;
            bestScore = score;
        }
    }
    return best;
}

QString TDesignRegistry::PalettePictureName(const QMetaObject *componentClass)
{
    const QString name = QString::fromLatin1(componentClass->className());
    // "korvex::platform::TTable" gives "TTABLE"; without a colon lastIndexOf() returns -1 and the
    // whole name is kept.
    return name.mid(name.lastIndexOf(u':') + 1).toUpper();
}

void TDesignRegistry::Clear()
{
    PageList().clear();
    Editors().clear();
}

} // namespace korvex::platform
