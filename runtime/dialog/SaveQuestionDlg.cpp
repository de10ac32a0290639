/*
 * Builds a question box of fixed size and turns its modal result into a choice. The constructor
 * gives every button a modal result and Ask translates those results back, so the two must be
 * changed together. The accessors hand out the labels and buttons that the constructor made.
 */
#include "dialog/SaveQuestionDlg.h"

#include "dialog/DialogLook_p.h"
#include "support/KXStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korvex {

struct TSaveQuestionDlg::Private
{
    QLabel *QuestionLbl = nullptr;
    QPushButton *RenameBtn = nullptr;
    QPushButton *SaveAsNewBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

TSaveQuestionDlg::TSaveQuestionDlg(const QString &newName, const QString &oldName,
                                   QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("SaveQuestionDlg"));
    setFont(DialogFont());
    setWindowTitle(LoadStr(sSaveQuestionCaption));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("QuestionIcon"));
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this)
                        .pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    // The text gets three arguments in this order: the new name, then the old name twice.
    d->QuestionLbl = new QLabel(FmtLoadStr(sSaveQuestion, {newName, oldName, oldName}), this);
    d->QuestionLbl->setObjectName(QStringLiteral("QuestionLbl"));
    // Left to itself, QLabel would read markup in a report name as rich text; as plain text the
    // name shows exactly as typed.
    d->QuestionLbl->setTextFormat(Qt::PlainText);
    d->QuestionLbl->setWordWrap(true);
    // A label that wraps its words has no firm width of its own; this keeps the question from
    // folding into a narrow column.
    d->QuestionLbl->setMinimumWidth(300);

    // The empty rectangles leave the placing of the buttons to the layouts below.
    d->RenameBtn = DialogButton(this, QStringLiteral("RenameBtn"), LoadStr(sRenameReport), {});
    d->SaveAsNewBtn = DialogButton(this, QStringLiteral("SaveAsNewBtn"), LoadStr(sSaveAsNewReport), {});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), LoadStr(sCancel), {});
    SetButtonResult(d->RenameBtn, platform::mrYes);
    SetButtonResult(d->SaveAsNewBtn, platform::mrNo);
    SetButtonResult(d->CancelBtn, platform::mrCancel);
    SetDefaultButton(d->SaveAsNewBtn);

    auto *text = new QHBoxLayout;
    text->addWidget(icon);
    text->addWidget(d->QuestionLbl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {d->RenameBtn, d->SaveAsNewBtn, d->CancelBtn})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(12);
    layout->addLayout(text);
    layout->addLayout(buttons);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TSaveQuestionDlg::~TSaveQuestionDlg() = default;

QLabel *TSaveQuestionDlg::QuestionLbl() const
{
    return d->QuestionLbl;
}

QPushButton *TSaveQuestionDlg::RenameBtn() const
{
    return d->RenameBtn;
}

QPushButton *TSaveQuestionDlg::SaveAsNewBtn() const
{
    return d->SaveAsNewBtn;
}

QPushButton *TSaveQuestionDlg::CancelBtn() const
{
    return d->CancelBtn;
}

TSaveQuestionDlg::TChoice TSaveQuestionDlg::Ask()
{
    switch (ShowModal()) {
    case platform::mrYes: return TChoice::Rename;
    case platform::mrNo: return TChoice::SaveAsNew;
    // Whatever is neither of the two save answers counts as Cancel, so a dialog ended in another
    // way never renames or saves.
    default: return TChoice::Cancel;
    }
}

} // namespace korvex
