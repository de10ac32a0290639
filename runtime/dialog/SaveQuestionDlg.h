#pragma once

#include "korvexrt_export.h"

#include "gui/Form.h"

#include <memory>

class QLabel;
class QPushButton;

namespace korvex {

// Asks, when a saved report is saved under another name, whether the report is renamed or a
// new report is saved beside it: Rename this report, Save as a new report, or Cancel (also
// Escape and the close box). Saving a new report, which loses nothing, is the default button.
class KORVEXRT_EXPORT TSaveQuestionDlg : public platform::TForm
{
    Q_OBJECT

public:
    enum class TChoice { Rename, SaveAsNew, Cancel };

    // newName: the name typed; oldName: the chosen report's.
    TSaveQuestionDlg(const QString &newName, const QString &oldName, QWidget *parent = nullptr);
    ~TSaveQuestionDlg() override;

    // Shows the question modally and returns the answer.
    TChoice Ask();

    QLabel *QuestionLbl() const;
    QPushButton *RenameBtn() const;
    QPushButton *SaveAsNewBtn() const;
    QPushButton *CancelBtn() const;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
