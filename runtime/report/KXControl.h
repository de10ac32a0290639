#pragma once

#include "korvexrt_export.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace korvex {

// One control of a report row: what the system reads from it (caption, position, size,
// visibility, tag) kept as plain data, so a report works without any window. A control
// given a parent gets a Qt widget that mirrors the data; a label's width then comes from
// its font metrics.
class KORVEXRT_EXPORT TKXControl
{
public:
    enum class Kind { Button, Label };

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
    const QFont &Font() const { return FFont; }
    bool HasOwnFont() const { return FHasOwnFont; }
    void SetFont(const QFont &font);

    // Called when the user clicks the shown control.
    void SetOnClick(std::function<void()> handler) { FOnClick = std::move(handler); }
    void Click() const;

    // Puts the control into parent, creating its widget on first use; nullptr drops the
    // widget again. A button does not take the focus.
    void SetParent(QWidget *parent);
    // The mirroring widget; nullptr while the control has no parent.
    QWidget *Widget() const;

private:
    void SyncWidget();

    Kind FKind;
    QString FCaption;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    int FTag = 0;
    bool FUpArrowCursor = false;
    bool FHasOwnFont = false;
    QFont FFont;
    std::function<void()> FOnClick;
    QPointer<QWidget> FWidget;
};

} // namespace korvex
