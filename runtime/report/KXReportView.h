#pragma once

#include "korvexrt_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace korvex {

class TKXCriterion;
class TKXFields;
class TKXReport;
class TKXRowView;
class TKXSelectionEditor;

// The lines of a report as rows in a container widget, the way the selection dialog shows
// them: per line a numbered button and the line's words, made from the line, the string
// table and the component's fields (a field shows its display label, or its identifier when
// the component no longer has it). The widgets are children of the container and carry the
// names of the words: LineBtn, FieldLbl, ComparisonLbl, ValueLbl, AndLbl, Value2Lbl, and
// RestLbl for a list. Row i lies at 20 * i; its button at 30 * (level - 1).
class KORVEXRT_EXPORT TKXReportView : public QObject
{
    Q_OBJECT

public:
    // The clickable parts of a row.
    enum class TPart { Button, Value, Field, Comparison, Value2 };
    // Runs on a click of a part of the row of line; what it raises goes to the default
    // exception handler.
    using TClickHandler = std::function<void(int line, TPart part)>;

    TKXReportView(const TKXReport &report, const TKXFields &fields, QWidget *container,
                  QObject *parent = nullptr);
    ~TKXReportView() override;

    // The font and colour of the clickable words; the rest keeps the container's font.
    void SetLinkStyle(const QFont &font, const QColor &color);
    void SetClickHandler(TClickHandler handler) { FOnClick = std::move(handler); }
    // Shows what the editor changes from now on.
    void Follow(const TKXSelectionEditor &editor);

    // Every row anew from the report.
    void Reset();
    // The lines from first on changed: the rows of the removed lines go, those of the
    // inserted ones come, the rows after them are numbered and placed anew.
    void LinesChanged(int first, int removed, int inserted);

    int Count() const { return int(FRows.size()); }
    // The widget of a part of the row of line; nullptr when there is none.
    QWidget *Widget(int line, TPart part) const;
    QWidget *Container() const { return FContainer; }

    // The words of a line as they are shown.
    QString FieldCaption(const QString &identifier) const;
    // A criterion's first value: as entered, its list of values separated by ", ", or the
    // field it is compared with; "__" when unset.
    QString ValueCaption(const TKXCriterion &criterion) const;
    const QStringList &ListKindTexts() const { return FListKinds; }
    const QStringList &ComparisonTexts() const { return FComparisons; }
    const QString &RestText() const { return FRest; }
    const QString &AndText() const { return FAnd; }
    const std::optional<QFont> &LinkFont() const { return FLinkFont; }
    const QColor &LinkColor() const { return FLinkColor; }

private:
    friend class TKXRowView;

    void Clicked(const TKXRowView &row, TPart part);
    void Show(int line);

    const TKXReport &FReport;
    const TKXFields &FFields;
    QWidget *FContainer;
    std::vector<std::unique_ptr<TKXRowView>> FRows;
    TClickHandler FOnClick;
    std::optional<QFont> FLinkFont;
    QColor FLinkColor;
    QStringList FListKinds;
    QStringList FComparisons;
    QString FRest;
    QString FAnd;
};

} // namespace korvex
