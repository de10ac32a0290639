/*
 * Puts the palette, tray and property grid around one form document and runs the menu commands. A
 * click on the palette adds a component to the document; the tray follows the document, and its
 * selection feeds the grid, the Delete action and the status bar. Commands that would drop the
 * present form first ask QueryDiscard(), and the bool results tell whether a step went through, so
 * that a cancelled or failed save also stops a close, New or Open.
 */
#include "DesignerWindow.h"

#include "ComponentPalette.h"
#include "ComponentTray.h"
#include "FileDialogs.h"
#include "FormDocument.h"
#include "PackagesDialog.h"
#include "PropertyGrid.h"

#include "gui/Guard.h"
#include "gui/Services.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace korvex::designer {

namespace {

const QString kFormFilter = QStringLiteral("Form files (*.json);;All files (*)");
const QString kApplicationTitle = QStringLiteral("Korvex Designer");

// The buddy link lets the caption's & key move the focus to content, as Alt+P does for
// &Properties. The stretch of 1 gives content the height that the label leaves.
QWidget *Captioned(const QString &caption, QWidget *content, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *label = new QLabel(caption, box);
    label->setBuddy(content);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return box;
}

} // namespace

// The tray and the grid receive FDocument while they are constructed, so the class must declare it
// before them.
TDesignerWindow::TDesignerWindow(QWidget *parent)
    : QMainWindow(parent)
    , FDocument(new TFormDocument(this))
    , FPalette(new TComponentPalette(this))
    , FTray(new TComponentTray(FDocument, this))
    , FGrid(new TPropertyGrid(FDocument, this))
{
    setObjectName(QStringLiteral("DesignerWindow"));
    // Needs FTray, which takes the Delete action, and must run before FDeleteAction is used below.
    CreateMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FPalette);
    auto *splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(Captioned(QStringLiteral("&Components"), FTray, splitter));
    splitter->addWidget(Captioned(QStringLiteral("&Properties"), FGrid, splitter));
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    statusBar();

    connect(FPalette, &TComponentPalette::ComponentClicked, this,
            platform::GuardedSlot([this](const QMetaObject *componentClass) {
                FDocument->AddComponent(componentClass);
            }));
    // The tray sent its first SelectionChanged from its constructor, before these connections
    // existed. That is why the Delete action is disabled by hand further down.
    connect(FTray, &TComponentTray::SelectionChanged, FGrid, &TPropertyGrid::SetComponents);
    connect(FTray, &TComponentTray::SelectionChanged, this, [this](const QList<QObject *> &s) {
        FDeleteAction->setEnabled(!s.isEmpty());
        statusBar()->showMessage(
            s.size() < 2 ? QString() : QStringLiteral("%1 components selected").arg(s.size()));
    });
    connect(FDocument, &TFormDocument::ModifiedChanged, this, &TDesignerWindow::UpdateTitle);
    connect(FDocument, &TFormDocument::FileNameChanged, this, &TDesignerWindow::UpdateTitle);
    FDeleteAction->setEnabled(false);
    UpdateTitle();
    resize(760, 520);
}

// Left to the base class, the children would go in its own order, where the document could be
// deleted while the grid still exists. Deleting the grid here also takes it out of its parent, so
// it is not deleted twice.
TDesignerWindow::~TDesignerWindow()
{
    // The grid's editors refer to the form's components: they go first.
    delete FGrid;
}

