#include "support/KXStrings.h"

#include "rtl/StringUtils.h"

#include <array>

namespace korvex {

namespace {

constexpr std::array<const char *, 68> kTexts = {
    "&Reportname:",                 // 0
    "Report &type:",
    "S&ave...",
    "&Delete...",
    "Sort&ing...",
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
    "&Fields...",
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
};

constexpr int kEditingFirst = 100;
constexpr std::array<const char *, 32> kEditingTexts = {
    "Move up",                      // 100
    "Move down",
    "Duplicate",
    "Undo the last change (Ctrl+Z)",
    "Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)",
    "Adds a criterion or a list at the top, or deletes all rows", // 105
    "Chooses whether all, any or none of the rows below must apply",
    "Adds a criterion or a list after this row, moves, duplicates or deletes it "
    "(Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)",
    "Adds a criterion or a list after or inside this list, moves, duplicates or deletes it "
    "(Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)",
    "Chooses whether all, any or none of this list must apply",
    "Chooses the field this row compares", // 110
    "Chooses how the field is compared",
    "Edits the value",
    "Edits the second value",
    "Chooses the value from the list",
    "Chooses the second value from the list", // 115
    "Row %s has no value: it selects the rows where %s is empty.",
    "Row %s has no first value: it selects the rows where %s is empty.",
    "Row %s has no second value: it selects the rows where %s is empty.",
    "And %s more rows without a value.",
    "Go on?",                       // 120
    "%s is not a number: type digits, with a point before the decimals and a sign in front, "
    "as in -1234.5",
    "%s is not a real date",
    "%s is not a real time of day",
    "The value is incomplete: fill the places %s requires",
    "Save report",                  // 125
    "Save the selection as \"%s\": rename the report \"%s\", or save a new report and keep "
    "\"%s\" as it is?",
    "&Rename this report",
    "Save as a &new report",
    "A report needs a name: please type one.",
    "\"%s\" stands for the unsaved report: please choose another name.", // 130
    "The report \"%s\" could not be read, so nothing is saved over it. Choose another report, "
    "or delete this one with Delete.",
};

QStringList Range(int first, int last)
{
    QStringList texts;
    for (int id = first; id <= last; ++id)
        texts << LoadStr(id);
    return texts;
}

template<std::size_t N>
std::array<QString, N> Made(const std::array<const char *, N> &sources)
{
    std::array<QString, N> made;
    for (std::size_t i = 0; i < N; ++i) {
        if (sources[i])
            made[i] = QString::fromLatin1(sources[i]);
    }
    return made;
}

} // namespace

QString LoadStr(int id)
{
    // Made once: every line that shows a text of the table shares it.
    static const std::array<QString, kTexts.size()> texts = Made(kTexts);
    static const std::array<QString, kEditingTexts.size()> editing = Made(kEditingTexts);
    if (id >= 0 && id < int(texts.size()))
        return texts[std::size_t(id)];
    if (id >= kEditingFirst && id < kEditingFirst + int(editing.size()))
        return editing[std::size_t(id - kEditingFirst)];
    return {};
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
    static const QStringList texts = Range(sIsEqualTo, sIsNull);
    return texts;
}

} // namespace korvex
