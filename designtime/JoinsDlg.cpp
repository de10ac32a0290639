/*
 * Builds a form on which two fields are picked from drop-downs and paired into a list of equality
 * joins. The caller fills the drop-downs and the existing joins before showing the form, and reads
 * the list back afterwards; the list widget itself is the only store of the joins. Adding checks
 * the pair against the listed lines, and selection changes in the list drive the Delete button.
 */
#include "JoinsDlg.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "gui/Guard.h"
#include "gui/Services.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The texts of this file, translated in the context "JoinsDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(JoinsDlg)
};

} // namespace

namespace korvex {

using namespace platform;

namespace {

// Used for the displayed line and for the duplicate check in AddBtnClick, which compares whole
// lines. Reading the joins back does not depend on it.
const QString Separator = QStringLiteral(" = ");
// Each line keeps the two fields it shows, so that a field with "=" in its name survives.
constexpr int Field1Role = Qt::UserRole;
constexpr int Field2Role = Qt::UserRole + 1;

// Returns the widget with its own type, so that creating, naming, placing and storing it fit in
// one expression.
template<class Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Takes no width or height: the label is sized to its caption, which varies with the translation.
QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    label->move(left, top);
    return label;
}

} // namespace

// The widgets belong to their Qt parents, the form or JoinsPnl, so these pointers are not deleted
// here.
struct TJoinsDlg::Private
{
    QFrame *FJoinsPnl = nullptr;
    QComboBox *FRelCmb1 = nullptr;
    QLabel *FCompareLbl = nullptr;
    QComboBox *FRelCmb2 = nullptr;
    QPushButton *FAddBtn = nullptr;
    QLabel *FJoinsLbl = nullptr;
    QListWidget *FJoinsLst = nullptr;
    QPushButton *FDeleteBtn = nullptr;
    QPushButton *FOKBtn = nullptr;
    QPushButton *FCancelBtn = nullptr;
    // Read at each click on Add, so a change applies to later additions; lines already listed are
    // not compared again.
    bool FCaseSensitive = false;
};

TJoinsDlg::TJoinsDlg(QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("JoinsDlg"));
    setWindowTitle(TTexts::tr("Create Joins"));
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    SetSizeableClientSize(414, 343);

    d->FJoinsPnl = Place(new QFrame(this), "JoinsPnl", 7, 9, 400, 290);
    d->FJoinsPnl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    d->FRelCmb1 = Place(new QComboBox(d->FJoinsPnl), "RelCmb1", 13, 14, 375, 21);
    d->FCompareLbl = PlaceLabel(d->FJoinsPnl, "CompareLbl", TTexts::tr("Is equal to"), 13, 52);
    d->FRelCmb2 = Place(new QComboBox(d->FJoinsPnl), "RelCmb2", 13, 82, 375, 21);
    d->FAddBtn = Place(new QPushButton(TTexts::tr("&Add"), d->FJoinsPnl), "AddBtn", 313, 114, 75, 25);
    d->FJoinsLst = Place(new QListWidget(d->FJoinsPnl), "JoinsLst", 13, 148, 375, 98);
    d->FJoinsLst->setSelectionMode(QAbstractItemView::SingleSelection);
    // Created after the list because the list becomes its buddy: the label's shortcut then moves
    // the focus to JoinsLst.
    d->FJoinsLbl = PlaceLabel(d->FJoinsPnl, "JoinsLbl", TTexts::tr("&Joins:"), 13, 132);
    d->FJoinsLbl->setBuddy(d->FJoinsLst);
    d->FDeleteBtn =
        Place(new QPushButton(TTexts::tr("&Delete"), d->FJoinsPnl), "DeleteBtn", 313, 256, 75, 25);
    // Nothing is selected yet; JoinsLstClick enables the button once a line is.
    d->FDeleteBtn->setEnabled(false);
    d->FOKBtn = Place(new QPushButton(TTexts::tr("OK"), this), "OKBtn", 250, 310, 75, 25);
    d->FCancelBtn =
        Place(new QPushButton(TTexts::tr("Cancel"), this), "CancelBtn", 332, 310, 75, 25);

    SetOkCancelButtons(d->FOKBtn, d->FCancelBtn);

    // The field lists widen, the list of joins takes the room.
    SetAnchors(d->FJoinsPnl, akLeft | akTop | akRight | akBottom);
    SetAnchors(d->FRelCmb1, akLeft | akTop | akRight);
    SetAnchors(d->FRelCmb2, akLeft | akTop | akRight);
    SetAnchors(d->FAddBtn, akTop | akRight);
    SetAnchors(d->FJoinsLst, akLeft | akTop | akRight | akBottom);
    SetAnchors(d->FDeleteBtn, akRight | akBottom);
    SetAnchors(d->FOKBtn, akRight | akBottom);
    SetAnchors(d->FCancelBtn, akRight | akBottom);

    connect(d->FAddBtn, &QPushButton::clicked, this, GuardedSlot([this] { AddBtnClick(); }));
    connect(d->FDeleteBtn, &QPushButton::clicked, this, GuardedSlot([this] { DeleteBtnClick(); }));
    connect(d->FJoinsLst, &QListWidget::itemSelectionChanged, this,
            GuardedSlot([this] { JoinsLstClick(); }));
}