void TDesignerWindow::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    auto add = [this](QMenu *menu, const QString &name, const QString &text,
                      QKeySequence shortcut, auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, platform::GuardedSlot(slot));
        return action;
    };
    add(file, QStringLiteral("NewAction"), QStringLiteral("&New"), QKeySequence::New,
        [this] { NewForm(); });
    add(file, QStringLiteral("OpenAction"), QStringLiteral("&Open..."), QKeySequence::Open,
        [this] { OpenForm(); });
    add(file, QStringLiteral("SaveAction"), QStringLiteral("&Save"), QKeySequence::Save,
        [this] { SaveForm(); });
    add(file, QStringLiteral("SaveAsAction"), QStringLiteral("Save &As..."), QKeySequence::SaveAs,
        [this] { SaveFormAs(); });
    file->addSeparator();
    // close() goes through closeEvent(), so Quit asks about unsaved changes too.
    add(file, QStringLiteral("QuitAction"), QStringLiteral("&Quit"), QKeySequence::Quit,
        [this] { close(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    FDeleteAction = add(edit, QStringLiteral("DeleteAction"), QStringLiteral("&Delete"),
                        QKeySequence::Delete, [this] { DeleteSelection(); });
    // The tray's own keys (F2 renames in place) stay with the tray.
    FDeleteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The action also sits in the tray, so its key works while the focus is there and leaves the
    // Delete key to the grid's editors elsewhere.
    FTray->addAction(FDeleteAction);

    QMenu *component = menuBar()->addMenu(QStringLiteral("&Component"));
    component->setObjectName(QStringLiteral("ComponentMenu"));
    add(component, QStringLiteral("PackagesAction"), QStringLiteral("Install &Packages..."),
        QKeySequence(), [this] { ShowPackages(); });
}

bool TDesignerWindow::LoadPackage(const QString &path)
{
    return platform::Guarded([&] {
        // Canonical paths resolve links and relative parts, so two spellings of one file compare
        // equal. The path of a missing file comes out empty and is not compared; Load() then
        // reports it.
        const QString file = QFileInfo(path).canonicalFilePath();
        for (const TDesignPackage &package : FPackages) {
            if (!file.isEmpty() && QFileInfo(package.FileName()).canonicalFilePath() == file) {
                throw EPackageError(
                    QStringLiteral("The package %1 is already installed.").arg(path));
            }
        }
        // The package joins the list only after Load() has returned, and the palette is rebuilt
        // once its classes are registered.
        FPackages.push_back(TDesignPackage::Load(path));
        FPalette->Refresh();
        // Components already on the form may now have their pictures and editors.
        FGrid->SetComponents(FTray->SelectedComponents());
    });
}

bool TDesignerWindow::NewForm()
{
    if (!QueryDiscard())
        return false;
    FDocument->NewForm();
    return true;
}

bool TDesignerWindow::OpenForm(const QString &fileName)
{
    if (!QueryDiscard())
        return false;
    QString name = fileName;
    if (name.isEmpty()) {
        name = AskFileName(this, {TFileDialogKind::Open, QStringLiteral("Open Form"),
                                  QFileInfo(FDocument->FileName()).path(), kFormFilter});
        if (name.isEmpty())
            return false;
    }
    const bool opened = platform::Guarded([&] { FDocument->Open(name); });
    // Selecting the first component also fills the grid, through SelectionChanged.
    if (opened && !FDocument->Components().isEmpty())
        FTray->Select({FDocument->Components().first()});
    return opened;
}

bool TDesignerWindow::SaveForm()
{
    if (FDocument->FileName().isEmpty())
        return SaveFormAs();
    return platform::Guarded([&] { FDocument->Save(FDocument->FileName()); });
}

bool TDesignerWindow::SaveFormAs()
{
    // A form without a file name gets one from its object name: Form1 suggests Form1.json.
    const QString suggested = FDocument->FileName().isEmpty()
        ? FDocument->Form()->objectName() + QStringLiteral(".json")
        : FDocument->FileName();
    const QString name = AskFileName(this, {TFileDialogKind::Save, QStringLiteral("Save Form As"),
                                            suggested, kFormFilter});
    if (name.isEmpty())
        return false;
    return platform::Guarded([&] { FDocument->Save(name); });
}

void TDesignerWindow::ShowPackages()
{
    TPackagesDialog dialog(FPackages, this);
    dialog.ShowModal();
}

void TDesignerWindow::DeleteSelection()
{
    // The list is taken before anything changes, since a rebuild of the tray can alter the
    // selection.
    const QList<QObject *> selected = FTray->SelectedComponents();
    // The grid lets go of the components before they are deleted.
    FGrid->SetComponents({});
    FDocument->DeleteComponents(selected);
}

void TDesignerWindow::closeEvent(QCloseEvent *event)
{
    if (QueryDiscard())
        event->accept();
    else
        event->ignore();
}

// Returns true when the present form may be dropped. Yes hands on the result of SaveForm(), so a
// cancelled file dialog or a failed save gives false; No gives true, and Cancel or another answer
// gives false.
bool TDesignerWindow::QueryDiscard()
{
    if (!FDocument->IsModified())
        return true;
    const QString name = FDocument->FileName().isEmpty()
        ? FDocument->Form()->objectName()
        : QFileInfo(FDocument->FileName()).fileName();
    const int answer = platform::MessageDlg(this,
        QStringLiteral("Save changes to %1?").arg(name), platform::TMsgDlgType::Confirmation,
        platform::mbYes | platform::mbNo | platform::mbCancel);
    if (answer == platform::mrYes)
        return SaveForm();
    return answer == platform::mrNo;
}

void TDesignerWindow::UpdateTitle()
{
    // A modified orders.json shows as "orders.json* - Korvex Designer"; a form without a file name
    // shows as Untitled.
    const QString name = FDocument->FileName().isEmpty()
        ? QStringLiteral("Untitled")
        : QFileInfo(FDocument->FileName()).fileName();
    setWindowTitle(name + (FDocument->IsModified() ? QStringLiteral("*") : QString())
                   + QStringLiteral(" - ") + kApplicationTitle);
}

} // namespace korvex::designer
