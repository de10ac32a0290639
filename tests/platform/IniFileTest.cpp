#include "rtl/Exception.h"
#include "rtl/IniFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using korvex::platform::EFileError;
using korvex::platform::TCodePage;
using korvex::platform::TIniFile;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    // Writes bytes to name in the test directory and returns the path.
    QString Given(const QString &name, const QByteArray &bytes)
    {
        const QString path = FDir.File(name);
        WriteBytes(path, bytes);
        return path;
    }
    QStringList Entries() const
    {
        return QDir(FDir.Path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    TempDir FDir;
};

const QByteArray reportBytes =
    "[MISC]\r\n"
    "Info=This file is made by TKorvex v1.5. Do not EDIT!!\r\n"
    "Name=Big customers\r\n"
    "Top=0\r\n"
    "[WHERE]\r\n"
    "0=#0:1\xA4" "0;#1:Smith\xA4" "1;\r\n"
    "1=#0:0\xA4" "0;#1:1\xA4" "1;#5:1\xA4" "5;\r\n"
    "[ORDER BY]\r\n"
    "0=ORDERS.DB->AMOUNT\r\n";

} // namespace

TEST_F(IniFileTest, NamesIgnoreLetterCaseAndSurroundingBlanks)
{
    const QString path = Given(QStringLiteral("r.KXR"),
                               "[MISC]\r\n"
                               "Name=Big customers\r\n"
                               "  Spaced Key \t=  value with blanks  \r\n"
                               "[ Report Type 0 ]\r\n"
                               "NAME=Addresses\r\n"
                               "Empty=\r\n");
    const TIniFile ini(path);
    struct Case { const char *section; const char *key; QString expected; };
    const Case cases[] = {
        {"MISC", "Name", QStringLiteral("Big customers")},
        {"misc", "NAME", QStringLiteral("Big customers")},
        {"Misc", "spaced key", QStringLiteral("  value with blanks  ")},
        {" MISC ", " name\t", QStringLiteral("Big customers")},
        {"REPORT TYPE 0", "Name", QStringLiteral("Addresses")},
        {"Report Type 0", "empty", QString()},
        {"MISC", "Missing", QStringLiteral("<fallback>")},
        {"NoSuchSection", "Name", QStringLiteral("<fallback>")},
        {"Report", "Name", QStringLiteral("<fallback>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(QLatin1String(c.section), QLatin1String(c.key),
                                 QStringLiteral("<fallback>")),
                  c.expected);
        EXPECT_EQ(ini.ValueExists(QLatin1String(c.section), QLatin1String(c.key)),
                  c.expected != QStringLiteral("<fallback>"));
    }
    EXPECT_EQ(ini.ReadString("MISC", "Empty", "x"), "x");
    EXPECT_EQ(ini.ReadString("Report Type 0", "Empty", "x"), "")
        << "an empty value is not a missing one";
    EXPECT_TRUE(ini.SectionExists("report type 0"));
    EXPECT_FALSE(ini.SectionExists("WHERE"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"MISC", "Report Type 0"}));
    EXPECT_EQ(ini.ReadSection("misc"), (QStringList{"Name", "Spaced Key"}));
    EXPECT_EQ(ini.ReadSection("nothing"), QStringList());
}

TEST_F(IniFileTest, ReadIntegerFallsBackWhenAbsentOrNotANumber)
{
    const QString path = Given(QStringLiteral("n.ini"),
                               "[N]\nplain=42\nsigned=-7\nblanks= 12 \nword=twelve\nempty=\n"
                               "float=1.5\nhuge=99999999999\n");
    const TIniFile ini(path);
    struct Case { const char *key; int expected; };
    const Case cases[] = {{"plain", 42}, {"signed", -7}, {"blanks", 12}, {"word", 5},
                          {"empty", 5},  {"float", 5},   {"huge", 5},    {"absent", 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadInteger("n", QLatin1String(c.key), 5), c.expected);
    }
}

