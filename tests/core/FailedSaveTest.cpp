// A save that runs out of room raises the file error with the system's reason and leaves
// the previous file exactly as it was: reports, custom report types and form files, on a
// full file system, with a write cut short and beyond the process's file-size limit.

#include "core/Korvex.h"
#include "form/FormFile.h"
#include "report/CustomReportTypes.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include "CustomerOrders.h"
#include "FileLimits.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

using namespace korvex;
using korvex::test::ChildOutcome;
using korvex::test::ReadBytes;
using korvex::test::RunWithFileSizeLimit;
using korvex::test::SmallTmpfs;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

void Configure(TKorvex &k, const QString &dir)
{
    k.SetName(QStringLiteral("Korvex1"));
    test::AddCustomerOrderFields(k);
    test::AddOverviewType(k);
    k.SetFileDir(dir);
}

// One kind of file the system saves: its name in the directory, the bytes it held before,
// the save, the exception class a failed save raises and the text its message starts with.
struct SavedFile
{
    const char *title;
    const char *fileName;
    QByteArray oldBytes;
    void (*save)(const QString &dir);
    const char *className;
    QString (*messagePrefix)(const QString &path);
};

void SaveReport(const QString &dir)
{
    TKorvex k;
    Configure(k, dir);
    TKXReport report(nullptr);
    report.SetReportName(QStringLiteral("Big customers"));
    report.SetRepType(k.ReportTypes()->Items(0));
    report.SetSortFields({QStringLiteral("CUSTOMER.DB->NAME")});
    for (int i = 0; i < 20; ++i) {
        report.SetCurrentIndex(report.Count() - 1);
        report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->CITY"), cmpEqual,
                                    QStringLiteral("Oslo %1").arg(i)),
                       1 - report.CurrentLine()->Level);
    }
    report.SaveToFile(QStringLiteral("Korvex11.KXR"), 0, ListKindTexts(), ComparisonTexts(), k);
}

void SaveTypes(const QString &dir)
{
    TKorvex k;
    Configure(k, dir);
    TKXReportTypes types;
    for (int i = 0; i < 20; ++i) {
        TKXReportType *t = types.Add();
        t->SetName(QStringLiteral("Type %1").arg(i));
        t->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("ORDERS.DB->AMOUNT")});
    }
    SaveCustomReportTypes(types, k);
}

void SaveForm(const QString &dir)
{
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    auto *k = new TKorvex(&form);
    Configure(*k, QStringLiteral("/srv/reports/"));
    platform::TFormFile::Save(form, dir + QStringLiteral("Form1.json"));
}

QString IniPrefix(const QString &path)
{
    return QStringLiteral("Cannot save the file '%1': ").arg(path);
}

QString FormPrefix(const QString &path)
{
    return path + QStringLiteral(": cannot be written: ");
}

const SavedFile kSavedFiles[] = {
    {"report", "Korvex11.KXR",
     QByteArray("[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\nName=Old\r\n"
                "ReportType=\r\nTop=0\r\n"),
     SaveReport, "EFileError", IniPrefix},
    {"custom report types", "Korvex1.RTY",
     QByteArray("[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\n"
                "[ReportType 0]\r\nName=Old\r\n0=CUSTOMER.DB->NAME\r\n"),
     SaveTypes, "EFileError", IniPrefix},
    {"form", "Form1.json", QByteArray("{\n  \"Name\": \"Old\",\n  \"Components\": []\n}\n"),
     SaveForm, "EFormFileError", FormPrefix},
};

QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The bytes a save writes when it has room.
QByteArray NewBytes(const SavedFile &file)
{
    TempDir dir;
    WriteBytes(dir.File(QLatin1String(file.fileName)), file.oldBytes);
    file.save(dir.Path());
    return ReadBytes(dir.File(QLatin1String(file.fileName)));
}

TEST(FailedSaveTest, EveryFileSavesWhenThereIsRoom)
{
    for (const SavedFile &file : kSavedFiles) {
        SCOPED_TRACE(file.title);
        const QByteArray bytes = NewBytes(file);
        EXPECT_NE(bytes, file.oldBytes);
        // Big enough to be cut by the limits below, small enough for one buffered write.
        EXPECT_GT(bytes.size(), 512);
        EXPECT_LT(bytes.size(), 16384);
    }
}

