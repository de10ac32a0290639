#pragma once

#include "core/KXFields.h"
#include "core/KXJoins.h"
#include "core/KXReportTypes.h"
#include "core/KorvexExceptions.h"
#include "core/SQLDialect.h"
#include "db/TableType.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QIODevice;

namespace korvex {

class TKXReport;

/// Called when the end user presses Preview: the component, the generated statement and
/// the report type chosen in the dialog (nullptr for none).
using TPreviewEvent =
    std::function<void(QObject *sender, const QStringList &sql, const TKXReportType *report)>;

/// The query-building component: the configuration of a selection and the SQL of the
/// active report. Owner = QObject parent, Name = objectName.
class KORVEXCORE_EXPORT TKorvex : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("korvex.default.Glyphs", "true")
    Q_CLASSINFO("korvex.default.DisplayLabels", "true")
    Q_CLASSINFO("korvex.default.PreviewButton", "true")
    Q_CLASSINFO("korvex.default.HelpButton", "true")
    Q_CLASSINFO("korvex.default.StartWithActiveReport", "true")
    Q_CLASSINFO("korvex.default.SQLDialect", "sdLegacy")
    // Fields loaded from a form file are checked as their writer checks them.
    Q_CLASSINFO("korvex.check.Fields", "FieldsProblem")

    Q_PROPERTY(QString Title READ Title WRITE SetTitle NOTIFY TitleChanged)
    Q_PROPERTY(QString EntityName READ EntityName WRITE SetEntityName NOTIFY EntityNameChanged)
    Q_PROPERTY(QString DatabaseName
               READ DatabaseName WRITE SetDatabaseName NOTIFY DatabaseNameChanged)
    Q_PROPERTY(QStringList Tables READ Tables WRITE SetTables NOTIFY TablesChanged)
    Q_PROPERTY(korvex::platform::TTableType TableType
               READ TableType WRITE SetTableType NOTIFY TableTypeChanged)
    Q_PROPERTY(korvex::TKXFields *Fields READ Fields WRITE SetFields NOTIFY FieldsChanged)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext NOTIFY HelpContextChanged)
    Q_PROPERTY(korvex::TKXReportTypes *ReportTypes
               READ ReportTypes WRITE SetReportTypes NOTIFY ReportTypesChanged)
    Q_PROPERTY(QString FileDir READ FileDir WRITE SetFileDir NOTIFY FileDirChanged)
    Q_PROPERTY(korvex::TKXJoins *Joins READ Joins WRITE SetJoins NOTIFY JoinsChanged)
    Q_PROPERTY(bool CustomReportTypes
               READ CustomReportTypes WRITE SetCustomReportTypes NOTIFY CustomReportTypesChanged)
    Q_PROPERTY(bool Glyphs READ Glyphs WRITE SetGlyphs NOTIFY GlyphsChanged)
    Q_PROPERTY(bool DisplayLabels
               READ DisplayLabels WRITE SetDisplayLabels NOTIFY DisplayLabelsChanged)
    Q_PROPERTY(bool PreviewButton
               READ PreviewButton WRITE SetPreviewButton NOTIFY PreviewButtonChanged)
    Q_PROPERTY(bool HelpButton READ HelpButton WRITE SetHelpButton NOTIFY HelpButtonChanged)
    Q_PROPERTY(bool StartWithActiveReport
               READ StartWithActiveReport WRITE SetStartWithActiveReport
               NOTIFY StartWithActiveReportChanged)
    Q_PROPERTY(QString OnPreview READ OnPreviewName WRITE SetOnPreviewName NOTIFY OnPreviewChanged)
    Q_PROPERTY(korvex::TSQLDialect SQLDialect
               READ SQLDialect WRITE SetSQLDialect NOTIFY SQLDialectChanged)

