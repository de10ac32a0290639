// The dialogs of the design-time editors with a translation whose texts are twice as long as
// the English ones (every text twice), left to right and right to left: no text is cut off,
// nothing overlaps, and right to left every control lies where it lies left to right,
// mirrored.

#include "EditMaskDlg.h"
#include "FieldsDlg.h"
#include "JoinsDlg.h"
#include "TablesDlg.h"

#include "db/FieldType.h"
#include "support/KXTranslations.h"

#include "ChosenField.h"
#include "RecordedHelp.h"
#include "TestSupport.h"
#include "TextsFit.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace korvex;
using korvex::test::FieldsDlgWithAChosenField;

namespace {

struct TEditorCase
{
    const char *name;
    std::function<std::unique_ptr<platform::TForm>()> Make;
    // What the user does once the dialog is shown, before it is looked at.
    std::function<void(platform::TForm &)> Use;
};

void PrintTo(const TEditorCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditorTexts : public ::testing::TestWithParam<TEditorCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallTranslations(QStringLiteral(KORVEX_PSEUDO_TRANSLATIONS),
                                        QStringLiteral("pseudo")));
    }
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        InstallTranslations(QLocale(QLocale::English));
    }
};

TEST_P(EditorTexts, NothingIsCutOffAndRightToLeftEveryControlIsMirrored)
{
    const TEditorCase &c = GetParam();
    korvex::test::RecordedHelp help; // the mask editor shows its Help button
    QMap<QString, korvex::test::TPlace> leftToRight;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QApplication::setLayoutDirection(direction);
        // GIVEN the editor made and shown in the pseudo-translation
        const std::unique_ptr<platform::TForm> dialog = c.Make();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        if (c.Use)
            c.Use(*dialog);
        // THEN its texts read whole
        const QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"));
        if (!ok)
            ok = dialog->findChild<QPushButton *>(QStringLiteral("OKButton"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK OK"));
        korvex::test::ExpectNothingCutOff(*dialog);
        // AND right to left it is its left-to-right self mirrored
        if (direction == Qt::LeftToRight)
            leftToRight = korvex::test::Places(*dialog);
        else
            korvex::test::ExpectMirrored(leftToRight, *dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, EditorTexts,
    ::testing::Values(
        TEditorCase{"TablesDlg", [] { return std::make_unique<TTablesDlg>(); }, {}},
        TEditorCase{"FieldsDlg", [] { return std::make_unique<TFieldsDlg>(); }, {}},
        TEditorCase{"FieldsDlgWithAChosenField", FieldsDlgWithAChosenField,
                    [](platform::TForm &form) {
                        auto &fields = static_cast<TFieldsDlg &>(form);
                        fields.DstList()->SetItemIndex(0);
                        fields.DstListClick();
                    }},
        TEditorCase{"JoinsDlg", [] { return std::make_unique<TJoinsDlg>(); }, {}},
        TEditorCase{"EditMaskDlg", [] { return std::make_unique<TEditMaskDlg>(); }, {}}),
    korvex::test::RowName());

} // namespace
