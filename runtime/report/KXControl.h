#pragma once

#include "korvexcore_export.h"

#include <QString>

#include <cstdint>
#include <memory>

class QFont;
class QWidget;

namespace korvex {

class TKXControl;
class TKXControlView;

// Receives the clicks on the controls of a shown row (the row's line).
class KORVEXCORE_EXPORT TKXClickTarget
{
public:
    virtual void ControlClicked(const TKXControl &control) = 0;

protected:
    ~TKXClickTarget() = default;
};

// One control of a report row: what the system reads from it (caption, position, size,
// visibility, tag) kept as plain data, so a report works without any window. Only a shown
// control has a view: a widget of the widget library that mirrors the data, whose font
// metrics give a label its width. Kept small: a report may hold many thousands of rows
// never shown.
class KORVEXCORE_EXPORT TKXControl
{
public:
    enum class Kind : std::uint8_t { Button, Label };

    TKXControl(Kind kind, QString caption);
    ~TKXControl();
    TKXControl(const TKXControl &) = delete;
    TKXControl &operator=(const TKXControl &) = delete;

    Kind ControlKind() const { return Kind(FKind); }
    const QString &Caption() const
    {
        if (FCaptionIsTag)
            MakeTagCaption();
        return FCaption;
    }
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
    void SetTag(int tag);
    // Tag := tag and caption := the tag in decimal, as a row button shows its index. The
    // text is made only when the caption is read or shown.
    void SetTagAndCaption(int tag);
    // The up-arrow mouse cursor of clickable parts.
    bool UpArrowCursor() const { return FUpArrowCursor; }
    void SetUpArrowCursor(bool on);

    // The control's own font (shown rows only); a control without one uses its parent's.
    void SetFont(const QFont &font);
    bool HasOwnFont() const;

    // Puts the control into parent, creating its widget on first use; clicks on it go to
    // target. nullptr releases the widget again. Needs the widget library.
    void SetParent(QWidget *parent, TKXClickTarget *target = nullptr);
    // The mirroring widget; nullptr while the control has no parent.
    QWidget *Widget() const;

private:
    TKXControlView &View();
    // The view of a shown control; nullptr for one never shown.
    TKXControlView *ViewOrNull() const;
    void SyncView();
    void MakeTagCaption() const;

    // 40 bytes: a report holds six of these per criterion, shown or not. The views of the
    // few shown controls live in a table of their own.
    mutable QString FCaption;
    int FLeft = 0;
    int FTop = 0;
    int FTag = 0;
    // A button's size; a row button is 23 x 18 (the limits are 8191 x 4095).
    int FWidth : 14;
    int FHeight : 13;
    unsigned FKind : 1;
    unsigned FVisible : 1;
    unsigned FUpArrowCursor : 1;
    // The caption is the tag in decimal, not made yet.
    mutable unsigned FCaptionIsTag : 1;
    unsigned FHasView : 1;
};

// The widget side of a shown control, supplied by the widget library.
class KORVEXCORE_EXPORT TKXControlView
{
public:
    virtual ~TKXControlView();
    virtual void SetParent(QWidget *parent, TKXClickTarget *target) = 0;
    virtual void SetFont(const QFont &font) = 0;
    virtual bool HasOwnFont() const = 0;
    // Mirrors everything the control holds; Move only its position.
    virtual void Sync(const TKXControl &control) = 0;
    virtual void Move(const TKXControl &control) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual QWidget *Widget() const = 0;
};

using TKXControlViewFactory = std::unique_ptr<TKXControlView> (*)(const TKXControl &control);
// Installed by the widget library when it is loaded.
KORVEXCORE_EXPORT void SetControlViewFactory(TKXControlViewFactory factory);

} // namespace korvex
