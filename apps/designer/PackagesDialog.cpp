/*
 * Fills a two-column list once, in the constructor, from the packages passed in; the dialog keeps
 * no reference to them, so later loads do not appear in an open dialog.
 */
#include "PackagesDialog.h"

#include "DesignPackage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvex::designer {

TPackagesDialog::TPackagesDialog(const std::vector<TDesignPackage> &packages, QWidget *parent)
    : platform::TForm(parent)
    , FPackageList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("PackagesDialog"));
    setWindowTitle(QStringLiteral("Installed Packages"));

    auto *caption = new QLabel(QStringLiteral("Design-time packages:"), this);
    FPackageList->setObjectName(QStringLiteral("PackageList"));
    FPackageList->setColumnCount(2);
    FPackageList->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("File")});
    FPackageList->setRootIsDecorated(false);
    FPackageList->setTextElideMode(Qt::ElideMiddle);
    FPackageList->header()->setStretchLastSection(true);
    for (const TDesignPackage &package : packages) {
        // The column shows the bare file name, and the tooltip on that same column gives the full
        // path with the platform's separators.
        auto *row = new QTreeWidgetItem(FPackageList, {package.Description(),
                                                       QFileInfo(package.FileName()).fileName()});
        row->setToolTip(1, QDir::toNativeSeparators(package.FileName()));
    }
    // Has to follow the loop, because it measures the rows. The next line then adds 24 pixels of
    // air: contents 200 wide give a column of 224.
    FPackageList->resizeColumnToContents(0);
    FPackageList->header()->resizeSection(0, FPackageList->header()->sectionSize(0) + 24);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    // Closing yields mrCancel, as there is nothing in the dialog to accept.
    SetButtonResult(buttons->button(QDialogButtonBox::Close), platform::mrCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(FPackageList);
    layout->addWidget(buttons);
    resize(560, 220);
}

} // namespace korvex::designer
