// The floor of opening and closing the selection dialog: the widgets of its rows made by a
// plain Qt program in a scroll area. Each row is a push button and the row's words: two
// labels for a list ("any", "of the following apply:"), five for a criterion (field,
// comparison, value, "and", second value; the last two hidden unless the comparison is a
// range), with the dialog's geometry, object names, fonts, cursors and click handling. The
// rows are those of DialogOpenBench's report. Opening (made, shown, painted) and closing
// (deleted) are timed apart: open/row and close/row; the benchmark's time is both.
//
// What plain Qt needs no call per widget for is inherited from the row area: the link font,
// its colour, the cursor; only the words that are no links set their own. Label clicks reach
// the area, which finds the label under the mouse. The buttons and the clickable words are
// stops of the keyboard, as the dialog's are: they take the focus when clicked, and each has
// the tooltip of its part (one text per part, shared by the rows).

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QPixmap>
#include <QScrollArea>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kRowHeight = 20;
constexpr int kIndent = 30;
constexpr int kGap = 5;

// The rows' container; a click on a word is a click on the area over that word.
class RowArea : public QWidget
{
public:
    using QWidget::QWidget;
    int Clicks = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (childAt(event->position().toPoint()))
            ++Clicks;
    }
};

// What a click on each part does.
struct Hints
{
    QString ListButton = QStringLiteral("Click for the commands of this list");
    QString CriterionButton = QStringLiteral("Click for the commands of this criterion");
    QString ListKind = QStringLiteral("Click to choose which of the criteria must apply");
    QString Field = QStringLiteral("Click to choose the field");
    QString Comparison = QStringLiteral("Click to choose the comparison");
    QString Value = QStringLiteral("Click to type the value");
    QString Value2 = QStringLiteral("Click to type the second value");
};

QLabel *Word(RowArea *area, const char *name, const QString &text, int &left, int top,
             const QString &hint)
{
    auto *label = new QLabel(text, area);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::ClickFocus);
    label->setToolTip(hint);
    label->adjustSize();
    label->move(left, top);
    left += label->width() + kGap;
    return label;
}

// The look of the words that are no links: "of the following apply:", "and".
struct PlainLook
{
    QFont Font;
    QPalette Palette;
};

QLabel *PlainWord(RowArea *area, const char *name, const QString &text, int &left, int top,
                  const PlainLook &look)
{
    auto *label = new QLabel(text, area);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(look.Font);
    label->setPalette(look.Palette);
    label->setCursor(Qt::ArrowCursor);
    label->adjustSize();
    label->move(left, top);
    left += label->width() + kGap;
    return label;
}

// The dialog's report: every fifth line a list "any" on level 1, the others criteria on
// level 2, every third of them a range.
void AddRow(RowArea *area, int i, const PlainLook &plain, const Hints &hints)
{
    const int top = kRowHeight * i;
    const int level = i % 5 == 0 ? 1 : 2;
    auto *button = new QPushButton(QString::number(i), area);
    button->setObjectName(QStringLiteral("LineBtn"));
    button->setFocusPolicy(Qt::ClickFocus);
    button->setToolTip(level == 1 ? hints.ListButton : hints.CriterionButton);
    button->setAutoDefault(false);
    button->setGeometry(kIndent * (level - 1), top, 23, 18);
    QObject::connect(button, &QPushButton::clicked, area, [area] { ++area->Clicks; });
    int left = button->geometry().right() + 1 + kGap;
    if (level == 1) {
        Word(area, "ValueLbl", QStringLiteral("any"), left, top, hints.ListKind);
        PlainWord(area, "RestLbl", QStringLiteral("of the following apply:"), left, top, plain);
        return;
    }
    const bool range = i % 3 == 0;
    Word(area, "FieldLbl", i % 2 ? QStringLiteral("name") : QStringLiteral("city"), left, top,
         hints.Field);
    Word(area, "ComparisonLbl",
         range ? QStringLiteral("is between") : QStringLiteral("is equal to"), left, top,
         hints.Comparison);
    Word(area, "ValueLbl", QStringLiteral("Value %1").arg(i), left, top, hints.Value);
    QLabel *andWord = PlainWord(area, "AndLbl", QStringLiteral("and"), left, top, plain);
    QLabel *value2 = Word(area, "Value2Lbl", QStringLiteral("Z"), left, top, hints.Value2);
    if (!range) {
        andWord->hide();
        value2->hide();
    }
}

std::unique_ptr<QDialog> Open(int rows)
{
    auto window = std::make_unique<QDialog>();
    window->resize(520, 360);
    auto *scroll = new QScrollArea(window.get());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setGeometry(23, 32, 473, 246);
    scroll->setWidgetResizable(false);
    auto *area = new RowArea;
    PlainLook plain{window->font(), window->palette()};
    // Set explicitly, so that the words do not take the area's link look.
    plain.Font.setBold(false);
    plain.Font.setUnderline(false);
    plain.Palette.setColor(QPalette::WindowText, plain.Palette.color(QPalette::WindowText));
    QFont link = plain.Font;
    link.setBold(true);
    link.setUnderline(true);
    area->setFont(link);
    QPalette palette = area->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    area->setPalette(palette);
    area->setCursor(Qt::UpArrowCursor);
    const Hints hints;
    for (int i = 0; i < rows; ++i)
        AddRow(area, i, plain, hints);
    area->resize(473, std::max(246, kRowHeight * rows));
    scroll->setWidget(area);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_PlainRows(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int rows = int(state.range(0));
    double open = 0;
    double close = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::unique_ptr<QDialog> window = Open(rows);
        const Clock::time_point shown = Clock::now();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Clock::time_point closed = Clock::now();
        open += std::chrono::duration<double>(shown - start).count();
        close += std::chrono::duration<double>(closed - shown).count();
        state.SetIterationTime(std::chrono::duration<double>(closed - start).count());
    }
    const double perRow = double(state.iterations()) * rows;
    state.counters["rows"] = rows;
    state.counters["open/row"] = open / perRow;
    state.counters["close/row"] = close / perRow;
}

BENCHMARK(BM_PlainRows)
    ->ArgName("rows")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// PlainRowsFloor --grab FILE.png draws the window with 30 rows instead of measuring, to
// compare it with the dialog's rows.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--grab") == 0)
        return Open(30)->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
