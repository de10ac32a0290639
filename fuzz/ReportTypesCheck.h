#pragma once

// Arbitrary bytes as the custom report types file: the merge offers exactly the report types
// that keep a field of the component, with only such fields, in order; saving what was read
// and reading it again gives the same report types.

#include "FuzzHarness.h"

#include "report/CustomReportTypes.h"

#include <QSet>

namespace korvex::fuzz {

// A report type as its name and then its fields, each on a line of its own ("\n  "): none
// of them can hold a line break.
inline QString Describe(const QString &name, const QStringList &fields)
{
    QString text = name;
    for (const QString &field : fields)
        text += QStringLiteral("\n  ") + field;
    return text;
}

inline QStringList Describe(const TKXReportTypes &types)
{
    QStringList lines;
    for (int i = 0; i < types.Count(); ++i)
        lines << Describe(types.Items(i)->Name(), types.Items(i)->Fields());
    return lines;
}

inline Verdict CheckReportTypes(Harness &h, const QByteArray &input)
{
    const QString path = h.File(QStringLiteral("Korvex1.RTY"));
    if (!WriteFile(path, input))
        return std::nullopt;
    TKXReportTypes read;
    TKXReportTypes merged;
    try {
        GetCustomReportTypes(read, *h.Korvex);
        MergeReportTypes(merged, *h.Korvex);
    } catch (const platform::EFileError &) {
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("reading raised: ") + e.what();
    }

    // The merge, worked out here: the component's report types, then the file's, each
    // without unknown fields, the empty ones left out.
    QSet<QString> known;
    for (int f = 0; f < h.Korvex->Fields()->Count(); ++f)
        known.insert(h.Korvex->Fields()->Items(f)->Name());
    QStringList expected;
    for (const TKXReportTypes *types :
         {static_cast<const TKXReportTypes *>(h.Korvex->ReportTypes()),
          static_cast<const TKXReportTypes *>(&read)}) {
        for (int i = 0; i < types->Count(); ++i) {
            QStringList fields;
            for (const QString &field : types->Items(i)->Fields()) {
                if (known.contains(field))
                    fields << field;
            }
            if (!fields.isEmpty())
                expected << Describe(types->Items(i)->Name(), fields);
        }
    }
    if (Describe(merged) != expected)
        return "the merge offers:\n" + Text(Describe(merged)) + "\n---\ninstead of:\n"
               + Text(expected);

    // Save into a fresh file and read it back.
    if (!QFile::remove(path))
        return "the file could not be removed";
    try {
        SaveCustomReportTypes(read, *h.Korvex);
    } catch (const platform::EFileError &) {
        return std::nullopt; // a text the code page cannot hold (read from a UTF-8 file)
    }
    TKXReportTypes again;
    GetCustomReportTypes(again, *h.Korvex);
    if (Describe(again) != Describe(read))
        return "saved and read again:\n" + Text(Describe(again)) + "\n---\ninstead of:\n"
               + Text(Describe(read));
    return std::nullopt;
}

} // namespace korvex::fuzz
