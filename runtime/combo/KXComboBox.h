#pragma once

#include "korvexrt_export.h"

#include "core/Korvex.h"
#include "gui/Font.h"

#include <QColor>
#include <QComboBox>
#include <QPointer>

#include <memory>

namespace korvex {

class TItemHeightDelegate;

/// Lists the reports saved for its source, a TKorvex, and makes the entry the user picks
/// the source's active report, so the application can read the source's SQL without the
/// selection dialog. The user can only pick an entry; the items come from the source each
/// time the control is entered. Whatever a pick or an entry raises goes to the default
/// exception handler.
///
/// Its events are Qt signals. A form file names their handlers in the published OnXxx
/// properties, which platform::ConnectEventHandlers binds to the application's slots.
class KORVEXRT_EXPORT TKXComboBox : public QComboBox
{
    Q_OBJECT
    Q_CLASSINFO("korvex.default.Width", "145")
    Q_CLASSINFO("korvex.default.Height", "24")
    Q_CLASSINFO("korvex.default.DropDownCount", "8")
    Q_CLASSINFO("korvex.default.Enabled", "true")
    Q_CLASSINFO("korvex.default.ParentFont", "true")
    Q_CLASSINFO("korvex.default.TabOrder", "-1")
    Q_CLASSINFO("korvex.default.TabStop", "true")
    Q_CLASSINFO("korvex.default.Visible", "true")
    Q_CLASSINFO("korvex.event.OnChange", "OnChange()")
    Q_CLASSINFO("korvex.event.OnClick", "clicked()")
    Q_CLASSINFO("korvex.event.OnDropDown", "aboutToDropDown()")
    Q_CLASSINFO("korvex.event.OnEnter", "OnEnter()")
    Q_CLASSINFO("korvex.event.OnExit", "exited()")
    Q_CLASSINFO("korvex.event.OnKeyDown", "keyPressed(int,Qt::KeyboardModifiers)")
    Q_CLASSINFO("korvex.event.OnKeyPress", "textTyped(QString)")
    Q_CLASSINFO("korvex.event.OnKeyUp", "keyReleased(int,Qt::KeyboardModifiers)")

    Q_PROPERTY(korvex::TKorvex *KVexSource READ KVexSource WRITE SetKVexSource)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(korvex::platform::TFont Font READ Font WRITE SetFont NOTIFY fontChanged)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont NOTIFY fontChanged)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder NOTIFY tabOrderChanged)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    // The names of the events' handlers, as a form file stores them.
    Q_PROPERTY(QString OnChange READ OnChangeHandler WRITE SetOnChangeHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnClick READ OnClickHandler WRITE SetOnClickHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnDropDown READ OnDropDownHandler WRITE SetOnDropDownHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnEnter READ OnEnterHandler WRITE SetOnEnterHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnExit READ OnExitHandler WRITE SetOnExitHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnKeyDown READ OnKeyDownHandler WRITE SetOnKeyDownHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnKeyPress READ OnKeyPressHandler WRITE SetOnKeyPressHandler NOTIFY handlerNamesChanged)
    Q_PROPERTY(QString OnKeyUp READ OnKeyUpHandler WRITE SetOnKeyUpHandler NOTIFY handlerNamesChanged)

