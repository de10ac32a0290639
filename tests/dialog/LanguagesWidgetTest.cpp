// The selection dialog in German, Norwegian and English, with a pseudo-translation that
// doubles every text, and right to left: a selection made in one language is the same report
// in another, and no text is cut off.

#include "DialogDriver.h"
#include "ModalScripts.h"
#include "TestSupport.h"
#include "TextsFit.h"

#include "dialog/NameDlg.h"
#include "support/KXStrings.h"
#include "support/KXTranslations.h"

#include <QCheckBox>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

namespace korvex::test {
namespace {

struct TLanguage
{
    const char *Name;
    // The sentence the test selection reads, the top sentence first.
    QStringList Sentences;
};

const TLanguage kLanguages[] = {
    {"en",
     {QStringLiteral("Include customers where none of the following apply:"),
      QStringLiteral("0 any of the following apply:"),
      QStringLiteral("1 City is between A and M"), QStringLiteral("2 Country is null")}},
    {"de",
     {QStringLiteral("customers einschließen, für die keine der folgenden gelten:"),
      QStringLiteral("0 eine oder mehrere der folgenden gelten:"),
      QStringLiteral("1 City liegt zwischen A und M"), QStringLiteral("2 Country ist leer")}},
    {"nb",
     {QStringLiteral("Ta med customers der ingen av de følgende gjelder:"),
      QStringLiteral("0 minst én av de følgende gjelder:"),
      QStringLiteral("1 City er mellom A og M"), QStringLiteral("2 Country er tom")}},
};

void Install(const char *language)
{
    InstallTranslations(QLocale(QLatin1String(language)));
}

// The top sentence as it reads: its words from the leading edge on.
QString TopSentence(QWidget &dialog)
{
    QList<QLabel *> words;
    for (const char *name : {"IncludeLbl", "EntityLbl", "WhereLbl", "AllLbl", "RestOfTheTopLbl"})
        words << Control<QLabel>(dialog, QLatin1String(name));
    std::sort(words.begin(), words.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel *word : words)
        texts << word->text();
    return texts.join(u' ');
}

class Languages : public DialogFixture
{
protected:
    void TearDown() override { Install("en"); }

