// The selection dialog: set-up, lifecycle, the report and report-type choosers and the SQL
// page. The visual editor of the rows lives in KorvexDlgEditor.cpp, the report commands in
// KorvexDlgCommands.cpp.

#include "dialog/KorvexDlg.h"
#include "dialog/KorvexDlg_p.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/KXRowDragDrop_p.h"
#include "dialog/KXRowKeyboard_p.h"
#include "dialog/SavedReportFiles_p.h"
#include "gui/Bitmaps.h"
#include "gui/DesignedForm.h"
#include "gui/Guard.h"
#include "gui/Services.h"
#include "gui/Mirroring.h"
#include "mask/MaskEdit.h"
#include "report/CustomReportTypes.h"
#include "report/KXClickLabel_p.h"
#include "report/KXSelectionEditor.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The texts of this file, translated in the context "KorvexDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KorvexDlg)
};

} // namespace

namespace korvex {

namespace {

const QString kNewReportName = QStringLiteral("[NEW REPORT]");
const QColor kLinkColor = Qt::blue;
constexpr int kTopSentenceLeft = 28;
// Unset values the statement turns into IS NULL.
const QColor kMarkColor(0xc0, 0x30, 0x00);

// The dialog's text face: the platform's sans-serif at the size of a small dialog font.
QFont SelectionDialogFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8);
    return font;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, const QRect &rect)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

QComboBox *MakeDropDownList(QWidget *parent, const char *name, const QRect &rect)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(false);
    combo->setGeometry(rect);
    return combo;
}

TKXListBox *MakeListBox(QWidget *parent, const char *name, const QRect &rect, QStringList items)
{
    auto *list = new TKXListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(rect);
    list->SetItems(items);
    list->hide();
    return list;
}

QStringList Texts(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts << LoadStr(id);
    return texts;
}

// Labels size themselves to their captions.
void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// The width a button needs to show its caption whole, with room for a glyph when it may get
// one; the style's minimum width of a button does not count.
int CaptionWidth(const QPushButton *button, bool glyph)
{
    const QStyle *style = button->style();
    int width = button->fontMetrics().horizontalAdvance(platform::ShownCaption(button->text()))
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 4;
    if (glyph)
        width += 18 + 4;
    return width;
}

} // namespace

TKorvexDlg::TKorvexDlg(QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("KorvexDlg"));
    CreateControls();
    FormCreate();
}


TKorvexDlg::~TKorvexDlg()
{
    FormDestroy();
}

TKXReport *TKorvexDlg::Report() const
{
    return d->FReport.get();
}

TKXSelectionEditor *TKorvexDlg::Editor() const
{
    return d->FEditor.get();
}

TKXReportView *TKorvexDlg::Rows() const
{
    return d->FRows.get();
}

void TKorvexDlg::FormCreate()
{
    d->FReportTypes = std::make_unique<TKXReportTypes>();
}

void TKorvexDlg::FormDestroy()
{
    // The rows' widgets go with the scroll box, all at once, as a parent deletes its children;
    // the rows then find nothing left to delete. Each row deleting its own would post a
    // deferred deletion per widget, and every widget deleted afterwards searches the whole
    // queue of posted events. The value editor leaves without being committed, as it would
    // with the dialog.
    d->MaskEdit->removeEventFilter(this);
    delete d->ScrollBox;
    d->FRows.reset();
    d->FEditor.reset();
    d->FReport.reset();
    d->FReportTypes.reset();
}

