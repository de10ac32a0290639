#pragma once

// Drives the selection dialog the way a user does: a component from the dialog test form,
// a report directory of its own, the dialog run through Execute and a modal script, and
// helpers that find, click and read the dialog's controls.

#include "core/Korvex.h"
#include "dialog/KorvexDlg.h"
#include "form/FormFile.h"

#include "ModalScripts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace korvex::test {

inline const QString kDialogData = QStringLiteral(KORVEX_TEST_DATA "/dialog/");
// The unsaved selection's file in the report directory.
inline const QString kNewReportFile = QStringLiteral("Korvex1 [NEW REPORT].TMP");
// The saved report of nested lists (SaveNested) and the rows the dialog shows for it.
inline const QString kNested = QStringLiteral("Nested selection");
inline QStringList NestedRows()
{
    return {
        QStringLiteral("0 Name is equal to Smith"),
        QStringLiteral("1 any of the following apply:"),
        QStringLiteral("2 City is equal to Oslo"),
        QStringLiteral("3 none of the following apply:"),
        QStringLiteral("4 Amount is between 100 and 200"),
        QStringLiteral("5 Country is null"),
        QStringLiteral("6 Customer number is greater than __"),
        QStringLiteral("7 Status is equal to Paid"),
    };
}

// The widget named name inside dialog; fails the test when there is none.
template<class T = QWidget>
T *Control(QWidget &dialog, const QString &name)
{
    T *widget = dialog.findChild<T *>(name);
    EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
    return widget;
}

inline QWidget *RowArea(QWidget &dialog)
{
    return Control(dialog, QStringLiteral("ScrollBoxContent"));
}

// The numbered button of row n, found by its caption.
inline QPushButton *RowButton(QWidget &dialog, int n)
{
    for (auto *button : RowArea(dialog)->findChildren<QPushButton *>(QStringLiteral("LineBtn"))) {
        if (!button->isHidden() && button->text() == QString::number(n))
            return button;
    }
    ADD_FAILURE() << "no row " << n;
    return nullptr;
}

// The word name ("FieldLbl", "ValueLbl", ...) of row n: beside the row's button. Hidden
// words count too; their visibility is what some checks look at.
inline QLabel *RowWord(QWidget &dialog, int n, const QString &name)
{
    QPushButton *button = RowButton(dialog, n);
    if (!button)
        return nullptr;
    for (auto *label : RowArea(dialog)->findChildren<QLabel *>(name)) {
        if (label->y() == button->y() && label->parentWidget() == button->parentWidget())
            return label;
    }
    ADD_FAILURE() << "row " << n << " has no " << name.toStdString();
    return nullptr;
}

// What the rows read, one text per row: the button's number, then the shown words from left
// to right ("0 Name is equal to __").
inline QStringList RowTexts(QWidget &dialog)
{
    std::map<int, std::vector<QWidget *>> rows;
    for (QObject *child : RowArea(dialog)->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden() || qobject_cast<QListWidget *>(widget)
            || widget->objectName() == QLatin1String("MaskEdit"))
            continue;
        rows[widget->y()].push_back(widget);
    }
    QStringList texts;
    for (auto &[top, widgets] : rows) {
        std::sort(widgets.begin(), widgets.end(),
                  [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QStringList words;
        for (QWidget *widget : widgets) {
            if (auto *button = qobject_cast<QPushButton *>(widget))
                words << button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget))
                words << label->text();
        }
        texts << words.join(u' ');
    }
    return texts;
}

// The left edges of row n's buttons, one per row, in row order: 30 x (level - 1).
inline QList<int> RowIndents(QWidget &dialog)
{
    std::map<int, int> indents;
    for (auto *button : RowArea(dialog)->findChildren<QPushButton *>(QStringLiteral("LineBtn"))) {
        if (!button->isHidden())
            indents[button->text().toInt()] = button->x();
    }
    QList<int> result;
    for (const auto &[row, left] : indents)
        result << left;
    return result;
}

inline void Click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// Picks the item of that text in the open pop-up list with the mouse.
inline void Choose(QWidget &dialog, const QString &listName, const QString &text)
{
    auto *list = Control<QListWidget>(dialog, listName);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << listName.toStdString() << " is not open";
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << listName.toStdString() << " has no item " << text.toStdString();
    list->scrollToItem(items.first());
    const QPoint at = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// Types text into the focused widget key by key; characters outside ASCII come as the text
// of a key without a key code, as an input method delivers them, a character beyond the
// 16-bit range (an emoji) as one key with both halves of its surrogate pair.
inline void Type(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString key = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &release);
    }
}