    // The test selection, clicked in the language installed: none of (any of (City between A
    // and M)), Country is null.
    void MakeSelection(TKorvexDlg &dialog)
    {
        StartMenu(dialog, LoadStr(sLeadNewList));
        ChooseWord(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   LoadStr(sAny));
        ChooseWord(dialog, 1, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        ChooseWord(dialog, 1, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   LoadStr(sIsBetween));
        EnterValue(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("A"));
        EnterValue(dialog, 1, QStringLiteral("Value2Lbl"), QStringLiteral("M"));
        ListMenu(dialog, 0, LoadStr(sListNewCriterion));
        ChooseWord(dialog, 2, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Country"));
        ChooseWord(dialog, 2, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   LoadStr(sIsNull));
        Click(Control(dialog, QStringLiteral("AllLbl")));
        Choose(dialog, QStringLiteral("ListCriteriaBox"), LoadStr(sNone));
    }
};

TEST_F(Languages, AReportSavedInOneLanguageReadsInEachWithTheSameFileAndSql)
{
    QByteArray firstFile;
    QStringList firstSql;
    for (const TLanguage &saving : kLanguages) {
        SCOPED_TRACE(saving.Name);
        // GIVEN the selection made afresh and closed with OK in one language
        Install(saving.Name);
        QFile::remove(File(Korvex->NewReportFileName()));
        ASSERT_TRUE(RunDialog([&](TKorvexDlg &dialog) {
            MakeSelection(dialog);
            Click(Control(dialog, QStringLiteral("OKBtn")));
        }));
        const QByteArray file = ReadBytes(File(Korvex->NewReportFileName()));
        // THEN the file and the SQL are those of every other language
        if (firstFile.isEmpty()) {
            firstFile = file;
            firstSql = Korvex->SQL();
        }
        EXPECT_EQ(file, firstFile);
        EXPECT_EQ(Korvex->SQL(), firstSql);

        for (const TLanguage &reading : kLanguages) {
            SCOPED_TRACE(reading.Name);
            // WHEN it is opened in each language
            Install(reading.Name);
            RunDialog([&](TKorvexDlg &dialog) {
                // THEN the sentence is that language's, the component's own texts untouched
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Customers and their orders"));
                EXPECT_EQ(QStringList{TopSentence(dialog)} + RowTexts(dialog), reading.Sentences);
                Click(Control(dialog, QStringLiteral("CancelBtn")));
            });
            Korvex->SetActiveReport(QStringLiteral("[NEW REPORT]"));
            EXPECT_EQ(Korvex->SQL(), firstSql);
        }
    }
    EXPECT_TRUE(firstSql.join(u' ').contains(QStringLiteral("BETWEEN 'A' AND 'M'")));
}

TEST(LanguageFiles, QtsStandardButtonsComeInBothLanguagesBokmalNotNynorsk)
{
    const auto button = [](const char *text) {
        return QCoreApplication::translate("QPlatformTheme", text);
    };
    Install("de");
    EXPECT_EQ(button("&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(button("Cancel"), QStringLiteral("Abbrechen"));
    Install("nb");
    EXPECT_EQ(button("&No"), QStringLiteral("&Nei"));
    EXPECT_EQ(button("Save"), QStringLiteral("Lagre")); // Nynorsk says "Lagra"
    Install("en");
    EXPECT_EQ(button("Save"), QStringLiteral("Save"));
    EXPECT_EQ(LoadStr(sInclude), QStringLiteral("Include"));
}

TEST(LanguageFiles, TheVocabulariesStayDistinctInEveryLanguage)
{
    for (const char *language : {"en", "de", "nb"}) {
        SCOPED_TRACE(language);
        Install(language);
        const QStringList kinds = ListKindTexts();
        const QStringList comparisons = ComparisonTexts();
        EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()).size(), 3);
        EXPECT_EQ(QSet<QString>(comparisons.begin(), comparisons.end()).size(), 17);
        // A fresh top sentence has list kind 0.
        EXPECT_EQ(LoadStr(sAllTop), kinds.first());
    }
    Install("en");
}

TEST(LanguageFiles, TheLanguageFollowsTheSystemLocale)
{
    const auto run = [](const char *locale) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QLatin1String(locale));
        env.remove(QStringLiteral("LANGUAGE"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVEX_CLI),
                  {QStringLiteral("sql"), QStringLiteral("--form"),
                   QStringLiteral(KORVEX_EXAMPLES "/forms/sample.json"), QStringLiteral("--dir"),
                   QStringLiteral(KORVEX_EXAMPLES "/reports"), QStringLiteral("Nobody")});
        EXPECT_TRUE(cli.waitForFinished(30000));
        return QString::fromUtf8(cli.readAllStandardError()).trimmed();
    };
    EXPECT_EQ(run("de_DE.UTF-8"),
              QStringLiteral("EReportNotFound: Der Bericht 'Nobody' wurde nicht gefunden"));
    EXPECT_EQ(run("nb_NO.UTF-8"), QStringLiteral("EReportNotFound: Fant ikke rapporten 'Nobody'"));
    EXPECT_EQ(run("C.UTF-8"), QStringLiteral("EReportNotFound: The report 'Nobody' was not found"));
}

class LongTexts : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(InstallTranslations(QStringLiteral(KORVEX_PSEUDO_TRANSLATIONS),
                                        QStringLiteral("pseudo")));
        Korvex->SetCustomReportTypes(true);
        SaveNested();
        Korvex->SetActiveReport(QStringLiteral("Nested selection"));
    }
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        Install("en");
    }

    // Every text twice in the selection dialog.
    void CheckDialogs()
    {
        ModalScripts modal;
        modal.Expect("TKorvexDlg", [&](platform::TForm &form) {
            EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("OKBtn"))->text(),
                      QStringLiteral("&OK &OK"));
            ExpectNothingCutOff(form);
            Click(Control(form, QStringLiteral("CancelBtn")));
        });
        Korvex->Execute();
    }
};

TEST_F(LongTexts, TextsTwiceAsLongAreNotCutOff)
{
    CheckDialogs();
}

