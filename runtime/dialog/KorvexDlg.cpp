// The selection dialog: set-up, lifecycle, the report and report-type choosers and the SQL
// page. The visual editor of the rows lives in KorvexDlgEditor.cpp, the report commands in
// KorvexDlgCommands.cpp.

#include "dialog/KorvexDlg.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/KXRowDragDrop_p.h"
#include "dialog/KXRowKeyboard_p.h"
#include "dialog/SavedReportFiles_p.h"
#include "gui/Bitmaps.h"
#include "gui/Guard.h"
#include "gui/HelpHook.h"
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
    QString caption = button->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
    const QStyle *style = button->style();
    int width = button->fontMetrics().horizontalAdvance(caption.replace(u'\x01', u'&'))
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 4;
    if (glyph)
        width += 18 + 4;
    return width;
}

} // namespace

TKorvexDlg::TKorvexDlg(QWidget *parent)
    : TForm(parent)
{
    setObjectName(QStringLiteral("KorvexDlg"));
    CreateControls();
    FormCreate();
}

TKorvexDlg::~TKorvexDlg()
{
    FormDestroy();
}

void TKorvexDlg::FormCreate()
{
    FReportTypes = std::make_unique<TKXReportTypes>();
}

void TKorvexDlg::FormDestroy()
{
    // The rows' widgets go with the scroll box, all at once, as a parent deletes its children;
    // the rows then find nothing left to delete. Each row deleting its own would post a
    // deferred deletion per widget, and every widget deleted afterwards searches the whole
    // queue of posted events. The value editor leaves without being committed, as it would
    // with the dialog.
    MaskEdit->removeEventFilter(this);
    delete ScrollBox;
    FRows.reset();
    FEditor.reset();
    FReport.reset();
    FReportTypes.reset();
}

