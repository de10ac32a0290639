/*
 * Lets the user compose an edit mask, with the text of the mask box as the one value that counts.
 * A change of that text runs InputMaskChange, which hands the mask to the test edit and shows its
 * save flag and blank character in the two smaller controls. A change of those controls goes the
 * other way, through BlanksChange and AddBlanks, back into the mask text, and FUpdating keeps the
 * two directions from feeding each other. Picking a sample line just sets the mask text as well.
 * The sample lines come from the built-in list or a mask file, and replacing them leaves the mask
 * alone.
 */
#include "EditMaskDlg.h"

#include "SampleMaskDelegate_p.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "gui/Guard.h"
#include "gui/Services.h"
#include "gui/OpenDialog.h"
#include "mask/EditMask.h"
#include "mask/MaskEdit.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTextOption>

namespace {

// The texts of this file, translated in the context "EditMaskDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(EditMaskDlg)
};

} // namespace

namespace korvex {

using namespace platform;

namespace {

constexpr int DialogHelpContext = 26040;
constexpr int OpenDialogHelpContext = 26060;
// Longer column texts are cut.
constexpr int MaxColumnText = 80;
// The places of the bottom right buttons, from the left.
const QRect ButtonSlots[] = {{241, 181, 75, 25}, {321, 181, 75, 25}, {401, 181, 75, 25}};

// Returns the widget in its own type, so the constructor can create, name and place a control in
// one expression and still store it in a typed member.
template<class Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &caption, QWidget *buddy,
                   int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    // No width or height is passed in, so the label takes the size of its translated caption.
    label->adjustSize();
    label->move(left, top);
    return label;
}

// The lines of a text file as a string list reads them: CR LF, LF or CR end a line, and a final
// line end adds no empty line.
QStringList ReadLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(TTexts::tr("Cannot read the mask file %1: %2")
                             .arg(fileName, file.errorString()));
    QString text = TCodePage::Default().Decode(file.readAll());
    if (text.isEmpty())
        return {};
    // CR LF is tested first: chopping just the LF would leave a CR, which the split below would
    // count as one more line end. "a\r\nb\r\n" becomes "a\r\nb" and gives two lines.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    // The pattern tries CR LF before the single characters, so the pair ends one line and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

// Writes text into column at one pixel from its top left corner (top right, right to left),
// clipped to the column, over the column's background. A sample reads left to right in any
// language: "(415)555-1212".
void DrawColumn(QPainter &painter, const QRect &column, const QString &text,
                Qt::LayoutDirection textDirection)
{
    // The clip set below would otherwise hold for whatever the caller draws next, such as the
    // divider and the second column.
    painter.save();
    painter.fillRect(column, painter.background());
    painter.setClipRect(column);
    if (painter.layoutDirection() == Qt::LeftToRight && textDirection == Qt::LeftToRight) {
        painter.drawText(column.adjusted(1, 1, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         text.left(MaxColumnText));
    } else {
        // Right to left, visualAlignment turns AlignLeft into AlignRight, so the text starts at
        // the column's right edge. The reading direction is set apart from that, which lets a
        // sample stand on the right and still read left to right.
        QTextOption option(QStyle::visualAlignment(painter.layoutDirection(), Qt::AlignLeft)
                           | Qt::AlignTop);
        option.setTextDirection(textDirection);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(column.adjusted(1, 1, -1, 0)), text.left(MaxColumnText), option);
    }
    painter.restore();
}

} // namespace

