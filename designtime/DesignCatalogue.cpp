// korvexdt's texts take the language Korvex installs.

#include "support/KXTranslations.h"

namespace korvex {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterTranslationCatalog(QStringLiteral("korvexdt"));
    return true;
}();

} // namespace

} // namespace korvex
