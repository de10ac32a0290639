#pragma once

// Acts on the dialogs as a user would: shows them, clicks items and buttons, types.

#include "core/KXFields.h"
#include "gui/ListBox.h"
#include "rtl/MessageHook.h"

#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvex::test {

inline int RowOf(const platform::TListBox *list, const QString &text)
{
    const QStringList texts = list->Texts();
    return int(texts.indexOf(text));
}

// Clicks the item with text; Ctrl adds it to the selection or takes it out, Shift extends.
inline void ClickItem(platform::TListBox *list, const QString &text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const int row = RowOf(list, text);
    ASSERT_GE(row, 0) << "no item " << text.toStdString() << " in "
                      << list->objectName().toStdString();
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

// Presses and releases the button twice on the item with text, the second press a double
// click.
inline void DoubleClickItem(platform::TListBox *list, const QString &text)
{
    const int row = RowOf(list, text);
    ASSERT_GE(row, 0) << "no item " << text.toStdString() << " in "
                      << list->objectName().toStdString();
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    const QPoint place = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place);
}

// Selects exactly the items with these texts: the first by a click, the others by Ctrl-click.
inline void SelectItems(platform::TListBox *list, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        ClickItem(list, texts.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

inline void Click(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList SelectedTexts(const platform::TListBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (list->Selected(i))
            texts << list->item(i)->text();
    }
    return texts;
}

// The names of the fields the items of list carry, from the top.
inline QStringList FieldNames(const platform::TListBox *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        const TKXField *field = list->ObjectAs<const TKXField>(i);
        names << (field ? field->Name() : QStringLiteral("<no field>"));
    }
    return names;
}

// Fields named T->LABEL with the display labels given.
inline void AddFields(TKXFields &fields, const QStringList &labels)
{
    for (const QString &label : labels) {
        TKXField *field = fields.Add();
        field->SetName(QStringLiteral("T->") + label.toUpper());
        field->SetDisplayLabel(label);
    }
}

} // namespace korvex::test
