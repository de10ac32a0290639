#pragma once

// Arbitrary bytes as a saved report: GetReport gives a statement or one of the system's
// exceptions, never anything else.

#include "FuzzHarness.h"

namespace korvex::fuzz {

inline Verdict CheckReportFile(Harness &h, const QByteArray &input)
{
    if (!WriteFile(h.File(QStringLiteral("Korvex11.KXR")), input))
        return std::nullopt;
    QStringList sql;
    try {
        h.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql);
    } catch (const platform::Exception &) {
        if (!sql.isEmpty())
            return "a failed conversion left text:\n" + Text(sql);
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("an exception that is not the system's: ") + e.what();
    }
    if (sql.isEmpty() || sql.first() != QLatin1String("SELECT"))
        return "a statement that is no SELECT:\n" + Text(sql);
    return std::nullopt;
}

} // namespace korvex::fuzz
