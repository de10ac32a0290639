#pragma once

// Runs design-time property editors in tests: a designer that counts what the editors tell
// it, and the published property an editor is made for.

#include "design/PropertyEditor.h"

#include <QMetaObject>
#include <QMetaProperty>

#include <gtest/gtest.h>

namespace korvex::test {

// Counts how often an editor told the designer that the form changed.
class TCountingDesigner : public platform::TDesigner
{
public:
    void Modified() override { ++Changes; }
    int Changes = 0;
};

// The property name of the class meta describes; fails the test when it has none.
inline QMetaProperty PropertyOf(const QMetaObject &meta, const char *name)
{
    const int index = meta.indexOfProperty(name);
    EXPECT_GE(index, 0) << meta.className() << " has no property " << name;
    return meta.property(index);
}

} // namespace korvex::test
