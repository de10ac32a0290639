#pragma once

#include "korvexdt_export.h"

#include "gui/Form.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class QListWidget;
class QPainter;
class QRect;

namespace korvex {

namespace platform {
class TOpenDialog;
}

// The input mask editor: composes a field's edit mask from sample masks, the blank character
// and the save-literals switch, and tries it out in a masked test edit.
//
// Use: set the mask with InputMask()->setText(), ShowModal(), on mrOk read InputMask()->text().
class KORVEXDT_EXPORT TEditMaskDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TEditMaskDlg(QWidget *parent = nullptr);
    ~TEditMaskDlg() override;

    // The built-in sample lines: "description | sample input | mask".
    static QStringList DefaultSampleLines();

    // The mask of a sample line: the text after its second "|" without the one blank behind
    // it; empty when the line has fewer than two "|".
    static QString GetMaskValue(const QString &line);
    // The mask of sample line index; empty for a negative index.
    QString GetListMaskValue(int index) const;
    // mask with its save flag and blank character rebuilt from SaveMaskCheck and Blanks.
    QString AddBlanks(const QString &mask) const;
    // Replaces the sample lines by those of a mask file (.dem). Nothing happens for an empty
    // name or a missing file; a line without its two "|" (the last line excepted) raises
    // EInvalidOperation and keeps the current lines.
    void LoadMaskList(const QString &fileName);
    // Draws the two columns of sample line index into rect: the description, and the sample
    // input under the line's mask.
    void ListDrawItem(QPainter &painter, int index, const QRect &rect) const;

    QLineEdit *InputMask() const;
    QListWidget *SampleList() const;
    platform::TOpenDialog &OpenDialog1() const;

    // The sample lines as the list holds them.
    QStringList SampleLines() const;

protected:
    void FormShow() override;

private:
    void FormCreate();
    void InputMaskChange();
    void BlanksChange();
    void ListBoxSelect();
    void MasksClick();
    // Without a help handler there is no Help button: OK and Cancel move into its place.
    void PlaceHelpButton();
    void SetSampleLines(const QStringList &lines);

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
