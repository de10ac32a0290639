#pragma once

#include "korvexrt_export.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace korvex {

class TKXControl;

// Receives the clicks on the controls of a row (the row's line).
class KORVEXRT_EXPORT TKXClickTarget
{
public:
    virtual void ControlClicked(const TKXControl &control) = 0;

protected:
    ~TKXClickTarget() = default;
};

// One control of a report row: what the system reads from it (caption, position, size,
// visibility, tag) kept as plain data, so a report works without any window. A control
// given a parent gets a Qt widget that mirrors the data; a label's width then comes from
// its font metrics. Kept small: a report may hold many thousands of rows never shown.
class KORVEXRT_EXPORT TKXControl
{
public:
    enum class Kind : std::uint8_t { Button, Label };

    TKXControl(Kind kind, QString caption);
    ~TKXControl();
    TKXControl(const TKXControl &) = delete;
    TKXControl &operator=(const TKXControl &) = delete;

    Kind ControlKind() const { return FKind; }
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    int Left() const { return FLeft; }
    void SetLeft(int left);
    int Top() const { return FTop; }
    void SetTop(int top);
    // Labels size themselves to their text once shown; a label never shown reports 0.
    int Width() const;
    void SetWidth(int width);
    // As Width: a label's height is its widget's once shown.
    int Height() const;
    void SetHeight(int height);
    int Right() const { return Left() + Width(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    // The up-arrow mouse cursor of clickable parts.
    bool UpArrowCursor() const { return FUpArrowCursor; }
    void SetUpArrowCursor(bool on);
    // The control's own font; a control without one uses its parent's.
    QFont Font() const;
    bool HasOwnFont() const;
    void SetFont(const QFont &font);

    // Where clicks on the control go; none by default.
    void SetClickTarget(TKXClickTarget *target) { FClickTarget = target; }
    // What a click of the user on the shown control does.
    void Click() const;

    // Puts the control into parent, creating its widget on first use; nullptr drops the
    // widget again. A button does not take the focus.
    void SetParent(QWidget *parent);
    // The mirroring widget; nullptr while the control has no parent.
    QWidget *Widget() const;

private:
    struct TShown;
    TShown &Shown();
    void SyncWidget();

    QString FCaption;
    // Font and widget, made only for a row that is shown.
    std::unique_ptr<TShown> FShown;
    TKXClickTarget *FClickTarget = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    int FTag = 0;
    Kind FKind;
    bool FVisible = true;
    bool FUpArrowCursor = false;
};

} // namespace korvex