// The widgets are children of the dialog and are deleted with it by Qt, so these are plain
// pointers. The open dialog is held by a unique_ptr and goes with this struct.
struct TEditMaskDlg::Private
{
    QLabel *FLabel1 = nullptr;
    QLineEdit *FInputMask = nullptr;
    QLabel *FLabel4 = nullptr;
    QLineEdit *FBlanks = nullptr;
    QCheckBox *FSaveMaskCheck = nullptr;
    QLabel *FLabel3 = nullptr;
    platform::TMaskEdit *FTestEdit = nullptr;
    QLabel *FLabel2 = nullptr;
    QListWidget *FListBox1 = nullptr;
    QPushButton *FMasks = nullptr;
    QPushButton *FOKButton = nullptr;
    QPushButton *FCancelButton = nullptr;
    QPushButton *FHelpButton = nullptr;
    std::unique_ptr<platform::TOpenDialog> FOpenDialog1 = std::make_unique<platform::TOpenDialog>();
    // True while InputMaskChange sets the check box and the blank character, whose change
    // handlers would otherwise rebuild the mask it is reading.
    bool FUpdating = false;
};

TEditMaskDlg::TEditMaskDlg(QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("EditMaskDlg"));
    setWindowTitle(TTexts::tr("Input Mask Editor"));
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    SetSizeableClientSize(488, 211);

    // The frame lies under the test input it surrounds.
    auto *bevel = Place(new QFrame(this), "Bevel1", 8, 124, 193, 50);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    d->FInputMask = Place(new QLineEdit(this), "InputMask", 8, 24, 192, 21);
    d->FBlanks = Place(new QLineEdit(QStringLiteral("_"), this), "Blanks", 152, 56, 33, 21);
    d->FBlanks->setMaxLength(1);
    d->FSaveMaskCheck = Place(new QCheckBox(TTexts::tr("Save &Literal Characters"), this),
                           "SaveMaskCheck", 8, 84, 177, 20);
    d->FTestEdit = Place(new TMaskEdit(this), "TestEdit", 12, 148, 185, 21);
    d->FListBox1 = Place(new QListWidget(this), "ListBox1", 208, 24, 268, 149);
    d->FListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    d->FListBox1->setUniformItemSizes(true);
    // The delegate gets a reference to this dialog and has the list as its parent, so it is
    // deleted together with the list.
    d->FListBox1->setItemDelegate(new TSampleMaskDelegate(*this, d->FListBox1));
    d->FMasks = Place(new QPushButton(TTexts::tr("&Masks..."), this), "Masks", 16, 181, 75, 25);
    d->FOKButton = Place(new QPushButton(TTexts::tr("OK"), this), "OKButton", 241, 181, 75, 25);
    d->FCancelButton =
        Place(new QPushButton(TTexts::tr("Cancel"), this), "CancelButton", 321, 181, 75, 25);
    d->FHelpButton =
        Place(new QPushButton(TTexts::tr("&Help"), this), "HelpButton", 401, 181, 75, 25);

    // The labels come after the controls, because each one needs its control as buddy: the letter
    // marked with & in the caption then moves the focus there.
    d->FLabel1 = PlaceLabel(this, "Label1", TTexts::tr("&Input Mask:"), d->FInputMask, 8, 8);
    d->FLabel4 = PlaceLabel(this, "Label4", TTexts::tr("Character for &Blanks:"), d->FBlanks, 24, 60);
    d->FLabel2 = PlaceLabel(this, "Label2", TTexts::tr("&Sample Masks:"), d->FListBox1, 208, 8);
    d->FLabel3 = PlaceLabel(this, "Label3", TTexts::tr("&Test Input:"), d->FTestEdit, 12, 128);

    setTabOrder(d->FInputMask, d->FBlanks);
    setTabOrder(d->FBlanks, d->FSaveMaskCheck);
    setTabOrder(d->FSaveMaskCheck, d->FTestEdit);
    setTabOrder(d->FTestEdit, d->FListBox1);
    setTabOrder(d->FListBox1, d->FMasks);
    setTabOrder(d->FMasks, d->FOKButton);
    setTabOrder(d->FOKButton, d->FCancelButton);
    setTabOrder(d->FCancelButton, d->FHelpButton);

    SetOkCancelButtons(d->FOKButton, d->FCancelButton);
    SetHelpButton(d->FHelpButton);

    // The sample list takes the room; the buttons keep to the bottom corners.
    SetAnchors(d->FListBox1, akLeft | akTop | akRight | akBottom);
    SetAnchors(d->FMasks, akLeft | akBottom);
    for (QPushButton *button : {d->FOKButton, d->FCancelButton, d->FHelpButton})
        SetAnchors(button, akRight | akBottom);

    d->FOpenDialog1->SetTitle(TTexts::tr("Open Mask File"));
    d->FOpenDialog1->SetDefaultExt(QStringLiteral("dem"));
    d->FOpenDialog1->SetFilter(TTexts::tr("Edit Masks (*.dem)|*.dem|All Files (*.*)|*.*"));

    // The samples are filled in before the signals are connected, so no handler runs while the
    // dialog is still being built.
    SetSampleLines(DefaultSampleLines());

    connect(d->FInputMask, &QLineEdit::textChanged, this, GuardedSlot([this] { InputMaskChange(); }));
    connect(d->FBlanks, &QLineEdit::textChanged, this, GuardedSlot([this] { BlanksChange(); }));
    // The check box and the blank character share one handler, since AddBlanks rebuilds both parts
    // of the mask together.
    connect(d->FSaveMaskCheck, &QCheckBox::toggled, this, GuardedSlot([this] { BlanksChange(); }));
    connect(d->FListBox1, &QListWidget::itemSelectionChanged, this,
            GuardedSlot([this] { ListBoxSelect(); }));
    connect(d->FMasks, &QPushButton::clicked, this, GuardedSlot([this] { MasksClick(); }));
    // The help topic of the dialog, for the application's help handler.
    connect(d->FHelpButton, &QPushButton::clicked, this,
            GuardedSlot([this] { TServices::Of(this).ShowHelp(HelpContext()); }));

    FormCreate();
}


