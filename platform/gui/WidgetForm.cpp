#include "gui/WidgetForm.h"

#include <QCoreApplication>
#include <QApplication>

namespace {

// The texts of this file, translated in the context "WidgetForm".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(WidgetForm)
};

} // namespace

namespace korvex::platform {

namespace {

// The reader puts the file's name before the message.
std::unique_ptr<QObject> MakeWidgetForm()
{
    // A widget without a running QApplication would abort the process.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw EFormFileError(TTexts::tr("a widget form needs a running QApplication"));
    return std::make_unique<QWidget>();
}

std::unique_ptr<QWidget> AsWidget(std::unique_ptr<QObject> form)
{
    return std::unique_ptr<QWidget>(static_cast<QWidget *>(form.release()));
}

} // namespace

std::unique_ptr<QWidget> LoadWidgetForm(const QString &fileName)
{
    return AsWidget(TFormFile::Load(fileName, &MakeWidgetForm));
}

std::unique_ptr<QWidget> ReadWidgetForm(const QByteArray &json, const QString &sourceName)
{
    return AsWidget(TFormFile::Read(json, sourceName, &MakeWidgetForm));
}

QWidget *WidgetOwner(QObject *owner, const QString &className)
{
    if (auto *widget = qobject_cast<QWidget *>(owner))
        return widget;
    throw EFormFileError(TTexts::tr("%1 is a widget and needs a widget form to own it")
                             .arg(className));
}

} // namespace korvex::platform
