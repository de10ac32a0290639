#pragma once

#include "korvexrt_export.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace korvex::platform {

/// The platform's file-open dialog: asks for one existing file.
class KORVEXRT_EXPORT TOpenDialog
{
public:
    QString Title() const { return FTitle; }
    void SetTitle(const QString &title) { FTitle = title; }
    /// Appended to a picked name that has no extension ("dem").
    QString DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString &ext) { FDefaultExt = ext; }
    /// Pairs of description and pattern, all separated by "|":
    /// "Edit Masks (*.dem)|*.dem|All Files (*.*)|*.*".
    QString Filter() const { return FFilter; }
    void SetFilter(const QString &filter) { FFilter = filter; }
    /// The filter as Qt's name filters: "Edit Masks (*.dem)", "All Files (*)".
    QStringList NameFilters() const;
    QString FileName() const { return FFileName; }
    void SetFileName(const QString &fileName) { FFileName = fileName; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int helpContext) { FHelpContext = helpContext; }

    /// Shows the dialog through the services of parent (TServices::OpenFile); true when a file
    /// was picked (FileName()).
    bool Execute(QWidget *parent = nullptr);

private:
    QString FTitle;
    QString FDefaultExt;
    QString FFilter;
    QString FFileName;
    int FHelpContext = 0;
};

} // namespace korvex::platform