TEST_F(IniFileTest, ReadsEveryLineEndingAndWritesCrlf)
{
    struct Case { const char *name; QByteArray bytes; };
    const Case cases[] = {
        {"CRLF", "[A]\r\nx=1\r\ny=2\r\n"},
        {"LF", "[A]\nx=1\ny=2\n"},
        {"no final line break", "[A]\r\nx=1\r\ny=2"},
        {"LF, no final line break", "[A]\nx=1\ny=2"},
        {"CR", "[A]\rx=1\ry=2\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Given(QStringLiteral("e.ini"), c.bytes);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
        EXPECT_EQ(ini.ReadString("A", "y", ""), "2");
        EXPECT_EQ(ini.ReadSection("A"), (QStringList{"x", "y"}));
        ini.WriteString("a", "Z", "3");
        ini.UpdateFile();
        EXPECT_EQ(ReadBytes(path), "[A]\r\nx=1\r\ny=2\r\nZ=3\r\n");
    }
}

TEST_F(IniFileTest, RewriteKeepsCommentsBlankLinesAndUnknownText)
{
    const QByteArray before =
        "; made by hand\r\n"
        "stray=before any section\r\n"
        "\r\n"
        "[MISC] ; the header comment stays\r\n"
        "  Name = Old\r\n"
        ";Name=commented out\r\n"
        "text without an equals sign\r\n"
        "\r\n"
        "\r\n"
        "[Other]\r\n"
        "k=v\r\n";
    const QString path = Given(QStringLiteral("c.ini"), before);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), (QStringList{"MISC", "Other"}));
    EXPECT_EQ(ini.ReadSection("MISC"), (QStringList{"Name"}));
    EXPECT_EQ(ini.ReadString("MISC", "Name", ""), " Old");
    ini.WriteString("misc", "NAME", "New");
    ini.WriteString("MISC", "Added", "1");
    ini.WriteString("Third", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path),
              "; made by hand\r\n"
              "stray=before any section\r\n"
              "\r\n"
              "[MISC] ; the header comment stays\r\n"
              "Name=New\r\n"
              ";Name=commented out\r\n"
              "text without an equals sign\r\n"
              "Added=1\r\n"
              "\r\n"
              "\r\n"
              "[Other]\r\n"
              "k=v\r\n"
              "[Third]\r\n"
              "k=v\r\n");
}

TEST_F(IniFileTest, Windows1252BytesRoundTripExactly)
{
    const QString path = Given(QStringLiteral("r.KXR"), reportBytes);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("WHERE", "0", ""), QStringLiteral("#0:1\u00A40;#1:Smith\u00A41;"));
    ini.WriteString("WHERE", "2", QStringLiteral("#0:1\u00A40;#1:\u20AC caf\u00E9 \u0081\u00A41;"));
    ini.UpdateFile();
    QByteArray expected = reportBytes;
    expected.insert(expected.indexOf("[ORDER BY]"), "2=#0:1\xA4"
                                                    "0;#1:\x80 caf\xE9 \x81\xA4"
                                                    "1;\r\n");
    EXPECT_EQ(ReadBytes(path), expected);

    const TIniFile again(path);
    EXPECT_EQ(again.ReadString("where", "2", ""),
              QStringLiteral("#0:1\u00A40;#1:\u20AC caf\u00E9 \u0081\u00A41;"));
}

TEST_F(IniFileTest, AnotherCodePageIsUsedForReadingAndWriting)
{
    const QString path = Given(QStringLiteral("l.ini"), "[A]\r\nk=\x80\xA4\r\n");
    TIniFile ini(path, TCodePage::Latin1());
    EXPECT_EQ(ini.ReadString("A", "k", ""), QStringLiteral("\u0080\u00A4"));
    ini.WriteString("A", "e", QStringLiteral("\u00E9"));
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), QByteArray("[A]\r\nk=\x80\xA4\r\ne=\xE9\r\n"));
    // The euro sign is not in ISO-8859-1.
    ini.WriteString("A", "e", QStringLiteral("\u20AC"));
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC2\x80\xC2\xA4\r\n"
                                          "e=\xE2\x82\xAC\r\n"));
    EXPECT_EQ(TIniFile(path, TCodePage::Latin1()).ReadString("A", "k", ""),
              QStringLiteral("\u0080\u00A4"));
}