void TKorvexDlg::CreateControls()
{
    setFont(SelectionDialogFont());
    // The designed size is the first and the smallest; the dialog grows from it.
    d->FDesignedSize = QSize(519, 427);
    resize(d->FDesignedSize);
    setMinimumSize(d->FDesignedSize);
    setSizeGripEnabled(true);

    d->ReportNameLbl = MakeLabel(this, "ReportNameLbl", QStringLiteral("Reportname:"), 5, 12);
    d->ReportTypeLbl = MakeLabel(this, "ReportTypeLbl", QStringLiteral("Report type:"), 5, 40);
    d->ReportNameCmb = MakeDropDownList(this, "ReportNameCmb", {88, 8, 289, 21});
    d->ReportTypeCmb = MakeDropDownList(this, "ReportTypeCmb", {88, 37, 289, 21});
    // The labels' accelerators lead to their combo boxes.
    d->ReportNameLbl->setBuddy(d->ReportNameCmb);
    d->ReportTypeLbl->setBuddy(d->ReportTypeCmb);
    d->SaveBtn = MakeButton(this, "SaveBtn", QStringLiteral("Save..."), {384, 8, 61, 21});
    d->DeleteBtn = MakeButton(this, "DeleteBtn", QStringLiteral("Delete..."), {452, 8, 61, 21});
    d->DeleteBtn->setEnabled(false);
    d->FieldsBtn = MakeButton(this, "FieldsBtn", QStringLiteral("Fields..."), {384, 37, 61, 21});
    d->SortBtn = MakeButton(this, "SortBtn", QStringLiteral("Sorting..."), {452, 37, 61, 21});

    d->PageControl = new QTabWidget(this);
    d->PageControl->setObjectName(QStringLiteral("PageControl"));
    d->PageControl->setGeometry(5, 67, 509, 313);
    d->VisualTab = new QWidget;
    d->VisualTab->setObjectName(QStringLiteral("VisualTab"));
    d->PageControl->addTab(d->VisualTab, QStringLiteral("&Visual"));
    d->SQLTab = new QWidget;
    d->SQLTab->setObjectName(QStringLiteral("SQLTab"));
    d->PageControl->addTab(d->SQLTab, QStringLiteral("&SQL"));
    CreateVisualPage();

    d->SQLMemo = new QPlainTextEdit(d->SQLTab);
    d->SQLMemo->setObjectName(QStringLiteral("SQLMemo"));
    d->SQLMemo->setReadOnly(true);
    d->SQLMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    d->SQLMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    d->SQLMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setPointSizeF(9);
    d->SQLMemo->setFont(courier);
    QPalette memoPalette = d->SQLMemo->palette();
    memoPalette.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    d->SQLMemo->setPalette(memoPalette);
    auto *sqlLayout = new QVBoxLayout(d->SQLTab);
    sqlLayout->setContentsMargins(0, 0, 0, 0);
    sqlLayout->addWidget(d->SQLMemo);

    d->PreviewBtn = MakeButton(this, "PreviewBtn", QStringLiteral("&Preview"), {5, 392, 117, 27});
    d->PreviewBtn->hide();
    d->OKBtn = MakeButton(this, "OKBtn", QStringLiteral("&OK"), {136, 392, 117, 27});
    d->CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("&Cancel"), {266, 392, 117, 27});
    d->HelpBtn = MakeButton(this, "HelpBtn", QStringLiteral("&Help"), {397, 392, 117, 27});
    SetButtonResult(d->OKBtn, platform::mrOk);
    SetButtonResult(d->CancelBtn, platform::mrCancel);
    // Enter outside a value editor or pop-up list presses OK.
    SetDefaultButton(d->OKBtn);
    CreateEditingControls();

    setTabOrder(d->ReportTypeCmb, d->ReportNameCmb);
    setTabOrder(d->ReportNameCmb, d->SaveBtn);
    setTabOrder(d->SaveBtn, d->SortBtn);
    setTabOrder(d->SortBtn, d->PageControl);
    setTabOrder(d->PageControl, d->OKBtn);
    setTabOrder(d->OKBtn, d->PreviewBtn);
    setTabOrder(d->PreviewBtn, d->CancelBtn);
    setTabOrder(d->CancelBtn, d->HelpBtn);
    setTabOrder(d->HelpBtn, d->DeleteBtn);
    setTabOrder(d->DeleteBtn, d->FieldsBtn);

    using platform::GuardedSlot;
    connect(d->ReportNameCmb, &QComboBox::currentIndexChanged, this, [this](int index) {
        d->FReportIndexBefore = d->FReportIndexNow;
        d->FReportIndexNow = index;
        d->FReportIndexChanged = true;
    });
    connect(d->ReportNameCmb, &QComboBox::activated, this,
            GuardedSlot([this] { ReportNameCmbClick(); }));
    connect(d->ReportTypeCmb, &QComboBox::activated, this,
            GuardedSlot([this] { ReportTypeCmbClick(); }));
    connect(d->PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == d->FPageIndex)
            return;
        bool allowChange = true;
        if (!platform::Guarded([&] { PageControlChanging(d->FPageIndex, allowChange); }))
            allowChange = false;
        if (!allowChange) {
            const QSignalBlocker blocker(d->PageControl);
            d->PageControl->setCurrentIndex(d->FPageIndex);
            return;
        }
        d->FPageIndex = index;
    });
    connect(d->PreviewBtn, &QPushButton::clicked, this, GuardedSlot([this] { Preview(); }));
    connect(d->HelpBtn, &QPushButton::clicked, this, GuardedSlot([this] { HelpBtnClick(); }));
    SetHelpButton(d->HelpBtn);
    connect(d->SaveBtn, &QPushButton::clicked, this, GuardedSlot([this] { SaveBtnClick(); }));
    connect(d->DeleteBtn, &QPushButton::clicked, this, GuardedSlot([this] { DeleteBtnClick(); }));
    connect(d->SortBtn, &QPushButton::clicked, this, GuardedSlot([this] { SortBtnClick(); }));
    connect(d->FieldsBtn, &QPushButton::clicked, this, GuardedSlot([this] { FieldsBtnClick(); }));
}

