#pragma once

// Helpers shared by the test binaries.

#include "gui/ScopedServices_p.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << "{\n";
    for (const QString &s : l)
        *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }
QT_END_NAMESPACE

namespace korvex::test {

// Records every message box instead of showing it, answering with `answer`.
class MessageCapture
{
public:
    explicit MessageCapture(int answer = platform::mrOk)
    {
        FServices.Message = [this, answer](const platform::TMessage &m) {
            Messages << m.Text;
            return answer;
        };
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList Messages;

private:
    platform::TScopedServices FServices;
};

// Names the instances of a parameterised test after the name member of their row, as
// INSTANTIATE_TEST_SUITE_P's last argument: "last without semicolon" and "LastWithoutSemicolon"
// both name the instance LastWithoutSemicolon.
struct RowName
{
    template<class Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        std::string name;
        bool wordStart = true;
        for (const char c : std::string(info.param.name)) {
            const bool lower = c >= 'a' && c <= 'z';
            if (!lower && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) {
                wordStart = true;
                continue;
            }
            name += wordStart && lower ? char(c - 'a' + 'A') : c;
            wordStart = false;
        }
        return name;
    }
};

inline QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A unique directory for one test, removed afterwards; Path() ends in "/".
class TempDir
{
public:
    QString Path() const { return FDir.path() + u'/'; }
    QString File(const QString &name) const { return Path() + name; }

private:
    QTemporaryDir FDir;
};

} // namespace korvex::test
