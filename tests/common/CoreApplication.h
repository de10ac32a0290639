#pragma once

// An application object for the whole test program, for the Qt classes that want one
// (QProcess, the SQL drivers). Include this header in one test file of the program.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace korvex::test {

class CoreApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char arg0[] = "korvex-test";
        static char *argv[] = {arg0, nullptr};
        FApp = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { FApp.reset(); }

private:
    std::unique_ptr<QCoreApplication> FApp;
};

[[maybe_unused]] inline ::testing::Environment *const gCoreApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

} // namespace korvex::test