TEST_F(LongTexts, RightToLeftTheRowsMirrorAndNothingIsCutOff)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CheckDialogs();
    ASSERT_TRUE(RunDialog([](TKorvexDlg &dialog) {
        // Each row reads from its button at the right edge leftwards.
        QWidget *rows = RowArea(dialog);
        for (int row = 0; row <= 2; ++row) {
            QPushButton *button = RowButton(dialog, row);
            ASSERT_NE(button, nullptr);
            QList<QLabel *> words;
            for (auto *label : rows->findChildren<QLabel *>()) {
                if (label->isVisible() && label->y() == button->y())
                    words << label;
            }
            ASSERT_FALSE(words.isEmpty());
            std::sort(words.begin(), words.end(),
                      [](QLabel *a, QLabel *b) { return a->x() > b->x(); });
            int edge = button->x();
            for (QLabel *word : words) {
                EXPECT_LT(word->geometry().right(), edge) << word->text().toStdString();
                edge = word->x();
            }
        }
        // The top sentence starts at the right, after the start button.
        EXPECT_GT(Control(dialog, QStringLiteral("StartBtn"))->x(),
                  Control(dialog, QStringLiteral("RestOfTheTopLbl"))->x());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    }) == false);
}

// Every text twice in the dialogs the selection dialog opens, each opened as the user opens
// it, left to right and then right to left.
struct TSubDialog
{
    const char *name;
    QByteArray ClassName;
    // What comes before the click that opens the sub-dialog: clicks in the selection dialog,
    // and the dialogs on the way, answered as a user would.
    std::function<void(TKorvexDlg &dialog, ModalScripts &modal)> Prepare;
    // The click that opens it.
    std::function<void(TKorvexDlg &dialog)> Open;
};

void PrintTo(const TSubDialog &c, std::ostream *os)
{
    *os << c.name;
}

class SubDialogTexts : public LongTexts, public ::testing::WithParamInterface<TSubDialog>
{
};

TEST_P(SubDialogTexts, NothingIsCutOffAndRightToLeftEveryControlIsMirrored)
{
    const TSubDialog &c = GetParam();
    Korvex->SetSQLDialect(sdStandard);
    QMap<QString, TPlace> leftToRight;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QApplication::setLayoutDirection(direction);
        bool shown = false;
        RunDialog([&](TKorvexDlg &dialog) {
            ModalScripts modal;
            if (c.Prepare)
                c.Prepare(dialog, modal);
            modal.Expect(c.ClassName, [&](platform::TForm &form) {
                shown = true;
                // THEN every text fits its control, no control overlaps another
                ExpectNothingCutOff(form);
                // AND right to left the dialog is its left-to-right self mirrored
                if (direction == Qt::LeftToRight)
                    leftToRight = Places(form);
                else
                    ExpectMirrored(leftToRight, form);
                Click(Control(form, QStringLiteral("CancelBtn")));
            });
            c.Open(dialog);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        EXPECT_TRUE(shown) << c.ClassName.constData() << " did not open";
    }
}

void MakeOneOf(TKorvexDlg &dialog, int row)
{
    ChooseWord(dialog, row, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
               LoadStr(sIsOneOf));
}

const auto kClick = [](const char *name) {
    return [name](TKorvexDlg &dialog) { Click(Control(dialog, QLatin1String(name))); };
};

INSTANTIATE_TEST_SUITE_P(
    LongTexts, SubDialogTexts,
    ::testing::Values(
        TSubDialog{"NameDlg", "TNameDlg", {}, kClick("SaveBtn")},
        TSubDialog{"SortDlg", "TSortDlg", {}, kClick("SortBtn")},
        TSubDialog{"ReportTypesDlg", "TReportTypesDlg", {}, kClick("FieldsBtn")},
        TSubDialog{"ValueListDlgTyped", "TValueListDlg",
                   [](TKorvexDlg &dialog, ModalScripts &) { MakeOneOf(dialog, 2); },
                   [](TKorvexDlg &dialog) { Click(RowWord(dialog, 2, QStringLiteral("ValueLbl"))); }},
        TSubDialog{"ValueListDlgPicked", "TValueListDlg",
                   [](TKorvexDlg &dialog, ModalScripts &) { MakeOneOf(dialog, 7); },
                   [](TKorvexDlg &dialog) { Click(RowWord(dialog, 7, QStringLiteral("ValueLbl"))); }},
        TSubDialog{"SaveQuestionDlg", "TSaveQuestionDlg",
                   [](TKorvexDlg &dialog, ModalScripts &modal) {
                       Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
                       modal.Expect("TNameDlg", [](platform::TForm &form) {
                           auto &name = static_cast<TNameDlg &>(form);
                           name.Edit()->selectAll();
                           Type(name.Edit(), QStringLiteral("Another name"));
                           Click(name.OKBtn());
                       });
                   },
                   kClick("SaveBtn")}),
    RowName());

} // namespace
} // namespace korvex::test
