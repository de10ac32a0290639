#include "dialog/SaveQuestionDlg.h"

#include "dialog/DialogLook_p.h"
#include "support/KXStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korvex {

TSaveQuestionDlg::TSaveQuestionDlg(const QString &newName, const QString &oldName,
                                   QWidget *parent)
    : TForm(parent)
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
    QuestionLbl = new QLabel(FmtLoadStr(sSaveQuestion, {newName, oldName, oldName}), this);
    QuestionLbl->setObjectName(QStringLiteral("QuestionLbl"));
    QuestionLbl->setTextFormat(Qt::PlainText);
    QuestionLbl->setWordWrap(true);
    QuestionLbl->setMinimumWidth(300);

    RenameBtn = DialogButton(this, QStringLiteral("RenameBtn"), LoadStr(sRenameReport), {});
    SaveAsNewBtn = DialogButton(this, QStringLiteral("SaveAsNewBtn"), LoadStr(sSaveAsNewReport), {});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), LoadStr(sCancel), {});
    SetButtonResult(RenameBtn, platform::mrYes);
    SetButtonResult(SaveAsNewBtn, platform::mrNo);
    SetButtonResult(CancelBtn, platform::mrCancel);
    SetDefaultButton(SaveAsNewBtn);

    auto *text = new QHBoxLayout;
    text->addWidget(icon);
    text->addWidget(QuestionLbl, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {RenameBtn, SaveAsNewBtn, CancelBtn})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(12);
    layout->addLayout(text);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TSaveQuestionDlg::TChoice TSaveQuestionDlg::Ask()
{
    switch (ShowModal()) {
    case platform::mrYes: return TChoice::Rename;
    case platform::mrNo: return TChoice::SaveAsNew;
    default: return TChoice::Cancel;
    }
}

} // namespace korvex
