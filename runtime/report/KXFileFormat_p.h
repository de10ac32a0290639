#pragma once

#include <QString>

// The names of the report file (.KXR, .TMP) and the custom report types file (.RTY): one
// place for each, shared by the two files and the report services. Section and key names
// are matched without regard to letter case; these are the spellings written.
namespace korvex::fileformat {

inline const QString kMiscSection = QStringLiteral("MISC");
inline const QString kWhereSection = QStringLiteral("WHERE");
inline const QString kOrderBySection = QStringLiteral("ORDER BY");

inline const QString kInfoKey = QStringLiteral("Info");
inline const QString kInfoLine = QStringLiteral("This file is made by TKorvex v1.5. Do not EDIT!!");
inline const QString kNameKey = QStringLiteral("Name");
inline const QString kReportTypeKey = QStringLiteral("ReportType");
inline const QString kTopKey = QStringLiteral("Top");

// The sort fields that sort from the highest value down, a section of its own that readers
// which do not know it pass over.
inline const QString kOrderByDescSection = QStringLiteral("ORDER BY DESC");
// "1" in a section of the custom report types file: the report type's rows come once.
inline const QString kDistinctKey = QStringLiteral("Distinct");

// "ReportType 0", "ReportType 1", ... of the custom report types file.
inline const QString kReportTypeSectionPrefix = QStringLiteral("ReportType ");

inline const QString kReportExtension = QStringLiteral(".KXR");
inline const QString kNewReportFileSuffix = QStringLiteral(" [NEW REPORT].TMP");
inline const QString kReportTypesExtension = QStringLiteral(".RTY");

} // namespace korvex::fileformat
