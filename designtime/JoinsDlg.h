#pragma once

#include "korvexdt_export.h"

#include "gui/Form.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace korvex {

// The joins editor's dialog: picks two field identifiers and lists the equality joins made of
// them, one line "FIELD1 = FIELD2" per join.
class KORVEXDT_EXPORT TJoinsDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TJoinsDlg(QWidget *parent = nullptr);
    ~TJoinsDlg() override;

    // The field identifiers both drop-downs offer, in order; the first is chosen in both.
    void SetFields(const QStringList &fields);
    // Whether the catalog tells apart names that differ in letter case alone: then a join is
    // a duplicate only when its fields are written exactly alike. Off by default.
    void SetCaseSensitive(bool caseSensitive);
    // Appends the line of a join as it is stored.
    void AddJoin(const QString &field1, const QString &field2);
    // The joins of the listed lines, in list order.
    QList<std::pair<QString, QString>> Joins() const;

    static QString JoinLine(const QString &field1, const QString &field2);

    void AddBtnClick();
    void DeleteBtnClick();
    void JoinsLstClick();

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
