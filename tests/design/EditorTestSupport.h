#pragma once

// What the tests of the design-time editors share: a component whose property an editor
// edits, clicking a list's item by row, and a PostgreSQL server of a suite's own.

#include "core/Korvex.h"
#include "db/Session.h"
#include "gui/ListBox.h"

#include "MariaDbServer.h"
#include "ModalScripts.h"
#include "PgServer.h"
#include "PropertyEditing.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvex::test {

// The component Korvex1 of the form Form1 on a database alias, and the editor of class
// Property for one of its properties, which opens a Dialog. Edit runs the editor as the
// designer does; script drives the dialog once it is shown.
template<class Property, class Dialog>
class TEditedComponent
{
public:
    TEditedComponent(const QString &alias, const char *property)
        : FProperty(property)
    {
        Form.setObjectName(QStringLiteral("Form1"));
        Korvex.setObjectName(QStringLiteral("Korvex1"));
        Korvex.SetDatabaseName(alias);
    }

    Property MakeEditor()
    {
        return Property(&Designer, {&Korvex}, PropertyOf(*Korvex.metaObject(), FProperty));
    }

    void Edit(const std::function<void(Dialog &)> &script)
    {
        ModalScripts modal;
        QByteArray className = Dialog::staticMetaObject.className();
        className = className.mid(className.lastIndexOf(':') + 1);
        modal.Expect(className, [&script](platform::TForm &form) {
            auto *dialog = qobject_cast<Dialog *>(&form);
            ASSERT_TRUE(dialog);
            script(*dialog);
        });
        MakeEditor().Edit();
    }

    QObject Form;
    TKorvex Korvex{&Form};
    TCountingDesigner Designer;

private:
    const char *FProperty;
};

inline void ClickItem(platform::TListBox *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

// Presses and releases the button twice on the item, the second press a double click.
inline void DoubleClickItem(platform::TListBox *list, int row)
{
    const QPoint place = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place);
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