// The report of reportBytes as UTF-8 after the byte order mark, with the value of [WHERE] 1.
QByteArray ReportInUtf8(const QByteArray &where1)
{
    return "\xEF\xBB\xBF"
           "[MISC]\r\n"
           "Info=This file is made by TKorvex v1.5. Do not EDIT!!\r\n"
           "Name=Big customers\r\n"
           "Top=0\r\n"
           "[WHERE]\r\n"
           "0=#0:1\xC2\xA4" "0;#1:Smith\xC2\xA4" "1;\r\n"
           "1=" + where1 + "\r\n"
           "[ORDER BY]\r\n"
           "0=ORDERS.DB->AMOUNT\r\n";
}

// A text the code page cannot hold turns the whole file into UTF-8; once the text fits
// again, the next save writes the code page's bytes as before.
TEST_F(IniFileTest, TextBeyondTheCodePageIsWrittenInUtf8)
{
    struct Case
    {
        const char *what;
        QString value;
        QByteArray utf8;
    };
    const Case cases[] = {
        {"Chinese", QStringLiteral("\u4E2D\u6587"), "\xE4\xB8\xAD\xE6\x96\x87"},
        {"Polish", QStringLiteral("\u0141\u00F3d\u017A"), "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
        {"Greek", QStringLiteral("\u03A9\u03BC\u03AD\u03B3\u03B1"),
         "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"},
        {"emoji", QStringLiteral("ok \U0001F600"), "ok \xF0\x9F\x98\x80"},
        {"combining mark", QStringLiteral("e\u0301"), "e\xCC\x81"},
        {"control and letter", QStringLiteral("\u0007\u0100"), "\x07\xC4\x80"},
        {"not printable", QStringLiteral("\u200B"), "\xE2\x80\x8B"},
    };
    const QByteArray oldWhere1 = "#0:0\xA4" "0;#1:1\xA4" "1;#5:1\xA4" "5;";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Given(QStringLiteral("r.KXR"), reportBytes);
        {
            TIniFile ini(path);
            ini.WriteString("WHERE", "1", c.value);
            ini.UpdateFile();
            EXPECT_FALSE(ini.Modified());
        }
        EXPECT_EQ(ReadBytes(path), ReportInUtf8(c.utf8));
        EXPECT_EQ(Entries(), QStringList{"r.KXR"}) << "no temporary file is left behind";

        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("WHERE", "1", ""), c.value);
        EXPECT_EQ(ini.ReadString("WHERE", "0", ""), QStringLiteral("#0:1\u00A40;#1:Smith\u00A41;"));
        EXPECT_EQ(TIniFile::ReadStringFromStart(path, "MISC", "Name", ""), "Big customers");

        ini.WriteString("WHERE", "1", TCodePage::Windows1252().Decode(oldWhere1));
        ini.UpdateFile();
        EXPECT_EQ(ReadBytes(path), reportBytes);
    }
}

// No encoding holds half of a surrogate pair: the save fails and the old file stays.
TEST_F(IniFileTest, HalfOfASurrogatePairFailsTheSaveAndKeepsTheOldFile)
{
    struct Case
    {
        const char *what;
        QString value;
        const char *shown;
    };
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    const Case cases[] = {
        {"high half at the end", QStringLiteral("ok ") + high, "U+D83D"},
        {"low half first", QString(low) + QStringLiteral("x"), "U+DE00"},
        {"halves in the wrong order", QString(low) + high, "U+DE00"},
        {"after a whole pair and a letter beyond the code page",
         QStringLiteral("\U0001F600\u4E2D") + high + QStringLiteral("x"), "U+D83D"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Given(QStringLiteral("r.KXR"), reportBytes);
        TIniFile ini(path);
        ini.WriteString("WHERE", "1", c.value);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no exception";
        } catch (const EFileError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot save the file '%1': line 7 holds %2, half of a "
                                     "surrogate pair without its other half, which no text "
                                     "file can hold")
                          .arg(path, QLatin1String(c.shown)));
        }
        EXPECT_EQ(ReadBytes(path), reportBytes);
        EXPECT_EQ(Entries(), QStringList{"r.KXR"}) << "no temporary file is left behind";
        EXPECT_TRUE(ini.Modified());
    }
}

