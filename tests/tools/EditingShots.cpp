// Renders the selection dialog's editing as a user sees it, offscreen, one PNG each (docs/
// keeps the pictures):
//   selection-dialog-focus.png        the keyboard's focus on a word of a row
//   selection-dialog-marked-row.png   a row without a value, marked, with its tooltip
//   selection-dialog-enlarged.png     the dialog made larger than designed
//   save-question.png                 Save's question for a report saved under another name
//   selection-dialog-value-hint.png   the value editor refusing a date that does not exist
//
//   korvex-editing-shots FORM.json REPORT_DIR OUTDIR

#include "core/Korvex.h"
#include "dialog/KorvexDlg.h"
#include "dialog/NameDlg.h"
#include "dialog/SaveQuestionDlg.h"
#include "form/FormFile.h"
#include "gui/Form.h"
#include "gui/ScopedServices_p.h"
#include "rtl/Exception.h"
#include "rtl/MessageHook.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <functional>

using namespace korvex;

namespace {

QString OutDir;

void Save(const QPixmap &picture, const QString &name)
{
    const QString file = QDir(OutDir).filePath(name);
    if (!picture.save(file, "PNG"))
        throw platform::Exception(QStringLiteral("Cannot write %1").arg(file));
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

// The component of the form, with its reports in dir, and its dialog shown with the nested
// report chosen.
struct TScene
{
    TScene(const QString &formFile, const QString &dir)
        : Form(platform::TFormFile::Load(formFile))
    {
        Korvex = Form->findChild<TKorvex *>();
        if (!Korvex)
            throw platform::Exception(QStringLiteral("The form file holds no TKorvex"));
        Korvex->SetFileDir(QFileInfo(dir).absoluteFilePath() + u'/');
        Dialog = std::make_unique<TKorvexDlg>();
        Dialog->Configure(*Korvex);
        Dialog->show();
        QApplication::setActiveWindow(Dialog.get());
        if (!QTest::qWaitForWindowActive(Dialog.get()))
            throw platform::Exception(QStringLiteral("The dialog did not become active"));
        auto *names = Dialog->findChild<QComboBox *>(QStringLiteral("ReportNameCmb"));
        names->setCurrentIndex(1);
        Q_EMIT names->activated(1);
        QApplication::processEvents();
    }

    std::unique_ptr<QObject> Form;
    TKorvex *Korvex = nullptr;
    std::unique_ptr<TKorvexDlg> Dialog;
};

// The word of a row as the dialog shows it.
QWidget *RowWidget(TKorvexDlg &dialog, int row, TKXReportView::TPart part)
{
    QWidget *widget = dialog.Rows()->Widget(row, part);
    if (!widget)
        throw platform::Exception(QStringLiteral("The report has no row %1").arg(row));
    return widget;
}

// The focus on the comparison of row 4, reached from the start button by keys alone.
void FocusOnAWord(const QString &form, const QString &dir)
{
    TScene scene(form, dir);
    QWidget *start = scene.Dialog->findChild<QWidget *>(QStringLiteral("StartBtn"));
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    if (QApplication::focusWidget() != RowWidget(*scene.Dialog, 4, TKXReportView::TPart::Comparison))
        throw platform::Exception(QStringLiteral("The keys did not reach the comparison of row 4"));
    Save(scene.Dialog->grab(), QStringLiteral("selection-dialog-focus.png"));
}

// Row 6's unset value, marked, with the tooltip the mouse shows over it.
void MarkedRow(const QString &form, const QString &dir)
{
    TScene scene(form, dir);
    QWidget *value = RowWidget(*scene.Dialog, 6, TKXReportView::TPart::Value);
    const QPoint at = value->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, value->mapToGlobal(at));
    QApplication::sendEvent(value, &help);
    QApplication::processEvents();
    QWidget *tip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    }
    if (!tip)
        throw platform::Exception(QStringLiteral("No tooltip was shown over row 6's value"));
    // Offscreen the tip has no place of its own on the screen: it goes under the word, as
    // the mouse would show it there.
    const QPixmap below = scene.Dialog->grab();
    const QPixmap tipPicture = tip->grab();
    QPoint place = value->mapTo(scene.Dialog.get(), QPoint(0, value->height() + 16));
    place.setX(std::min(place.x(), below.width() - tipPicture.width() - 4));
    QPixmap picture(below.width(), std::max(below.height(), place.y() + tipPicture.height() + 4));
    picture.fill(scene.Dialog->palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, below);
    painter.drawPixmap(place, tipPicture);
    painter.setPen(scene.Dialog->palette().color(QPalette::Dark));
    painter.drawRect(QRect(place, tipPicture.size()).adjusted(0, 0, -1, -1));
    painter.end();
    QToolTip::hideText();
    Save(picture, QStringLiteral("selection-dialog-marked-row.png"));
}

