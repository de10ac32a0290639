// The undo stack: what is kept, in which order changes are taken back and made again.

#include "rtl/Exception.h"
#include "support/KXUndoStack.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvex;

namespace {

// Appends its letter to a text when made, takes it off when taken back; "!" fails.
class TAppend final : public TKXUndoCommand
{
public:
    TAppend(std::string &text, char letter)
        : FText(text)
        , FLetter(letter)
    {
    }
    void Redo() override
    {
        if (FLetter == '!')
            throw platform::EInvalidOperation(QStringLiteral("refused"));
        FText += FLetter;
    }
    void Undo() override { FText.pop_back(); }

private:
    std::string &FText;
    char FLetter;
};

} // namespace

TEST(UndoStackTest, ChangesAreTakenBackAndMadeAgainInOrder)
{
    std::string text;
    TKXUndoStack stack;
    EXPECT_FALSE(stack.CanUndo());
    for (const char letter : {'a', 'b', 'c'})
        stack.Push(std::make_unique<TAppend>(text, letter));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(stack.Count(), 3);

    stack.Undo();
    stack.Undo();
    EXPECT_EQ(text, "a");
    EXPECT_EQ(stack.Index(), 1);
    EXPECT_TRUE(stack.CanRedo());
    stack.Redo();
    EXPECT_EQ(text, "ab");

    // A new change drops the one undone.
    stack.Push(std::make_unique<TAppend>(text, 'x'));
    EXPECT_EQ(text, "abx");
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.Count(), 3);

    // At either end nothing happens.
    stack.Redo();
    EXPECT_EQ(text, "abx");
    for (int i = 0; i < 4; ++i)
        stack.Undo();
    EXPECT_EQ(text, "");
    EXPECT_FALSE(stack.CanUndo());

    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FALSE(stack.CanRedo());
}

TEST(UndoStackTest, AChangeThatFailsIsNotKept)
{
    std::string text;
    TKXUndoStack stack;
    stack.Push(std::make_unique<TAppend>(text, 'a'));
    stack.Push(std::make_unique<TAppend>(text, 'b'));
    stack.Undo();
    EXPECT_THROW(stack.Push(std::make_unique<TAppend>(text, '!')), platform::EInvalidOperation);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Index(), 1);
    // What was undone can still be made again.
    stack.Redo();
    EXPECT_EQ(text, "ab");
}
