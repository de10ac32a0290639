/*
 * Checks the runtime helpers for paths and files, text and integer conversion, %s formatting,
 * exceptions and collections. Inputs with many variants sit in row tables that feed parameterized
 * tests, while the other tests loop over local cases and use SCOPED_TRACE to tell which one
 * failed. The file tests work on real files, each in a temporary directory of its own. The
 * collection tests rely on a small item class that records its collection's update count while it
 * is being assigned, which makes visible that copying happens inside an open update. That class
 * carries Q_GADGET in a source file, so the moc output has to be included at the end.
 */
#include "rtl/Collection.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <ostream>

using namespace korvex::platform;
using korvex::test::TempDir;
using korvex::test::ReadBytes;
using korvex::test::WriteBytes;

namespace {

struct ExtRow
{
    const char *name;
    const char *file;
    const char *ext;
    // GoogleTest finds this function by its argument type and prints the file name in place of a
    // dump of the struct's bytes.
    friend void PrintTo(const ExtRow &r, std::ostream *os) { *os << r.file; }
};

using ExtractFileExtTest = ::testing::TestWithParam<ExtRow>;

TEST_P(ExtractFileExtTest, TakesTheTextFromTheLastDot)
{
    EXPECT_EQ(ExtractFileExt(QString::fromUtf8(GetParam().file)),
              QString::fromUtf8(GetParam().ext));
}

// Only a dot after the last slash counts: /data/v1.5/README has no extension, where a plain search
// for the last dot would give ".5/README". A name that starts with its only dot is all extension.
const ExtRow ExtRows[] = {
    {"Table", "CUSTOMER.DB", ".DB"},
    {"TemporaryReport", "Korvex1 [NEW REPORT].TMP", ".TMP"},
    {"LastDotOnly", "archive.tar.gz", ".gz"},
    {"DotInTheFolder", "/data/v1.5/Korvex13.KXR", ".KXR"},
    {"DotOnlyInTheFolder", "/data/v1.5/README", ""},
    {"NoDot", "noext", ""},
    {"TrailingDot", "trailing.", "."},
    {"HiddenFile", ".hidden", ".hidden"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, ExtractFileExtTest, ::testing::ValuesIn(ExtRows),
                         korvex::test::RowName());

} // namespace

// The text is cut right after the last slash, so path and file name can be joined again without
// adding a separator. A name without a slash has an empty path, not "./".
TEST(RtlTest, ExtractFilePathKeepsTheFinalSlash)
{
    struct Case { const char *name; const char *path; };
    const Case cases[] = {
        {"/reports/Korvex1.KXR", "/reports/"}, {"Korvex1.KXR", ""},
        {"/Korvex1.KXR", "/"},                 {"a/b/", "a/b/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtractFilePath(QString::fromUtf8(c.name)), QString::fromUtf8(c.path));
    }
}

// One file is followed through its life, so the order of the steps matters: the last DeleteFile
// fails because the one before it has already removed the file.
TEST(RtlTest, FileHelpersWorkOnFilesOnly)
{
    TempDir dir;
    const QString file = dir.File("Korvex1.KXR");
    const QString renamed = dir.File("Korvex2.KXR");
    WriteBytes(file, "[MISC]\r\n");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.Path())) << "a directory is not a file";
    EXPECT_FALSE(FileExists(dir.File("missing.KXR")));
    EXPECT_TRUE(RenameFile(file, renamed));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(FileExists(renamed));
    EXPECT_TRUE(DeleteFile(renamed));
    EXPECT_FALSE(FileExists(renamed));
    EXPECT_FALSE(DeleteFile(renamed));
}

