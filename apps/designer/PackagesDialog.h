#pragma once

#include "gui/Form.h"

#include <vector>

class QTreeWidget;

// The installed design-time packages: description and file, one per line.
namespace korvex::designer {

class TDesignPackage;

class TPackagesDialog : public platform::TForm
{
    Q_OBJECT

public:
    TPackagesDialog(const std::vector<TDesignPackage> &packages, QWidget *parent = nullptr);

private:
    QTreeWidget *FPackageList;
};

} // namespace korvex::designer