public:
    explicit TKXComboBox(QWidget *owner = nullptr);
    ~TKXComboBox() override;

    /// The component whose reports are listed; not owned. It reads nullptr once the
    /// component is destroyed.
    TKorvex *KVexSource() const;
    void SetKVexSource(TKorvex *source);

    /// Replaces the items with the source's report names. Raises ENoSource without a source.
    void UpdateReportNames();

    int Left() const { return x(); }
    void SetLeft(int value) { move(value, y()); }
    int Top() const { return y(); }
    void SetTop(int value) { move(x(), value); }
    int Width() const { return width(); }
    void SetWidth(int value) { resize(value, height()); }
    int Height() const { return height(); }
    void SetHeight(int value) { resize(width(), value); }
    /// The background of the field and of its drop-down list; invalid (the default): the
    /// style's.
    QColor Color() const;
    void SetColor(const QColor &value);
    /// The number of entries the drop-down list shows without scrolling.
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value) { setMaxVisibleItems(value); }
    /// Its own setting: a control of a disabled form still reads true.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value) { setEnabled(value); }
    /// The face, size and style of the text, and its colour; the form's until one is set.
    platform::TFont Font() const;
    /// Makes the font the control's own (ParentFont false): what value leaves empty is taken
    /// from the form's font, an invalid colour is the style's.
    void SetFont(const platform::TFont &value);
    /// The height of each entry of the drop-down list in pixels; 0 (the default): the
    /// style's. A negative height is refused: an error while a form file is read, otherwise a
    /// warning.
    int ItemHeight() const;
    void SetItemHeight(int value);
    /// The control takes its font from the form (the default). Setting a font clears it;
    /// setting it takes the form's font back; clearing it keeps the font the control shows.
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool value);
    // A form file stores the font only while it is the control's own.
    Q_INVOKABLE bool IsFontStored() const { return !ParentFont(); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &value) { setToolTip(value); }
    /// The control's place among the form's controls in the Tab order, 0 first, as set;
    /// -1 (the default): none of its own. The controls without a place fill the places left,
    /// in the order they were made. A value below -1 is refused as a negative ItemHeight is.
    int TabOrder() const;
    void SetTabOrder(int value);
    /// Whether Tab moves the focus here; a click always does.
    bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool value);
    /// Its own setting: a control of a form not yet shown still reads true.
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool value) { setVisible(value); }

    /// The names of the events' handlers that a form file binds to the signals.
    QString OnChangeHandler() const;
    void SetOnChangeHandler(const QString &name);
    QString OnClickHandler() const;
    void SetOnClickHandler(const QString &name);
    QString OnDropDownHandler() const;
    void SetOnDropDownHandler(const QString &name);
    QString OnEnterHandler() const;
    void SetOnEnterHandler(const QString &name);
    QString OnExitHandler() const;
    void SetOnExitHandler(const QString &name);
    QString OnKeyDownHandler() const;
    void SetOnKeyDownHandler(const QString &name);
    QString OnKeyPressHandler() const;
    void SetOnKeyPressHandler(const QString &name);
    QString OnKeyUpHandler() const;
    void SetOnKeyUpHandler(const QString &name);

    /// Opens the drop-down list, after aboutToDropDown.
    void showPopup() override;

Q_SIGNALS:
    /// After a pick has made its entry the source's active report.
    void OnChange();
    /// After entering the control has refreshed the items.
    void OnEnter();
    /// The user picked an entry, with the mouse or a key, before the pick is made active.
    void clicked();
    /// The drop-down list is about to open; a handler may still change the items.
    void aboutToDropDown();
    /// The focus has left the control for another one.
    void exited();
    /// A key went down or up in the control or its open drop-down list, and the text that
    /// a key typed there. A handler sees the key; it cannot change or swallow it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void textTyped(const QString &text);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

    void colorChanged();
    void fontChanged();
    void itemHeightChanged();
    void tabOrderChanged();
    void handlerNamesChanged();

protected:
    /// The user picked an entry: it becomes the source's active report (no entry: the
    /// source has none), then OnChange. Raises ENoSource for an entry without a source.
    virtual void Change();
    /// The user picked an entry, before Change: clicked.
    virtual void Click();
    /// The drop-down list is about to open: aboutToDropDown.
    virtual void DropDown();
    /// The focus entered the control: UpdateReportNames, then OnEnter.
    virtual void DoEnter();
    /// The focus left the control: exited.
    virtual void DoExit();

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Picked(int index);
    void IndexChanged(int index);
    void ReportKey(const QKeyEvent &event);
    void ApplyColors();
    /// Emits fontChanged when the font or ParentFont read otherwise than last told.
    void NotifyFont();

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