TEST_F(IniFileTest, NothingIsWrittenWithoutAChange)
{
    const QString missing = FDir.File("missing.RTY");
    {
        TIniFile ini(missing);
        EXPECT_EQ(ini.ReadString("ReportType 0", "Name", "#END#"), "#END#");
        ini.EraseSection("ReportType 0");
        ini.DeleteKey("MISC", "Info");
        EXPECT_FALSE(ini.Modified());
        ini.UpdateFile();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString path = Given(QStringLiteral("r.KXR"), reportBytes);
    TIniFile ini(path);
    ini.WriteString("MISC", "name", "Big customers"); // the value it has
    EXPECT_FALSE(ini.Modified());
    ini.WriteString("MISC", "Name", "Small customers");
    EXPECT_TRUE(ini.Modified());
    ini.UpdateFile();
    EXPECT_FALSE(ini.Modified());
    // A second save has nothing to write: a file removed meanwhile stays removed.
    ASSERT_TRUE(QFile::remove(path));
    ini.UpdateFile();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(IniFileTest, TheFirstWriteCreatesTheFile)
{
    const QString path = FDir.File("Korvex1.RTY");
    TIniFile ini(path);
    ini.WriteString("MISC", "Info", "This file is made by TKorvex v1.5. Do not EDIT!!");
    ini.WriteString("ReportType 0", "Name", "Addresses");
    ini.WriteInteger("ReportType 0", "Count", -12);
    ini.WriteString("ReportType 0", "0", "CUSTOMER.DB->NAME");
    EXPECT_FALSE(QFileInfo::exists(path)) << "changes stay in memory until UpdateFile";
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path),
              "[MISC]\r\n"
              "Info=This file is made by TKorvex v1.5. Do not EDIT!!\r\n"
              "[ReportType 0]\r\n"
              "Name=Addresses\r\n"
              "Count=-12\r\n"
              "0=CUSTOMER.DB->NAME\r\n");
    EXPECT_EQ(Entries(), QStringList{"Korvex1.RTY"});
}

TEST_F(IniFileTest, EraseSectionThenWriteLeavesNoStaleKeys)
{
    const QString path = Given(QStringLiteral("r.KXR"), reportBytes);
    TIniFile ini(path);
    ini.EraseSection("where");
    ini.EraseSection("Order By");
    EXPECT_FALSE(ini.SectionExists("WHERE"));
    EXPECT_FALSE(ini.ValueExists("WHERE", "0"));
    EXPECT_EQ(ini.ReadSection("WHERE"), QStringList());
    EXPECT_TRUE(ini.Modified());
    ini.WriteString("MISC", "Top", "1");
    ini.WriteString("WHERE", "0", "#0:0\u00A40;#1:2\u00A41;#5:1\u00A45;");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path),
              "[MISC]\r\n"
              "Info=This file is made by TKorvex v1.5. Do not EDIT!!\r\n"
              "Name=Big customers\r\n"
              "Top=1\r\n"
              "[WHERE]\r\n"
              "0=#0:0\xA4" "0;#1:2\xA4" "1;#5:1\xA4" "5;\r\n");
    EXPECT_EQ(TIniFile(path).ReadSections(), (QStringList{"MISC", "WHERE"}));
}