void TKorvexDlg::CreateVisualPage()
{
    d->StartBtn = MakeButton(d->VisualTab, "StartBtn", QString(3, QChar(0xB7)), {4, 8, 18, 18});
    d->StartBtn->setFocusPolicy(Qt::NoFocus);
    d->StartBtn->setCursor(Qt::UpArrowCursor);
    d->IncludeLbl = MakeLabel(d->VisualTab, "IncludeLbl", QStringLiteral("Include"), 28, 11);
    d->EntityLbl = MakeLabel(d->VisualTab, "EntityLbl", QStringLiteral("rows"), 67, 11);
    d->WhereLbl = MakeLabel(d->VisualTab, "WhereLbl", QStringLiteral("where"), 92, 11);

    auto *allLbl = new TKXClickLabel(QStringLiteral("all"), d->VisualTab);
    d->AllLbl = allLbl;
    d->AllLbl->setObjectName(QStringLiteral("AllLbl"));
    d->AllLbl->setTextFormat(Qt::PlainText);
    QFont underlined = SelectionDialogFont();
    underlined.setUnderline(true);
    d->AllLbl->setFont(underlined);
    QPalette linkPalette = d->AllLbl->palette();
    linkPalette.setColor(QPalette::WindowText, kLinkColor);
    d->AllLbl->setPalette(linkPalette);
    d->AllLbl->setCursor(Qt::UpArrowCursor);
    d->AllLbl->move(124, 11);
    d->AllLbl->adjustSize();
    d->RestOfTheTopLbl = MakeLabel(d->VisualTab, "RestOfTheTopLbl",
                                QStringLiteral("of the following apply:"), 137, 11);

    d->ScrollBox = new QScrollArea(d->VisualTab);
    d->ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    d->ScrollBox->setFrameShape(QFrame::NoFrame);
    d->ScrollBox->setGeometry(23, 32, 473, 246);
    d->ScrollBox->setWidgetResizable(false);
    d->ScrollContent = new QWidget;
    d->ScrollContent->setObjectName(QStringLiteral("ScrollBoxContent"));
    d->ScrollContent->resize(473, 246);
    d->ScrollBox->setWidget(d->ScrollContent);

    d->FontLbl = MakeLabel(d->ScrollContent, "FontLbl", QStringLiteral("FontLbl"), 400, 38);
    QFont link = SelectionDialogFont();
    link.setBold(true);
    link.setUnderline(true);
    d->FontLbl->setFont(link);
    d->FontLbl->setPalette(linkPalette);
    d->FontLbl->setCursor(Qt::UpArrowCursor);
    d->FontLbl->hide();

    CreatePopups();
    // Right to left, the designed places are taken from the right edge.
    platform::MirrorDesignedChildren(d->VisualTab);
    platform::MirrorDesignedChildren(d->ScrollContent);

    connect(d->StartBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { StartBtnClick(); }));
    connect(allLbl, &TKXClickLabel::clicked, this, platform::GuardedSlot([this] { AllLblClick(); }));
}

void TKorvexDlg::CreatePopups()
{
    d->ListCriteriaBox = MakeListBox(d->VisualTab, "ListCriteriaBox", {113, 26, 53, 51},
                                  {QStringLiteral("all"), QStringLiteral("any"),
                                   QStringLiteral("none")});
    d->StartBox = MakeListBox(d->VisualTab, "StartBox", {4, 25, 71, 46},
                           {QStringLiteral("New criterion"), QStringLiteral("New list"),
                            QStringLiteral("Delete all")});
    d->CompareBox = MakeListBox(d->ScrollContent, "CompareBox", {327, 62, 146, 94}, ComparisonTexts());
    d->CriteriaBox = MakeListBox(d->ScrollContent, "CriteriaBox", {111, 105, 89, 49},
                              Texts({sCritNewCriterion, sCritNewList, sCritDeleteCriterion,
                                     sMoveUp, sMoveDown, sDuplicate}));
    d->FieldBox = MakeListBox(d->ScrollContent, "FieldBox", {42, 163, 431, 67}, {});
    d->ListTopBox = MakeListBox(d->ScrollContent, "ListTopBox", {205, 84, 120, 71},
                             Texts({sListNewCriterion, sListNewList, sListNewCriterionInList,
                                    sListNewListInList, sListDeleteList, sMoveUp, sMoveDown,
                                    sDuplicate}));
    d->ValuesBox = MakeListBox(d->ScrollContent, "ValuesBox", {4, 51, 195, 51}, {});
    for (TKXListBox *menu : {d->StartBox, d->CriteriaBox, d->ListTopBox})
        menu->SetMenu(true);

    d->MaskEdit = new platform::TMaskEdit(d->ScrollContent);
    d->MaskEdit->setObjectName(QStringLiteral("MaskEdit"));
    d->MaskEdit->setGeometry(203, 59, 121, 21);
    d->MaskEdit->hide();
    d->MaskEdit->installEventFilter(this);

    ConnectPopup(d->StartBox, &TKorvexDlg::StartBoxClick);
    ConnectPopup(d->ListCriteriaBox, &TKorvexDlg::ListCriteriaBoxClick);
    ConnectPopup(d->ListTopBox, &TKorvexDlg::ListTopBoxClick);
    ConnectPopup(d->CriteriaBox, &TKorvexDlg::CriteriaBoxClick);
    ConnectPopup(d->FieldBox, &TKorvexDlg::FieldBoxClick);
    ConnectPopup(d->CompareBox, &TKorvexDlg::CompareBoxClick);
    ConnectPopup(d->ValuesBox, &TKorvexDlg::ValuesBoxClick);
}

