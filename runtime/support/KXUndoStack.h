#pragma once

#include "korvexcore_export.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace korvex {

/// One change that can be taken back and made again.
class KORVEXCORE_EXPORT TKXUndoCommand
{
public:
    virtual ~TKXUndoCommand();
    /// Makes the change (again).
    virtual void Redo() = 0;
    /// Takes it back.
    virtual void Undo() = 0;
};

/// The changes made so far, in order, and how many of them are in effect.
class KORVEXCORE_EXPORT TKXUndoStack
{
public:
    /// Makes the change and keeps it as the last one; the changes undone before are dropped.
    /// A change that fails is not kept.
    void Push(std::unique_ptr<TKXUndoCommand> command);
    bool CanUndo() const { return FIndex > 0; }
    bool CanRedo() const { return FIndex < FCommands.size(); }
    /// Each does nothing when there is nothing to take back or to make again.
    void Undo();
    void Redo();
    /// The changes kept, and how many of them are in effect.
    int Count() const { return int(FCommands.size()); }
    int Index() const { return int(FIndex); }
    void Clear();

private:
    std::vector<std::unique_ptr<TKXUndoCommand>> FCommands;
    std::size_t FIndex = 0;
};

} // namespace korvex