// The plain POSIX rename() silently replaces an existing target, so RenameFile has to prevent that
// itself.
TEST(RtlTest, RenameNeverReplacesAFile)
{
    TempDir dir;
    const QString file = dir.File("Korvex13.KXR");
    const QString other = dir.File("Korvex12.KXR");
    const QString link = dir.File("Korvex11.KXR");
    WriteBytes(file, "mine");
    WriteBytes(other, "foreign");
    // The link points to nothing, so a check that follows links would take the name for free. It
    // has to count as taken all the same.
    ASSERT_TRUE(QFile::link(dir.File("nowhere"), link));
    for (const QString &target : {other, link}) {
        int error = 0;
        EXPECT_FALSE(RenameFile(file, target, &error)) << target.toStdString();
        EXPECT_EQ(error, EEXIST);
    }
    EXPECT_EQ(ReadBytes(file), "mine");
    EXPECT_EQ(ReadBytes(other), "foreign");
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    int error = 0;
    EXPECT_FALSE(RenameFile(dir.File("missing.KXR"), dir.File("Korvex14.KXR"), &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(SystemErrorText(ENOENT), QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// A directory and a missing file fail with different codes. The second call must overwrite the
// EISDIR left in error by the first.
TEST(RtlTest, DeleteTellsWhyItFailed)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.File("Korvex12.KXR")));
    int error = 0;
    EXPECT_FALSE(DeleteFile(dir.File("Korvex12.KXR"), &error));
    EXPECT_EQ(error, EISDIR) << "a directory is never deleted as a file";
    EXPECT_TRUE(QFileInfo(dir.File("Korvex12.KXR")).isDir());
    EXPECT_FALSE(DeleteFile(dir.File("missing.KXR"), &error));
    EXPECT_EQ(error, ENOENT);
}

TEST(RtlTest, ExeDirIsTheDirectoryOfTheRunningProgram)
{
    // On Linux this link leads to the running executable, which gives the expected directory
    // independently of the current one and of how the program was started.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    EXPECT_EQ(ExeDir(), QFileInfo(exe).absolutePath() + u'/');
}

// The first match wins, so Beta finds BETA at 1 and not beta at 2. The whole entry must match: gam
// does not find Gamma.
TEST(RtlTest, IndexOfTextIgnoresLetterCase)
{
    const QStringList list{"Alpha", "BETA", "beta", "Gamma"};
    struct Case { const char *value; qsizetype index; };
    const Case cases[] = {{"alpha", 0}, {"Beta", 1}, {"GAMMA", 3}, {"gam", -1}, {"", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IndexOfText(list, QString::fromUtf8(c.value)), c.index);
    }
    // Case is ignored beyond ASCII too: both accented letters differ in case from the entry at
    // index 1.
    EXPECT_EQ(IndexOfText(QStringList{"stra\u00DFe", "\u00C9t\u00E9"},
                          QStringLiteral("\u00E9T\u00C9")),
              1);
}

namespace {

struct IntRow
{
    const char *name;
    const char *text;
    int value;
    friend void PrintTo(const IntRow &r, std::ostream *os) { *os << r.text; }
};

using StrToIntTest = ::testing::TestWithParam<IntRow>;

// No row has the value 99, so a StrToIntDef that wrongly fell back to its default would be
// noticed.
TEST_P(StrToIntTest, AcceptsSignedDecimals)
{
    const IntRow &row = GetParam();
    EXPECT_EQ(StrToInt(QString::fromUtf8(row.text)), row.value);
    EXPECT_EQ(StrToIntDef(QString::fromUtf8(row.text), 99), row.value);
}

// The rows around nine and ten digits test the border where a number may stop fitting: nine digits
// always fit an int, ten may not. Length alone does not decide, as thirteen digits with leading
// zeros still give 13. The smallest value is written as a subtraction because 2147483648 does not
// fit an int literal.
const IntRow IntRows[] = {
    {"Zero", "0", 0},
    {"Positive", "42", 42},
    {"Negative", "-7", -7},
    {"ExplicitPlus", "+5", 5},
    {"SurroundingSpaces", " 12 ", 12},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", -2147483647 - 1},
    {"LeadingZeros", "007", 7},
    {"NineDigitsWithZeros", "000000012", 12},
    {"NineDigits", "999999999", 999999999},
    {"TenDigits", "1000000000", 1000000000},
    {"ThirteenDigitsWithZeros", "0000000000013", 13},
};

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest, ::testing::ValuesIn(IntRows),
                         korvex::test::RowName());

} // namespace

