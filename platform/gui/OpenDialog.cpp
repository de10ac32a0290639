#include "gui/OpenDialog.h"

#include <QFileDialog>

namespace korvex::platform {

namespace {

TOpenDialogHandler &CurrentHandler()
{
    static TOpenDialogHandler handler;
    return handler;
}

bool ShowFileDialog(TOpenDialog &dialog, QWidget *parent)
{
    QFileDialog fileDialog(parent, dialog.Title());
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    fileDialog.setNameFilters(dialog.NameFilters());
    fileDialog.setDefaultSuffix(dialog.DefaultExt());
    if (!dialog.FileName().isEmpty())
        fileDialog.selectFile(dialog.FileName());
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return false;
    dialog.SetFileName(fileDialog.selectedFiles().constFirst());
    return true;
}

} // namespace

TOpenDialogHandler SetOpenDialogHandler(TOpenDialogHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

QStringList TOpenDialog::NameFilters() const
{
    QStringList filters;
    const QStringList parts = FFilter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the parentheses of the description.
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ').replace(QLatin1String("*.*"), QLatin1String("*"));
        QString description = parts.at(i);
        const qsizetype open = description.indexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

bool TOpenDialog::Execute(QWidget *parent)
{
    if (const TOpenDialogHandler &handler = CurrentHandler())
        return handler(*this);
    return ShowFileDialog(*this, parent);
}

} // namespace korvex::platform
