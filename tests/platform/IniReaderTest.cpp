// Reading an INI file in one pass: every section and key in file order, as the file object
// reads them.

#include "rtl/Exception.h"
#include "rtl/IniFile.h"
#include "rtl/IniReader_p.h"

#include "TestSupport.h"

#include <QDir>

using korvex::platform::EEncodingError;
using korvex::platform::EFileError;
using korvex::platform::TCodePage;
using korvex::platform::TIniFile;
using korvex::platform::TIniReader;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

// What the reader hands over, one text per call: "[name]" or "name=value".
class Recorder : public TIniReader::TVisitor
{
public:
    // The default of -1 moves away from zero with each key, so such a recorder takes the whole
    // file; a positive count makes Key return false on that key.
    explicit Recorder(int stopAfterKeys = -1)
        : FStopAfterKeys(stopAfterKeys)
    {
    }

    void Start(qsizetype lines) override
    {
        Lines = lines;
        ++Starts;
    }
    void Section(QStringView name) override { Calls << u'[' + name.toString() + u']'; }
    bool Key(QStringView name, QStringView value) override
    {
        Calls << name.toString() + u'=' + value.toString();
        // Counts down before it compares: started at 2, the first key leaves 1 and asks for more,
        // the second leaves 0 and returns false. The key that stops the reading is already in
        // Calls.
        return --FStopAfterKeys != 0;
    }

    // What a file object shows of the calls: the first section of each name and in it the
    // first key of each name, names matched without regard to letter case.
    QStringList FirstOfEachName() const
    {
        QStringList shown;
        QStringList sections;
        QStringList keys;
        bool counted = false;
        for (const QString &call : Calls) {
            if (call.startsWith(u'[')) {
                // Section calls are compared with their brackets, so "[a]" matches an earlier
                // "[A]". A repeated section turns counting off, and its keys are passed over until
                // a new section name comes.
                counted = !sections.contains(call, Qt::CaseInsensitive);
                if (counted) {
                    sections << call;
                    shown << call;
                    // Key names have to be unique only within their section, so the names seen
                    // start afresh with each section shown.
                    keys.clear();
                }
                continue;
            }
            // The name is the text up to the first "="; a value may hold more of them, as in "k= v
            // = w ", which gives "k".
            const QString key = call.section(u'=', 0, 0);
            if (counted && !keys.contains(key, Qt::CaseInsensitive)) {
                keys << key;
                shown << call;
            }
        }
        return shown;
    }

    QStringList Calls;
    // Starts below any real count, so that Start called with 0 lines can be told from Start not
    // called.
    qsizetype Lines = -1;
    int Starts = 0;

private:
    int FStopAfterKeys;
};

// Puts the file object's view into the same text form as Recorder::Calls, so that the two lists
// compare directly. Values are looked up by section and key name, which is why a repeated name
// shows once, with its first value.
QStringList FileObjectShows(const QString &path)
{
    const TIniFile ini(path);
    QStringList shown;
    for (const QString &section : ini.ReadSections()) {
        shown << u'[' + section + u']';
        for (const QString &key : ini.ReadSection(section))
            shown << key + u'=' + ini.ReadString(section, key, QString());
    }
    return shown;
}

struct ReadCase
{
    const char *name;
    QByteArray bytes;
    QStringList calls;
    // Counts blank and ignored lines too. A last line without a break counts, but a break at the
    // very end opens no further line: "[A]\rx=1\r" has 2.
    qsizetype lines;
};

class IniReaderTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniReaderTest, HandsOverEverySectionAndKeyAsTheFileObjectReadsThem)
{
    const ReadCase &c = GetParam();
    TempDir dir;
    const QString path = dir.File(QStringLiteral("r.ini"));
    WriteBytes(path, c.bytes);
    Recorder recorder;
    TIniReader::Read(path, TCodePage::Windows1252(), recorder);
    EXPECT_EQ(recorder.Calls, c.calls);
    EXPECT_EQ(recorder.Lines, c.lines);
    // The line count comes exactly once, for an empty file as well.
    EXPECT_EQ(recorder.Starts, 1);
    // Holds the reader against the file object on the same bytes, so a change in how either one
    // parses or decodes shows here even where the expected calls still match.
    EXPECT_EQ(recorder.FirstOfEachName(), FileObjectShows(path));
}