// 2147483648 is one more than the largest int and must be refused, not wrapped around. Spaces are
// accepted around a number but not inside it, and 0x10 is not read as hexadecimal.
TEST(RtlTest, StrToIntRaisesEConvertErrorForAnythingElse)
{
    for (const char *text : {"", "12a", "1.5", "0x10", "2147483648", "twelve", "1 2"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(QString::fromUtf8(text));
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value")
                                       .arg(QString::fromUtf8(text)));
            EXPECT_STREQ(e.ClassName(), "EConvertError");
        }
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(text), 99), 99);
    }
}

namespace {

struct FormatRow
{
    const char *name;
    const char *format;
    QStringList args;
    const char *result;
    friend void PrintTo(const FormatRow &r, std::ostream *os) { *os << r.format; }
};

using FormatTest = ::testing::TestWithParam<FormatRow>;

TEST_P(FormatTest, FillsEachPlaceholderInTurn)
{
    const FormatRow &row = GetParam();
    EXPECT_EQ(Format(QString::fromUtf8(row.format), row.args), QString::fromUtf8(row.result));
}

// Inserted text is not searched again: "%s%s" with "%s" and "x" gives "%sx", whereas replacing the
// first %s over and over would give "x%s". A missing argument counts as empty, a surplus one is
// ignored, and %d stays as it is without using up an argument.
const FormatRow FormatRows[] = {
    {"ReportFileNotFound",
     "The reportfile '%s' was not found",
     {"/r/K1.KXR"},
     "The reportfile '/r/K1.KXR' was not found"},
    {"TwoPlaceholders", "%s and %s", {"a", "b"}, "a and b"},
    {"ArgumentsAreNotScannedAgain", "%s%s", {"%s", "x"}, "%sx"},
    {"DoublePercent", "100%%", {}, "100%"},
    {"MissingArgument", "%s-%s", {"only"}, "only-"},
    {"OtherPlaceholdersStay", "%d %s", {"a"}, "%d a"},
    {"PercentAtTheEnd", "ends in %", {}, "ends in %"},
    {"NoPlaceholder", "none", {"unused"}, "none"},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatTest, ::testing::ValuesIn(FormatRows),
                         korvex::test::RowName());

} // namespace

TEST(RtlTest, IntToStrTakesSixtyFourBits)
{
    // The value is far outside the 32-bit range, so a parameter narrowed to int would change it.
    EXPECT_EQ(IntToStr(-1234567890123), "-1234567890123");
}

TEST(RtlTest, ExceptionsCarryTheirClassAndMessage)
{
    const EAbort abort;
    EXPECT_STREQ(abort.ClassName(), "EAbort");
    EXPECT_EQ(abort.Message(), "Operation aborted");

    const EFileError file(QStringLiteral("caf\u00E9"));
    EXPECT_STREQ(file.ClassName(), "EFileError");
    // what() returns the message as UTF-8, in which the accented letter takes the two bytes C3 A9.
    EXPECT_STREQ(file.what(), "caf\xC3\xA9");

    try {
        ListIndexError(-3);
    } catch (const EListError &e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (-3)");
        EXPECT_STREQ(e.ClassName(), "EListError");
    }
    // Caught by reference to the base class, the object still reports its own class name.
    try {
        throw EAssignError(QStringLiteral("x"));
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.ClassName(), "EAssignError") << "an assign error is a conversion error";
    }
}

namespace {

struct TTestItem : TCollectionItem
{
    Q_GADGET
public:
    using TCollectionItem::TCollectionItem;