// A child process that may not grow any file beyond limit(new size) bytes.
TEST(FailedSaveTest, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    struct Limit
    {
        const char *title;
        rlim_t (*limit)(qsizetype newSize);
    };
    const Limit limits[] = {
        {"short write", [](qsizetype size) { return rlim_t(size / 2); }},
        {"file-size limit", [](qsizetype) { return rlim_t(0); }},
    };
    const std::string reason = std::strerror(EFBIG);
    for (const Limit &limit : limits) {
        for (const SavedFile &file : kSavedFiles) {
            SCOPED_TRACE(std::string(limit.title) + ", " + file.title);
            const qsizetype newSize = NewBytes(file).size();
            TempDir dir;
            const QString path = dir.File(QLatin1String(file.fileName));
            WriteBytes(path, file.oldBytes);
            const QString dirPath = dir.Path();
            const ChildOutcome outcome =
                RunWithFileSizeLimit(limit.limit(newSize), [&] { file.save(dirPath); });
            ASSERT_TRUE(outcome.Finished);
            EXPECT_EQ(outcome.ClassName, file.className);
            EXPECT_EQ(outcome.Message, (file.messagePrefix(path)).toStdString() + reason);
            EXPECT_EQ(ReadBytes(path), file.oldBytes);
            EXPECT_EQ(Entries(dirPath), QStringList{QLatin1String(file.fileName)});
        }
    }
}

// A program that does not ignore SIGXFSZ (no application does) under a file-size limit.
TEST(FailedSaveTest, ASaveBeyondTheFileSizeLimitFailsWithoutEndingTheProgram)
{
    const std::string reason = std::strerror(EFBIG);
    for (const SavedFile &file : kSavedFiles) {
        SCOPED_TRACE(file.title);
        const qsizetype newSize = NewBytes(file).size();
        TempDir dir;
        const QString path = dir.File(QLatin1String(file.fileName));
        WriteBytes(path, file.oldBytes);
        const QString dirPath = dir.Path();
        const ChildOutcome outcome = RunWithFileSizeLimit(
            rlim_t(newSize - 1), [&] { file.save(dirPath); }, false);
        // THEN the save fails with the reason, the program goes on, and no temporary file
        // is left behind
        ASSERT_TRUE(outcome.Finished) << "the program ended in the middle of the save";
        EXPECT_EQ(outcome.ClassName, file.className);
        EXPECT_EQ(outcome.Message, (file.messagePrefix(path)).toStdString() + reason);
        EXPECT_EQ(ReadBytes(path), file.oldBytes);
        EXPECT_EQ(Entries(dirPath), QStringList{QLatin1String(file.fileName)});
    }
}

TEST(FailedSaveTest, NoFileIsWrittenThroughASymbolicLink)
{
    for (const SavedFile &file : kSavedFiles) {
        SCOPED_TRACE(file.title);
        // GIVEN the file a link to a file elsewhere, anywhere its user may write
        TempDir dir;
        TempDir elsewhere;
        const QString target = elsewhere.File(QStringLiteral("target"));
        WriteBytes(target, file.oldBytes);
        const QString path = dir.File(QLatin1String(file.fileName));
        ASSERT_TRUE(QFile::link(target, path));
        // WHEN it is saved THEN the save is refused and neither the link nor its file change
        try {
            file.save(dir.Path());
            ADD_FAILURE() << "saved through the link";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), file.className);
            EXPECT_EQ(e.Message(),
                      file.messagePrefix(path)
                          + QStringLiteral("it is a symbolic link, and a link is never written "
                                           "through"));
        }
        EXPECT_EQ(ReadBytes(target), file.oldBytes);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(Entries(dir.Path()), QStringList{QLatin1String(file.fileName)});
    }
}

TEST(FailedSaveTest, ASaveOnAFullFileSystemFailsAndKeepsTheOldFile)
{
    const std::string reason = std::strerror(ENOSPC);
    for (const SavedFile &file : kSavedFiles) {
        SCOPED_TRACE(file.title);
        SmallTmpfs fs;
        if (!fs.Available())
            GTEST_SKIP() << "needs the superuser to mount a small tmpfs";
        const QString path = fs.Path() + QLatin1String(file.fileName);
        WriteBytes(path, file.oldBytes);
        ASSERT_TRUE(fs.Fill());
        try {
            file.save(fs.Path());
            ADD_FAILURE() << "saved on a full file system";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), file.className);
            EXPECT_EQ(e.Message(), file.messagePrefix(path) + QString::fromStdString(reason));
        }
        EXPECT_EQ(ReadBytes(path), file.oldBytes);
        EXPECT_EQ(Entries(fs.Path()),
                  (QStringList{QLatin1String(file.fileName), QStringLiteral("filler")}));
    }
}

} // namespace
