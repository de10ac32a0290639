#pragma once

// Help as an application with a help file has it: a handler that keeps the help contexts it is
// asked for, installed for the object's life.

#include "gui/HelpHook.h"

#include <QList>

#include <utility>

namespace korvex::test {

class RecordedHelp
{
public:
    RecordedHelp()
        : FPrevious(platform::SetHelpHandler([this](int context) { Asked << context; }))
    {
    }
    ~RecordedHelp() { platform::SetHelpHandler(std::move(FPrevious)); }
    RecordedHelp(const RecordedHelp &) = delete;
    RecordedHelp &operator=(const RecordedHelp &) = delete;

    QList<int> Asked;

private:
    platform::THelpHandler FPrevious;
};

// No help handler for the object's life, as in an application without help.
class NoHelp
{
public:
    NoHelp()
        : FPrevious(platform::SetHelpHandler({}))
    {
    }
    ~NoHelp() { platform::SetHelpHandler(std::move(FPrevious)); }
    NoHelp(const NoHelp &) = delete;
    NoHelp &operator=(const NoHelp &) = delete;

private:
    platform::THelpHandler FPrevious;
};

} // namespace korvex::test
