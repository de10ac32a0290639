#pragma once

#include "gui/Form.h"

#include <QStringList>

namespace korvex {
class TKXReportType;
}

namespace korvex::demo {

class TQueryView;

// The application's answer to Preview: the rows of the statement the selection dialog hands
// over, in a window of their own.
class TPreviewDlg : public platform::TForm
{
    Q_OBJECT

public:
    TPreviewDlg(const QString &connectionName, const QStringList &sql,
                const TKXReportType *reportType, QWidget *parent = nullptr);

    TQueryView *View() const { return FView; }

private:
    TQueryView *FView;
};

} // namespace korvex::demo
