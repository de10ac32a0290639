#pragma once

#include "design/PropertyEditor.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeWidgetItem;
class QWidget;

namespace korvex::designer {

// One row of the property grid: the property's editor and the widget of its value cell.
// The cell follows the components' change signals; whatever the user types or picks goes
// through the editor's SetValue, and a refused value gives way to the value the components
// hold.
class TPropertyRow : public QObject
{
    Q_OBJECT

public:
    TPropertyRow(std::unique_ptr<platform::TPropertyEditor> editor, QObject *parent = nullptr);
    ~TPropertyRow() override;

    platform::TPropertyEditor &Editor() const { return *FEditor; }
    // The value cell; the grid takes it over.
    QWidget *CreateCell(QWidget *parent);

public Q_SLOTS:
    // Shows the value the components hold now.
    void Refresh();

private:
    void Commit(const QString &text);
    void OpenDialog();
    void ListenToChanges();
    QString ShownValue() const;

    std::unique_ptr<platform::TPropertyEditor> FEditor;
    platform::TPropertyAttributes FAttributes;
    QPointer<QLineEdit> FEdit;
    QPointer<QComboBox> FBox;
    QPointer<QToolButton> FDialogButton;
    QString FShown;
    bool FCommitting = false;
};

} // namespace korvex::designer