// The dialog larger than designed: the rows area and the page take the room.
void Enlarged(const QString &form, const QString &dir)
{
    TScene scene(form, dir);
    scene.Dialog->resize(760, 560);
    QApplication::processEvents();
    Save(scene.Dialog->grab(), QStringLiteral("selection-dialog-enlarged.png"));
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

void Choose(QWidget &dialog, const QString &listName, const QString &text)
{
    auto *list = dialog.findChild<QListWidget *>(listName);
    const QList<QListWidgetItem *> items = list ? list->findItems(text, Qt::MatchExactly)
                                                : QList<QListWidgetItem *>();
    if (items.size() != 1)
        throw platform::Exception(QStringLiteral("%1 offers no %2").arg(listName, text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    QApplication::processEvents();
}

// A new criterion on the sale date, its value editor refusing the 31st of February.
void ValueHint(const QString &form, const QString &dir)
{
    TScene scene(form, dir);
    TKorvexDlg &dialog = *scene.Dialog;
    Click(dialog.findChild<QWidget *>(QStringLiteral("StartBtn")));
    Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
    Click(RowWidget(dialog, 0, TKXReportView::TPart::Field));
    Choose(dialog, QStringLiteral("FieldBox"), QStringLiteral("Sale date"));
    Click(RowWidget(dialog, 0, TKXReportView::TPart::Value));
    auto *editor = dialog.findChild<QLineEdit *>(QStringLiteral("MaskEdit"));
    QTest::keyClicks(editor, QStringLiteral("31022024"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    if (!dialog.findChild<QWidget *>(QStringLiteral("ValueHintLbl"))->isVisible())
        throw platform::Exception(QStringLiteral("The value editor took the 31st of February"));
    Save(dialog.grab(), QStringLiteral("selection-dialog-value-hint.png"));
}

// The question of Save, when the chosen report is saved under another name, over the dialog.
void SaveQuestion(const QString &form, const QString &dir)
{
    TScene scene(form, dir);
    QPixmap picture;
    platform::TScopedServices services;
    services.Modal = [&](platform::TForm &f) {
        f.show();
        QApplication::processEvents();
        if (auto *name = qobject_cast<TNameDlg *>(&f)) {
            name->Edit()->selectAll();
            QTest::keyClicks(name->Edit(), QStringLiteral("Nested selection 2024"));
            name->SetModalResult(platform::mrOk);
            return;
        }
        const QPixmap below = scene.Dialog->grab();
        const QPixmap above = f.grab();
        constexpr int TitleHeight = 22;
        const QRect window(QPoint((below.width() - above.width()) / 2, 120),
                           QSize(above.width() + 2, above.height() + TitleHeight + 2));
        picture = below;
        QPainter painter(&picture);
        painter.fillRect(below.rect(), QColor(0, 0, 0, 60));
        painter.fillRect(window.translated(4, 4), QColor(0, 0, 0, 70));
        painter.fillRect(window, f.palette().color(QPalette::Highlight));
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.setPen(f.palette().color(QPalette::HighlightedText));
        painter.drawText(QRect(window.left() + 8, window.top() + 1, window.width() - 16, TitleHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, f.windowTitle());
        painter.drawPixmap(window.left() + 1, window.top() + 1 + TitleHeight, above);
        f.SetModalResult(platform::mrCancel);
    };
    scene.Dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn"))->click();
    if (picture.isNull())
        throw platform::Exception(QStringLiteral("Save asked no question"));
    Save(picture, QStringLiteral("save-question.png"));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvex-editing-shots FORM.json REPORT_DIR OUTDIR\n");
        return 2;
    }
    platform::TScopedServices services;
    services.Message = [](const platform::TMessage &message) {
        std::fprintf(stderr, "korvex-editing-shots: the dialog says: %s\n",
                     qPrintable(QString(message.Text).replace(u'\r', u' ')));
        return platform::FirstButtonResult(message.Buttons);
    };
    OutDir = QString::fromLocal8Bit(argv[3]);
    const QString form = QString::fromLocal8Bit(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    try {
        if (!QDir().mkpath(OutDir))
            throw platform::Exception(QStringLiteral("Cannot create %1").arg(OutDir));
        for (const auto &shot : {&FocusOnAWord, &MarkedRow, &Enlarged, &SaveQuestion, &ValueHint})
            shot(form, dir);
    } catch (const platform::Exception &e) {
        std::fprintf(stderr, "korvex-editing-shots: %s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