inline QStringList Items(QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The visible pop-ups and value editor of the dialog.
inline QStringList OpenPopups(QWidget &dialog)
{
    QStringList open;
    for (const char *name : {"StartBox", "ListCriteriaBox", "ListTopBox", "CriteriaBox",
                             "FieldBox", "CompareBox", "ValuesBox", "MaskEdit"}) {
        if (auto *widget = dialog.findChild<QWidget *>(QLatin1String(name));
            widget && widget->isVisible())
            open << QLatin1String(name);
    }
    return open;
}

// Chooses an entry of one of the dialog's combo boxes as the user does.
inline void Pick(QWidget &dialog, const QString &comboName, int index)
{
    auto *combo = Control<QComboBox>(dialog, comboName);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    QApplication::processEvents();
}

// Shows the window and makes it the active one, so that focus changes take effect.
inline void ShowActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The selection dialog's visual editor, clicked through: a menu command of the start button
// or of a row button, a word chosen from its list, a value typed into the value editor.
inline void StartMenu(QWidget &dialog, const QString &command)
{
    Click(Control(dialog, QStringLiteral("StartBtn")));
    Choose(dialog, QStringLiteral("StartBox"), command);
}

inline void RowMenu(QWidget &dialog, int row, const QString &menu, const QString &command)
{
    Click(RowButton(dialog, row));
    Choose(dialog, menu, command);
}

inline void ListMenu(QWidget &dialog, int row, const QString &command)
{
    RowMenu(dialog, row, QStringLiteral("ListTopBox"), command);
}

inline void CriterionMenu(QWidget &dialog, int row, const QString &command)
{
    RowMenu(dialog, row, QStringLiteral("CriteriaBox"), command);
}

inline void ChooseWord(QWidget &dialog, int row, const QString &word, const QString &list,
                       const QString &choice)
{
    Click(RowWord(dialog, row, word));
    Choose(dialog, list, choice);
}

// Types into the value editor opened from row's value word and presses Enter.
inline void EnterValue(QWidget &dialog, int row, const QString &word, const QString &text)
{
    Click(RowWord(dialog, row, word));
    auto *editor = Control<QLineEdit>(dialog, QStringLiteral("MaskEdit"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    ASSERT_TRUE(editor->hasFocus());
    Type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Shows the SQL page by clicking its tab and reads it.
inline QString SqlPage(QWidget &dialog)
{
    auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
    QTabBar *tabs = pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(pages->indexOf(Control(dialog, QStringLiteral("SQLTab"))))
                          .center());
    QApplication::processEvents();
    return Control<QPlainTextEdit>(dialog, QStringLiteral("SQLMemo"))->toPlainText();
}

// Shows the visual page by clicking its tab.
inline void ShowVisualPage(QWidget &dialog)
{
    auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
    QApplication::processEvents();
}

// Clicks the check box of the item with text, where the style draws it.
inline void ClickCheckBox(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(items.first());
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                    &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    QApplication::processEvents();
}

// The user who meant the rows without a value: the question that OK and Preview ask about
// them ("... Go on?") is answered with answer and counted; every other message goes to the
// services set before.
class UnsetValuesAnswer
{
public:
    explicit UnsetValuesAnswer(int answer = platform::mrYes)
    {
        FServices.Message = [this, answer](const platform::TMessage &m) {
            if (m.Text.endsWith(QStringLiteral(" Go on?"))) {
                Questions << m.Text;
                return answer;
            }
            return FServices.TServices::MessageDlg(m);
        };
    }
    UnsetValuesAnswer(const UnsetValuesAnswer &) = delete;
    UnsetValuesAnswer &operator=(const UnsetValuesAnswer &) = delete;

    QStringList Questions;

private:
    platform::TScopedServices FServices;
};

// The component of the dialog test form, reading and writing its reports in a directory of
// its own.
class DialogFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        Form = platform::TFormFile::Load(kDialogData + QStringLiteral("Dialog.json"));
        Korvex = Form->findChild<TKorvex *>(QStringLiteral("Korvex1"));
        ASSERT_NE(Korvex, nullptr);
        UseDir(Dir.Path());
    }

    // Points the component at another report directory.
    void UseDir(const QString &path)
    {
        DirPath = path;
        Korvex->SetFileDir(path);
    }
    QString File(const QString &name) const { return DirPath + name; }

    // Copies a report file of the test data into the report directory under name.
    void CopyReport(const QString &source, const QString &name)
    {
        WriteBytes(File(name), ReadBytes(kDialogData + QStringLiteral("reports/") + source));
        ASSERT_TRUE(QFile::exists(File(name)));
    }
    // The report of nested lists as saved report 1.
    void SaveNested() { CopyReport(QStringLiteral("Korvex11.KXR"), QStringLiteral("Korvex11.KXR")); }

    // Runs Execute; script acts on the shown dialog and closes it (or leaves it open, which
    // closes it as the close box would).
    bool RunDialog(const std::function<void(TKorvexDlg &)> &script)
    {
        ModalScripts modal;
        modal.Expect("TKorvexDlg", [&](platform::TForm &form) {
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            script(static_cast<TKorvexDlg &>(form));
        });
        return Korvex->Execute();
    }

    TempDir Dir;
    QString DirPath;
    std::unique_ptr<QObject> Form;
    TKorvex *Korvex = nullptr;
};

} // namespace korvex::test
