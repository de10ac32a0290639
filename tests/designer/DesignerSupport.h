#pragma once

// Drives korvex-designer's window in GUI tests the way a user would: palette buttons, tray
// rows, the grid's value cells, the File menu's dialogs and the message boxes.

#include "ComponentTray.h"
#include "DesignerWindow.h"
#include "FileDialogs.h"
#include "PropertyGrid.h"

#include "gui/ScopedServices_p.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>

namespace korvex::test {

// Records every message box and answers with the queued results (OK when none is queued).
class ScriptedMessages
{
public:
    ScriptedMessages()
    {
        FServices.Message = [this](const platform::TMessage &m) {
            Messages << m.Text;
            if (Answers.empty())
                return int(platform::mrOk);
            const int answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
    }
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    QStringList Messages;
    std::deque<int> Answers;

private:
    platform::TScopedServices FServices;
};

// Answers the designer's file dialogs with the queued file names (cancel when none is queued).
class ScriptedFileDialogs
{
public:
    ScriptedFileDialogs()
    {
        FPrevious = designer::SetFileDialogHandler(
            [this](QWidget *, const designer::TFileDialogRequest &request) {
                Requests.push_back(request);
                if (Answers.empty())
                    return QString();
                const QString answer = Answers.front();
                Answers.pop_front();
                return answer;
            });
    }
    ~ScriptedFileDialogs() { designer::SetFileDialogHandler(std::move(FPrevious)); }
    ScriptedFileDialogs(const ScriptedFileDialogs &) = delete;
    ScriptedFileDialogs &operator=(const ScriptedFileDialogs &) = delete;

    std::deque<QString> Answers;
    std::vector<designer::TFileDialogRequest> Requests;

private:
    designer::TFileDialogHandler FPrevious;
};

inline void Trigger(designer::TDesignerWindow &window, const char *actionName)
{
    QAction *action = window.findChild<QAction *>(QString::fromLatin1(actionName));
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
}

inline void ClickPalette(designer::TDesignerWindow &window, const QString &className)
{
    auto *button = window.findChild<QToolButton *>(className);
    ASSERT_NE(button, nullptr) << className.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the tray row of the named component; with Ctrl it joins the selection.
inline void ClickTray(designer::TDesignerWindow &window, const QString &name,
                      Qt::KeyboardModifiers modifiers = {})
{
    designer::TComponentTray *tray = window.Tray();
    const QList<QListWidgetItem *> items = tray->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    QTest::mouseClick(tray->viewport(), Qt::LeftButton, modifiers,
                      tray->visualItemRect(items.first()).center());
}

inline QStringList TrayNames(designer::TDesignerWindow &window)
{
    QStringList names;
    for (int row = 0; row < window.Tray()->count(); ++row)
        names << window.Tray()->item(row)->text();
    return names;
}

inline QLineEdit *ValueEdit(designer::TDesignerWindow &window, const QString &property)
{
    QWidget *cell = window.Grid()->ValueCell(property);
    return cell ? cell->findChild<QLineEdit *>(property) : nullptr;
}

inline QComboBox *ValueBox(designer::TDesignerWindow &window, const QString &property)
{
    QWidget *cell = window.Grid()->ValueCell(property);
    return cell ? cell->findChild<QComboBox *>(property) : nullptr;
}

// What the value cell shows.
inline QString ShownValue(designer::TDesignerWindow &window, const QString &property)
{
    if (QLineEdit *edit = ValueEdit(window, property))
        return edit->text();
    if (QComboBox *box = ValueBox(window, property))
        return box->currentText();
    ADD_FAILURE() << "no value cell for " << property.toStdString();
    return {};
}

// Types text over the value of a line edit (the cell's own or an editable drop-down's) and
// presses Enter.
inline void TypeInto(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline void TypeValue(designer::TDesignerWindow &window, const QString &property,
                      const QString &text)
{
    if (QLineEdit *edit = ValueEdit(window, property))
        return TypeInto(edit, text);
    QComboBox *box = ValueBox(window, property);
    ASSERT_NE(box, nullptr) << property.toStdString();
    ASSERT_TRUE(box->isEditable()) << property.toStdString();
    TypeInto(box->lineEdit(), text);
}

// The entries of a value cell's drop-down, in the order shown.
inline QStringList DropDownValues(designer::TDesignerWindow &window, const QString &property)
{
    QStringList values;
    if (QComboBox *box = ValueBox(window, property)) {
        for (int i = 0; i < box->count(); ++i)
            values << box->itemText(i);
    }
    return values;
}

// Opens the drop-down of a value cell and clicks the entry.
inline void PickValue(designer::TDesignerWindow &window, const QString &property,
                      const QString &value)
{
    QComboBox *box = ValueBox(window, property);
    ASSERT_NE(box, nullptr) << property.toStdString();
    const int index = box->findText(value);
    ASSERT_GE(index, 0) << value.toStdString();
    box->showPopup();
    QAbstractItemView *view = box->view();
    ASSERT_TRUE(view->isVisible());
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
}

} // namespace korvex::test