    // A source of another class goes to the base class, which raises EAssignError. Otherwise the
    // update count of the owning collection is noted at the moment of copying, or -1 for an item
    // without a collection.
    void Assign(const TPersistent &source) override
    {
        const auto *other = dynamic_cast<const TTestItem *>(&source);
        if (!other) {
            TCollectionItem::Assign(source);
            return;
        }
        Value = other->Value;
        UpdateCountSeen = Collection() ? Collection()->UpdateCount() : -1;
    }
    const char *ClassName() const noexcept override { return "TTestItem"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

    int Value = 0;
    int UpdateCountSeen = 0;
};

// Serves as a source that neither the item nor the collection knows how to copy.
struct TOther : TPersistent
{
    const char *ClassName() const noexcept override { return "TOther"; }
};

// The constructor hands over the class from which Add makes its items, so they are all TTestItem
// and the static casts in At and AddValue hold.
struct TTestCollection : TCollection
{
    TTestCollection()
        : TCollection(&ItemClassOf<TTestItem>)
    {
    }
    TTestItem *At(int i) const { return static_cast<TTestItem *>(Item(i)); }
    TTestItem *AddValue(int value)
    {
        auto *item = static_cast<TTestItem *>(Add());
        item->Value = value;
        return item;
    }
};

} // namespace

TEST(RtlTest, CollectionItemsKnowTheirPlace)
{
    TTestCollection c;
    EXPECT_EQ(c.Count(), 0);
    TTestItem *a = c.AddValue(1);
    TTestItem *b = c.AddValue(2);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.At(0), a);
    EXPECT_EQ(b->Index(), 1);
    EXPECT_EQ(b->Collection(), &c);
    EXPECT_EQ(c.UpdateCount(), 0);
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.UpdateCount(), 0) << "Clear closes its update";
}

// With two items the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside on either
// side.
TEST(RtlTest, CollectionIndexOutsideTheListRaisesEListError)
{
    TTestCollection c;
    c.AddValue(1);
    c.AddValue(2);
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        try {
            c.Item(index);
            ADD_FAILURE() << "no exception";
        } catch (const EListError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
}

TEST(RtlTest, CollectionAssignCopiesTheItemsInOneUpdate)
{
    TTestCollection source;
    source.AddValue(10);
    source.AddValue(20);
    source.AddValue(30);
    TTestCollection target;
    target.AddValue(99);
    target.Assign(source);
    ASSERT_EQ(target.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(target.At(i)->Value, source.At(i)->Value);
        EXPECT_NE(target.At(i), source.At(i)) << "copies, not shared items";
        EXPECT_EQ(target.At(i)->Collection(), &target);
        // A count of 1 during the copy shows that a single update was open around it, not a nested
        // one; the check after the loop shows that it was closed again.
        EXPECT_EQ(target.At(i)->UpdateCountSeen, 1);
    }
    EXPECT_EQ(target.UpdateCount(), 0);

    // An Assign that emptied the target before reading the source would lose all three items here.
    target.Assign(target);
    EXPECT_EQ(target.Count(), 3) << "assigning to itself keeps the items";
    // Changing the source afterwards must leave the copy at 10.
    source.At(0)->Value = 11;
    EXPECT_EQ(target.At(0)->Value, 10);
}

// The message names the class of the source first, then that of the target. TTestCollection does
// not override ClassName, so it appears as TCollection.
TEST(RtlTest, AssignFromAForeignClassRaisesEAssignError)
{
    TTestCollection c;
    TTestItem *item = c.AddValue(5);
    const TOther other;
    struct Case { TPersistent *target; const TPersistent *source; QString message; };
    const Case cases[] = {
        {&c, &other, QStringLiteral("Cannot assign a TOther to a TCollection")},
        {item, &other, QStringLiteral("Cannot assign a TOther to a TTestItem")},
        {item, &c, QStringLiteral("Cannot assign a TCollection to a TTestItem")},
        {&c, item, QStringLiteral("Cannot assign a TTestItem to a TCollection")},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.message.toStdString());
        try {
            t.target->Assign(*t.source);
            ADD_FAILURE() << "no exception";
        } catch (const EAssignError &e) {
            EXPECT_EQ(e.Message(), t.message);
        }
    }
    // The refused assignments must leave the target as it was, so a collection has to check the
    // source before it removes its own items.
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(item->Value, 5);
}

#include "RtlTest.moc"
