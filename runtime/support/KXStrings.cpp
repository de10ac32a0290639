#include "support/KXStrings.h"

#include "rtl/StringUtils.h"

#include <QCoreApplication>

#include <array>

namespace korvex {

namespace {

// Every text by its number. The number is the disambiguation of its translation, so that
// texts that read alike in English ("all", "New criterion") may differ in another language.
struct TText
{
    const char *Source;
    const char *Number;
};

constexpr std::array<TText, 86> kTexts = {{
    //: Label of the report name box of the selection dialog
    QT_TRANSLATE_NOOP3("KXStrings", "&Reportname:", "0"),
    //: Label of the report type box
    QT_TRANSLATE_NOOP3("KXStrings", "Report &type:", "1"),
    //: Button that saves the selection under a name
    QT_TRANSLATE_NOOP3("KXStrings", "S&ave...", "2"),
    //: Button that deletes the chosen saved report
    QT_TRANSLATE_NOOP3("KXStrings", "&Delete...", "3"),
    //: Button that chooses the sort order
    QT_TRANSLATE_NOOP3("KXStrings", "Sort&ing...", "4"),
    //: Page of the sentences; & marks the access key
    QT_TRANSLATE_NOOP3("KXStrings", "&Visual", "5"),
    //: Page of the generated SQL
    QT_TRANSLATE_NOOP3("KXStrings", "&SQL", "6"),
    //: Not shown
    QT_TRANSLATE_NOOP3("KXStrings", "One moment... Collecting data", "7"),
    //: Button that shows the selected rows
    QT_TRANSLATE_NOOP3("KXStrings", "&Preview", "8"),
    //: OK button of the selection dialog and its sub-dialogs
    QT_TRANSLATE_NOOP3("KXStrings", "&OK", "9"),
    //: Cancel button of the same dialogs
    QT_TRANSLATE_NOOP3("KXStrings", "&Cancel", "10"),
    //: Help button
    QT_TRANSLATE_NOOP3("KXStrings", "&Help", "11"),
    //: First caption of a new component
    QT_TRANSLATE_NOOP3("KXStrings", "Make selection", "12"),
    //: Top sentence: Include <rows> where <all> of the following apply: (the word order is the entry "%1 %2 %3 %4 %5")
    QT_TRANSLATE_NOOP3("KXStrings", "Include", "13"),
    //: First entity name of a new component: the rows a report selects
    QT_TRANSLATE_NOOP3("KXStrings", "rows", "14"),
    //: Top sentence: the word after the entity name
    QT_TRANSLATE_NOOP3("KXStrings", "where", "15"),
    //: Top sentence: its first list kind; must be the same text as entry 21
    QT_TRANSLATE_NOOP3("KXStrings", "all", "16"),
    //: End of the top sentence and of every list row, after the list kind (all, any, none)
    QT_TRANSLATE_NOOP3("KXStrings", "of the following apply:", "17"),
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    //: List kind 0: every criterion of the list must apply
    QT_TRANSLATE_NOOP3("KXStrings", "all", "21"),
    //: List kind 1: at least one criterion must apply
    QT_TRANSLATE_NOOP3("KXStrings", "any", "22"),
    //: List kind 2: no criterion may apply
    QT_TRANSLATE_NOOP3("KXStrings", "none", "23"),
    //: Menu of the top sentence's button
    QT_TRANSLATE_NOOP3("KXStrings", "New criterion", "24"),
    //: Menu of the top sentence's button
    QT_TRANSLATE_NOOP3("KXStrings", "New list", "25"),
    //: Menu of the top sentence's button
    QT_TRANSLATE_NOOP3("KXStrings", "Delete all", "26"),
    //: Comparison 0 of a criterion row: <field> <comparison> <value>
    QT_TRANSLATE_NOOP3("KXStrings", "is equal to", "27"),
    //: Comparison 1
    QT_TRANSLATE_NOOP3("KXStrings", "is less than", "28"),
    //: Comparison 2
    QT_TRANSLATE_NOOP3("KXStrings", "is less than or equal to", "29"),
    //: Comparison 3
    QT_TRANSLATE_NOOP3("KXStrings", "is greater than", "30"),
    //: Comparison 4
    QT_TRANSLATE_NOOP3("KXStrings", "is greater than or equal to", "31"),
    //: Comparison 5: <field> is between <value> and <value>
    QT_TRANSLATE_NOOP3("KXStrings", "is between", "32"),
    //: Comparison 6
    QT_TRANSLATE_NOOP3("KXStrings", "is not equal to", "33"),
    //: Comparison 7: <field> is not between <value> and <value>
    QT_TRANSLATE_NOOP3("KXStrings", "is not between", "34"),
    //: Comparison 8: the field holds no value
    QT_TRANSLATE_NOOP3("KXStrings", "is null", "35"),
    //: Menu of a list row's button: a criterion after the list
    QT_TRANSLATE_NOOP3("KXStrings", "New criterion", "36"),
    //: Menu of a list row's button: a list after the list
    QT_TRANSLATE_NOOP3("KXStrings", "New list", "37"),
    //: Menu of a list row's button
    QT_TRANSLATE_NOOP3("KXStrings", "New criterion in this list", "38"),
    //: Menu of a list row's button
    QT_TRANSLATE_NOOP3("KXStrings", "New list in this list", "39"),
    //: Menu of a list row's button
    QT_TRANSLATE_NOOP3("KXStrings", "Delete list", "40"),
    //: Menu of a criterion row's button
    QT_TRANSLATE_NOOP3("KXStrings", "New criterion", "41"),
    //: Menu of a criterion row's button
    QT_TRANSLATE_NOOP3("KXStrings", "New list", "42"),
    //: Menu of a criterion row's button
    QT_TRANSLATE_NOOP3("KXStrings", "Delete criterion", "43"),
    //: Between the two values of is between and is not between
    QT_TRANSLATE_NOOP3("KXStrings", "and", "44"),
    //: Question before every row is deleted
    QT_TRANSLATE_NOOP3("KXStrings", "Are you sure you want to delete all?", "45"),
    //: Label of the name box of the Save dialog
    QT_TRANSLATE_NOOP3("KXStrings", "&Reportname:", "46"),
    //: First entry of the report name box: the selection not saved under a name
    QT_TRANSLATE_NOOP3("KXStrings", "[New report]", "47"),
    //: Not shown
    QT_TRANSLATE_NOOP3("KXStrings", "[Custom]", "48"),
    //: Caption of the dialog of the user's own report types
    QT_TRANSLATE_NOOP3("KXStrings", "Make Report Types", "49"),
    //: Label of the report type list
    QT_TRANSLATE_NOOP3("KXStrings", "Report &types:", "50"),
    //: Label of the report type name box
    QT_TRANSLATE_NOOP3("KXStrings", "&Name", "51"),
    //: Button that adds a report type
    QT_TRANSLATE_NOOP3("KXStrings", "&Add", "52"),
    //: Button that deletes a report type
    QT_TRANSLATE_NOOP3("KXStrings", "&Delete", "53"),
    //: Label of the list of fields not chosen
    QT_TRANSLATE_NOOP3("KXStrings", "A&vailable fields:", "54"),
    //: Label of the list of chosen fields
    QT_TRANSLATE_NOOP3("KXStrings", "&Selected fields:", "55"),
    {nullptr, nullptr},
    {nullptr, nullptr},
    //: Button that opens the user's own report types
    QT_TRANSLATE_NOOP3("KXStrings", "&Fields...", "58"),
    //: Name of a new report type
    QT_TRANSLATE_NOOP3("KXStrings", "[Untitled]", "59"),
    //: Caption of the Save dialog
    QT_TRANSLATE_NOOP3("KXStrings", "Reportname", "60"),
    //: First line of the question before a saved report is deleted; its name follows
    QT_TRANSLATE_NOOP3("KXStrings", "Do you wish to delete", "61"),
    //: Warning when report types without fields are left
    QT_TRANSLATE_NOOP3("KXStrings", "All empty report types will be deleted!", "62"),
    //: Caption of the sort dialog
    QT_TRANSLATE_NOOP3("KXStrings", "Choose which fields the report should be sorted by", "63"),
    //: Each %s is a line break
    QT_TRANSLATE_NOOP3("KXStrings",
                       "This report contains fields which are not in the Fields property. "
                       "%sCan't convert to SQL before this error is corrected. %sPlease contact "
                       "the author of the program",
                       "64"),
    //: Question before a report type is deleted
    QT_TRANSLATE_NOOP3("KXStrings", "Are you sure you want to delete the report type?", "65"),
    //: %s is the report's name
    QT_TRANSLATE_NOOP3("KXStrings", "The report '%s' was not found", "66"),
    //: %s is the file's path
    QT_TRANSLATE_NOOP3("KXStrings", "The reportfile '%s' was not found", "67"),
    //: Comparison 9: the field's text holds the value
    QT_TRANSLATE_NOOP3("KXStrings", "contains", "68"),
    //: Comparison 10
    QT_TRANSLATE_NOOP3("KXStrings", "does not contain", "69"),
    //: Comparison 11
    QT_TRANSLATE_NOOP3("KXStrings", "begins with", "70"),
    //: Comparison 12
    QT_TRANSLATE_NOOP3("KXStrings", "ends with", "71"),
    //: Comparison 13: <field> is one of <a list of values>
    QT_TRANSLATE_NOOP3("KXStrings", "is one of", "72"),
    //: Comparison 14
    QT_TRANSLATE_NOOP3("KXStrings", "is not one of", "73"),
    //: Comparison 15: the field holds a value
    QT_TRANSLATE_NOOP3("KXStrings", "is not null", "74"),
    //: Comparison 16: <field> is equal to the field <another field>
    QT_TRANSLATE_NOOP3("KXStrings", "is equal to the field", "75"),
    //: Caption of the editor of the values of is one of
    QT_TRANSLATE_NOOP3("KXStrings", "Values", "76"),
    //: Label of the value box of that editor
    QT_TRANSLATE_NOOP3("KXStrings", "&Value:", "77"),
    //: Label of the value list of that editor
    QT_TRANSLATE_NOOP3("KXStrings", "&Values:", "78"),
    //: Button of that editor: adds the value to the list
    QT_TRANSLATE_NOOP3("KXStrings", "&Add", "79"),
    //: Button of that editor: removes the chosen values
    QT_TRANSLATE_NOOP3("KXStrings", "&Remove", "80"),
    //: A sort field's direction, shown after it in the sort dialog
    QT_TRANSLATE_NOOP3("KXStrings", "descending", "81"),
    //: Check box of the report types dialog: distinct rows
    QT_TRANSLATE_NOOP3("KXStrings", "Show &identical rows only once", "82"),
    //: Shown on the SQL page; the two %s are table names
    QT_TRANSLATE_NOOP3("KXStrings",
                       "No join links the table %s with %s: every row of the one would be paired "
                       "with every row of the other. The report needs a join between them, or "
                       "other fields.",
                       "83"),
    //: %s is a comparison
    QT_TRANSLATE_NOOP3("KXStrings",
                       "The comparison \"%s\" is written only by the standard SQL dialects", "84"),
    //: A sort field's direction
    QT_TRANSLATE_NOOP3("KXStrings", "ascending", "85"),
}};

constexpr int kEditingFirst = 100;
constexpr std::array<TText, 32> kEditingTexts = {{
    //: Row menu: moves the row (a list with its rows) one place up
    QT_TRANSLATE_NOOP3("KXStrings", "Move up", "100"),
    //: Row menu: moves the row one place down
    QT_TRANSLATE_NOOP3("KXStrings", "Move down", "101"),
    //: Row menu: adds a copy of the row after it
    QT_TRANSLATE_NOOP3("KXStrings", "Duplicate", "102"),
    //: Tooltip of the undo button
    QT_TRANSLATE_NOOP3("KXStrings", "Undo the last change (Ctrl+Z)", "103"),
    //: Tooltip of the redo button
    QT_TRANSLATE_NOOP3("KXStrings", "Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)", "104"),
    //: Tooltip of the top sentence's button
    QT_TRANSLATE_NOOP3("KXStrings", "Adds a criterion or a list at the top, or deletes all rows", "105"),
    //: Tooltip of the top sentence's list kind
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses whether all, any or none of the rows below must apply", "106"),
    //: Tooltip of a criterion row's button
    QT_TRANSLATE_NOOP3("KXStrings", "Adds a criterion or a list after this row, moves, duplicates or deletes it " "(Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)", "107"),
    //: Tooltip of a list row's button
    QT_TRANSLATE_NOOP3("KXStrings", "Adds a criterion or a list after or inside this list, moves, duplicates or deletes it " "(Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)", "108"),
    //: Tooltip of a list row's list kind
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses whether all, any or none of this list must apply", "109"),
    //: Tooltip of a criterion's field
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses the field this row compares", "110"),
    //: Tooltip of a criterion's comparison
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses how the field is compared", "111"),
    //: Tooltip of a value
    QT_TRANSLATE_NOOP3("KXStrings", "Edits the value", "112"),
    //: Tooltip of the second value
    QT_TRANSLATE_NOOP3("KXStrings", "Edits the second value", "113"),
    //: Tooltip of an enumerated value
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses the value from the list", "114"),
    //: Tooltip of an enumerated second value
    QT_TRANSLATE_NOOP3("KXStrings", "Chooses the second value from the list", "115"),
    //: Mark of a row without value; first %s is the row number, second the field
    QT_TRANSLATE_NOOP3("KXStrings", "Row %s has no value: it selects the rows where %s is empty.", "116"),
    //: The same for the first value of a range
    QT_TRANSLATE_NOOP3("KXStrings", "Row %s has no first value: it selects the rows where %s is empty.", "117"),
    //: The same for the second value of a range
    QT_TRANSLATE_NOOP3("KXStrings", "Row %s has no second value: it selects the rows where %s is empty.", "118"),
    //: After the first rows without value; %s is how many more
    QT_TRANSLATE_NOOP3("KXStrings", "And %s more rows without a value.", "119"),
    //: End of the question before OK or Preview with rows without value
    QT_TRANSLATE_NOOP3("KXStrings", "Go on?", "120"),
    //: A value refused; %s is the typed text
    QT_TRANSLATE_NOOP3("KXStrings", "%s is not a number: type digits, with a point before the decimals and a sign in front, " "as in -1234.5", "121"),
    //: A value refused; %s is the typed text
    QT_TRANSLATE_NOOP3("KXStrings", "%s is not a real date", "122"),
    //: A value refused; %s is the typed text
    QT_TRANSLATE_NOOP3("KXStrings", "%s is not a real time of day", "123"),
    //: A value refused; %s is the edit mask's sample
    QT_TRANSLATE_NOOP3("KXStrings", "The value is incomplete: fill the places %s requires", "124"),
    //: Caption of Save's question
    QT_TRANSLATE_NOOP3("KXStrings", "Save report", "125"),
    //: Save's question; the typed name, the chosen report's name, that name again
    QT_TRANSLATE_NOOP3("KXStrings", "Save the selection as \"%s\": rename the report \"%s\", or save a new report and keep " "\"%s\" as it is?", "126"),
    //: Button of Save's question
    QT_TRANSLATE_NOOP3("KXStrings", "&Rename this report", "127"),
    //: Button of Save's question
    QT_TRANSLATE_NOOP3("KXStrings", "Save as a &new report", "128"),
    //: A blank name refused
    QT_TRANSLATE_NOOP3("KXStrings", "A report needs a name: please type one.", "129"),
    //: A name refused; %s is the unsaved report's caption
    QT_TRANSLATE_NOOP3("KXStrings", "\"%s\" stands for the unsaved report: please choose another name.", "130"),
    //: Save refused over a report that could not be read; %s is its name
    QT_TRANSLATE_NOOP3("KXStrings", "The report \"%s\" could not be read, so nothing is saved over it. Choose another report, " "or delete this one with Delete.", "131"),
}};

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
    const TText *text = nullptr;
    if (id >= 0 && id < int(kTexts.size()))
        text = &kTexts[std::size_t(id)];
    else if (id >= kEditingFirst && id < kEditingFirst + int(kEditingTexts.size()))
        text = &kEditingTexts[std::size_t(id - kEditingFirst)];
    if (!text || !text->Source)
        return {};
    // In the language installed now: a report loaded in one language shows in another.
    return QCoreApplication::translate("KXStrings", text->Source, text->Number);
}

QString FmtLoadStr(int id, const QStringList &args)
{
    return platform::Format(LoadStr(id), args);
}

QStringList ListKindTexts()
{
    return Range(sAll, sNone);
}

QStringList ComparisonTexts()
{
    return Range(sIsEqualTo, sIsNull) + Range(sContains, sIsEqualToTheField);
}

} // namespace korvex
