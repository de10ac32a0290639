// The alias file as the session reads it: options read the way libpq reads them, so that no
// password gets past; only regular files of a bounded size; read once per change; a warning
// for a file every user may write.

#include "db/DatabaseError.h"
#include "db/Session.h"

#include "TestSupport.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QThread>

#include <sys/stat.h>

using namespace korvex::platform;
using korvex::test::TempDir;
using korvex::test::WriteBytes;
using ::testing::HasSubstr;

namespace {

// Collects the warnings Qt's message handler receives while it lives.
class WarningCapture
{
public:
    WarningCapture()
    {
        Current = this;
        // Qt takes a plain function pointer, so the lambda can capture nothing and finds its
        // object through the static Current, which must be set by then. Messages of other types
        // are dropped, not passed on to FPrevious.
        FPrevious = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &,
                                              const QString &text) {
            if (type == QtWarningMsg)
                Current->Warnings << text;
        });
    }
    ~WarningCapture()
    {
        // The old handler goes back first; in the other order a warning in between would reach a
        // null Current.
        qInstallMessageHandler(FPrevious);
        Current = nullptr;
    }
    WarningCapture(const WarningCapture &) = delete;
    WarningCapture &operator=(const WarningCapture &) = delete;

    QStringList Warnings;

private:
    // One slot for the process, so captures must not overlap: the end of an inner one would put
    // the outer handler back with Current already null.
    static inline WarningCapture *Current = nullptr;
    QtMessageHandler FPrevious;
};

class AliasFileTest : public ::testing::Test
{
protected:
    void Write(const QByteArray &json) { WriteBytes(File, json); }

    // Gives the message of the EDatabaseError, or a null string when the alias is found. Any other
    // exception leaves the function and fails the test.
    QString ErrorOfLookup(const QString &name = QStringLiteral("SALES"))
    {
        try {
            Session.FindAlias(name);
        } catch (const EDatabaseError &e) {
            return e.Message();
        }
        return {};
    }

    // The order matters: File is built from Dir and Session from File. The tests write the file
    // after the session exists, so constructing one must not need it.
    TempDir Dir;
    QString File = Dir.File(QStringLiteral("aliases.json"));
    TSession Session{File};
};

struct OptionsCase
{
    const char *Name;
    const char *Options; // as JSON text
    const char *Refusal; // after "Alias file <path>, alias "SALES"", or null when accepted
};

class AliasOptionsTest : public AliasFileTest, public ::testing::WithParamInterface<OptionsCase>
{
};

const char *const kPassword =
    ": a password is never kept with an alias; PostgreSQL reads it from its password file "
    "(PGPASSFILE) or authenticates by peer over its Unix socket";

TEST_P(AliasOptionsTest, EveryOptionIsReadAsLibpqReadsIt)
{
    const OptionsCase &c = GetParam();
    // The options go between the quotes unescaped, so each case must already be valid inside a
    // JSON string. In after_an_escaped_quote, four backslashes in the source are two in the JSON
    // and one in the option text, it\'s, whose quote does not end the value.
    Write(QByteArray("{ \"SALES\": { \"driver\": \"QPSQL\", \"options\": \"") + c.Options
          + "\" } }");
    const QString error = ErrorOfLookup();
    if (!c.Refusal)
        EXPECT_EQ(error, QString());
    else
        EXPECT_EQ(error, QStringLiteral("Alias file %1, alias \"SALES\"").arg(File)
                             + QString::fromUtf8(c.Refusal));
}

INSTANTIATE_TEST_SUITE_P(
    Options, AliasOptionsTest,
    ::testing::Values(
        OptionsCase{"blank_separated", "sslmode=prefer password=secret", kPassword},
        OptionsCase{"tab_separated", "sslmode=prefer\\tpassword=secret", kPassword},
        OptionsCase{"newline_separated", "sslmode=prefer\\npassword=secret", kPassword},
        OptionsCase{"blanks_around_the_sign", "sslmode = prefer   password =  secret", kPassword},
        OptionsCase{"semicolon_separated", "sslmode=prefer;password=secret", kPassword},
        OptionsCase{"after_a_quoted_value", "application_name='a b' password=x", kPassword},
        OptionsCase{"after_an_escaped_quote", "application_name='it\\\\'s' password=x",
                    kPassword},
        OptionsCase{"upper_case", "PASSWORD=x", kPassword},
        OptionsCase{"only_in_a_quoted_value", "application_name='password=x'", nullptr},
        OptionsCase{"escaped_blank_in_a_value", "application_name=a\\\\ password=x", nullptr},
        OptionsCase{"plain_options", "sslmode=disable connect_timeout=3", nullptr},
        OptionsCase{"mysql_options", "UNIX_SOCKET=/run/mysqld/mysqld.sock;MYSQL_OPT_RECONNECT=1",
                    nullptr},
        OptionsCase{"a_keyword_without_a_value", "sslmode",
                    ": the options \"sslmode\" cannot be read: \"sslmode\" is not followed by "
                    "\"=\""},
        OptionsCase{"an_unterminated_quote", "application_name='open password=x",
                    ": the options \"application_name='open password=x\" cannot be read: the "
                    "quoted value of \"application_name\" does not end"}),
    [](const ::testing::TestParamInfo<OptionsCase> &info) { return info.param.Name; });

