#pragma once

#include "report/KXLine.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <span>
#include <vector>

namespace korvex {

class TKorvex;
class TKXReportType;
class TKXSelectionEditor;

/// A report: the flat list of lines in display order (nesting by Level), the kind of its top
/// sentence, its name, report type and sort fields. Lines hold meaning (a field identifier, a
/// comparison, values, a list kind), never captions; a view makes the captions where the lines
/// are shown. The dialog changes the lines only through a TKXSelectionEditor.
class KORVEXCORE_EXPORT TKXReport
{
public:
    /// owner: the component the report was made for (its owner, as the report services make
    /// it); kept, not used by the lines.
    explicit TKXReport(QObject *owner = nullptr);
    ~TKXReport();
    /// A moved-from report may only be assigned to or destroyed.
    TKXReport(TKXReport &&other) noexcept;
    TKXReport &operator=(TKXReport &&other) noexcept;
    TKXReport(const TKXReport &) = delete;
    TKXReport &operator=(const TKXReport &) = delete;

    QObject *OwnerComponent() const;
    void SetOwnerComponent(QObject *owner);
    const QString &ReportName() const;
    void SetReportName(const QString &name);
    /// Not owned: points into a report-types collection of the caller; nullptr for none.
    const TKXReportType *RepType() const;
    void SetRepType(const TKXReportType *reportType);
    /// Field identifiers TABLE->FIELD in sort order.
    const QStringList &SortFields() const;
    void SetSortFields(const QStringList &fields);
    /// The entries of SortFields, as written there, that sort from the highest value down.
    const QStringList &DescendingSortFields() const;
    void SetDescendingSortFields(const QStringList &fields);
    bool SortsDescending(const QString &sortField) const;

    /// The top sentence's list kind.
    TListKind TopKind() const;
    void SetTopKind(TListKind kind);

    /// Stands for the top sentence: never in the list; level 1, the top sentence's kind.
    const TKXListTop *TopLine() const;
    /// The line on which the next edit acts: TopLine or a line of the report.
    const TKXLine *CurrentLine() const;
    /// EInvalidOperation for a line that is neither TopLine nor in the report.
    void SetCurrentLine(const TKXLine *line);
    /// The current line as an index: -1 for TopLine.
    int CurrentIndex() const;
    /// EListError outside -1..Count-1.
    void SetCurrentIndex(int index);

    int Count() const;
    /// EListError outside 0..Count-1.
    const TKXLine *Get(int index) const;
    const TKXLineVariant &Line(int index) const;
    const TKXLine *Last() const;
    std::span<const TKXLineVariant> Lines() const;

    /// Inserts line directly after CurrentLine with level CurrentLine.Level + offset. Does
    /// not change CurrentLine.
    void NewLine(TKXLineVariant line, int offset);
    /// Removes CurrentLine with its dependants and every list left empty; CurrentLine :=
    /// TopLine. EListError on TopLine.
    void DeleteLines();
    /// Replaces the line at index and hands the old one back.
    TKXLineVariant Put(int index, TKXLineVariant line);
    /// Removes the line at index alone.
    void Delete(int index);
    /// Removes every line; CurrentLine := TopLine. Name, report type, sort fields and the top
    /// kind stay.
    void Clear();

    /// What DeleteLines removes when the line at index is current: index .. index + count - 1
    /// is the line with its block, the first line of the range also an emptied list above it.
    struct TRange
    {
        int First;
        int Count;
    };
    TRange DeletionRange(int index) const;
    /// The line at index with the lines of its list, when it is a list top.
    TRange BlockOf(int index) const;

    // --- SQL generation ---

    /// Fills sql with the statement of the report. A criterion whose field is not in the
    /// component's fields raises EInvalidReport with the text of string 64. In the standard
    /// dialects tables that no chain of joins links raise ETablesNotJoined (string 83), and
    /// only they write "is equal to the field". Whatever fails leaves sql empty.
    bool VisualToSQL(QStringList &sql, int topKind, const QStringList &listKinds,
                     const QStringList &comparisons, const TKorvex &component) const;
    /// The same statement with one "?" in place of each value literal; params receives the
    /// values in the order of their placeholders. Unset values and "is null" stay IS NULL
    /// tests and take no parameter. Fails as above, leaving sql and params empty.
    bool VisualToSQL(QStringList &sql, QVariantList &params, int topKind,
                     const QStringList &listKinds, const QStringList &comparisons,
                     const TKorvex &component) const;
    /// True when a field of the report type lies in table; false without a report type.
    bool InRepType(const QString &table) const;
    /// True when a criterion's field lies in table.
    bool InWHERE(const QString &table, const TKorvex &component) const;
    /// SQL text cannot be turned back into lines: always false.
    bool SQLToVisual(QObject *dlg);

    // --- report file ---

    /// Writes the report into component.ResolvedFileDir() + fileName (checked by VisualToSQL first).
    void SaveToFile(const QString &fileName, int topKind, const QStringList &listKinds,
                    const QStringList &comparisons, const TKorvex &component);
    /// Replaces lines, name, top kind and sort fields (with their directions) with the file's
    /// content; returns the top kind and the report type name. EReportNotFound (string 67)
    /// when the file is missing; kinds and comparisons must lie within listKinds and
    /// comparisons.
    void LoadFromFile(const QString &fileName, int &topKind, QString &reportTypeName,
                      const QStringList &listKinds, const QStringList &comparisons,
                      const TKorvex &component);

private:
    friend class TKXSelectionEditor;
    struct Private;

    /// Puts lines in place of the count lines from first on: the one change of the lines
    /// that everything else is made of.
    void Splice(int first, int count, std::vector<TKXLineVariant> lines);
    int IndexOf(const TKXLine *line) const;

    std::unique_ptr<Private> d;
};

} // namespace korvex
