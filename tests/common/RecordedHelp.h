#pragma once

// Help as an application with a help file has it: services that keep the help contexts they
// are asked for, set for the object's life.

#include "gui/ScopedServices_p.h"

#include <QList>

namespace korvex::test {

class RecordedHelp
{
public:
    RecordedHelp() { FServices.Help = [this](int context) { Asked << context; }; }
    RecordedHelp(const RecordedHelp &) = delete;
    RecordedHelp &operator=(const RecordedHelp &) = delete;

    QList<int> Asked;

private:
    platform::TScopedServices FServices;
};

// No help for the object's life, as in an application without help.
class NoHelp
{
public:
    NoHelp() { FServices.NoHelp = true; }
    NoHelp(const NoHelp &) = delete;
    NoHelp &operator=(const NoHelp &) = delete;

private:
    platform::TScopedServices FServices;
};

} // namespace korvex::test
