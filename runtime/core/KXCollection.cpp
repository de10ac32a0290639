#include "core/KXCollection.h"

namespace korvex {

TKXCollection::TKXCollection(platform::TCollectionItemClass itemClass)
    : platform::TCollection(itemClass)
    , FItemClass(itemClass)
{
}

void TKXCollection::Delete(int index)
{
    platform::TUpdateBracket bracket(*this);
    TKXCollection copy(FItemClass);
    copy.Assign(*this);
    Clear();
    for (int i = 0; i < copy.Count(); ++i) {
        if (i != index)
            Add()->Assign(*copy.Item(i));
    }
}

void TKXCollection::Exchange(int index1, int index2)
{
    if (index1 == index2 || index1 < 0 || index2 < 0 || index1 >= Count() || index2 >= Count())
        return;
    platform::TCollectionItem *temp = Add();
    temp->Assign(*Item(index1));
    Item(index1)->Assign(*Item(index2));
    Item(index2)->Assign(*temp);
    Delete(Count() - 1);
}

} // namespace korvex
