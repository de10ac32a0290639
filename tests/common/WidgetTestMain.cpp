// The main of every widget test program: a QApplication on the offscreen platform, and no
// dialog that waits for a user who is not there. A message box, a modal form or a file-open
// dialog that no test answers (with MessageCapture, ModalScripts or services of its own)
// fails the running test at once with what it says, and is answered with its first button
// or cancelled, so that the test goes on to its end instead of hanging until ctest's time-out.

#include "ModalScripts.h"

#include "gui/Form.h"
#include "gui/OpenDialog.h"
#include "gui/Services.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// "TNameDlg NameDlg "Save report"": the class without namespace, the object name and caption.
std::string Describe(const QWidget &window)
{
    QByteArray className = window.metaObject()->className();
    className = className.mid(className.lastIndexOf(':') + 1);
    std::string text = className.toStdString();
    if (!window.objectName().isEmpty())
        text += ' ' + window.objectName().toStdString();
    return text + ' ' + Quoted(window.windowTitle());
}

// The last line of defence: a modal window shown by code that bypasses the services (Qt's own
// static dialogs, a plain QDialog::exec) fails the test and is closed as soon as its event
// loop runs.
class ModalWindowWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || window->windowModality() == Qt::NonModal
            || window->property(korvex::test::kScriptedForm).toBool())
            return false;
        std::string text = Describe(*window);
        if (const auto *box = qobject_cast<QMessageBox *>(window))
            text += ": " + box->text().toStdString();
        ADD_FAILURE() << "unexpected modal window " << text;
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (auto *dialog = qobject_cast<QDialog *>(window))
                    dialog->reject();
                else
                    window->close();
            },
            Qt::QueuedConnection);
        return false;
    }
};

// The services of the application while the tests run: every dialog fails the test.
class FailingServices : public korvex::platform::TServices
{
public:
    int MessageDlg(const korvex::platform::TMessage &message) override
    {
        // The platform breaks lines with carriage returns.
        ADD_FAILURE() << "unexpected message box: "
                      << QString(message.Text).replace(u'\r', u'\n').toStdString();
        return korvex::platform::FirstButtonResult(message.Buttons);
    }
    void ShowModal(korvex::platform::TForm &form) override
    {
        ADD_FAILURE() << "unexpected modal form " << Describe(form);
        // Never shown: ShowModal returns mrNone, as for a form closed without a choice.
    }
    bool OpenFile(korvex::platform::TOpenDialog &dialog, QWidget *) override
    {
        ADD_FAILURE() << "unexpected file-open dialog " << Quoted(dialog.Title());
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    FailingServices failing;
    korvex::platform::TServices::SetApplicationServices(&failing);
    ModalWindowWatch watch;
    app.installEventFilter(&watch);
    return RUN_ALL_TESTS();
}