void TKorvexDlg::CreateControls()
{
    setFont(SelectionDialogFont());
    // The designed size is the first and the smallest; the dialog grows from it.
    FDesignedSize = QSize(519, 427);
    resize(FDesignedSize);
    setMinimumSize(FDesignedSize);
    setSizeGripEnabled(true);

    ReportNameLbl = MakeLabel(this, "ReportNameLbl", QStringLiteral("Reportname:"), 5, 12);
    ReportTypeLbl = MakeLabel(this, "ReportTypeLbl", QStringLiteral("Report type:"), 5, 40);
    ReportNameCmb = MakeDropDownList(this, "ReportNameCmb", {88, 8, 289, 21});
    ReportTypeCmb = MakeDropDownList(this, "ReportTypeCmb", {88, 37, 289, 21});
    // The labels' accelerators lead to their combo boxes.
    ReportNameLbl->setBuddy(ReportNameCmb);
    ReportTypeLbl->setBuddy(ReportTypeCmb);
    SaveBtn = MakeButton(this, "SaveBtn", QStringLiteral("Save..."), {384, 8, 61, 21});
    DeleteBtn = MakeButton(this, "DeleteBtn", QStringLiteral("Delete..."), {452, 8, 61, 21});
    DeleteBtn->setEnabled(false);
    FieldsBtn = MakeButton(this, "FieldsBtn", QStringLiteral("Fields..."), {384, 37, 61, 21});
    SortBtn = MakeButton(this, "SortBtn", QStringLiteral("Sorting..."), {452, 37, 61, 21});

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(5, 67, 509, 313);
    VisualTab = new QWidget;
    VisualTab->setObjectName(QStringLiteral("VisualTab"));
    PageControl->addTab(VisualTab, QStringLiteral("&Visual"));
    SQLTab = new QWidget;
    SQLTab->setObjectName(QStringLiteral("SQLTab"));
    PageControl->addTab(SQLTab, QStringLiteral("&SQL"));
    CreateVisualPage();

    SQLMemo = new QPlainTextEdit(SQLTab);
    SQLMemo->setObjectName(QStringLiteral("SQLMemo"));
    SQLMemo->setReadOnly(true);
    SQLMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SQLMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SQLMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setPointSizeF(9);
    SQLMemo->setFont(courier);
    QPalette memoPalette = SQLMemo->palette();
    memoPalette.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    SQLMemo->setPalette(memoPalette);
    auto *sqlLayout = new QVBoxLayout(SQLTab);
    sqlLayout->setContentsMargins(0, 0, 0, 0);
    sqlLayout->addWidget(SQLMemo);

    PreviewBtn = MakeButton(this, "PreviewBtn", QStringLiteral("&Preview"), {5, 392, 117, 27});
    PreviewBtn->hide();
    OKBtn = MakeButton(this, "OKBtn", QStringLiteral("&OK"), {136, 392, 117, 27});
    CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("&Cancel"), {266, 392, 117, 27});
    HelpBtn = MakeButton(this, "HelpBtn", QStringLiteral("&Help"), {397, 392, 117, 27});
    SetButtonResult(OKBtn, platform::mrOk);
    SetButtonResult(CancelBtn, platform::mrCancel);
    // Enter outside a value editor or pop-up list presses OK.
    SetDefaultButton(OKBtn);
    CreateEditingControls();

    setTabOrder(ReportTypeCmb, ReportNameCmb);
    setTabOrder(ReportNameCmb, SaveBtn);
    setTabOrder(SaveBtn, SortBtn);
    setTabOrder(SortBtn, PageControl);
    setTabOrder(PageControl, OKBtn);
    setTabOrder(OKBtn, PreviewBtn);
    setTabOrder(PreviewBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);
    setTabOrder(HelpBtn, DeleteBtn);
    setTabOrder(DeleteBtn, FieldsBtn);

    using platform::GuardedSlot;
    connect(ReportNameCmb, &QComboBox::currentIndexChanged, this, [this](int index) {
        FReportIndexBefore = FReportIndexNow;
        FReportIndexNow = index;
        FReportIndexChanged = true;
    });
    connect(ReportNameCmb, &QComboBox::activated, this,
            GuardedSlot([this] { ReportNameCmbClick(); }));
    connect(ReportTypeCmb, &QComboBox::activated, this,
            GuardedSlot([this] { ReportTypeCmbClick(); }));
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == FPageIndex)
            return;
        bool allowChange = true;
        if (!platform::Guarded([&] { PageControlChanging(FPageIndex, allowChange); }))
            allowChange = false;
        if (!allowChange) {
            const QSignalBlocker blocker(PageControl);
            PageControl->setCurrentIndex(FPageIndex);
            return;
        }
        FPageIndex = index;
    });
    connect(PreviewBtn, &QPushButton::clicked, this, GuardedSlot([this] { Preview(); }));
    connect(HelpBtn, &QPushButton::clicked, this, GuardedSlot([this] { HelpBtnClick(); }));
    SetHelpButton(HelpBtn);
    connect(SaveBtn, &QPushButton::clicked, this, GuardedSlot([this] { SaveBtnClick(); }));
    connect(DeleteBtn, &QPushButton::clicked, this, GuardedSlot([this] { DeleteBtnClick(); }));
    connect(SortBtn, &QPushButton::clicked, this, GuardedSlot([this] { SortBtnClick(); }));
    connect(FieldsBtn, &QPushButton::clicked, this, GuardedSlot([this] { FieldsBtnClick(); }));

    // Clicks on places that take no focus close an open pop-up.
    for (QWidget *widget : {static_cast<QWidget *>(ReportNameLbl), static_cast<QWidget *>(ReportTypeLbl),
                            VisualTab, static_cast<QWidget *>(IncludeLbl),
                            static_cast<QWidget *>(EntityLbl), static_cast<QWidget *>(WhereLbl),
                            static_cast<QWidget *>(RestOfTheTopLbl), ScrollBox->viewport(),
                            ScrollContent})
        widget->installEventFilter(this);
    installEventFilter(this);
}

