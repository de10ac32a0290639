#pragma once

#include "design/PropertyEditor.h"
#include "rtl/FileUtils.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The form being designed: the form object with the components it owns, the file it came
// from and whether it has changed since.
namespace korvex::designer {

class TFormDocument : public QObject, public platform::TDesigner
{
    Q_OBJECT

public:
    explicit TFormDocument(QObject *parent = nullptr);
    ~TFormDocument() override;

    QObject *Form() const { return FForm.get(); }
    // Empty for a form never saved.
    const QString &FileName() const { return FFileName; }
    bool IsModified() const { return FModified; }
    // The form's components in the order they were created or loaded.
    QList<QObject *> Components() const;

    // An empty form named Form1, not yet saved.
    void NewForm();
    // Replaces the form with the one in fileName; raises the form file's error and keeps
    // the current form when the file cannot be loaded.
    void Open(const QString &fileName);
    // Writes the form to fileName and makes it the form's file; on failure the file and the
    // modified mark stay as they were. Saving over the form's own file after another program
    // has changed or replaced it asks first; No raises EAbort and writes nothing.
    void Save(const QString &fileName);

    // A new component of the registered class, owned by the form, with a fresh name.
    QObject *AddComponent(const QMetaObject *componentClass);
    void DeleteComponents(const QList<QObject *> &components);
    // Raises platform::Exception for a name that is not an identifier or that another
    // component of the form (or the form itself) already has.
    void RenameComponent(QObject *component, const QString &name);
    // The first free name of the form for a class: "TKorvex" gives Korvex1, Korvex2, ...
    QString UniqueName(const QMetaObject *componentClass) const;

    void Modified() override;

Q_SIGNALS:
    // The form was replaced, or components were added or deleted.
    void ComponentsChanged();
    void ComponentAdded(QObject *component);
    void ModifiedChanged(bool modified);
    void FileNameChanged(const QString &fileName);

private:
    bool IsNameTaken(const QString &name, const QObject *except) const;
    void SetModified(bool modified);
    void SetFileName(const QString &fileName);

    std::unique_ptr<QObject> FForm;
    QString FFileName;
    // The form file as it was when this document last read or wrote it.
    platform::TFileIdentity FFileIdentity;
    bool FModified = false;
};

} // namespace korvex::designer