TEST_F(IniFileTest, DeleteKeyRemovesTheLine)
{
    const QString path = Given(QStringLiteral("d.ini"), "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\ny=3\r\n");
    TIniFile ini(path);
    ini.DeleteKey("a", "Y");
    EXPECT_FALSE(ini.ValueExists("A", "y"));
    EXPECT_TRUE(ini.ValueExists("B", "y"));
    ini.WriteString("A", "z", "4");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[A]\r\nx=1\r\nz=4\r\n\r\n[B]\r\ny=3\r\n");
}

TEST_F(IniFileTest, TheFirstOfDuplicateSectionsAndKeysCounts)
{
    const QString path =
        Given(QStringLiteral("dup.ini"),
              "[A]\r\nk=first\r\nK=second\r\nm=1\r\n[B]\r\nb=1\r\n[a]\r\nk=third\r\nn=2\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "first");
    EXPECT_FALSE(ini.ValueExists("A", "n")) << "the keys of a repeated header are not read";
    EXPECT_EQ(ini.ReadSections(), (QStringList{"A", "B"}));
    EXPECT_EQ(ini.ReadSection("A"), (QStringList{"k", "m"}));

    ini.WriteString("a", "K", "changed");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path),
              "[A]\r\nk=changed\r\nK=second\r\nm=1\r\n[B]\r\nb=1\r\n[a]\r\nk=third\r\nn=2\r\n");

    ini.DeleteKey("A", "k");
    EXPECT_FALSE(ini.ValueExists("A", "k")) << "no later copy of the key comes to light";
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[A]\r\nm=1\r\n[B]\r\nb=1\r\n[a]\r\nk=third\r\nn=2\r\n");

    ini.EraseSection("A");
    EXPECT_FALSE(ini.SectionExists("A")) << "every copy of the section goes";
    ini.WriteString("A", "new", "1");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[B]\r\nb=1\r\n[A]\r\nnew=1\r\n");
}

TEST_F(IniFileTest, AWriteTheFileCouldNotHoldIsRefused)
{
    struct Case { QString section; QString key; QString value; QString reason; };
    const Case cases[] = {
        {"A", "k", "two\r\nlines", "the value of k in [A] holds a line break"},
        {"A", "k", "cr\ronly", "the value of k in [A] holds a line break"},
        {"A", "k", "lf\n", "the value of k in [A] holds a line break"},
        {"A\nB", "k", "v", "a section name cannot hold a line break"},
        {"A", "a=b", "v", "'a=b' cannot be a key name (section [A])"},
        {"A", "  ", "v", "'' cannot be a key name (section [A])"},
        {"A", ";k", "v", "';k' cannot be a key name (section [A])"},
        {"A", "[k]", "v", "'[k]' cannot be a key name (section [A])"},
        {"A", "k\nl", "v", "'k\nl' cannot be a key name (section [A])"},
    };
    const QString path = Given(QStringLiteral("w.ini"), "[A]\r\nk=old\r\n");
    TIniFile ini(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        try {
            ini.WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "no exception";
        } catch (const EFileError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot write to the file '%1': %2").arg(path, c.reason));
        }
    }
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
}

TEST_F(IniFileTest, AFileThatCannotBeReadRaisesEFileError)
{
    const QString dir = FDir.File("dir.KXR");
    ASSERT_TRUE(QDir().mkdir(dir));
    const QString fifo = FDir.File("fifo.KXR");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {dir, QStringLiteral("it is a directory")},
        {fifo, QStringLiteral("it is not a regular file")}, // would block a plain read
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            TIniFile ini(c.path);
            ADD_FAILURE() << "no exception";
        } catch (const EFileError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot read the file '%1': %2").arg(c.path, c.reason));
        }
    }
}

