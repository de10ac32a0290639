/*
 * Translates the dialog's filter text for Qt and passes the request to the services that serve the
 * parent.
 */
#include "gui/OpenDialog.h"

#include "gui/Services.h"

#include <QWidget>

namespace korvex::platform {

QStringList TOpenDialog::NameFilters() const
{
    QStringList filters;
    const QStringList parts = FFilter.split(u'|');
    // Needs a whole pair: a last description without its pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the parentheses of the description.
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ').replace(QLatin1String("*.*"), QLatin1String("*"));
        QString description = parts.at(i);
        const qsizetype open = description.indexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
        // Both places are filled in one pass, so a "%2" within the description stays.
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

bool TOpenDialog::Execute(QWidget *parent)
{
    return TServices::Of(parent).OpenFile(*this, parent);
}

} // namespace korvex::platform
