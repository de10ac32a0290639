#pragma once

#include "korvexrt_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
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
// RestLbl for a list. Row i lies at 20 * i; its button at 30 * (level - 1). Every button and
// clickable word has a tooltip that says what a click does. Screen readers read a button as
// its row's sentence and a word as its text, a link when it can be clicked.
class KORVEXRT_EXPORT TKXReportView : public QObject
{
    Q_OBJECT

public:
    // The clickable parts of a row.
    enum class TPart { Button, Value, Field, Comparison, Value2 };
    // The rows' places in pixels, for whatever finds a row by its place.
    static constexpr int RowHeight = 20;
    static constexpr int Indent = 30;
    // Runs on a click of a part of the row of line; what it raises goes to the default
    // exception handler.
    using TClickHandler = std::function<void(int line, TPart part)>;
    // Runs on a key pressed on a part of a row; true when it used the key.
    using TKeyHandler = std::function<bool(int line, TPart part, const QKeyEvent &event)>;
    // Runs when the button of line is dragged with the mouse, to start dragging the line.
    using TDragHandler = std::function<void(int line)>;

    TKXReportView(const TKXReport &report, const TKXFields &fields, QWidget *container,
                  QObject *parent = nullptr);
    ~TKXReportView() override;

    // The font and colour of the clickable words; the rest keeps the container's font.
    void SetLinkStyle(const QFont &font, const QColor &color);
    void SetClickHandler(TClickHandler handler) { FOnClick = std::move(handler); }
    // With a key handler the buttons and clickable words take the focus when clicked or
    // given it, show it, and pass the keys pressed on them to the handler; without one they
    // take no focus.
    void SetKeyHandler(TKeyHandler handler);
    void SetDragHandler(TDragHandler handler) { FOnDrag = std::move(handler); }
    // A valid colour marks the values that are unset where the statement needs one, and their
    // tooltip says what the statement does with them.
    void SetMarkColor(const QColor &color);
    const QColor &MarkColor() const { return FMarkColor; }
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
    // The row and part that widget shows; false for a widget that is no part of a row.
    bool Locate(const QObject *widget, int &line, TPart &part) const;
    bool TakesFocus() const { return bool(FOnKey); }

    // The words of a line as they are shown.
    QString FieldCaption(const QString &identifier) const;
    // A criterion's first value: as entered, its list of values separated by ", ", or the
    // field it is compared with; "__" when unset.
    QString ValueCaption(const TKXCriterion &criterion) const;
    const QStringList &ListKindTexts() const { return FListKinds; }
    const QStringList &ComparisonTexts() const { return FComparisons; }
    const QString &RestText() const { return FRest; }
    const QString &AndText() const { return FAnd; }
    // The words of line as they read: "City is equal to Oslo", "any of the following apply:".
    QString Sentence(int line) const;
    const TKXFields &Fields() const { return FFields; }
    const std::optional<QFont> &LinkFont() const { return FLinkFont; }
    const QColor &LinkColor() const { return FLinkColor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TKXRowView;

    void Clicked(const TKXRowView &row, TPart part);
    void Show(int line);

    const TKXReport &FReport;
    const TKXFields &FFields;
    QWidget *FContainer;
    std::vector<std::unique_ptr<TKXRowView>> FRows;
    TClickHandler FOnClick;
    TKeyHandler FOnKey;
    TDragHandler FOnDrag;
    QPoint FPressedAt;
    QColor FMarkColor;
    std::optional<QFont> FLinkFont;
    QColor FLinkColor;
    QStringList FListKinds;
    QStringList FComparisons;
    QString FRest;
    QString FAnd;
};

} // namespace korvex
