#pragma once

#include "korvexrt_export.h"

#include "core/Korvex.h"

#include <QComboBox>
#include <QPointer>

namespace korvex {

// Lists the reports saved for its source, a TKorvex, and makes the entry the user picks
// the source's active report, so the application can read the source's SQL without the
// selection dialog. The user can only pick an entry; the items come from the source each
// time the control is entered. Whatever a pick or an entry raises goes to the default
// exception handler.
class KORVEXRT_EXPORT TKXComboBox : public QComboBox
{
    Q_OBJECT
    Q_CLASSINFO("korvex.default.Width", "145")
    Q_CLASSINFO("korvex.default.Height", "24")
    Q_CLASSINFO("korvex.default.DropDownCount", "8")
    Q_CLASSINFO("korvex.default.Enabled", "true")
    Q_CLASSINFO("korvex.default.TabStop", "true")
    Q_CLASSINFO("korvex.default.Visible", "true")

    Q_PROPERTY(korvex::TKorvex *KVexSource READ KVexSource WRITE SetKVexSource)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TKXComboBox(QWidget *owner = nullptr);
    ~TKXComboBox() override;

    // The component whose reports are listed; not owned. It reads nullptr once the
    // component is destroyed.
    TKorvex *KVexSource() const { return FKVexSource; }
    void SetKVexSource(TKorvex *source) { FKVexSource = source; }

    // Replaces the items with the source's report names. Raises ENoSource without a source.
    void UpdateReportNames();

    int Left() const { return x(); }
    void SetLeft(int value) { move(value, y()); }
    int Top() const { return y(); }
    void SetTop(int value) { move(x(), value); }
    int Width() const { return width(); }
    void SetWidth(int value) { resize(value, height()); }
    int Height() const { return height(); }
    void SetHeight(int value) { resize(width(), value); }
    // The number of entries the drop-down list shows without scrolling.
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value) { setMaxVisibleItems(value); }
    // Its own setting: a control of a disabled form still reads true.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value) { setEnabled(value); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &value) { setToolTip(value); }
    // Whether Tab moves the focus here; a click always does.
    bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool value);
    // Its own setting: a control of a form not yet shown still reads true.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }

Q_SIGNALS:
    // After a pick has made its entry the source's active report.
    void OnChange();
    // After entering the control has refreshed the items.
    void OnEnter();

protected:
    // The user picked an entry: it becomes the source's active report (no entry: the
    // source has none), then OnChange. Raises ENoSource for an entry without a source.
    virtual void Change();
    // The focus entered the control: UpdateReportNames, then OnEnter.
    virtual void DoEnter();

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Picked(int index);
    void IndexChanged(int index);

    QPointer<TKorvex> FKVexSource;
    Qt::FocusPolicy FTabFocusPolicy;
    // The focus is inside: a window that comes back to the front, or a closed drop-down,
    // gives it back without entering again.
    bool FEntered = false;
    // The entry shown before the index last changed, while that change may still be
    // the user's pick in flight; a pick that fails shows it again.
    int FShownIndex = -1;
    int FIndexBeforeChange = -1;
    bool FChangeInFlight = false;
};

} // namespace korvex