// Defined here, where Private is complete, because the unique_ptr needs the full type to delete
// it.
TEditMaskDlg::~TEditMaskDlg() = default;

// The masks end in a save flag and a blank character, as in ";1;_". ListDrawItem counts on this
// ending when it replaces the flag, so a new line should keep it.
QStringList TEditMaskDlg::DefaultSampleLines()
{
    return {
        QStringLiteral("Phone | 4155551212 | !\\(999\\)000-0000;1;_"),
        QStringLiteral("Extension | 15450 | !99999;1;_"),
        QStringLiteral("Social Security | 555555555 | 000\\-00\\-0000;1;_"),
        QStringLiteral("Short Zip Code | 90504 | 00000;1;_"),
        QStringLiteral("Long Zip Code | 905040000 | 00000\\-9999;1;_"),
        QStringLiteral("Date | 062794 | !99/99/00;1;_"),
        QStringLiteral("Long Time | 090515PM | !90:00:00>LL;1;_"),
        QStringLiteral("Short Time | 1345 | !90:00;1;_"),
    };
}

void TEditMaskDlg::FormCreate()
{
    SetHelpContext(DialogHelpContext);
}

// Whether help is available is asked when the dialog is shown and not in the constructor, so a
// help handler set up in between still counts.
void TEditMaskDlg::FormShow()
{
    PlaceHelpButton();
    d->FInputMask->setFocus();
}

void TEditMaskDlg::PlaceHelpButton()
{
    const bool help = TServices::Of(this).HelpAvailable();
    d->FHelpButton->setVisible(help);
    // With help, OK, Cancel and Help fill the slots at 241, 321 and 401. Without it, OK goes to
    // 321 and Cancel to 401, so the row still ends at the right edge.
    SetDesignedPlace(d->FOKButton, ButtonSlots[help ? 0 : 1]);
    SetDesignedPlace(d->FCancelButton, ButtonSlots[help ? 1 : 2]);
}

