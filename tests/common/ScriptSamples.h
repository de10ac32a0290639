#pragma once

// Texts in scripts that the code page of the report files cannot hold, one sample per script:
// letters of other alphabets, characters beyond 16 bits (emoji, a surrogate pair each) and
// combining marks, which must stay as typed (no normalization anywhere).

#include <QString>

#include <vector>

namespace korvex::test {

struct TScriptSample
{
    const char *What; // a test name: letters, digits and "_" only
    QString Name;     // a report or report type name
    QString Label;    // a display label
    QString Column;   // a column name
    QString Values[3]; // three values that differ from each other
};

inline std::vector<TScriptSample> ScriptSamples()
{
    return {
        {"Chinese",
         QStringLiteral("大客户报告"),
         QStringLiteral("城市"),
         QStringLiteral("城市名"),
         {QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("广州")}},
        {"Polish",
         QStringLiteral("Łączny raport"),
         QStringLiteral("Miejscowość"),
         QStringLiteral("MIEJSCOWOŚĆ"),
         {QStringLiteral("Łódź"), QStringLiteral("Łomża"), QStringLiteral("Żywiec")}},
        {"Greek",
         QStringLiteral("Αναφορά πελατών"),
         QStringLiteral("Πόλη"),
         QStringLiteral("ΠΟΛΗ"),
         {QStringLiteral("Αθήνα"), QStringLiteral("Θεσσαλονίκη"), QStringLiteral("Πάτρα")}},
        {"Emoji",
         QStringLiteral("Report \U0001F4CA"),
         QStringLiteral("Fruit \U0001F34E"),
         QStringLiteral("FRUIT_\U0001F34E"),
         {QStringLiteral("\U0001F34E"), QStringLiteral("\U0001F350"),
          QStringLiteral("\U0001F34A and \U0001F34B")}},
        // The first two values are the same name decomposed and composed.
        {"CombiningMarks",
         QStringLiteral("Ame\u0301lie's report"),
         QStringLiteral("Pre\u0301nom"),
         QStringLiteral("PRE\u0301NOM"),
         {QStringLiteral("Ame\u0301lie"), QStringLiteral("Am\u00E9lie"),
          QStringLiteral("Zoe\u0308")}},
    };
}

} // namespace korvex::test
