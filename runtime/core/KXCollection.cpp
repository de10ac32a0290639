/*
 * Guards removal against bad indexes and swaps two items by copying contents, so a swap carries
 * over just what the item class's Assign copies.
 */
#include "core/KXCollection.h"

#include <memory>

namespace korvex {

TKXCollection::TKXCollection(platform::TCollectionItemClass itemClass)
    : platform::TCollection(itemClass)
{
}

struct TKXCollection::Private
{
};

TKXCollection::~TKXCollection() = default;

void TKXCollection::Delete(int index)
{
    if (index >= 0 && index < Count())
        platform::TCollection::Delete(index);
}

void TKXCollection::Exchange(int index1, int index2)
{
    if (index1 == index2 || index1 < 0 || index2 < 0 || index1 >= Count() || index2 >= Count())
        return;
    // The temporary item belongs to no collection's list.
    const std::unique_ptr<platform::TCollectionItem> temp = ItemClass()(this);
    // With A at index1 and B at index2, temp must take A before index1 becomes B; index2 then gets
    // A from temp.
    temp->Assign(*Item(index1));
    Item(index1)->Assign(*Item(index2));
    Item(index2)->Assign(*temp);
    Changed();
}

} // namespace korvex
