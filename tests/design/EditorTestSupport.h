#pragma once

// What the tests of the design-time editors share: clicking a list's item by row, and a
// PostgreSQL server of a suite's own.

#include "db/Session.h"
#include "gui/ListBox.h"

#include "MariaDbServer.h"
#include "PgServer.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvex::test {

inline void ClickItem(platform::TListBox *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

// A suite against a PostgreSQL server of its own whose database "shop" the derived suite's
// SetUpTestSuite makes with StartShop. Each test reaches it as the alias PGSHOP; where no
// server can be run here, every test is skipped with the reason.
class PostgresShopTest : public ::testing::Test
{
protected:
    static void StartShop(const QString &schema)
    {
        Why = PgServer::Unavailable();
        if (!Why.isEmpty())
            return;
        Server = std::make_unique<PgServer>();
        if (!Server->Running())
            return;
        SetupError = Server->Execute(QStringLiteral("postgres"),
                                     QStringLiteral("CREATE DATABASE shop"));
        if (SetupError.isEmpty())
            SetupError = Server->Execute(QStringLiteral("shop"), schema);
    }
    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        if (!Why.isEmpty())
            GTEST_SKIP() << "No PostgreSQL server for this test: " << Why.toStdString();
        ASSERT_TRUE(Server->Running()) << Server->Error().toStdString();
        ASSERT_TRUE(SetupError.isEmpty()) << SetupError.toStdString();
        platform::Session().AddAlias(
            Server->Alias(QStringLiteral("PGSHOP"), QStringLiteral("shop")));
    }
    void TearDown() override { platform::Session().RemoveAlias(QStringLiteral("PGSHOP")); }

private:
    static inline QString Why;
    static inline QString SetupError;
    static inline std::unique_ptr<PgServer> Server;
};

// A suite against a MariaDB server of its own whose database "shop" the derived suite's
// SetUpTestSuite makes with StartShop. Each test reaches it as the alias MYSHOP.
class MariaDbShopTest : public ::testing::Test
{
protected:
    static void StartShop(const QString &schema)
    {
        Why = MariaDbServer::Unavailable();
        if (!Why.isEmpty())
            return;
        Server = std::make_unique<MariaDbServer>();
        if (!Server->Running())
            return;
        SetupError = Server->Execute({}, QStringLiteral("CREATE DATABASE shop"));
        if (SetupError.isEmpty())
            SetupError = Server->Execute(QStringLiteral("shop"), schema);
    }

    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        if (!Why.isEmpty())
            GTEST_SKIP() << "No MariaDB server for this test: " << Why.toStdString();
        ASSERT_TRUE(Server->Running()) << Server->Error().toStdString();
        ASSERT_TRUE(SetupError.isEmpty()) << SetupError.toStdString();
        platform::Session().AddAlias(
            Server->Alias(QStringLiteral("MYSHOP"), QStringLiteral("shop")));
    }

    void TearDown() override { platform::Session().RemoveAlias(QStringLiteral("MYSHOP")); }

private:
    static inline QString Why;
    static inline QString SetupError;
    static inline std::unique_ptr<MariaDbServer> Server;
};

} // namespace korvex::test