TEST_F(IniFileTest, AFileWithoutReadPermissionRaisesEFileError)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const QString path = Given(QStringLiteral("locked.KXR"), reportBytes);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    try {
        TIniFile ini(path);
        ADD_FAILURE() << "no exception";
    } catch (const EFileError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot read the file '%1': Permission denied").arg(path));
    }
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaisesEFileError)
{
    const QString path = FDir.File("no such dir/r.KXR");
    TIniFile ini(path);
    ini.WriteString("MISC", "Top", "0");
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "no exception";
    } catch (const EFileError &e) {
        const QString prefix = QStringLiteral("Cannot save the file '%1': ").arg(path);
        EXPECT_TRUE(e.Message().startsWith(prefix)) << e.Message().toStdString();
        EXPECT_GT(e.Message().size(), prefix.size()) << "the reason is given";
    }
    EXPECT_EQ(Entries(), QStringList());
}

TEST_F(IniFileTest, GarbageAndNulBytesSurviveARewrite)
{
    // Every byte value but the line breaks, in one line before any section.
    QByteArray garbage;
    for (int i = 0; i < 16384; ++i) {
        const char b = char((i * 7 + i / 256) & 0xFF);
        garbage.append(b == '\r' || b == '\n' ? '\0' : b);
    }
    ASSERT_TRUE(garbage.contains('\0'));
    const QString path = Given(QStringLiteral("g.ini"), garbage);
    TIniFile ini(path);
    ini.WriteString("S", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), garbage + "\r\n[S]\r\nk=v\r\n");

    const QByteArray withNul("[A]\r\nk=a\0b\r\n", 12);
    const QString nulPath = Given(QStringLiteral("nul.ini"), withNul);
    EXPECT_EQ(TIniFile(nulPath).ReadString("A", "k", ""),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

TEST_F(IniFileTest, AUtf8ByteOrderMarkIsSkippedAndTheFileReadAsUtf8)
{
    const QString path = Given(QStringLiteral("bom.ini"),
                               "\xEF\xBB\xBF[MISC]\r\nName=Troms\xC3\xB8 \xE2\x82\xAC\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("MISC")});
    EXPECT_EQ(ini.ReadString("MISC", "Name", ""), QStringLiteral("Troms\u00F8 \u20AC"));
    // Written back in the code page of the system's files.
    ini.WriteString("MISC", "Top", "0");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), QByteArray("[MISC]\r\nName=Troms\xF8 \x80\r\nTop=0\r\n"));

    // Only at the start, and only as UTF-8 that is valid.
    const QString inside = Given(QStringLiteral("inside.ini"), "[A]\r\n\xEF\xBB\xBFk=v\r\n");
    EXPECT_EQ(TIniFile(inside).ReadSection("A"),
              QStringList{QStringLiteral("\u00EF\u00BB\u00BFk")});
    const QString bad = Given(QStringLiteral("bad.ini"), "\xEF\xBB\xBF[A]\r\nk=\xF8\r\n");
    try {
        TIniFile broken(bad);
        ADD_FAILURE() << "no exception";
    } catch (const EFileError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot read the file '%1': it starts with a UTF-8 byte order "
                                 "mark, but the rest is not UTF-8")
                      .arg(bad));
    }
}

