#pragma once

#include "db/FieldDefs.h"

#include "korvexdb_export.h"

#include <QObject>
#include <QString>

namespace korvex::platform {

class TSession;

/// One table of a session's database, opened to read its field definitions. The table name is
/// looked up exactly, else without regard to letter case. Errors raise EDatabaseError.
class KORVEXDB_EXPORT TTable : public QObject
{
    Q_OBJECT

public:
    explicit TTable(QObject *owner = nullptr); // in the default Session()
    explicit TTable(TSession &session, QObject *owner = nullptr);
    ~TTable() override;

    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString &value);
    QString TableName() const { return FTableName; }
    void SetTableName(const QString &value);

    bool Active() const { return FActive; }
    void Open();
    void Close();

    /// The fields in table order; empty while the table is closed.
    const TFieldDefs &FieldDefs() const { return FFieldDefs; }

private:
    void CheckInactive(const char *what) const;

    TSession &FSession;
    QString FDatabaseName;
    QString FTableName;
    bool FActive = false;
    TFieldDefs FFieldDefs;
};

} // namespace korvex::platform
