/*
 * Loads a translation for each registered catalogue and hands it to QCoreApplication. Both
 * InstallTranslations overloads build a TLanguage and pass it to InstallLanguage, which takes out
 * the old translators before it loads new ones. The catalogue names, the current language and the
 * installed translators live in one State object. InstallLanguage and RegisterTranslationCatalog
 * hold its mutex while they work, and the helpers they call rely on that lock.
 */
#include "support/KXTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace korvex {

namespace {

const QString kResourceDir = QStringLiteral(":/korvex/translations");

// What is installed: a locale from the resources, or the files of a directory.
struct TLanguage
{
    QLocale Locale = QLocale::c();
    QString Directory;
    QString Name;
};

struct TTranslations
{
    QMutex Mutex;
    QStringList Catalogues{QStringLiteral("korvexcore")};
    TLanguage Current;
    std::vector<std::unique_ptr<QTranslator>> Installed;
};

TTranslations &State()
{
    static TTranslations state;
    return state;
}

bool Install(std::unique_ptr<QTranslator> translator, TTranslations &state)
{
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    // QCoreApplication keeps only the pointer, so the translator must stay owned here until
    // RemoveInstalled has taken it out.
    state.Installed.push_back(std::move(translator));
    return true;
}

bool LoadCatalogue(const QString &catalogue, TTranslations &state)
{
    auto translator = std::make_unique<QTranslator>();
    const TLanguage &language = state.Current;
    // An empty Directory means a lookup by locale in the resources; otherwise the file name is
    // joined, so "korvexcore" and "xx" give "korvexcore_xx".
    const bool loaded = language.Directory.isEmpty()
        ? translator->load(language.Locale, catalogue, QStringLiteral("_"), kResourceDir)
        : translator->load(catalogue + u'_' + language.Name, language.Directory);
    return loaded && Install(std::move(translator), state);
}

// Qt's own texts (standard buttons, the edit menu). Qt has no Bokmål of them; Korvex carries
// those its dialogs show.
void LoadQtTranslations(TTranslations &state)
{
    const QLocale &locale = state.Current.Locale;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), kResourceDir))
        Install(std::move(translator), state);
}

void RemoveInstalled(TTranslations &state)
{
    for (const auto &translator : state.Installed)
        QCoreApplication::removeTranslator(translator.get());
    state.Installed.clear();
}

bool InstallLanguage(TLanguage language)
{
    TTranslations &state = State();
    const QMutexLocker locker(&state.Mutex);
    RemoveInstalled(state);
    state.Current = std::move(language);
    bool any = false;
    // The call stands left of ||, so the remaining catalogues are still loaded after one has
    // succeeded.
    for (const QString &catalogue : std::as_const(state.Catalogues))
        any = LoadCatalogue(catalogue, state) || any;
    // Qt's texts follow only when a catalogue was loaded, and they do not count towards the
    // result.
    if (any && state.Current.Directory.isEmpty())
        LoadQtTranslations(state);
    return any;
}

// The language follows the system locale from the start of the application.
void InstallSystemLanguage()
{
    InstallTranslations(QLocale::system());
}
Q_COREAPP_STARTUP_FUNCTION(InstallSystemLanguage)

} // namespace

bool InstallTranslations(const QLocale &locale)
{
    return InstallLanguage({locale, {}, {}});
}

bool InstallTranslations(const QString &directory, const QString &language)
{
    // The C locale plays no part in the lookup as long as directory is not empty.
    return InstallLanguage({QLocale::c(), directory, language});
}

void RegisterTranslationCatalog(const QString &catalogue)
{
    TTranslations &state = State();
    const QMutexLocker locker(&state.Mutex);
    if (state.Catalogues.contains(catalogue))
        return;
    state.Catalogues << catalogue;
    // With nothing installed, the name just waits in the list for the next InstallLanguage.
    if (!state.Installed.empty())
        LoadCatalogue(catalogue, state);
}

} // namespace korvex