void TKorvexDlg::CreateVisualPage()
{
    StartBtn = MakeButton(VisualTab, "StartBtn", QString(3, QChar(0xB7)), {4, 8, 18, 18});
    StartBtn->setFocusPolicy(Qt::NoFocus);
    StartBtn->setCursor(Qt::UpArrowCursor);
    IncludeLbl = MakeLabel(VisualTab, "IncludeLbl", QStringLiteral("Include"), 28, 11);
    EntityLbl = MakeLabel(VisualTab, "EntityLbl", QStringLiteral("rows"), 67, 11);
    WhereLbl = MakeLabel(VisualTab, "WhereLbl", QStringLiteral("where"), 92, 11);

    auto *allLbl = new TKXClickLabel(QStringLiteral("all"), VisualTab);
    AllLbl = allLbl;
    AllLbl->setObjectName(QStringLiteral("AllLbl"));
    AllLbl->setTextFormat(Qt::PlainText);
    QFont underlined = SelectionDialogFont();
    underlined.setUnderline(true);
    AllLbl->setFont(underlined);
    QPalette linkPalette = AllLbl->palette();
    linkPalette.setColor(QPalette::WindowText, kLinkColor);
    AllLbl->setPalette(linkPalette);
    AllLbl->setCursor(Qt::UpArrowCursor);
    AllLbl->move(124, 11);
    AllLbl->adjustSize();
    RestOfTheTopLbl = MakeLabel(VisualTab, "RestOfTheTopLbl",
                                QStringLiteral("of the following apply:"), 137, 11);

    ScrollBox = new QScrollArea(VisualTab);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setGeometry(23, 32, 473, 246);
    ScrollBox->setWidgetResizable(false);
    ScrollContent = new QWidget;
    ScrollContent->setObjectName(QStringLiteral("ScrollBoxContent"));
    ScrollContent->resize(473, 246);
    ScrollBox->setWidget(ScrollContent);

    FontLbl = MakeLabel(ScrollContent, "FontLbl", QStringLiteral("FontLbl"), 400, 38);
    QFont link = SelectionDialogFont();
    link.setBold(true);
    link.setUnderline(true);
    FontLbl->setFont(link);
    FontLbl->setPalette(linkPalette);
    FontLbl->setCursor(Qt::UpArrowCursor);
    FontLbl->hide();

    CreatePopups();
    // Right to left, the designed places are taken from the right edge.
    platform::MirrorDesignedChildren(VisualTab);
    platform::MirrorDesignedChildren(ScrollContent);

    connect(StartBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { StartBtnClick(); }));
    connect(allLbl, &TKXClickLabel::clicked, this, platform::GuardedSlot([this] { AllLblClick(); }));
}

