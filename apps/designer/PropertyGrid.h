#pragma once

#include <QList>
#include <QPointer>
#include <QTreeWidget>

#include <vector>

namespace korvex::platform {
class TDesigner;
}

// The property grid: the published properties of the selected components in declaration
// order, each edited by its registered property editor or the framework's plain one. With
// several components selected it offers the properties they all have whose editor allows
// editing several at once.
namespace korvex::designer {

class TPropertyRow;

class TPropertyGrid : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TPropertyGrid(platform::TDesigner *designer, QWidget *parent = nullptr);
    ~TPropertyGrid() override;

    void SetComponents(const QList<QObject *> &components);
    // The names of the rows shown, top to bottom.
    QStringList PropertyNames() const;
    // The value cell of the named property, or nullptr.
    QWidget *ValueCell(const QString &propertyName) const;

private:
    void Rebuild();
    void AddRow(std::unique_ptr<TPropertyRow> row);

    platform::TDesigner *FDesigner;
    QList<QPointer<QObject>> FComponents;
    std::vector<std::unique_ptr<TPropertyRow>> FRows;
};

} // namespace korvex::designer
