#pragma once

#include <QList>
#include <QListWidget>

// The component tray: the form's components with their palette pictures. Several can be
// selected; a name is changed by editing it in place.
namespace korvex::designer {

class TFormDocument;

class TComponentTray : public QListWidget
{
    Q_OBJECT

public:
    explicit TComponentTray(TFormDocument *document, QWidget *parent = nullptr);

    QList<QObject *> SelectedComponents() const;
    void Select(const QList<QObject *> &components);
    // The row showing component, or nullptr.
    QListWidgetItem *ItemOf(const QObject *component) const;

Q_SIGNALS:
    void SelectionChanged(const QList<QObject *> &components);

private:
    void Rebuild();
    void ItemRenamed(QListWidgetItem *item);
    QObject *ComponentOf(const QListWidgetItem *item) const;

    TFormDocument *FDocument;
    QList<QMetaObject::Connection> FNameConnections;
    bool FRebuilding = false;
};

} // namespace korvex::designer
