/*
 * Keeps commands in one list: those before FIndex are in effect, those from it on can be redone.
 */
#include "support/KXUndoStack.h"

namespace korvex {

TKXUndoCommand::~TKXUndoCommand() = default;

void TKXUndoStack::Push(std::unique_ptr<TKXUndoCommand> command)
{
    // Runs before the list is touched, so a Redo that throws leaves the undone commands in place.
    command->Redo();
    FCommands.resize(FIndex);
    FCommands.push_back(std::move(command));
    FIndex = FCommands.size();
}

void TKXUndoStack::Undo()
{
    if (!CanUndo())
        return;
    FCommands[FIndex - 1]->Undo();
    --FIndex;
}

void TKXUndoStack::Redo()
{
    if (!CanRedo())
        return;
    FCommands[FIndex]->Redo();
    ++FIndex;
}

void TKXUndoStack::Clear()
{
    FCommands.clear();
    FIndex = 0;
}

} // namespace korvex
