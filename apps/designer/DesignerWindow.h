#pragma once

#include "DesignPackage.h"

#include <QMainWindow>

#include <vector>

class QAction;

// The designer's main window: the File menu, the component palette, the component tray of
// the open form and the property grid of the selected components.
namespace korvex::designer {

class TComponentPalette;
class TComponentTray;
class TFormDocument;
class TPropertyGrid;

class TDesignerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TDesignerWindow(QWidget *parent = nullptr);
    ~TDesignerWindow() override;

    // Loads a design-time package and puts what it registers on the palette. A package that
    // cannot be loaded is reported; false then.
    bool LoadPackage(const QString &path);
    const std::vector<TDesignPackage> &Packages() const { return FPackages; }

    // The File menu's commands. Each asks first when the form has unsaved changes; false
    // when the user cancelled or the command failed (the failure has been reported).
    bool NewForm();
    bool OpenForm(const QString &fileName = QString());
    bool SaveForm();
    bool SaveFormAs();
    void ShowPackages();
    // Deletes the components selected in the tray.
    void DeleteSelection();

    TFormDocument *Document() const { return FDocument; }
    TComponentPalette *Palette() const { return FPalette; }
    TComponentTray *Tray() const { return FTray; }
    TPropertyGrid *Grid() const { return FGrid; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks whether to save unsaved changes: true when the form may be given up.
    bool QueryDiscard();
    void UpdateTitle();
    void CreateMenus();

    TFormDocument *FDocument;
    TComponentPalette *FPalette;
    TComponentTray *FTray;
    TPropertyGrid *FGrid;
    QAction *FDeleteAction = nullptr;
    std::vector<TDesignPackage> FPackages;
};

} // namespace korvex::designer
