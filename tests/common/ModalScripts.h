#pragma once

// Drives modal forms in GUI tests: every ShowModal takes the next expected script, shows the
// form without a nested event loop and runs the script on it. The script acts as a user
// would (click, type) and closes the form by clicking a button; a script that leaves the
// form open closes it as the close box would.

#include "gui/Form.h"
#include "gui/ScopedServices_p.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

namespace korvex::test {

// Marks a form that a script drives: it may be modal (to its window, say) without being a
// dialog nobody answers.
inline constexpr char kScriptedForm[] = "korvex.test.scripted";

class ModalScripts
{
public:
    using Script = std::function<void(platform::TForm &form)>;

    ModalScripts()
    {
        FServices.Modal = [this](platform::TForm &form) { Run(form); };
    }
    ~ModalScripts()
    {
        EXPECT_TRUE(FScripts.empty()) << FScripts.size() << " expected modal form(s) never shown, "
                                      << "the next: " << FScripts.front().first.constData();
    }
    ModalScripts(const ModalScripts &) = delete;
    ModalScripts &operator=(const ModalScripts &) = delete;

    // The next modal form must be of class className (its meta-object's class name without
    // namespace, e.g. "TNameDlg"); script then drives it.
    void Expect(const QByteArray &className, Script script)
    {
        FScripts.emplace_back(className, std::move(script));
    }

    // The class names of the forms shown so far, in order.
    QList<QByteArray> Shown;

private:
    void Run(platform::TForm &form)
    {
        QByteArray name = form.metaObject()->className();
        name = name.mid(name.lastIndexOf(':') + 1);
        Shown << name;
        if (FScripts.empty()) {
            ADD_FAILURE() << "unexpected modal form " << name.constData();
            return;
        }
        auto [expected, script] = std::move(FScripts.front());
        FScripts.pop_front();
        EXPECT_EQ(name, expected) << "modal form shown out of order";
        form.setProperty(kScriptedForm, true);
        form.show();
        QApplication::processEvents();
        if (name == expected && script)
            script(form);
    }

    std::deque<std::pair<QByteArray, Script>> FScripts;
    platform::TScopedServices FServices;
};

} // namespace korvex::test