TEST_F(AliasFileTest, AnApplicationAliasIsCheckedTheSameWay)
{
    TDatabaseAlias alias;
    alias.Name = QStringLiteral("SALES");
    alias.Driver = QStringLiteral("QPSQL");
    alias.ConnectOptions = QStringLiteral("sslmode=prefer password=secret");
    try {
        Session.AddAlias(alias);
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Alias \"SALES\"") + QString::fromUtf8(kPassword));
    }
}

TEST_F(AliasFileTest, OnlyARegularFileIsReadAndAFifoDoesNotHang)
{
    // An ordinary open of a FIFO for reading waits for a writer, and none comes here, so the test
    // would hang rather than fail.
    ASSERT_EQ(mkfifo(QFile::encodeName(File).constData(), 0600), 0);
    EXPECT_EQ(ErrorOfLookup(),
              QStringLiteral("Cannot read the alias file %1: it is not a regular file").arg(File));

    // Reading /dev/zero never reaches an end, and its reported size is 0, so a size limit alone
    // would not stop it.
    TSession devices(QStringLiteral("/dev/zero"));
    try {
        devices.FindAlias(QStringLiteral("SALES"));
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(),
                  "Cannot read the alias file /dev/zero: it is not a regular file");
    }
}

TEST_F(AliasFileTest, AFileBeyondTheLimitIsRefusedUnread)
{
    QFile file(File);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over 16 * 1024 * 1024 = 16777216. The file holds zeros, which are not JSON, so a
    // message about size shows that this check came first.
    ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));
    file.close();
    EXPECT_EQ(ErrorOfLookup(),
              QStringLiteral("Cannot read the alias file %1: it is larger than 16777216 bytes")
                  .arg(File));
}

// 40,000 aliases, the last a second definition of the first in other letters.
TEST_F(AliasFileTest, ATwiceDefinedNameIsFoundAmongManyAliases)
{
    QByteArray json = "{";
    for (int i = 0; i < 40000; ++i)
        json += "\"alias" + QByteArray::number(i) + "\": { \"driver\": \"QSQLITE\" },";
    json += "\"ALIAS0\": { \"driver\": \"QSQLITE\" } }";
    Write(json);
    // The lookup asks for SALES, which the file does not define, yet the duplicate is reported:
    // names are compared, ignoring case, when the file is read.
    EXPECT_THAT(ErrorOfLookup().toStdString(),
                HasSubstr("the alias \"alias0\" is defined twice (as \"ALIAS0\")"));
}

TEST_F(AliasFileTest, AFileEveryUserMayWriteIsReadOncePerChangeWithAWarning)
{
    Write(R"({ "SALES": { "driver": "QSQLITE", "database": "sales.sqlite" } })");
    ASSERT_EQ(chmod(QFile::encodeName(File).constData(), 0666), 0);
    // A file read within the clock's tick of its last change is read again next time.
    QThread::msleep(2100);
    WarningCapture capture;
    // One warning is expected for three lookups, since it belongs to the reading and the later
    // lookups use what was read. The relative database name resolves against the alias file's
    // directory.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Session.FindAlias(QStringLiteral("sales")).DatabaseName,
                  Dir.File(QStringLiteral("sales.sqlite")));
    ASSERT_EQ(capture.Warnings.size(), 1) << capture.Warnings.join(u'\n').toStdString();
    EXPECT_THAT(capture.Warnings.first().toStdString(),
                HasSubstr("may be written by every user"));

    // A change is seen at the next lookup, however small.
    Write(R"({ "SALES": { "driver": "QSQLITE", "database": "sales.sqlitf" } })");
    // The new text is as long as the old, so comparing sizes would not reveal the change. The
    // second reading warns again.
    EXPECT_EQ(Session.FindAlias(QStringLiteral("sales")).DatabaseName,
              Dir.File(QStringLiteral("sales.sqlitf")));
    EXPECT_EQ(capture.Warnings.size(), 2);
}

TEST_F(AliasFileTest, AFileOnlyItsOwnerMayWriteGivesNoWarning)
{
    Write(R"({ "SALES": { "driver": "QSQLITE", "database": "sales.sqlite" } })");
    ASSERT_EQ(chmod(QFile::encodeName(File).constData(), 0644), 0);
    WarningCapture capture;
    Session.FindAlias(QStringLiteral("SALES"));
    EXPECT_TRUE(capture.Warnings.isEmpty());
}

TEST_F(AliasFileTest, AFileThatGoesAwayHoldsNoAliasesAnyMore)
{
    Write(R"({ "SALES": { "driver": "QSQLITE", "database": "sales.sqlite" } })");
    // This lookup makes the session read the alias, so the one after the removal shows whether
    // what was read is dropped.
    EXPECT_EQ(ErrorOfLookup(), QString());
    ASSERT_TRUE(QFile::remove(File));
    EXPECT_THAT(ErrorOfLookup().toStdString(), HasSubstr("Unknown database \"SALES\""));
}

} // namespace
