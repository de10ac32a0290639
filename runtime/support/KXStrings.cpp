#include "support/KXStrings.h"

#include "rtl/StringUtils.h"

#include <array>

namespace korvex {

namespace {

constexpr std::array<const char *, 86> kTexts = {
    "Reportname:",                  // 0
    "Report type:",
    "Save...",
    "Delete...",
    "Sorting...",
    "&Visual",                      // 5
    "&SQL",
    "One moment... Collecting data",
    "&Preview",
    "&OK",
    "&Cancel",                      // 10
    "&Help",
    "Make selection",
    "Include",
    "rows",
    "where",                        // 15
    "all",
    "of the following apply:",
    nullptr,
    nullptr,
    nullptr,                        // 20
    "all",
    "any",
    "none",
    "New criterion",
    "New list",                     // 25
    "Delete all",
    "is equal to",
    "is less than",
    "is less than or equal to",
    "is greater than",              // 30
    "is greater than or equal to",
    "is between",
    "is not equal to",
    "is not between",
    "is null",                      // 35
    "New criterion",
    "New list",
    "New criterion in this list",
    "New list in this list",
    "Delete list",                  // 40
    "New criterion",
    "New list",
    "Delete criterion",
    "and",
    "Are you sure you want to delete all?", // 45
    "&Reportname:",
    "[New report]",
    "[Custom]",
    "Make Report Types",
    "Report &types:",               // 50
    "&Name",
    "&Add",
    "&Delete",
    "A&vailable fields:",
    "&Selected fields:",            // 55
    nullptr,
    nullptr,
    "Fields...",
    "[Untitled]",
    "Reportname",                   // 60
    "Do you wish to delete",
    "All empty report types will be deleted!",
    "Choose which fields the report should be sorted by",
    "This report contains fields which are not in the Fields property. %sCan't convert to SQL "
    "before this error is corrected. %sPlease contact the author of the program",
    "Are you sure you want to delete the report type?", // 65
    "The report '%s' was not found",
    "The reportfile '%s' was not found",
    "contains",                     // 68
    "does not contain",
    "begins with",                  // 70
    "ends with",
    "is one of",
    "is not one of",
    "is not null",
    "is equal to the field",        // 75
    "Values",
    "&Value:",
    "&Values:",
    "&Add",
    "&Remove",                      // 80
    "descending",
    "Show &identical rows only once",
    "No join links the table %s with %s: every row of the one would be paired with every row "
    "of the other. The report needs a join between them, or other fields.",
    "The comparison \"%s\" is written only by the standard SQL dialects",
    "ascending",                    // 85
};

QStringList Range(int first, int last)
{
    QStringList texts;
    for (int id = first; id <= last; ++id)
        texts << LoadStr(id);
    return texts;
}

} // namespace

QString LoadStr(int id)
{
    // Made once: every line that shows a text of the table shares it.
    static const std::array<QString, kTexts.size()> texts = [] {
        std::array<QString, kTexts.size()> made;
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            if (kTexts[i])
                made[i] = QString::fromLatin1(kTexts[i]);
        }
        return made;
    }();
    if (id < 0 || id >= int(texts.size()))
        return {};
    return texts[std::size_t(id)];
}

QString FmtLoadStr(int id, const QStringList &args)
{
    return platform::Format(LoadStr(id), args);
}

QStringList ListKindTexts()
{
    static const QStringList texts = Range(sAll, sNone);
    return texts;
}

QStringList ComparisonTexts()
{
    static const QStringList texts =
        Range(sIsEqualTo, sIsNull) + Range(sContains, sIsEqualToTheField);
    return texts;
}

} // namespace korvex
