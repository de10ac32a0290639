/*
 * Holds the state behind TKorvex's properties and its active report, where FActiveReport, FSQL,
 * FParameterizedSQL and FSQLParameters describe one report and are replaced or cleared together.
 */
#pragma once

#include "core/Korvex.h"

namespace korvex {

// The declaration is enough for a shared_ptr, which takes its deleter where the object is made.
class TReportIndex;

struct TKorvex::Private
{
    QString FTitle;
    QString FEntityName;
    QString FDatabaseName;
    QStringList FTables;
    platform::TTableType FTableType = platform::ttDefault;
    TKXFields FFields;
    int FHelpContext = 0;
    TKXReportTypes FReportTypes;
    QString FFileDir;
    TKXJoins FJoins;
    QStringList FSQL;
    TPreviewEvent FOnPreview;
    QString FOnPreviewName;
    bool FCustomReportTypes = false;
    // The true defaults here repeat the korvex.default entries in Korvex.h; change both together.
    bool FGlyphs = true;
    bool FDisplayLabels = true;
    bool FPreviewButton = true;
    bool FHelpButton = true;
    bool FStartWithActiveReport = true;
    QString FActiveReport;
    // What FindReportFile keeps to find a report without reading every report file.
    std::shared_ptr<TReportIndex> FReportIndex;
    TSQLDialect FSQLDialect = sdLegacy;
    QStringList FParameterizedSQL;
    QVariantList FSQLParameters;
};

} // namespace korvex
