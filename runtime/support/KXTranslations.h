#pragma once

#include "korvexcore_export.h"

#include <QString>

class QLocale;

// The languages of the texts Korvex shows. Each library carries its translations as a
// catalogue of its own; at the start of the application the language of the system locale is
// installed, and an application may choose another one at any time.
namespace korvex {

/// Installs the translations of every catalogue, and Qt's own for its standard buttons, in the
/// language of locale, in place of those installed before; English, the language of the
/// texts in the code, needs none. False when Korvex has no translation for the language.
KORVEXCORE_EXPORT bool InstallTranslations(const QLocale &locale);

/// The same with the files <directory>/<catalogue>_<language>.qm, such as a pseudo-translation
/// made in the build; Qt's own translations are left out.
KORVEXCORE_EXPORT bool InstallTranslations(const QString &directory, const QString &language);

/// Adds a library's catalogue, :/korvex/translations/<catalogue>_<language>.qm in its
/// resources; it takes the language installed at the moment.
KORVEXCORE_EXPORT void RegisterTranslationCatalog(const QString &catalogue);

} // namespace korvex