TJoinsDlg::~TJoinsDlg() = default;

QString TJoinsDlg::JoinLine(const QString &field1, const QString &field2)
{
    return field1 + Separator + field2;
}

void TJoinsDlg::SetCaseSensitive(bool caseSensitive)
{
    d->FCaseSensitive = caseSensitive;
}

void TJoinsDlg::SetFields(const QStringList &fields)
{
    for (QComboBox *box : {d->FRelCmb1, d->FRelCmb2}) {
        box->clear();
        box->addItems(fields);
        // Index -1 means no choice, the only valid one for an empty box.
        box->setCurrentIndex(fields.isEmpty() ? -1 : 0);
    }
}

// Does no duplicate check, so stored joins appear as they are; AddBtnClick checks before calling
// it. The text is for display and comparison, the two roles are what Joins() returns.
void TJoinsDlg::AddJoin(const QString &field1, const QString &field2)
{
    auto *item = new QListWidgetItem(JoinLine(field1, field2));
    item->setData(Field1Role, field1);
    item->setData(Field2Role, field2);
    d->FJoinsLst->addItem(item);
}

QList<std::pair<QString, QString>> TJoinsDlg::Joins() const
{
    QList<std::pair<QString, QString>> joins;
    for (int i = 0; i < d->FJoinsLst->count(); ++i) {
        const QListWidgetItem *item = d->FJoinsLst->item(i);
        // Taken from the roles, not by splitting the text: from the line "A = B = C" alone one
        // could not tell whether the first field is "A" or "A = B".
        joins.append({item->data(Field1Role).toString(), item->data(Field2Role).toString()});
    }
    return joins;
}

void TJoinsDlg::AddBtnClick()
{
    const QString a = d->FRelCmb1->currentText();
    const QString b = d->FRelCmb2->currentText();
    // With no fields offered both texts are empty, so this test also stops an empty join from
    // being added.
    if (a == b) {
        MessageDlg(this, TTexts::tr("You cannot join a field with itself"), TMsgDlgType::Error, mbOK);
        return;
    }
    const QString forward = JoinLine(a, b);
    // Equality has no direction, so a pair counts as present in either order: with "A = B" listed,
    // choosing B and then A is refused because the backward line matches.
    const QString backward = JoinLine(b, a);
    const Qt::CaseSensitivity sensitivity = d->FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < d->FJoinsLst->count(); ++i) {
        const QString line = d->FJoinsLst->item(i)->text();
        if (line.compare(forward, sensitivity) == 0 || line.compare(backward, sensitivity) == 0) {
            MessageDlg(this, TTexts::tr("This join already exists"), TMsgDlgType::Error, mbOK);
            return;
        }
    }
    AddJoin(a, b);
}

void TJoinsDlg::DeleteBtnClick()
{
    const int row = d->FJoinsLst->currentRow();
    // The current row can be unselected, and is -1 when there is none; neither may delete a line.
    if (row < 0 || !d->FJoinsLst->item(row)->isSelected())
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete d->FJoinsLst->takeItem(row);
    if (d->FJoinsLst->count() == 0) {
        d->FDeleteBtn->setEnabled(false);
        return;
    }
    // Selects the line that moved into the gap, or the new last one, so that Delete can be pressed
    // repeatedly. Of three lines, deleting row 2 leaves two, and min(2, 1) selects row 1.
    d->FJoinsLst->setCurrentRow(std::min(row, d->FJoinsLst->count() - 1));
}

// Runs on itemSelectionChanged, thus for the keyboard and for selection changes made in code as
// well as for the mouse.
void TJoinsDlg::JoinsLstClick()
{
    d->FDeleteBtn->setEnabled(!d->FJoinsLst->selectedItems().isEmpty());
}

} // namespace korvex