// Finds the two bars and takes the rest. In "Extension | 15450 | !99999;1;_" the bars are at 10
// and 18, so the text from 19 on, less its leading blank, gives "!99999;1;_". Just one blank is
// dropped, so further blanks stay part of the mask.
QString TEditMaskDlg::GetMaskValue(const QString &line)
{
    const qsizetype first = line.indexOf(u'|');
    if (first < 0)
        return {};
    const qsizetype second = line.indexOf(u'|', first + 1);
    if (second < 0)
        return {};
    QString mask = line.mid(second + 1);
    if (mask.startsWith(u' '))
        mask.remove(0, 1);
    return mask;
}

QString TEditMaskDlg::GetListMaskValue(int index) const
{
    if (index < 0 || index >= d->FListBox1->count())
        return {};
    return GetMaskValue(d->FListBox1->item(index)->text());
}

// Cuts the mask at its first field separator and appends the save flag and blank character anew.
// An empty mask stays empty, so the two controls alone do not create one. An empty blank box keeps
// the blank character the mask already has.
QString TEditMaskDlg::AddBlanks(const QString &mask) const
{
    if (mask.isEmpty())
        return mask;
    const QString blanks = d->FBlanks->text();
    const QChar blank = blanks.isEmpty() ? MaskGetMaskBlank(mask) : blanks.at(0);
    const QChar save = d->FSaveMaskCheck->isChecked() ? QChar(u'1') : MaskNoSave;
    QString result = mask;
    // The separator's position counts from 1, and 0 means there is none. In "!99999;1;_" it is 7,
    // so truncating to 6 leaves "!99999", and a mask without the two fields is kept whole.
    if (const qsizetype separator = MaskGetFldSeparator(mask); separator > 0)
        result.truncate(separator - 1);
    return result + MaskFieldSeparator + save + MaskFieldSeparator + blank;
}

// Checks the whole file before it touches the list, so a refused file leaves the samples as they
// were. A line with both bars but no mask after the second is refused too.
void TEditMaskDlg::LoadMaskList(const QString &fileName)
{
    if (fileName.isEmpty() || !FileExists(fileName))
        return;
    QStringList lines = ReadLines(fileName);
    // The last line is taken as it is.
    int lineNumber = 1;
    for (qsizetype pos = 0; pos < lines.size() - 1; ++lineNumber) {
        if (lines.at(pos).isEmpty()) {
            lines.removeAt(pos);
        } else if (GetMaskValue(lines.at(pos)).isEmpty()) {
            throw EInvalidOperation(TTexts::tr("Invalid sample mask format\nLine %1 of %2")
                                        .arg(lineNumber)
                                        .arg(fileName));
        } else {
            ++pos;
        }
    }
    SetSampleLines(lines);
}

QStringList TEditMaskDlg::SampleLines() const
{
    QStringList lines;
    for (int i = 0; i < d->FListBox1->count(); ++i)
        lines << d->FListBox1->item(i)->text();
    return lines;
}

// Emptying the list can end a selection, but ListBoxSelect ignores an empty one, so the current
// mask text survives new samples.
void TEditMaskDlg::SetSampleLines(const QStringList &lines)
{
    d->FListBox1->clear();
    d->FListBox1->addItems(lines);
    d->FListBox1->clearSelection();
}

void TEditMaskDlg::InputMaskChange()
{
    const QString mask = d->FInputMask->text();
    // The test input is emptied before the new mask is set, so text typed under the old mask is
    // not carried over into the new one.
    d->FTestEdit->SetText(QString());
    d->FTestEdit->SetEditMask(mask);

    const QList<QListWidgetItem *> selected = d->FListBox1->selectedItems();
    const int row = selected.isEmpty() ? -1 : d->FListBox1->row(selected.constFirst());
    // Keeps a sample highlighted just as long as the mask text equals its mask. When a click on
    // the sample set the text, the two are equal and the selection stays; typing one more
    // character clears it.
    if (mask != GetListMaskValue(row))
        d->FListBox1->clearSelection();

    d->FUpdating = true;
    // The guard resets the flag on leaving the method, also when one of the calls below throws. A
    // flag left set would make BlanksChange ignore the user's later changes.
    const auto done = qScopeGuard([this] { d->FUpdating = false; });
    d->FSaveMaskCheck->setChecked(MaskGetMaskSave(mask));
    d->FBlanks->setText(QString(MaskGetMaskBlank(mask)));
}