// 64 KiB of "k=v" lines of growing length and then one more key, so that the pieces the file
// is read in end everywhere, also between CR and LF.
QByteArray LongFile(const QByteArray &end)
{
    QByteArray out = "[s]" + end;
    // The values run from 0 to 60 characters and then start over, which keeps shifting the line
    // breaks against the piece boundaries. The limit of 70000 lies above 65536, so the file needs
    // more than one piece.
    for (int i = 0; out.size() < 70000; ++i)
        out += "k" + QByteArray::number(i) + '=' + QByteArray(i % 61, 'v') + end;
    return out + "last=1";
}

QStringList LongFileCalls(const QByteArray &end)
{
    QStringList calls{QStringLiteral("[s]")};
    // Repeats the size count of LongFile, which must stay in step or the two loops stop at
    // different keys. "[s]" is 3 bytes, so with CR LF the count starts at 5, and "k0=" with its
    // break brings it to 10.
    qsizetype size = 3 + end.size();
    for (int i = 0; size < 70000; ++i) {
        const QString call = QStringLiteral("k%1=").arg(i) + QString(i % 61, u'v');
        calls << call;
        size += call.size() + end.size();
    }
    return calls << QStringLiteral("last=1");
}

// The CR LF after the first key falls across the end of the first 64 KiB piece.
QByteArray CrLfAcrossPieces()
{
    // "[s]", CR LF and "k=" take 7 bytes and the value 65528, so the CR is at offset 65535, the
    // last byte of the first piece, and the LF at 65536, the first of the next. Taken as two
    // breaks, they would make 4 lines instead of 3.
    return "[s]\r\nk=" + QByteArray(65535 - 7, 'v') + "\r\nlast=1";
}

// In the case with two byte order marks the second one stands ahead of the bracket, so that line
// is no section; "k=v" then comes before any section and no call is made, though both lines count.
// The long files have one call per line, which is why the size of the call list serves as their
// line count.
INSTANTIATE_TEST_SUITE_P(
    Files, IniReaderTest,
    ::testing::Values(
        ReadCase{"empty", {}, {}, 0},
        ReadCase{"CR LF, LF and CR",
                 "[A]\r\nx=1\ny=2\rz=3\r\n\r\n[B]\n\nx=4", {"[A]", "x=1", "y=2", "z=3", "[B]", "x=4"}, 8},
        ReadCase{"a CR at the very end", "[A]\rx=1\r", {"[A]", "x=1"}, 2},
        ReadCase{"keys ahead of the first section are text",
                 "x=0\r\n[A]\r\nx=1\r\n", {"[A]", "x=1"}, 3},
        ReadCase{"names without blanks, values as written",
                 " [ A b ] \r\n\t k \t= v = w \r\n", {"[A b]", "k= v = w "}, 2},
        ReadCase{"comments, a bracket without its end and a line without =",
                 "[A]\r\n;x=1\r\n[x=2\r\n  ;y=3\r\nno key\r\n=4\r\n y=5", {"[A]", "y=5"}, 7},
        ReadCase{"the name runs to the last bracket", "[A]x]y\r\n[]\r\nk=v",
                 {"[A]x]", "[]", "k=v"}, 3},
        ReadCase{"sections and keys twice, in any case",
                 "[A]\r\nk=1\r\nK=2\r\n[a]\r\nk=3\r\n[B]\r\nk=4",
                 {"[A]", "k=1", "K=2", "[a]", "k=3", "[B]", "k=4"}, 7},
        ReadCase{"Windows-1252", "[\xE9]\r\n\x80=\xA4\x81", {"[\u00E9]", "\u20AC=\u00A4\u0081"}, 2},
        ReadCase{"UTF-8 after a byte order mark", "\xEF\xBB\xBF[\xC3\xA9]\r\nk=\xE2\x82\xAC",
                 {"[\u00E9]", "k=\u20AC"}, 2},
        ReadCase{"a second byte order mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=v", {}, 2},
        ReadCase{"lines across pieces, CR LF", LongFile("\r\n"), LongFileCalls("\r\n"),
                 LongFileCalls("\r\n").size()},
        ReadCase{"lines across pieces, CR", LongFile("\r"), LongFileCalls("\r"),
                 LongFileCalls("\r").size()},
        ReadCase{"CR LF across two pieces", CrLfAcrossPieces(),
                 {"[s]", "k=" + QString(65535 - 7, u'v'), "last=1"}, 3},
        ReadCase{"a line longer than a piece", "[A]\r\nk=" + QByteArray(150000, 'v') + "\r\n",
                 {"[A]", "k=" + QString(150000, u'v')}, 2}),
    korvex::test::RowName());