void TKorvexDlg::ConnectPopup(TKXListBox *listBox, void (TKorvexDlg::*choice)())
{
    // The focus goes back to what opened the list, where the keyboard goes on from.
    connect(listBox, &TKXListBox::Chosen, this,
            platform::GuardedSlot([this, listBox, choice] {
                ReturnFocus(listBox);
                (this->*choice)();
            }));
    connect(listBox, &TKXListBox::Cancelled, this, [this, listBox] { ReturnFocus(listBox); });
    connect(listBox, &TKXListBox::Exited, this,
            platform::GuardedSlot([this, listBox] { ListBoxExit(listBox); }));
}

void TKorvexDlg::Configure(TKorvex &korvex)
{
    SetCaption(d->ReportNameLbl, LoadStr(sReportName));
    SetCaption(d->ReportTypeLbl, LoadStr(sReportType));
    d->SaveBtn->setText(LoadStr(sSave));
    d->DeleteBtn->setText(LoadStr(sDelete));
    d->SortBtn->setText(LoadStr(sSorting));
    d->FieldsBtn->setText(LoadStr(sFieldsBtn));
    d->PageControl->setTabText(d->PageControl->indexOf(d->VisualTab), LoadStr(sVisual));
    d->PageControl->setTabText(d->PageControl->indexOf(d->SQLTab), LoadStr(sSQL));
    d->PreviewBtn->setText(LoadStr(sPreview));
    d->OKBtn->setText(LoadStr(sOK));
    d->CancelBtn->setText(LoadStr(sCancel));
    d->HelpBtn->setText(LoadStr(sHelp));
    SetCaption(d->IncludeLbl, LoadStr(sInclude));
    SetCaption(d->WhereLbl, LoadStr(sWhere));
    SetCaption(d->AllLbl, LoadStr(sAllTop));
    SetCaption(d->RestOfTheTopLbl, LoadStr(sOfTheFollowing));
    d->ListCriteriaBox->SetItems(ListKindTexts());
    d->StartBox->SetItems(Texts({sLeadNewCriterion, sLeadNewList, sLeadDeleteAll}));
    d->CompareBox->SetItems(ComparisonsOf(korvex.SQLDialect()));
    d->ListTopBox->SetItems(Texts({sListNewCriterion, sListNewList, sListNewCriterionInList,
                                sListNewListInList, sListDeleteList, sMoveUp, sMoveDown,
                                sDuplicate}));
    d->CriteriaBox->SetItems(Texts({sCritNewCriterion, sCritNewList, sCritDeleteCriterion,
                                 sMoveUp, sMoveDown, sDuplicate}));

    SetCaption(d->EntityLbl, korvex.EntityName());
    setWindowTitle(korvex.Title());
    FitToTexts();

    d->FFileDir = korvex.ResolvedFileDir();
    d->FFields = korvex.Fields();
    d->FOnPreview = korvex.OnPreview();
    d->FKorvex = &korvex;
    d->PreviewBtn->setVisible(korvex.PreviewButton());
    // Without a Help button F1 gives no help either, here and in the dialogs opened from here.
    SetHelpContext(korvex.HelpButton() ? korvex.HelpContext() : 0);

    // The component's services serve the dialog and everything opened over it. Without help
    // among them there is none to show.
    if (platform::TServices *own = platform::TServices::OwnServices(&korvex))
        platform::TServices::SetServices(this, own);
    if (!korvex.HelpButton() || !platform::TServices::Of(this).HelpAvailable()) {
        d->HelpBtn->hide();
        d->OKBtn->move(d->CancelBtn->x(), d->OKBtn->y());
        d->CancelBtn->move(d->HelpBtn->x(), d->CancelBtn->y());
    }
    d->FieldsBtn->setVisible(korvex.CustomReportTypes());

    if (korvex.Fields()->Count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found"));
    // Item i is field i, whatever its label reads.
    QStringList labels;
    for (int i = 0; i < korvex.Fields()->Count(); ++i)
        labels << korvex.Fields()->Items(i)->DisplayLabel();
    d->FieldBox->SetItems(labels);

    d->FSaved = std::make_unique<TSavedReportFiles>(korvex, d->FFileDir);

    if (korvex.CustomReportTypes())
        MergeReportTypes(*d->FReportTypes, korvex);
    else
        d->FReportTypes->Assign(*korvex.ReportTypes());
    d->ReportTypeCmb->clear();
    for (int i = 0; i < d->FReportTypes->Count(); ++i)
        d->ReportTypeCmb->addItem(d->FReportTypes->Items(i)->Name());

    AlignTopLine();
    platform::MirrorDesignedChildren(this);
}

// The designed places hold the English texts. Longer ones (a translation) widen their
// controls, the combo boxes and the dialog with them; the designed places stay where the
// texts fit.
void TKorvexDlg::FitToTexts()
{
    const auto hint = [](QPushButton *button) { return CaptionWidth(button, false); };
    const auto glyphed = [](QPushButton *button) { return CaptionWidth(button, true); };
    const int labelsRight = std::max(d->ReportNameLbl->x() + d->ReportNameLbl->width(),
                                     d->ReportTypeLbl->x() + d->ReportTypeLbl->width());
    const int comboLeft = std::max(d->ReportNameCmb->x(), labelsRight + 5);
    const int first = std::max({d->SaveBtn->width(), hint(d->SaveBtn), hint(d->FieldsBtn)});
    const int second = std::max({d->DeleteBtn->width(), hint(d->DeleteBtn), hint(d->SortBtn)});
    const int command = std::max({d->OKBtn->width(), glyphed(d->PreviewBtn), glyphed(d->OKBtn),
                                  glyphed(d->CancelBtn), glyphed(d->HelpBtn)});
    AlignTopLine();
    const int sentence = platform::LogicalGeometry(d->RestOfTheTopLbl).right() + 1;
    // Undo and redo stand after the sentence, at the right edge of the rows.
    const QRect undo = platform::LogicalGeometry(d->UndoBtn);
    const QRect redo = platform::LogicalGeometry(d->RedoBtn);

    // The designed gaps: 7 between the combo boxes and the buttons, 6 at the right edge;
    // 14, 13 and 14 between the four buttons at the bottom; 13 after the sentence's page.
    const int comboWidth = d->ReportNameCmb->width();
    const int width = std::max({this->width(), comboLeft + comboWidth + 7 + first + 7 + second + 6,
                                5 + 4 * command + 14 + 13 + 14 + 5, sentence + 13 + 10 + 10,
                                this->width() + sentence + 6 - undo.x()});
    const int grown = width - this->width();
    if (grown == 0 && comboLeft == d->ReportNameCmb->x() && first == d->SaveBtn->width()
        && second == d->DeleteBtn->width() && command == d->OKBtn->width())
        return;

    const int secondLeft = width - 6 - second;
    const int firstLeft = secondLeft - 7 - first;
    for (QComboBox *combo : {d->ReportNameCmb, d->ReportTypeCmb})
        combo->setGeometry(comboLeft, combo->y(), firstLeft - 7 - comboLeft, combo->height());
    for (QPushButton *button : {d->SaveBtn, d->FieldsBtn})
        button->setGeometry(firstLeft, button->y(), first, button->height());
    for (QPushButton *button : {d->DeleteBtn, d->SortBtn})
        button->setGeometry(secondLeft, button->y(), second, button->height());
    int left = d->PreviewBtn->x();
    const int gaps[] = {14, 13, 14, 0};
    int gap = 0;
    for (QPushButton *button : {d->PreviewBtn, d->OKBtn, d->CancelBtn, d->HelpBtn}) {
        button->setGeometry(left, button->y(), command, button->height());
        left += command + gaps[gap++];
    }
    for (const auto &[button, place] : {std::pair{d->UndoBtn, undo}, std::pair{d->RedoBtn, redo}})
        platform::MoveLogical(button, place.x() + grown, place.y());
    d->PageControl->resize(d->PageControl->width() + grown, d->PageControl->height());
    platform::ResizeLogical(d->ScrollBox, QSize(d->ScrollBox->width() + grown, d->ScrollBox->height()));
    SetClientSize(width, height());
    // The size that holds the texts is the one the window grows from and never goes below.
    d->FDesignedSize = size();
    setMinimumSize(d->FDesignedSize);
}

void TKorvexDlg::FormShow()
{
    if (!d->FKorvex)
        return;
    d->PageControl->setCurrentWidget(d->VisualTab);
    // Every click outside an open pop-up closes it, also one on a control that takes no focus.
    qApp->installEventFilter(d->FClickWatch);
    // The focus shows from the start, not only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);

    if (d->FKorvex->Glyphs()) {
        LoadGlyph(d->PreviewBtn, QStringLiteral("KXPREVIEW"));
        LoadGlyph(d->OKBtn, QStringLiteral("KXOK"));
        LoadGlyph(d->CancelBtn, QStringLiteral("KXABORT"));
        LoadGlyph(d->HelpBtn, QStringLiteral("KXHELP"));
    }

    try {
        GetReportNames();
    } catch (...) {
        // Without its list the dialog would be half set up: the user is told why, and it
        // closes as Cancel does.
        platform::HandleException(std::current_exception());
        setEnabled(false);
        QMetaObject::invokeMethod(
            this, [this] { SetModalResult(platform::mrCancel); }, Qt::QueuedConnection);
        return;
    }
    d->ReportNameCmb->setCurrentIndex(0);
    d->ReportTypeCmb->setCurrentIndex(d->ReportTypeCmb->count() > 0 ? 0 : -1);
    d->SortBtn->setEnabled(d->ReportTypeCmb->count() > 0);

    d->FRows.reset();
    d->FEditor.reset();
    d->FReport = std::make_unique<TKXReport>(QCoreApplication::instance());
    d->FReport->SetRepType(ReportTypeAt(d->ReportTypeCmb->currentIndex()));
    d->FEditor = std::make_unique<TKXSelectionEditor>(*d->FReport, *d->FFields);
    d->FRows = std::make_unique<TKXReportView>(*d->FReport, *d->FFields, d->ScrollContent);
    d->FRows->SetLinkStyle(d->FontLbl->font(), kLinkColor);
    d->FRows->SetClickHandler(
        [this](int line, TKXReportView::TPart part) { LineClicked(line, part); });
    d->FRows->SetMarkColor(kMarkColor);
    d->FRows->Follow(*d->FEditor);
    d->FKeyboard->SetRows(d->FRows.get());
    d->FRows->SetDragHandler([this](int line) {
        d->FDragDrop->StartDrag(line, d->FRows->Widget(line, TKXReportView::TPart::Button));
    });
    d->FDragDrop->SetEditor(d->FEditor.get());
    connect(d->FEditor.get(), &TKXSelectionEditor::Changed, this, [this] {
        UpdateContentSize();
        UpdateUndoButtons();
    });
    connect(d->FEditor.get(), &TKXSelectionEditor::TopKindChanged, this, [this] { ShowTopKind(); });

    QString fileName;
    int entry = 0;
    const QString active = d->FKorvex->ActiveReport();
    if (d->FKorvex->StartWithActiveReport() && !active.isEmpty()) {
        if (platform::AnsiUpperCase(active) != kNewReportName) {
            entry = int(platform::IndexOfText(d->FSaved->Names(), active)) + 1;
            if (entry >= 1 && platform::FileExists(d->FFileDir + SavedReportFile(entry)))
                fileName = SavedReportFile(entry);
        } else if (platform::FileExists(d->FFileDir + d->FKorvex->NewReportFileName())) {
            fileName = d->FKorvex->NewReportFileName();
        }
    }

    if (!fileName.isEmpty()) {
        int topKind = 0;
        QString reportTypeName;
        // A report that cannot be read leaves the dialog on "[New report]", so that OK cannot
        // overwrite the saved report with an empty one; the user is told why.
        const bool loaded = platform::Guarded([&] {
            if (entry >= 1)
                LoadSavedReport(entry, topKind, reportTypeName);
            else
                LoadReport(fileName, topKind, reportTypeName);
        });
        if (loaded) {
            if (entry >= 1)
                d->ReportNameCmb->setCurrentIndex(entry);
            SelectLoadedReportType(reportTypeName, false);
            ApplyTopKind();
            d->DeleteBtn->setEnabled(d->ReportNameCmb->currentIndex() >= 1);
        }
    }
    d->FReportIndexChanged = false;
    UpdateContentSize();
    UpdateUndoButtons();
}

void TKorvexDlg::FormClose()
{
    if (ModalResult() != platform::mrOk || !d->FReport)
        return;
    ClosePopups();
    const int entry = d->ReportNameCmb->currentIndex();
    if (CorruptReportChosen())
        throw platform::Exception(FmtLoadStr(sUnreadReportNotSaved, {d->ReportNameCmb->itemText(entry)}));
    // A report that cannot be converted says so first; one that can may still ask.
    {
        QStringList sql;
        d->FReport->VisualToSQL(sql, TopKind(), d->ListCriteriaBox->Items(), d->CompareBox->Items(),
                             *d->FKorvex);
    }
    if (!AskUnsetValues())
        throw platform::EAbort();
    if (entry >= 1) {
        if (!d->FSaved->Loaded)
            ShowChangedReports();
        const TReportDirectory::TResult result = d->FSaved->Directory().SaveOver(
            *d->FSaved->Loaded, d->FReport->ReportName(),
            [this](const QString &fileName) { WriteReport(fileName); });
        if (result.Outcome == TReportDirectory::TOutcome::Changed)
            ShowChangedReports();
        if (result.Outcome == TReportDirectory::TOutcome::NameTaken) {
            GetReportNames();
            SelectReportEntry(d->FSaved->EntryOfNumber(d->FSaved->Loaded->Number));
            throw platform::Exception(TReportDirectory::NameTakenMessage(d->FReport->ReportName()));
        }
        d->FSaved->Loaded = result.Saved;
        d->FKorvex->SetActiveReport(d->ReportNameCmb->itemText(entry));
    } else {
        d->FReport->SetReportName(kNewReportName);
        WriteReport(d->FKorvex->NewReportFileName());
        // From memory: another program may write its own unsaved selection to the file
        // between the save and a read.
        d->FKorvex->SetActiveReport(kNewReportName, *d->FReport, TopKind());
    }
}

void TKorvexDlg::GetReportNames()
{
    d->FSaved->Refresh();
    const QStringList names = d->FSaved->Names();
    const QSignalBlocker blocker(d->ReportNameCmb);
    d->ReportNameCmb->clear();
    d->ReportNameCmb->addItem(LoadStr(sNewReportEntry));
    d->ReportNameCmb->addItems(names);
    d->FReportIndexBefore = d->FReportIndexNow = d->ReportNameCmb->currentIndex();
}

void TKorvexDlg::ShowChangedReports()
{
    const std::optional<TSavedReport> loaded = d->FSaved->Loaded;
    GetReportNames();
    const int entry = loaded ? d->FSaved->EntryOfFile(loaded->File) : 0;
    if (entry >= 1)
        d->FSaved->Loaded = d->FSaved->Listed.at(entry - 1);
    else
        d->FSaved->Loaded.reset();
    SelectReportEntry(entry);
    d->DeleteBtn->setEnabled(entry >= 1);
    throw platform::Exception(TReportDirectory::ChangedMessage());
}

// The words of the top sentence in the order of the language: a translation may put the
// entity name first ("Zeilen einschließen, für die alle der folgenden gelten:").
QList<QLabel *> TKorvexDlg::TopSentence() const
{
    const QList<QLabel *> words{d->IncludeLbl, d->EntityLbl, d->WhereLbl, d->AllLbl, d->RestOfTheTopLbl};
    //: The order of the top sentence's words, each once: %1 "Include", %2 the entity name
    //: ("rows"), %3 "where", %4 the list kind ("all"), %5 "of the following apply:"
    const QString order = TTexts::tr("%1 %2 %3 %4 %5");
    static const QRegularExpression number(QStringLiteral("%([1-5])"));
    QList<QLabel *> ordered;
    for (const QRegularExpressionMatch &match : number.globalMatch(order)) {
        QLabel *word = words.at(match.captured(1).toInt() - 1);
        if (!ordered.contains(word))
            ordered << word;
    }
    return ordered.size() == words.size() ? ordered : words;
}

// From the designed place of the first word, each word 3 pixels after the one before.
void TKorvexDlg::AlignTopLine()
{
    int left = kTopSentenceLeft;
    QStringList sentence;
    for (QLabel *label : TopSentence()) {
        label->adjustSize();
        platform::MoveLogical(label, left, label->y());
        left += label->width() + 3;
        sentence << label->text();
    }
    // A screen reader reads the start button as the sentence it starts, as a row's button.
    d->StartBtn->setAccessibleName(sentence.join(u' '));
}

void TKorvexDlg::ApplyTopKind()
{
    d->ListCriteriaBox->hide();
    if (d->ListCriteriaBox->parentWidget() != d->VisualTab) {
        d->ListCriteriaBox->setParent(d->VisualTab);
        d->ListCriteriaBox->hide();
    }
    d->ListCriteriaBox->setCurrentRow(d->FReport->TopKind());
    ShowTopKind();
}

void TKorvexDlg::ShowTopKind()
{
    SetCaption(d->AllLbl, d->ListCriteriaBox->item(d->FReport->TopKind())->text());
    // The words after the list kind follow its new width.
    AlignTopLine();
}

void TKorvexDlg::ReportNameCmbClick()
{
    ClosePopups();
    d->FSaved->Corrupt.reset();
    const int number = d->ReportNameCmb->currentIndex();
    const int previous = d->FReportIndexChanged ? d->FReportIndexBefore : number;
    d->FReportIndexChanged = false;
    if (number >= 1) {
        int topKind = 0;
        QString reportTypeName;
        try {
            LoadSavedReport(number, topKind, reportTypeName);
        } catch (const EInvalidReport &) {
            // Read, but no report: it stays chosen so that Delete can remove it, the rows
            // stay as they were, and nothing is saved over it.
            d->FSaved->Loaded.reset();
            d->FSaved->Corrupt = d->FSaved->Listed.at(number - 1);
            d->FReportIndexChanged = false;
            d->DeleteBtn->setEnabled(true);
            throw;
        } catch (...) {
            // The rows shown are still those of the entry before; so is the choice, or OK
            // would save them under the other report's number.
            d->ReportNameCmb->setCurrentIndex(previous);
            d->FReportIndexChanged = false;
            throw;
        }
        SelectLoadedReportType(reportTypeName, true);
        ApplyTopKind();
        d->DeleteBtn->setEnabled(true);
    } else {
        d->FReport->Clear();
        d->FReport->SetSortFields({});
        d->FReport->SetDescendingSortFields({});
        d->FReport->SetTopKind(lkAll);
        d->FEditor->Reset();
        ApplyTopKind();
        d->ReportTypeCmb->setCurrentIndex(d->ReportTypeCmb->count() > 0 ? 0 : -1);
        d->FReport->SetRepType(ReportTypeAt(0));
        d->DeleteBtn->setEnabled(false);
        d->FSaved->Loaded.reset();
        UpdateContentSize();
    }
    RefreshSQLOrShowVisual();
}

void TKorvexDlg::ReportTypeCmbClick()
{
    d->FReport->SetRepType(ReportTypeAt(d->ReportTypeCmb->currentIndex()));
    if (d->PageControl->currentWidget() == d->SQLTab)
        RefreshSQLOrShowVisual();
}

void TKorvexDlg::PageControlChanging(int leaving, bool &allowChange)
{
    if (d->PageControl->widget(leaving) != d->VisualTab)
        return;
    ClosePopups();
    // A report that cannot be converted raises, which refuses the change: the Visual page
    // stays, and the caller shows why.
    RefreshSQL();
    allowChange = true;
}

void TKorvexDlg::Preview()
{
    ClosePopups();
    RefreshSQL();
    // What cannot be written is not run either.
    if (!d->FSQLProblem.isEmpty())
        throw ETablesNotJoined(d->FSQLProblem);
    if (!AskUnsetValues())
        return;
    const QStringList sql = d->SQLMemo->toPlainText().split(u'\n');
    const TKXReportType *reportType = SelectedReportType();
    if (d->FOnPreview)
        d->FOnPreview(d->FKorvex, sql, reportType);
}

void TKorvexDlg::HelpBtnClick()
{
    platform::TServices::Of(this).ShowHelp(HelpContext());
}

void TKorvexDlg::RefreshSQL()
{
    QStringList sql;
    d->FSQLProblem.clear();
    try {
        d->FReport->VisualToSQL(sql, TopKind(), d->ListCriteriaBox->Items(), d->CompareBox->Items(),
                             *d->FKorvex);
    } catch (const ETablesNotJoined &e) {
        // The selection is fine; the joins cannot link its tables. The page says so in place
        // of a statement that would pair every row of one table with every row of another.
        d->FSQLProblem = e.Message();
        d->SQLMemo->setPlainText(d->FSQLProblem);
        return;
    } catch (...) {
        d->SQLMemo->clear();
        throw;
    }
    d->SQLMemo->setPlainText(sql.join(u'\n'));
}

void TKorvexDlg::RefreshSQLOrShowVisual()
{
    try {
        RefreshSQL();
    } catch (const EInvalidReport &) {
        d->PageControl->setCurrentWidget(d->VisualTab);
        throw;
    }
}

int TKorvexDlg::TopKind() const
{
    return d->FReport->TopKind();
}

QString TKorvexDlg::SavedReportFile(int entry) const
{
    return d->FKorvex->ReportFileName(d->FSaved->Listed.at(entry - 1).Number);
}

void TKorvexDlg::LoadSavedReport(int entry, int &topKind, QString &reportTypeName)
{
    d->FSaved->Loaded = d->FSaved->Directory().Load(
        d->FSaved->Listed.at(entry - 1).Number,
        [&](const QString &fileName) { LoadReport(fileName, topKind, reportTypeName); });
}

void TKorvexDlg::WriteReport(const QString &fileName)
{
    d->FReport->SaveToFile(fileName, TopKind(), d->ListCriteriaBox->Items(), d->CompareBox->Items(),
                        *d->FKorvex);
}

const TKXReportType *TKorvexDlg::ReportTypeAt(int index) const
{
    return index >= 0 && index < d->FReportTypes->Count() ? d->FReportTypes->Items(index) : nullptr;
}

const TKXReportType *TKorvexDlg::SelectedReportType() const
{
    if (d->ReportTypeCmb->currentIndex() < 0)
        return nullptr;
    return ReportTypeAt(d->FReportTypes->IndexOfName(d->ReportTypeCmb->currentText()));
}

void TKorvexDlg::LoadReport(const QString &fileName, int &topKind, QString &reportTypeName)
{
    const QStringList listKinds = d->ListCriteriaBox->Items();
    // Every comparison a file may hold: one that the dialect cannot write loads, and the
    // SQL refresh says why it cannot be converted.
    const QStringList comparisons = ComparisonTexts();
    // Read into a report of its own first: a file that fails leaves the rows alone.
    TKXReport loaded(d->FReport->OwnerComponent());
    loaded.LoadFromFile(fileName, topKind, reportTypeName, listKinds, comparisons, *d->FKorvex);
    if (topKind < 0 || topKind >= listKinds.size()) {
        throw EInvalidReport(
            TTexts::tr("The report file '%1' names the unknown list kind %2 in [MISC] Top")
                .arg(d->FFileDir + fileName)
                .arg(topKind));
    }
    ClosePopups();
    loaded.SetRepType(d->FReport->RepType());
    *d->FReport = std::move(loaded);
    // The rows are made while the scroll box's content is hidden and shown with it at once.
    // Every new push button answers its polish request by asking its parent for a layout;
    // to a shown parent that request is merged with the pending one by a search through
    // all posted events, which made thousands of rows take quadratic time. The requests are
    // answered before the content shows again.
    QWidget *content = d->ScrollContent;
    const bool hide = content->isVisible() && !content->isAncestorOf(QApplication::focusWidget());
    if (hide)
        content->hide();
    const auto show = qScopeGuard([content, hide] {
        if (!hide)
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        content->show();
    });
    d->FEditor->Reset();
}

void TKorvexDlg::SelectLoadedReportType(const QString &reportTypeName, bool orFirst)
{
    const int index = d->ReportTypeCmb->findText(reportTypeName, Qt::MatchExactly);
    if (index >= 0) {
        d->ReportTypeCmb->setCurrentIndex(index);
        d->FReport->SetRepType(ReportTypeAt(d->FReportTypes->IndexOfName(reportTypeName)));
    } else if (orFirst) {
        d->ReportTypeCmb->setCurrentIndex(d->ReportTypeCmb->count() > 0 ? 0 : -1);
        d->FReport->SetRepType(ReportTypeAt(0));
    }
}

void TKorvexDlg::UpdateContentSize()
{
    int right = 0;
    int bottom = 0;
    for (QObject *child : d->ScrollContent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden() || qobject_cast<TKXListBox *>(widget)
            || widget == d->MaskEdit)
            continue;
        right = std::max(right, platform::LogicalGeometry(widget).right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    right += 5;
    bottom += 2;
    QSize area = d->ScrollBox->maximumViewportSize();
    const int bar = d->ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d->ScrollBox);
    const bool vertical = bottom > area.height();
    if (vertical)
        area.rwidth() -= bar;
    if (right > area.width())
        area.rheight() -= bar;
    d->ScrollContent->resize(std::max(right, area.width()), std::max(bottom, area.height()));
}

} // namespace korvex