// Setting the text brings InputMaskChange back in, which renews the test edit and both controls
// from the rebuilt mask.
void TEditMaskDlg::BlanksChange()
{
    if (d->FUpdating || d->FInputMask->text().isEmpty())
        return;
    d->FInputMask->setText(AddBlanks(d->FInputMask->text()));
}

// An empty selection is ignored because InputMaskChange clears it while the user types; acting on
// it would wipe out the mask being typed.
void TEditMaskDlg::ListBoxSelect()
{
    const QList<QListWidgetItem *> selected = d->FListBox1->selectedItems();
    if (!selected.isEmpty())
        d->FInputMask->setText(GetListMaskValue(d->FListBox1->row(selected.constFirst())));
}

void TEditMaskDlg::MasksClick()
{
    d->FOpenDialog1->SetHelpContext(OpenDialogHelpContext);
    if (d->FOpenDialog1->Execute(this))
        LoadMaskList(d->FOpenDialog1->FileName());
}

// Draws as much as the line offers: nothing for a line without a bar, the description and the
// divider for a line with one bar, and both columns for a line with two.
void TEditMaskDlg::ListDrawItem(QPainter &painter, int index, const QRect &rect) const
{
    if (index < 0 || index >= d->FListBox1->count())
        return;
    const QString line = d->FListBox1->item(index)->text();
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return;

    // The column boundary lies at half of the line's right edge; right to left the
    // description is the right column.
    const int right = rect.x() + rect.width();
    // For a rect from x 0 with width 268 the divider is at 134, the first column covers 0 to 133
    // and the second 135 to 267. QRect counts both corner points as inside, hence the steps of
    // one.
    const int boundary = right / 2;
    QRect first(QPoint(rect.left(), rect.top()), QPoint(boundary - 1, rect.bottom()));
    QRect second(QPoint(boundary + 1, rect.top()), QPoint(right - 1, rect.bottom()));
    if (painter.layoutDirection() == Qt::RightToLeft)
        std::swap(first, second);
    DrawColumn(painter, first, line.left(bar), painter.layoutDirection());
    painter.drawLine(boundary, rect.top(), boundary, rect.bottom());

    // Skips the bar and the blank behind it. "Extension | 15450 | !99999;1;_" has its bar at 10,
    // so rest starts at 12 with "15450 | ".
    const QString rest = line.mid(bar + 2);
    const qsizetype secondBar = rest.indexOf(u'|');
    if (secondBar < 0)
        return;
    // Drops the blank before the second bar. With an empty sample, as in "A | | 00", secondBar is
    // 0, and without the lower limit left(-1) would return the whole rest instead of nothing.
    const QString sample = rest.left(std::max<qsizetype>(0, secondBar - 1));
    // The sample input is written without literals, so the mask must not save them.
    QString mask = GetListMaskValue(index);
    // In a mask ending in ";1;_" the third character from the end is the save flag.
    if (mask.size() >= 3)
        mask[mask.size() - 3] = MaskNoSave;
    DrawColumn(painter, second, FormatMaskText(mask, sample), Qt::LeftToRight);
}

QLineEdit *TEditMaskDlg::InputMask() const
{
    return d->FInputMask;
}

QListWidget *TEditMaskDlg::SampleList() const
{
    return d->FListBox1;
}

platform::TOpenDialog &TEditMaskDlg::OpenDialog1() const
{
    return *d->FOpenDialog1;
}

} // namespace korvex
