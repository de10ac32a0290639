#pragma once

#include "report/KXLine.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace korvex {

class TKorvex;
class TKXReportType;

// Where the shown rows of a report live and where clicks on them go: the selection dialog.
class KORVEXCORE_EXPORT TKXRowHost
{
public:
    // The container of the rows (the dialog's scroll box).
    virtual QWidget *RowParent() const = 0;
    // The font of the rows' clickable words.
    virtual const QFont &LinkFont() const = 0;
    // A click on a control of a shown row of the report.
    virtual void LineClicked(TKXLine &line, TKXLine::ClickedPart part) = 0;

protected:
    ~TKXRowHost() = default;
};

// A report: the flat list of lines in display order (nesting by Level), its name, report
// type and sort fields. The report owns its lines.
class KORVEXCORE_EXPORT TKXReport
{
public:
    explicit TKXReport(QObject *owner);
    ~TKXReport();
    TKXReport(const TKXReport &) = delete;
    TKXReport &operator=(const TKXReport &) = delete;

    // Lines and the top line are created with this owner.
    QObject *OwnerComponent;
    QString ReportName;
    // Not owned: points into a report-types collection of the caller; nullptr for none.
    const TKXReportType *RepType = nullptr;
    // Field identifiers TABLE->FIELD in sort order.
    QStringList SortFields;

    // The line on which the next edit acts: TopLine or a line of the report.
    TKXLine *CurrentLine() const { return FCurrentLine; }
    // EInvalidOperation for a line that is neither TopLine nor in the report.
    void SetCurrentLine(TKXLine *line);
    // Stands for the top sentence: never in the list, never shown; level 1, tag -1, top -20.
    TKXListTop *TopLine() const { return FTopLine.get(); }

    int Count() const { return int(FLines.size()); }
    // EListError outside 0..Count-1.
    TKXLine *Get(int index) const;
    // Replaces the entry and hands the old line back to the caller.
    std::unique_ptr<TKXLine> Put(int index, std::unique_ptr<TKXLine> line);
    TKXLine *Last() const;
    // Destroys the line and removes the entry; no renumbering. Here and in Put, a current
    // line that leaves the list gives way to TopLine.
    void Delete(int index);
    // Destroys every line; CurrentLine := TopLine. Name, report type and sort fields stay.
    void Clear();

    // Inserts line directly after CurrentLine with level CurrentLine.Level + offset, shows it
    // when show is set, and renumbers the lines after it.
    void NewLine(std::unique_ptr<TKXLine> line, int offset, bool show);
    // Removes CurrentLine with its dependants and every list left empty; CurrentLine := TopLine.
    void DeleteLines();
    enum class TUpdateAction { New, Delete, Captions };
    // Renumbers and moves the rows from index to the end.
    void UpdateList(int index, TUpdateAction action, int count);

    // Where shown rows go and where their clicks are reported. Without a host, NewLine with
    // show set only lays the row out, and clicks go nowhere.
    void SetRowHost(TKXRowHost *host) { FRowHost = host; }
    TKXRowHost *RowHost() const { return FRowHost; }
    // Called by a line of the report when one of its shown controls is clicked.
    void LineClicked(TKXLine &line, TKXLine::ClickedPart part);

    // --- SQL generation ---

    // Fills sql with the statement of the report. A criterion whose field caption is no
    // display label of the component's fields shows string 64 and raises EAbort. Whatever
    // fails leaves sql empty and the report as it was.
    bool VisualToSQL(QStringList &sql, int topKind, const QStringList &listKinds,
                     const QStringList &comparisons, const TKorvex &component);
    // The same statement with one "?" in place of each value literal; params receives the
    // values in the order of their placeholders. Unset values and "is null" stay IS NULL
    // tests and take no parameter. Fails as above, leaving sql and params empty.
    bool VisualToSQL(QStringList &sql, QVariantList &params, int topKind,
                     const QStringList &listKinds, const QStringList &comparisons,
                     const TKorvex &component);
    // True when a field of the report type lies in table; false without a report type.
    bool InRepType(const QString &table) const;
    // True when a criterion's field (found by display label) lies in table.
    bool InWHERE(const QString &table, const TKorvex &component) const;
    // SQL text cannot be turned back into lines: always false.
    bool SQLToVisual(QObject *dlg);

    // --- report file ---

    // Writes the report into component.FileDir() + fileName (checked by VisualToSQL first).
    void SaveToFile(const QString &fileName, int topKind, const QStringList &listKinds,
                    const QStringList &comparisons, const TKorvex &component);
    // Replaces lines, name and sort fields with the file's content; returns the top kind and
    // the report type name. EReportNotFound (string 67) when the file is missing.
    void LoadFromFile(const QString &fileName, int &topKind, QString &reportTypeName,
                      const QStringList &listKinds, const QStringList &comparisons, bool show,
                      const TKorvex &component);

private:
    int DeleteList(int a);
    bool ListIsEmpty(int a) const;
    void Adopt(TKXLine &line) { line.FReport = this; }

    std::unique_ptr<TKXListTop> FTopLine;
    TKXLine *FCurrentLine;
    std::vector<std::unique_ptr<TKXLine>> FLines;
    TKXRowHost *FRowHost = nullptr;
};

} // namespace korvex