public:
    explicit TKorvex(QObject *owner = nullptr);
    ~TKorvex() override;

    QString Name() const;
    void SetName(const QString &name);

    /// Caption of the selection dialog.
    const QString &Title() const;
    void SetTitle(const QString &value);
    /// The word of the top sentence that names what is selected.
    const QString &EntityName() const;
    void SetEntityName(const QString &value);

    /// Database alias, kept in upper case. Another alias clears Tables, Fields,
    /// ReportTypes and Joins.
    const QString &DatabaseName() const;
    void SetDatabaseName(const QString &value);

    /// Table file names, upper case with extension. Setting them prunes Fields and Joins.
    const QStringList &Tables() const;
    void SetTables(const QStringList &value);

    /// Which table extensions Tables accepts; a change prunes Tables.
    platform::TTableType TableType() const;
    void SetTableType(platform::TTableType value);

    TKXFields *Fields();
    const TKXFields *Fields() const;
    /// Copies value; report types are then cleaned of fields no longer present.
    /// EDuplicateDisplayLabel, changing nothing, when two fields share a display label.
    void SetFields(const TKXFields &value);
    /// The writers of the published collection properties (a designer writes working copies
    /// through them); nullptr empties the collection.
    void SetFields(const TKXFields *value);

    int HelpContext() const;
    void SetHelpContext(int value);

    TKXReportTypes *ReportTypes();
    const TKXReportTypes *ReportTypes() const;
    void SetReportTypes(const TKXReportTypes &value);
    void SetReportTypes(const TKXReportTypes *value);

    /// Report directory; a value without a final "/" gets one.
    const QString &FileDir() const;
    void SetFileDir(const QString &value);

    TKXJoins *Joins();
    const TKXJoins *Joins() const;
    void SetJoins(const TKXJoins &value);
    void SetJoins(const TKXJoins *value);

    bool CustomReportTypes() const;
    void SetCustomReportTypes(bool value);
    bool Glyphs() const;
    void SetGlyphs(bool value);
    bool DisplayLabels() const;
    void SetDisplayLabels(bool value);
    bool PreviewButton() const;
    void SetPreviewButton(bool value);
    bool HelpButton() const;
    void SetHelpButton(bool value);
    bool StartWithActiveReport() const;
    void SetStartWithActiveReport(bool value);

    /// The preview handler, and the name under which a form file stores it.
    const TPreviewEvent &OnPreview() const;
    void SetOnPreview(TPreviewEvent handler, const QString &name = QString());
    const QString &OnPreviewName() const;
    /// Binds a handler name read from a form file; the application supplies the handler
    /// with SetOnPreview(handler, OnPreviewName()).
    void SetOnPreviewName(const QString &name);

    /// How the generated SELECT names its columns; sdLegacy keeps the text of earlier versions.
    TSQLDialect SQLDialect() const;
    void SetSQLDialect(TSQLDialect value);

    // Why Fields cannot be offered to an end user (two fields of one display label); empty
    // when they can.
    Q_INVOKABLE QString FieldsProblem() const;

    /// The consistency rules run by the writers.
    void CheckTables();
    void CheckFields();
    void CheckReportTypes();
    void CheckJoins();

    /// Shows the selection dialog modally; true when the user closed it with OK, which saved
    /// the selection and made it the active report. EFieldsNotFound without fields. Defined
    /// in korvexrt: a program that calls it links the widget library.
    bool Execute();
    /// The same, modal to the window of parent, a widget, and centred on it; nullptr, or an
    /// object that is no widget (with a warning), opens it as Execute() does. This library
    /// knows no widgets, so the window comes as an object.
    bool Execute(QObject *parent);

    // --- report services ---

    /// The SQL text of the active report, values written as literals.
    const QStringList &SQL() const;
    /// The same statement with one "?" in place of each value, and the values in the order
    /// of their placeholders, ready for QSqlQuery::prepare and addBindValue.
    const QStringList &ParameterizedSQL() const;
    const QVariantList &SQLParameters() const;
    const QString &ActiveReport() const;
    /// Makes the named saved report (or "[NEW REPORT]", any case) active and keeps its SQL.
    void SetActiveReport(const QString &value);
    /// Makes report, held in memory, the active report under the name value, converted as a
    /// report file of it would be: the selection dialog's unsaved selection, which another
    /// program may overwrite on disk at any moment.
    void SetActiveReport(const QString &value, TKXReport &report, int topKind);
    /// The file of the saved report called name (any letter case; the first of equal names),
    /// or of the unsaved report for "[NEW REPORT]"; EReportNotFound when there is none.
    QString FindReportFile(const QString &name);
    /// The names of the saved reports in number order, as the directory holds them now.
    QStringList GetReportNames() const;
    /// Converts the report file (relative to the report directory) into sql.
    void GetReport(const QString &reportFile, QStringList &sql);
    /// The same conversion with "?" in place of each value; params receives the values.
    void GetReport(const QString &reportFile, QStringList &sql, QVariantList &params);
    /// The same conversion written to sql: the lines in UTF-8, each followed by LF, without
    /// holding them as strings, for long reports. Nothing is written when the conversion
    /// fails; EFileError when sql does not take all of the text.
    void GetReport(const QString &reportFile, QIODevice &sql);

    /// The report directory: FileDir resolved against the executable's directory.
    QString ResolvedFileDir() const;
    /// The file of saved report n (1, 2, ...) and of the unsaved report.
    QString ReportFileName(int n) const;
    QString NewReportFileName() const;

Q_SIGNALS:
    /// One per published property, emitted when its value changed.
    void TitleChanged();
    void EntityNameChanged();
    void DatabaseNameChanged();
    void TablesChanged();
    void TableTypeChanged();
    void FieldsChanged();
    void HelpContextChanged();
    void ReportTypesChanged();
    void FileDirChanged();
    void JoinsChanged();
    void CustomReportTypesChanged();
    void GlyphsChanged();
    void DisplayLabelsChanged();
    void PreviewButtonChanged();
    void HelpButtonChanged();
    void StartWithActiveReportChanged();
    void OnPreviewChanged();
    void SQLDialectChanged();
    /// The active report has another name (also none), once per change.
    void activeReportChanged(const QString &name);
    /// SQL, ParameterizedSQL and SQLParameters hold another statement, once per change.
    void sqlChanged();

private:
    /// GetReport into whichever of the literal and the parameterized statement is asked for;
    /// conversionAborted tells whether the conversion itself gave up (a field that Fields
    /// lacks), the one failure that leaves the active SQL empty.
    /// text, when given, receives the literal statement as text instead.
    void ConvertReport(const QString &reportFile, QStringList *sql, QStringList *boundSql,
                       QVariantList *params, bool &conversionAborted, QIODevice *text = nullptr);
    /// The conversion of a loaded report whose file names the report type reportTypeName.
    void ConvertLoaded(TKXReport &report, int topKind, const QString &reportTypeName,
                       const TKXReportTypes &reportTypes, QStringList *sql,
                       QStringList *boundSql, QVariantList *params, bool &conversionAborted,
                       QIODevice *text = nullptr);
    /// Keeps the statements that convert makes as the active report value.
    void Activate(const QString &value,
                  const std::function<void(QStringList *, QStringList *, QVariantList *,
                                           bool &)> &convert);

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
