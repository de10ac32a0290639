#include "EditMaskDlg.h"

#include "SampleMaskDelegate_p.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "gui/Guard.h"
#include "gui/HelpHook.h"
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
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

// Writes text into column at one pixel from its top left corner (top right, right to left),
// clipped to the column, over the column's background. A sample reads left to right in any
// language: "(415)555-1212".
void DrawColumn(QPainter &painter, const QRect &column, const QString &text,
                Qt::LayoutDirection textDirection)
{
    painter.save();
    painter.fillRect(column, painter.background());
    painter.setClipRect(column);
    if (painter.layoutDirection() == Qt::LeftToRight && textDirection == Qt::LeftToRight) {
        painter.drawText(column.adjusted(1, 1, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         text.left(MaxColumnText));
    } else {
        QTextOption option(QStyle::visualAlignment(painter.layoutDirection(), Qt::AlignLeft)
                           | Qt::AlignTop);
        option.setTextDirection(textDirection);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(column.adjusted(1, 1, -1, 0)), text.left(MaxColumnText), option);
    }
    painter.restore();
}

} // namespace

TEditMaskDlg::TEditMaskDlg(QWidget *parent)
    : TForm(parent)
    , FOpenDialog1(std::make_unique<TOpenDialog>())
{
    setObjectName(QStringLiteral("EditMaskDlg"));
    setWindowTitle(TTexts::tr("Input Mask Editor"));
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    SetSizeableClientSize(488, 211);

    // The frame lies under the test input it surrounds.
    auto *bevel = Place(new QFrame(this), "Bevel1", 8, 124, 193, 50);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    FInputMask = Place(new QLineEdit(this), "InputMask", 8, 24, 192, 21);
    FBlanks = Place(new QLineEdit(QStringLiteral("_"), this), "Blanks", 152, 56, 33, 21);
    FBlanks->setMaxLength(1);
    FSaveMaskCheck = Place(new QCheckBox(TTexts::tr("Save &Literal Characters"), this),
                           "SaveMaskCheck", 8, 84, 177, 20);
    FTestEdit = Place(new TMaskEdit(this), "TestEdit", 12, 148, 185, 21);
    FListBox1 = Place(new QListWidget(this), "ListBox1", 208, 24, 268, 149);
    FListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    FListBox1->setUniformItemSizes(true);
    FListBox1->setItemDelegate(new TSampleMaskDelegate(*this, FListBox1));
    FMasks = Place(new QPushButton(TTexts::tr("&Masks..."), this), "Masks", 16, 181, 75, 25);
    FOKButton = Place(new QPushButton(TTexts::tr("OK"), this), "OKButton", 241, 181, 75, 25);
    FCancelButton =
        Place(new QPushButton(TTexts::tr("Cancel"), this), "CancelButton", 321, 181, 75, 25);
    FHelpButton =
        Place(new QPushButton(TTexts::tr("&Help"), this), "HelpButton", 401, 181, 75, 25);

    FLabel1 = PlaceLabel(this, "Label1", TTexts::tr("&Input Mask:"), FInputMask, 8, 8);
    FLabel4 = PlaceLabel(this, "Label4", TTexts::tr("Character for &Blanks:"), FBlanks, 24, 60);
    FLabel2 = PlaceLabel(this, "Label2", TTexts::tr("&Sample Masks:"), FListBox1, 208, 8);
    FLabel3 = PlaceLabel(this, "Label3", TTexts::tr("&Test Input:"), FTestEdit, 12, 128);

    setTabOrder(FInputMask, FBlanks);
    setTabOrder(FBlanks, FSaveMaskCheck);
    setTabOrder(FSaveMaskCheck, FTestEdit);
    setTabOrder(FTestEdit, FListBox1);
    setTabOrder(FListBox1, FMasks);
    setTabOrder(FMasks, FOKButton);
    setTabOrder(FOKButton, FCancelButton);
    setTabOrder(FCancelButton, FHelpButton);

    SetOkCancelButtons(FOKButton, FCancelButton);
    SetHelpButton(FHelpButton);

    // The sample list takes the room; the buttons keep to the bottom corners.
    SetAnchors(FListBox1, akLeft | akTop | akRight | akBottom);
    SetAnchors(FMasks, akLeft | akBottom);
    for (QPushButton *button : {FOKButton, FCancelButton, FHelpButton})
        SetAnchors(button, akRight | akBottom);

    FOpenDialog1->SetTitle(TTexts::tr("Open Mask File"));
    FOpenDialog1->SetDefaultExt(QStringLiteral("dem"));
    FOpenDialog1->SetFilter(TTexts::tr("Edit Masks (*.dem)|*.dem|All Files (*.*)|*.*"));

    SetSampleLines(DefaultSampleLines());

    connect(FInputMask, &QLineEdit::textChanged, this, GuardedSlot([this] { InputMaskChange(); }));
    connect(FBlanks, &QLineEdit::textChanged, this, GuardedSlot([this] { BlanksChange(); }));
    connect(FSaveMaskCheck, &QCheckBox::toggled, this, GuardedSlot([this] { BlanksChange(); }));
    connect(FListBox1, &QListWidget::itemSelectionChanged, this,
            GuardedSlot([this] { ListBoxSelect(); }));
    connect(FMasks, &QPushButton::clicked, this, GuardedSlot([this] { MasksClick(); }));
    // The help topic of the dialog, for the application's help handler.
    connect(FHelpButton, &QPushButton::clicked, this,
            GuardedSlot([this] { platform::HelpContext(HelpContext()); }));

    FormCreate();
}