TEST(IniReaderFailureTest, ReadsAsTheFileObjectOrFailsAsItFails)
{
    TempDir dir;
    {
        SCOPED_TRACE("a file that is not there holds nothing");
        Recorder recorder;
        TIniReader::Read(dir.File(QStringLiteral("none.ini")), TCodePage::Windows1252(), recorder);
        EXPECT_TRUE(recorder.Calls.isEmpty());
        // Zero and not the initial -1: Start is called for a missing file too.
        EXPECT_EQ(recorder.Lines, 0);
    }
    {
        SCOPED_TRACE("a directory");
        ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("d.ini")));
        Recorder recorder;
        try {
            TIniReader::Read(dir.File(QStringLiteral("d.ini")), TCodePage::Windows1252(), recorder);
            // ADD_FAILURE notes the failure and goes on, so the blocks below still run; FAIL would
            // leave the test here.
            ADD_FAILURE() << "read";
        } catch (const EFileError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot read the file '%1': it is a directory")
                                       .arg(dir.File(QStringLiteral("d.ini"))));
        }
    }
    {
        SCOPED_TRACE("not UTF-8 after the mark, after lines that are");
        const QString path = dir.File(QStringLiteral("bad.ini"));
        // The mark makes the file UTF-8 in spite of the code page passed in. C3 opens a two-byte
        // character, but "(" cannot be its second byte, so the third line does not decode.
        WriteBytes(path, "\xEF\xBB\xBF[A]\r\nk=v\r\nl=\xC3(\r\nm=w");
        const QString message = [&] {
            try {
                TIniFile ini(path);
            } catch (const EEncodingError &e) {
                return e.Message();
            }
            return QString();
        }();
        // An empty message means that the file object did not throw, and then there would be
        // nothing to compare the reader's error with.
        EXPECT_FALSE(message.isEmpty());
        Recorder recorder;
        try {
            TIniReader::Read(path, TCodePage::Windows1252(), recorder);
            ADD_FAILURE() << "read";
        } catch (const EEncodingError &e) {
            EXPECT_EQ(e.Message(), message);
        }
        // The file object fails in its constructor, but the reader has handed over the lines ahead
        // of the bad one by the time it throws. A visitor must therefore expect an exception after
        // some calls.
        EXPECT_EQ(recorder.Calls, QStringList({QStringLiteral("[A]"), QStringLiteral("k=v")}));
    }
    {
        SCOPED_TRACE("a visitor that stops");
        const QString path = dir.File(QStringLiteral("stop.ini"));
        WriteBytes(path, "[A]\r\nk=1\r\nl=2\r\n[B]\r\nm=3\r\n");
        Recorder recorder(2);
        TIniReader::Read(path, TCodePage::Windows1252(), recorder);
        // Key returns false on "l=2", and neither the next section nor its key is handed over.
        EXPECT_EQ(recorder.Calls,
                  QStringList({QStringLiteral("[A]"), QStringLiteral("k=1"), QStringLiteral("l=2")}));
    }
}

} // namespace
