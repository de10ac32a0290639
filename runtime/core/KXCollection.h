#pragma once

#include "rtl/Collection.h"

#include <memory>

namespace korvex {

/// Base of the component's collections. Delete and Exchange work in place: a pointer to an
/// item that stays in the collection (a report's report type, an entry of a list box) stays
/// valid and keeps naming the same position.
class KORVEXCORE_EXPORT TKXCollection : public platform::TCollection
{
public:
    explicit TKXCollection(platform::TCollectionItemClass itemClass);
    ~TKXCollection() override;

    /// Removes the item at index; an index outside 0..Count-1 removes nothing.
    void Delete(int index);
    /// Swaps the contents of two items, which stay where they are; nothing happens for equal
    /// or out-of-range indexes.
    void Exchange(int index1, int index2);

    const char *ClassName() const noexcept override { return "TKXCollection"; }

private:
    // Reserved for what later versions keep; allocated once they need it.
    struct Private;
    std::unique_ptr<Private> d;
};

/// Typed access shared by the three collections.
template<class T>
class TKXTypedCollection : public TKXCollection
{
public:
    explicit TKXTypedCollection(platform::TCollectionItemClass itemClass)
        : TKXCollection(itemClass)
    {
    }

    /// The item at index; EListError outside 0..Count-1.
    T *Items(int index) { return static_cast<T *>(Item(index)); }
    const T *Items(int index) const { return static_cast<const T *>(Item(index)); }
    /// Assigns the content of value to the item at index.
    void SetItems(int index, const T &value) { Items(index)->Assign(value); }
    T *Add() { return static_cast<T *>(TKXCollection::Add()); }
};

} // namespace korvex