TEditMaskDlg::~TEditMaskDlg() = default;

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

void TEditMaskDlg::FormShow()
{
    PlaceHelpButton();
    FInputMask->setFocus();
}

void TEditMaskDlg::PlaceHelpButton()
{
    const bool help = HelpHandlerInstalled();
    FHelpButton->setVisible(help);
    SetDesignedPlace(FOKButton, ButtonSlots[help ? 0 : 1]);
    SetDesignedPlace(FCancelButton, ButtonSlots[help ? 1 : 2]);
}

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
    if (index < 0 || index >= FListBox1->count())
        return {};
    return GetMaskValue(FListBox1->item(index)->text());
}

QString TEditMaskDlg::AddBlanks(const QString &mask) const
{
    if (mask.isEmpty())
        return mask;
    const QString blanks = FBlanks->text();
    const QChar blank = blanks.isEmpty() ? MaskGetMaskBlank(mask) : blanks.at(0);
    const QChar save = FSaveMaskCheck->isChecked() ? QChar(u'1') : MaskNoSave;
    QString result = mask;
    if (const qsizetype separator = MaskGetFldSeparator(mask); separator > 0)
        result.truncate(separator - 1);
    return result + MaskFieldSeparator + save + MaskFieldSeparator + blank;
}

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
    for (int i = 0; i < FListBox1->count(); ++i)
        lines << FListBox1->item(i)->text();
    return lines;
}

void TEditMaskDlg::SetSampleLines(const QStringList &lines)
{
    FListBox1->clear();
    FListBox1->addItems(lines);
    FListBox1->clearSelection();
}

void TEditMaskDlg::InputMaskChange()
{
    const QString mask = FInputMask->text();
    FTestEdit->SetText(QString());
    FTestEdit->SetEditMask(mask);

    const QList<QListWidgetItem *> selected = FListBox1->selectedItems();
    const int row = selected.isEmpty() ? -1 : FListBox1->row(selected.constFirst());
    if (mask != GetListMaskValue(row))
        FListBox1->clearSelection();

    FUpdating = true;
    const auto done = qScopeGuard([this] { FUpdating = false; });
    FSaveMaskCheck->setChecked(MaskGetMaskSave(mask));
    FBlanks->setText(QString(MaskGetMaskBlank(mask)));
}

void TEditMaskDlg::BlanksChange()
{
    if (FUpdating || FInputMask->text().isEmpty())
        return;
    FInputMask->setText(AddBlanks(FInputMask->text()));
}

void TEditMaskDlg::ListBoxSelect()
{
    const QList<QListWidgetItem *> selected = FListBox1->selectedItems();
    if (!selected.isEmpty())
        FInputMask->setText(GetListMaskValue(FListBox1->row(selected.constFirst())));
}

void TEditMaskDlg::MasksClick()
{
    FOpenDialog1->SetHelpContext(OpenDialogHelpContext);
    if (FOpenDialog1->Execute(this))
        LoadMaskList(FOpenDialog1->FileName());
}

void TEditMaskDlg::ListDrawItem(QPainter &painter, int index, const QRect &rect) const
{
    if (index < 0 || index >= FListBox1->count())
        return;
    const QString line = FListBox1->item(index)->text();
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return;

    // The column boundary lies at half of the line's right edge; right to left the
    // description is the right column.
    const int right = rect.x() + rect.width();
    const int boundary = right / 2;
    QRect first(QPoint(rect.left(), rect.top()), QPoint(boundary - 1, rect.bottom()));
    QRect second(QPoint(boundary + 1, rect.top()), QPoint(right - 1, rect.bottom()));
    if (painter.layoutDirection() == Qt::RightToLeft)
        std::swap(first, second);
    DrawColumn(painter, first, line.left(bar), painter.layoutDirection());
    painter.drawLine(boundary, rect.top(), boundary, rect.bottom());

    const QString rest = line.mid(bar + 2);
    const qsizetype secondBar = rest.indexOf(u'|');
    if (secondBar < 0)
        return;
    const QString sample = rest.left(std::max<qsizetype>(0, secondBar - 1));
    // The sample input is written without literals, so the mask must not save them.
    QString mask = GetListMaskValue(index);
    if (mask.size() >= 3)
        mask[mask.size() - 3] = MaskNoSave;
    DrawColumn(painter, second, FormatMaskText(mask, sample), Qt::LeftToRight);
}

} // namespace korvex