void TKorvexDlg::CreatePopups()
{
    ListCriteriaBox = MakeListBox(VisualTab, "ListCriteriaBox", {113, 26, 53, 51},
                                  {QStringLiteral("all"), QStringLiteral("any"),
                                   QStringLiteral("none")});
    StartBox = MakeListBox(VisualTab, "StartBox", {4, 25, 71, 46},
                           {QStringLiteral("New criterion"), QStringLiteral("New list"),
                            QStringLiteral("Delete all")});
    CompareBox = MakeListBox(ScrollContent, "CompareBox", {327, 62, 146, 94}, ComparisonTexts());
    CriteriaBox = MakeListBox(ScrollContent, "CriteriaBox", {111, 105, 89, 49},
                              Texts({sCritNewCriterion, sCritNewList, sCritDeleteCriterion,
                                     sMoveUp, sMoveDown, sDuplicate}));
    FieldBox = MakeListBox(ScrollContent, "FieldBox", {42, 163, 431, 67}, {});
    ListTopBox = MakeListBox(ScrollContent, "ListTopBox", {205, 84, 120, 71},
                             Texts({sListNewCriterion, sListNewList, sListNewCriterionInList,
                                    sListNewListInList, sListDeleteList, sMoveUp, sMoveDown,
                                    sDuplicate}));
    ValuesBox = MakeListBox(ScrollContent, "ValuesBox", {4, 51, 195, 51}, {});

    MaskEdit = new platform::TMaskEdit(ScrollContent);
    MaskEdit->setObjectName(QStringLiteral("MaskEdit"));
    MaskEdit->setGeometry(203, 59, 121, 21);
    MaskEdit->hide();
    MaskEdit->installEventFilter(this);

    ConnectPopup(StartBox, &TKorvexDlg::StartBoxClick);
    ConnectPopup(ListCriteriaBox, &TKorvexDlg::ListCriteriaBoxClick);
    ConnectPopup(ListTopBox, &TKorvexDlg::ListTopBoxClick);
    ConnectPopup(CriteriaBox, &TKorvexDlg::CriteriaBoxClick);
    ConnectPopup(FieldBox, &TKorvexDlg::FieldBoxClick);
    ConnectPopup(CompareBox, &TKorvexDlg::CompareBoxClick);
    ConnectPopup(ValuesBox, &TKorvexDlg::ValuesBoxClick);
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
    SetCaption(ReportNameLbl, LoadStr(sReportName));
    SetCaption(ReportTypeLbl, LoadStr(sReportType));
    SaveBtn->setText(LoadStr(sSave));
    DeleteBtn->setText(LoadStr(sDelete));
    SortBtn->setText(LoadStr(sSorting));
    FieldsBtn->setText(LoadStr(sFieldsBtn));
    PageControl->setTabText(PageControl->indexOf(VisualTab), LoadStr(sVisual));
    PageControl->setTabText(PageControl->indexOf(SQLTab), LoadStr(sSQL));
    PreviewBtn->setText(LoadStr(sPreview));
    OKBtn->setText(LoadStr(sOK));
    CancelBtn->setText(LoadStr(sCancel));
    HelpBtn->setText(LoadStr(sHelp));
    SetCaption(IncludeLbl, LoadStr(sInclude));
    SetCaption(WhereLbl, LoadStr(sWhere));
    SetCaption(AllLbl, LoadStr(sAllTop));
    SetCaption(RestOfTheTopLbl, LoadStr(sOfTheFollowing));
    ListCriteriaBox->SetItems(ListKindTexts());
    StartBox->SetItems(Texts({sLeadNewCriterion, sLeadNewList, sLeadDeleteAll}));
    CompareBox->SetItems(ComparisonsOf(korvex.SQLDialect()));
    ListTopBox->SetItems(Texts({sListNewCriterion, sListNewList, sListNewCriterionInList,
                                sListNewListInList, sListDeleteList, sMoveUp, sMoveDown,
                                sDuplicate}));
    CriteriaBox->SetItems(Texts({sCritNewCriterion, sCritNewList, sCritDeleteCriterion,
                                 sMoveUp, sMoveDown, sDuplicate}));

    SetCaption(EntityLbl, korvex.EntityName());
    setWindowTitle(korvex.Title());
    FitToTexts();

    FFileDir = korvex.FileDir();
    FFields = korvex.Fields();
    FOnPreview = korvex.OnPreview();
    FKorvex = &korvex;
    PreviewBtn->setVisible(korvex.PreviewButton());
    // Without a Help button F1 gives no help either, here and in the dialogs opened from here.
    SetHelpContext(korvex.HelpButton() ? korvex.HelpContext() : 0);

    // Without the application's help handler there is no help to show.
    if (!korvex.HelpButton() || !platform::HelpHandlerInstalled()) {
        HelpBtn->hide();
        OKBtn->move(CancelBtn->x(), OKBtn->y());
        CancelBtn->move(HelpBtn->x(), CancelBtn->y());
    }
    FieldsBtn->setVisible(korvex.CustomReportTypes());

    if (korvex.Fields()->Count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found"));
    // Item i is field i, whatever its label reads.
    QStringList labels;
    for (int i = 0; i < korvex.Fields()->Count(); ++i)
        labels << korvex.Fields()->Items(i)->DisplayLabel();
    FieldBox->SetItems(labels);

    FFileDir = korvex.ResolvedFileDir();
    korvex.SetFileDir(FFileDir);
    FSaved = std::make_unique<TSavedReportFiles>(korvex, FFileDir);

    if (korvex.CustomReportTypes())
        MergeReportTypes(*FReportTypes, korvex);
    else
        FReportTypes->Assign(*korvex.ReportTypes());
    ReportTypeCmb->clear();
    for (int i = 0; i < FReportTypes->Count(); ++i)
        ReportTypeCmb->addItem(FReportTypes->Items(i)->Name());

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
    const int labelsRight = std::max(ReportNameLbl->x() + ReportNameLbl->width(),
                                     ReportTypeLbl->x() + ReportTypeLbl->width());
    const int comboLeft = std::max(ReportNameCmb->x(), labelsRight + 5);
    const int first = std::max({SaveBtn->width(), hint(SaveBtn), hint(FieldsBtn)});
    const int second = std::max({DeleteBtn->width(), hint(DeleteBtn), hint(SortBtn)});
    const int command = std::max({OKBtn->width(), glyphed(PreviewBtn), glyphed(OKBtn),
                                  glyphed(CancelBtn), glyphed(HelpBtn)});
    AlignTopLine();
    const int sentence = platform::LogicalGeometry(RestOfTheTopLbl).right() + 1;
    // Undo and redo stand after the sentence, at the right edge of the rows.
    const QRect undo = platform::LogicalGeometry(UndoBtn);
    const QRect redo = platform::LogicalGeometry(RedoBtn);

    // The designed gaps: 7 between the combo boxes and the buttons, 6 at the right edge;
    // 14, 13 and 14 between the four buttons at the bottom; 13 after the sentence's page.
    const int comboWidth = ReportNameCmb->width();
    const int width = std::max({this->width(), comboLeft + comboWidth + 7 + first + 7 + second + 6,
                                5 + 4 * command + 14 + 13 + 14 + 5, sentence + 13 + 10 + 10,
                                this->width() + sentence + 6 - undo.x()});
    const int grown = width - this->width();
    if (grown == 0 && comboLeft == ReportNameCmb->x() && first == SaveBtn->width()
        && second == DeleteBtn->width() && command == OKBtn->width())
        return;

    const int secondLeft = width - 6 - second;
    const int firstLeft = secondLeft - 7 - first;
    for (QComboBox *combo : {ReportNameCmb, ReportTypeCmb})
        combo->setGeometry(comboLeft, combo->y(), firstLeft - 7 - comboLeft, combo->height());
    for (QPushButton *button : {SaveBtn, FieldsBtn})
        button->setGeometry(firstLeft, button->y(), first, button->height());
    for (QPushButton *button : {DeleteBtn, SortBtn})
        button->setGeometry(secondLeft, button->y(), second, button->height());
    int left = PreviewBtn->x();
    const int gaps[] = {14, 13, 14, 0};
    int gap = 0;
    for (QPushButton *button : {PreviewBtn, OKBtn, CancelBtn, HelpBtn}) {
        button->setGeometry(left, button->y(), command, button->height());
        left += command + gaps[gap++];
    }
    for (const auto &[button, place] : {std::pair{UndoBtn, undo}, std::pair{RedoBtn, redo}})
        platform::MoveLogical(button, place.x() + grown, place.y());
    PageControl->resize(PageControl->width() + grown, PageControl->height());
    platform::ResizeLogical(ScrollBox, QSize(ScrollBox->width() + grown, ScrollBox->height()));
    SetClientSize(width, height());
    // The size that holds the texts is the one the window grows from and never goes below.
    FDesignedSize = size();
    setMinimumSize(FDesignedSize);
}

void TKorvexDlg::FormShow()
{
    if (!FKorvex)
        return;
    PageControl->setCurrentWidget(VisualTab);
    // Every click outside an open pop-up closes it, also one on a control that takes no focus.
    qApp->installEventFilter(FClickWatch);
    // The focus shows from the start, not only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);

    if (FKorvex->Glyphs()) {
        LoadGlyph(PreviewBtn, QStringLiteral("KXPREVIEW"));
        LoadGlyph(OKBtn, QStringLiteral("KXOK"));
        LoadGlyph(CancelBtn, QStringLiteral("KXABORT"));
        LoadGlyph(HelpBtn, QStringLiteral("KXHELP"));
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
    ReportNameCmb->setCurrentIndex(0);
    ReportTypeCmb->setCurrentIndex(ReportTypeCmb->count() > 0 ? 0 : -1);
    SortBtn->setEnabled(ReportTypeCmb->count() > 0);

    FRows.reset();
    FEditor.reset();
    FReport = std::make_unique<TKXReport>(QCoreApplication::instance());
    FReport->RepType = ReportTypeAt(ReportTypeCmb->currentIndex());
    FEditor = std::make_unique<TKXSelectionEditor>(*FReport, *FFields);
    FRows = std::make_unique<TKXReportView>(*FReport, *FFields, ScrollContent);
    FRows->SetLinkStyle(FontLbl->font(), kLinkColor);
    FRows->SetClickHandler(
        [this](int line, TKXReportView::TPart part) { LineClicked(line, part); });
    FRows->SetMarkColor(kMarkColor);
    FRows->Follow(*FEditor);
    FKeyboard->SetRows(FRows.get());
    FRows->SetDragHandler([this](int line) {
        FDragDrop->StartDrag(line, FRows->Widget(line, TKXReportView::TPart::Button));
    });
    FDragDrop->SetEditor(FEditor.get());
    connect(FEditor.get(), &TKXSelectionEditor::Changed, this, [this] {
        UpdateContentSize();
        UpdateUndoButtons();
    });
    connect(FEditor.get(), &TKXSelectionEditor::TopKindChanged, this, [this] { ShowTopKind(); });

    QString fileName;
    int entry = 0;
    const QString active = FKorvex->ActiveReport();
    if (FKorvex->StartWithActiveReport() && !active.isEmpty()) {
        if (platform::AnsiUpperCase(active) != kNewReportName) {
            entry = int(platform::IndexOfText(FSaved->Names(), active)) + 1;
            if (entry >= 1 && platform::FileExists(FFileDir + SavedReportFile(entry)))
                fileName = SavedReportFile(entry);
        } else if (platform::FileExists(FFileDir + FKorvex->NewReportFileName())) {
            fileName = FKorvex->NewReportFileName();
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
                ReportNameCmb->setCurrentIndex(entry);
            SelectLoadedReportType(reportTypeName, false);
            ApplyTopKind();
            DeleteBtn->setEnabled(ReportNameCmb->currentIndex() >= 1);
        }
    }
    FReportIndexChanged = false;
    UpdateContentSize();
    UpdateUndoButtons();
}

void TKorvexDlg::FormClose()
{
    if (ModalResult() != platform::mrOk || !FReport)
        return;
    ClosePopups();
    const int entry = ReportNameCmb->currentIndex();
    if (CorruptReportChosen())
        throw platform::Exception(FmtLoadStr(sUnreadReportNotSaved, {ReportNameCmb->itemText(entry)}));
    // A report that cannot be converted says so first; one that can may still ask.
    {
        QStringList sql;
        FReport->VisualToSQL(sql, TopKind(), ListCriteriaBox->Items(), CompareBox->Items(),
                             *FKorvex);
    }
    if (!AskUnsetValues())
        throw platform::EAbort();
    if (entry >= 1) {
        if (!FSaved->Loaded)
            ShowChangedReports();
        const TReportDirectory::TResult result = FSaved->Directory().SaveOver(
            *FSaved->Loaded, FReport->ReportName,
            [this](const QString &fileName) { WriteReport(fileName); });
        if (result.Outcome == TReportDirectory::TOutcome::Changed)
            ShowChangedReports();
        if (result.Outcome == TReportDirectory::TOutcome::NameTaken) {
            GetReportNames();
            SelectReportEntry(FSaved->EntryOfNumber(FSaved->Loaded->Number));
            throw platform::Exception(TReportDirectory::NameTakenMessage(FReport->ReportName));
        }
        FSaved->Loaded = result.Saved;
        FKorvex->SetActiveReport(ReportNameCmb->itemText(entry));
    } else {
        FReport->ReportName = kNewReportName;
        WriteReport(FKorvex->NewReportFileName());
        // From memory: another program may write its own unsaved selection to the file
        // between the save and a read.
        FKorvex->SetActiveReport(kNewReportName, *FReport, TopKind());
    }
}

void TKorvexDlg::GetReportNames()
{
    FSaved->Refresh();
    const QStringList names = FSaved->Names();
    const QSignalBlocker blocker(ReportNameCmb);
    ReportNameCmb->clear();
    ReportNameCmb->addItem(LoadStr(sNewReportEntry));
    ReportNameCmb->addItems(names);
    FReportIndexBefore = FReportIndexNow = ReportNameCmb->currentIndex();
}

void TKorvexDlg::ShowChangedReports()
{
    const std::optional<TSavedReport> loaded = FSaved->Loaded;
    GetReportNames();
    const int entry = loaded ? FSaved->EntryOfFile(loaded->File) : 0;
    if (entry >= 1)
        FSaved->Loaded = FSaved->Listed.at(entry - 1);
    else
        FSaved->Loaded.reset();
    SelectReportEntry(entry);
    DeleteBtn->setEnabled(entry >= 1);
    throw platform::Exception(TReportDirectory::ChangedMessage());
}

// The words of the top sentence in the order of the language: a translation may put the
// entity name first ("Zeilen einschließen, für die alle der folgenden gelten:").
QList<QLabel *> TKorvexDlg::TopSentence() const
{
    const QList<QLabel *> words{IncludeLbl, EntityLbl, WhereLbl, AllLbl, RestOfTheTopLbl};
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
    for (QLabel *label : TopSentence()) {
        label->adjustSize();
        platform::MoveLogical(label, left, label->y());
        left += label->width() + 3;
    }
}

void TKorvexDlg::ApplyTopKind()
{
    ListCriteriaBox->hide();
    if (ListCriteriaBox->parentWidget() != VisualTab) {
        ListCriteriaBox->setParent(VisualTab);
        ListCriteriaBox->hide();
    }
    ListCriteriaBox->setCurrentRow(FReport->TopKind());
    ShowTopKind();
}

void TKorvexDlg::ShowTopKind()
{
    SetCaption(AllLbl, ListCriteriaBox->item(FReport->TopKind())->text());
    // The words after the list kind follow its new width.
    AlignTopLine();
}

void TKorvexDlg::ReportNameCmbClick()
{
    ClosePopups();
    FSaved->Corrupt.reset();
    const int number = ReportNameCmb->currentIndex();
    const int previous = FReportIndexChanged ? FReportIndexBefore : number;
    FReportIndexChanged = false;
    if (number >= 1) {
        int topKind = 0;
        QString reportTypeName;
        try {
            LoadSavedReport(number, topKind, reportTypeName);
        } catch (const EInvalidReport &) {
            // Read, but no report: it stays chosen so that Delete can remove it, the rows
            // stay as they were, and nothing is saved over it.
            FSaved->Loaded.reset();
            FSaved->Corrupt = FSaved->Listed.at(number - 1);
            FReportIndexChanged = false;
            DeleteBtn->setEnabled(true);
            throw;
        } catch (...) {
            // The rows shown are still those of the entry before; so is the choice, or OK
            // would save them under the other report's number.
            ReportNameCmb->setCurrentIndex(previous);
            FReportIndexChanged = false;
            throw;
        }
        SelectLoadedReportType(reportTypeName, true);
        ApplyTopKind();
        DeleteBtn->setEnabled(true);
    } else {
        FReport->Clear();
        FReport->SortFields.clear();
        FReport->DescendingSortFields.clear();
        FReport->SetTopKind(lkAll);
        FEditor->Reset();
        ApplyTopKind();
        ReportTypeCmb->setCurrentIndex(ReportTypeCmb->count() > 0 ? 0 : -1);
        FReport->RepType = ReportTypeAt(0);
        DeleteBtn->setEnabled(false);
        FSaved->Loaded.reset();
        UpdateContentSize();
    }
    RefreshSQLOrShowVisual();
}

void TKorvexDlg::ReportTypeCmbClick()
{
    FReport->RepType = ReportTypeAt(ReportTypeCmb->currentIndex());
    if (PageControl->currentWidget() == SQLTab)
        RefreshSQLOrShowVisual();
}

void TKorvexDlg::PageControlChanging(int leaving, bool &allowChange)
{
    if (PageControl->widget(leaving) != VisualTab)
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
    if (!FSQLProblem.isEmpty())
        throw ETablesNotJoined(FSQLProblem);
    if (!AskUnsetValues())
        return;
    const QStringList sql = SQLMemo->toPlainText().split(u'\n');
    const TKXReportType *reportType = SelectedReportType();
    if (FOnPreview)
        FOnPreview(FKorvex, sql, reportType);
}

void TKorvexDlg::HelpBtnClick()
{
    platform::HelpContext(HelpContext());
}

void TKorvexDlg::RefreshSQL()
{
    QStringList sql;
    FSQLProblem.clear();
    try {
        FReport->VisualToSQL(sql, TopKind(), ListCriteriaBox->Items(), CompareBox->Items(),
                             *FKorvex);
    } catch (const ETablesNotJoined &e) {
        // The selection is fine; the joins cannot link its tables. The page says so in place
        // of a statement that would pair every row of one table with every row of another.
        FSQLProblem = e.Message();
        SQLMemo->setPlainText(FSQLProblem);
        return;
    } catch (...) {
        SQLMemo->clear();
        throw;
    }
    SQLMemo->setPlainText(sql.join(u'\n'));
}

void TKorvexDlg::RefreshSQLOrShowVisual()
{
    try {
        RefreshSQL();
    } catch (const EInvalidReport &) {
        PageControl->setCurrentWidget(VisualTab);
        throw;
    }
}

int TKorvexDlg::TopKind() const
{
    return FReport->TopKind();
}

QString TKorvexDlg::SavedReportFile(int entry) const
{
    return FKorvex->ReportFileName(FSaved->Listed.at(entry - 1).Number);
}

void TKorvexDlg::LoadSavedReport(int entry, int &topKind, QString &reportTypeName)
{
    FSaved->Loaded = FSaved->Directory().Load(
        FSaved->Listed.at(entry - 1).Number,
        [&](const QString &fileName) { LoadReport(fileName, topKind, reportTypeName); });
}

void TKorvexDlg::WriteReport(const QString &fileName)
{
    FReport->SaveToFile(fileName, TopKind(), ListCriteriaBox->Items(), CompareBox->Items(),
                        *FKorvex);
}

const TKXReportType *TKorvexDlg::ReportTypeAt(int index) const
{
    return index >= 0 && index < FReportTypes->Count() ? FReportTypes->Items(index) : nullptr;
}

const TKXReportType *TKorvexDlg::SelectedReportType() const
{
    if (ReportTypeCmb->currentIndex() < 0)
        return nullptr;
    return ReportTypeAt(FReportTypes->IndexOfName(ReportTypeCmb->currentText()));
}

void TKorvexDlg::LoadReport(const QString &fileName, int &topKind, QString &reportTypeName)
{
    const QStringList listKinds = ListCriteriaBox->Items();
    // Every comparison a file may hold: one that the dialect cannot write loads, and the
    // SQL refresh says why it cannot be converted.
    const QStringList comparisons = ComparisonTexts();
    // Read into a report of its own first: a file that fails leaves the rows alone.
    TKXReport loaded(FReport->OwnerComponent);
    loaded.LoadFromFile(fileName, topKind, reportTypeName, listKinds, comparisons, *FKorvex);
    if (topKind < 0 || topKind >= listKinds.size()) {
        throw EInvalidReport(
            TTexts::tr("The report file '%1' names the unknown list kind %2 in [MISC] Top")
                .arg(FFileDir + fileName)
                .arg(topKind));
    }
    ClosePopups();
    loaded.RepType = FReport->RepType;
    *FReport = std::move(loaded);
    // The rows are made while the scroll box's content is hidden and shown with it at once.
    // Every new push button answers its polish request by asking its parent for a layout;
    // to a shown parent that request is merged with the pending one by a search through
    // all posted events, which made thousands of rows take quadratic time. The requests are
    // answered before the content shows again.
    const bool hide = ScrollContent->isVisible()
        && !ScrollContent->isAncestorOf(QApplication::focusWidget());
    if (hide)
        ScrollContent->hide();
    const auto show = qScopeGuard([this, hide] {
        if (!hide)
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        ScrollContent->show();
    });
    FEditor->Reset();
}

void TKorvexDlg::SelectLoadedReportType(const QString &reportTypeName, bool orFirst)
{
    const int index = ReportTypeCmb->findText(reportTypeName, Qt::MatchExactly);
    if (index >= 0) {
        ReportTypeCmb->setCurrentIndex(index);
        FReport->RepType = ReportTypeAt(FReportTypes->IndexOfName(reportTypeName));
    } else if (orFirst) {
        ReportTypeCmb->setCurrentIndex(ReportTypeCmb->count() > 0 ? 0 : -1);
        FReport->RepType = ReportTypeAt(0);
    }
}

void TKorvexDlg::UpdateContentSize()
{
    int right = 0;
    int bottom = 0;
    for (QObject *child : ScrollContent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden() || qobject_cast<TKXListBox *>(widget)
            || widget == MaskEdit)
            continue;
        right = std::max(right, platform::LogicalGeometry(widget).right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    right += 5;
    bottom += 2;
    QSize area = ScrollBox->maximumViewportSize();
    const int bar = ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox);
    const bool vertical = bottom > area.height();
    if (vertical)
        area.rwidth() -= bar;
    if (right > area.width())
        area.rheight() -= bar;
    ScrollContent->resize(std::max(right, area.width()), std::max(bottom, area.height()));
}

} // namespace korvex
