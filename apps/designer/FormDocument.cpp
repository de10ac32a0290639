/*
 * Keeps the form being designed, its file name and its modified mark, and announces changes to
 * them by signal. The component list is read from the form's children each time, so no second list
 * has to be kept in step. Operations do the step that can throw first and touch the members
 * afterwards, so a failure leaves the document as it was. Changes to the components end in
 * Modified(), while a new, opened or saved form clears the mark.
 */
#include "FormDocument.h"

#include "form/FormFile.h"
#include "gui/WidgetForm.h"
#include "rtl/Exception.h"
#include "gui/Services.h"

#include <QWidget>

#include <QRegularExpression>

namespace korvex::designer {

namespace {

const QString kNewFormName = QStringLiteral("Form1");

// "korvex::TKorvex" -> "Korvex": the class name without namespace and without the T.
QString NameStem(const QMetaObject *componentClass)
{
    QString name = platform::TFormClasses::ClassName(*componentClass);
    // The size check keeps a class named just "T" from ending up with an empty stem.
    if (name.size() > 1 && name.startsWith(u'T'))
        name.remove(0, 1);
    return name;
}

bool IsIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

} // namespace

TFormDocument::TFormDocument(QObject *parent)
    : QObject(parent)
{
    NewForm();
}

TFormDocument::~TFormDocument() = default;

QList<QObject *> TFormDocument::Components() const
{
    QList<QObject *> components;
    for (QObject *child : FForm->children()) {
        // Children without an object name are not listed, so a component has to be named before
        // anyone can find it here.
        if (!child->objectName().isEmpty())
            components << child;
    }
    return components;
}

void TFormDocument::NewForm()
{
    // A widget form, so that widget components (a combo box) can be placed on it too.
    auto form = std::make_unique<QWidget>();
    form->setObjectName(kNewFormName);
    // Destroys the previous form and its components, so pointers to them are already dead when the
    // signals below go out.
    FForm = std::move(form);
    FFileIdentity = {};
    SetFileName(QString());
    SetModified(false);
    Q_EMIT ComponentsChanged();
}

void TFormDocument::Open(const QString &fileName)
{
    // Taken before reading: a change during the read counts as a change since.
    const platform::TFileIdentity identity = platform::FileIdentityOf(fileName);
    // Loads into a local: an exception leaves here before any member has changed, which is how the
    // current form survives.
    std::unique_ptr<QObject> form = platform::LoadWidgetForm(fileName);
    FForm = std::move(form);
    FFileIdentity = identity;
    SetFileName(fileName);
    SetModified(false);
    Q_EMIT ComponentsChanged();
}

void TFormDocument::Save(const QString &fileName)
{
    // Only the document's own file is compared with the remembered identity. After opening a.form,
    // saving to b.form skips this question even if b.form exists.
    if (fileName == FFileName && platform::FileIdentityOf(fileName) != FFileIdentity) {
        const QString question =
            QStringLiteral("The form file '%1' has been changed or replaced by another program "
                           "since it was opened here. Save over it?")
                .arg(fileName);
        if (platform::MessageDlg(nullptr, question, platform::TMsgDlgType::Confirmation,
                                 platform::mbYes | platform::mbNo)
            != platform::mrYes)
            throw platform::EAbort();
    }
    platform::TFormFile::Save(*FForm, fileName);
    // Read again after writing, because the save itself changes the file; with the old identity
    // the next save would take that for another program's change.
    FFileIdentity = platform::FileIdentityOf(fileName);
    SetFileName(fileName);
    SetModified(false);
}

QObject *TFormDocument::AddComponent(const QMetaObject *componentClass)
{
    const QString className = platform::TFormClasses::ClassName(*componentClass);
    const platform::TFormClasses::Factory factory = platform::TFormClasses::Find(className);
    if (!factory) {
        throw platform::Exception(
            QStringLiteral("Class %1 cannot be placed on a form: no package registers it")
                .arg(className));
    }
    QObject *component = factory(FForm.get());
    // Named before the signals, since Components() would hide an unnamed component from a listener
    // that reads the list.
    component->setObjectName(UniqueName(componentClass));
    Q_EMIT ComponentsChanged();
    Q_EMIT ComponentAdded(component);
    Modified();
    return component;
}

void TFormDocument::DeleteComponents(const QList<QObject *> &components)
{
    bool deleted = false;
    for (QObject *component : components) {
        // Null entries and objects that are not direct children of the current form are passed
        // over; if nothing was deleted, no signal is sent and the form stays unmodified.
        if (component && component->parent() == FForm.get()) {
            delete component;
            deleted = true;
        }
    }
    if (deleted) {
        Q_EMIT ComponentsChanged();
        Modified();
    }
}

void TFormDocument::RenameComponent(QObject *component, const QString &name)
{
    // Compares with letter case, so changing button1 to Button1 goes on as a real rename; passing
    // the component as the exception below keeps it from clashing with its own old name.
    if (name == component->objectName())
        return;
    if (!IsIdentifier(name)) {
        throw platform::Exception(
            QStringLiteral("'%1' is not a valid component name: use letters, digits and _, "
                           "not starting with a digit")
                .arg(name));
    }
    if (IsNameTaken(name, component))
        throw platform::Exception(QStringLiteral("A component named %1 already exists").arg(name));
    component->setObjectName(name);
    Modified();
}

QString TFormDocument::UniqueName(const QMetaObject *componentClass) const
{
    const QString stem = NameStem(componentClass);
    // Counts from 1 each time, so gaps are filled again: with Korvex1 and Korvex3 on the form the
    // result is Korvex2.
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!IsNameTaken(name, nullptr))
            return name;
    }
}

void TFormDocument::Modified()
{
    SetModified(true);
}

bool TFormDocument::IsNameTaken(const QString &name, const QObject *except) const
{
    // Component names, like identifiers of the form's class, ignore letter case.
    if (FForm->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const QObject *component : Components()) {
        if (component != except && component->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TFormDocument::SetModified(bool modified)
{
    // Signals only a real transition: the second edit of an already modified form is silent.
    if (FModified == modified)
        return;
    FModified = modified;
    Q_EMIT ModifiedChanged(modified);
}

void TFormDocument::SetFileName(const QString &fileName)
{
    if (FFileName == fileName)
        return;
    FFileName = fileName;
    Q_EMIT FileNameChanged(fileName);
}

} // namespace korvex::designer