// One byte order mark marks the file; what follows it is text and is written back as it was.
TEST_F(IniFileTest, OnlyTheFirstByteOrderMarkIsOne)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a second mark", "\xEF\xBB\xBF\xEF\xBB\xBF; x\r\n[A]\r\nk=v\r\n"},
        // In Windows-1252 the letters are the bytes of the mark: written so, they would read
        // back as a mark.
        {"the letters of the mark in Windows-1252",
         "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF; x\r\n[A]\r\nk=v\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Given(QStringLiteral("m.ini"), c.bytes);
        {
            TIniFile ini(path);
            EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
            ini.WriteString("A", "k", "w");
            ini.UpdateFile();
        }
        QByteArray expected = c.bytes;
        expected.replace("k=v", "k=w");
        EXPECT_EQ(ReadBytes(path), expected);
        // The first line lies before any section: it survives as text.
        TIniFile ini(path);
        ini.WriteString("A", "k", "v");
        ini.UpdateFile();
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

TEST_F(IniFileTest, AHugeLineIsReadWhole)
{
    const QByteArray big(8 * 1024 * 1024, 'x');
    const QString path = Given(QStringLiteral("big.ini"), "[A]\r\nk=" + big + "\r\nafter=1");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", "").size(), big.size());
    EXPECT_EQ(ini.ReadString("A", "after", ""), "1");
}

TEST_F(IniFileTest, TheApplicationsCodePageIsTheDefault)
{
    const QString path = FDir.File(QStringLiteral("R.KXR"));
    {
        TIniFile ini(path);
        ini.WriteString(QStringLiteral("MISC"), QStringLiteral("Name"), QStringLiteral("\u20AC 5"));
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("[MISC]\r\nName=\x80 5\r\n"));

    TCodePage::SetDefault(TCodePage::Latin1());
    TIniFile latin1(path);
    TCodePage::SetDefault(TCodePage::Windows1252());
    EXPECT_EQ(latin1.ReadString(QStringLiteral("MISC"), QStringLiteral("Name"), {}),
              QStringLiteral("\u0080 5"));
    latin1.WriteString(QStringLiteral("MISC"), QStringLiteral("Name"), QStringLiteral("\u20AC 6"));
    latin1.UpdateFile();
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF[MISC]\r\nName=\xE2\x82\xAC 6\r\n"));
}

// Reading only the start of a file must give what reading the whole file gives.
TEST_F(IniFileTest, ReadingFromTheStartAgreesWithReadingTheWholeFile)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    const QByteArray longWhere = [] {
        QByteArray bytes = "[WHERE]\n";
        for (int i = 0; i < 5000; ++i)
            bytes += QByteArray::number(i) + "=#0:1\xA4" "0;\n";
        return bytes;
    }();
    const Case cases[] = {
        {"report", reportBytes},
        {"LF line ends", "[MISC]\nName=Lf\n"},
        {"CR line ends", "[MISC]\rName=Cr\r"},
        {"no final line end", "[MISC]\r\nName=Last line"},
        {"key in another case", "[misc]\r\n  nAmE  =  spaced  \r\n"},
        {"first section without the key", "[MISC]\r\nInfo=x\r\n[MISC]\r\nName=second\r\n"},
        {"first key counts", "[MISC]\r\nName=one\r\nName=two\r\n"},
        {"key before any section", "Name=outside\r\n[MISC]\r\nTop=0\r\n"},
        {"comment and bracket lines", "[MISC]\r\n;Name=no\r\n[Name=no\r\nName=yes\r\n"},
        {"name after a long section", longWhere + "[MISC]\r\nName=after\r\n"},
        {"name across a read boundary", QByteArray(70000, ' ') + "\n[MISC]\nName=far\n"},
        {"empty", ""},
        {"two bytes", "[M"},
        {"no MISC", "[WHERE]\r\n0=x\r\n"},
        {"Windows-1252", "[MISC]\r\nName=Troms\xF8 \x80\r\n"},
        {"byte order mark", "\xEF\xBB\xBF[MISC]\r\nName=Troms\xC3\xB8\r\n"},
        {"NUL bytes", QByteArray("[MISC]\r\nName=a\0b\r\n", 16)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Given(QStringLiteral("r.KXR"), c.bytes);
        const QString whole =
            TIniFile(path).ReadString(QStringLiteral("MISC"), QStringLiteral("NAME"),
                                      QStringLiteral("<none>"));
        EXPECT_EQ(TIniFile::ReadStringFromStart(path, QStringLiteral("MISC"),
                                                QStringLiteral("NAME"), QStringLiteral("<none>")),
                  whole);
    }
    EXPECT_EQ(TIniFile::ReadStringFromStart(FDir.File(QStringLiteral("missing.KXR")),
                                            QStringLiteral("MISC"), QStringLiteral("NAME"),
                                            QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

TEST_F(IniFileTest, ReadingFromTheStartFailsLikeReadingTheWholeFile)
{
    const QString dir = FDir.File(QStringLiteral("dir.KXR"));
    ASSERT_TRUE(QDir().mkdir(dir));
    EXPECT_THROW(TIniFile::ReadStringFromStart(dir, QStringLiteral("MISC"), QStringLiteral("NAME"),
                                               {}),
                 EFileError);
    const QString badUtf8 =
        Given(QStringLiteral("bad.KXR"), "\xEF\xBB\xBF[MISC]\r\nName=x\r\n\xFF\r\n");
    EXPECT_THROW(TIniFile::ReadStringFromStart(badUtf8, QStringLiteral("MISC"),
                                               QStringLiteral("NAME"), {}),
                 EFileError);
}

TEST_F(IniFileTest, NumberedValuesRunToTheFirstMissingKeyInAnyOrder)
{
    struct Case
    {
        const char *what;
        QByteArray section;
        QStringList values;
    };
    const Case cases[] = {
        {"in order", "0=a\r\n1=b\r\n2=c\r\n", {"a", "b", "c"}},
        {"out of order", "1=b\r\n0=a\r\n2=c\r\n", {"a", "b", "c"}},
        {"a gap ends it", "0=a\r\n1=b\r\n3=d\r\n", {"a", "b"}},
        {"the first copy counts", "0=a\r\n0=again\r\n1=b\r\n", {"a", "b"}},
        {"comments between", "0=a\r\n;1=no\r\n\r\n1=b\r\n", {"a", "b"}},
        {"blanks around the key", " 0 =a\r\n\t1=b\r\n", {"a", "b"}},
        {"leading zero is another key", "0=a\r\n01=no\r\n", {"a"}},
        {"no key 0", "1=b\r\n", {}},
        {"empty values", "0=\r\n1=\r\n", {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TIniFile ini(
            Given(QStringLiteral("n.ini"),
                  "[MISC]\r\nName=x\r\n[WHERE]\r\n" + c.section + "[ORDER BY]\r\n0=z\r\n"));
        QStringList values;
        for (const QStringView value : ini.ReadNumberedValues(QStringLiteral("where")))
            values << value.toString();
        EXPECT_EQ(values, c.values);
    }
    const TIniFile none(Given(QStringLiteral("none.ini"), "[MISC]\r\n"));
    EXPECT_TRUE(none.ReadNumberedValues(QStringLiteral("WHERE")).empty());
}

// A long section is searched through its index; keys written later are found there too.
TEST_F(IniFileTest, ALongSectionFindsEveryKeyAlsoAfterWrites)
{
    QByteArray bytes = "[WHERE]\r\n";
    for (int i = 0; i < 100; ++i)
        bytes += "Key" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\r\n";
    bytes += "KEY5=duplicate\r\n";
    const QString path = Given(QStringLiteral("long.ini"), bytes);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("WHERE"), QStringLiteral("key5"), {}),
              QStringLiteral("v5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("WHERE"), QStringLiteral("KEY99"), {}),
              QStringLiteral("v99"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("WHERE"), QStringLiteral("Key100")));
    ini.WriteString(QStringLiteral("WHERE"), QStringLiteral("Key100"), QStringLiteral("new"));
    ini.WriteString(QStringLiteral("WHERE"), QStringLiteral("key7"), QStringLiteral("changed"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("WHERE"), QStringLiteral("KEY100"), {}),
              QStringLiteral("new"));
    ini.DeleteKey(QStringLiteral("WHERE"), QStringLiteral("KEY5"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("WHERE"), QStringLiteral("Key5")));
    ini.UpdateFile();
    const QByteArray written = ReadBytes(path);
    EXPECT_TRUE(written.contains("\r\nKey7=changed\r\n"));
    EXPECT_TRUE(written.endsWith("Key99=v99\r\nKey100=new\r\n"));
    EXPECT_FALSE(written.contains("KEY5=") || written.contains("Key5="));
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("WHERE"), QStringLiteral("Key6"), {}),
              QStringLiteral("v6"));
}
