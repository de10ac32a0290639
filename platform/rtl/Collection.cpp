/*
 * Implements assignable objects and a collection that owns its items and creates them through a
 * function given at construction. Changes to the list end in Changed, which calls the handler at
 * once or, while an update is open, leaves a mark for EndUpdate to report.
 */
#include "rtl/Collection.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The texts of this file, translated in the context "Collection".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Collection)
};

} // namespace

namespace korvex::platform {

TPersistent::~TPersistent() = default;

// The fallback for sources that an override does not know: it raises EAssignError.
void TPersistent::Assign(const TPersistent &source)
{
    AssignError(source);
}

void TPersistent::AssignError(const TPersistent &source) const
{
    throw EAssignError(TTexts::tr("Cannot assign a %1 to a %2")
                           .arg(QLatin1String(source.ClassName()), QLatin1String(ClassName())));
}

TCollectionItem::TCollectionItem(TCollection *collection)
    : FCollection(collection)
{
}

// Searches the list, so the result stays right after deletions but costs time in long collections.
// An item still being created or copied is not in the list yet and gets -1.
int TCollectionItem::Index() const
{
    if (!FCollection)
        return -1;
    const auto &items = FCollection->FItems;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [this](const auto &item) { return item.get() == this; });
    return it == items.end() ? -1 : int(it - items.begin());
}

TCollection::TCollection(TCollectionItemClass itemClass)
    : FItemClassOfBase(itemClass)
{
}

TCollection::~TCollection() = default;

TCollectionItem *TCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
    return FItems[std::size_t(index)].get();
}

TCollectionItem *TCollection::Add()
{
    FItems.push_back(FItemClassOfBase(this));
    Changed();
    return FItems.back().get();
}

void TCollection::Delete(int index)
{
    Item(index); // the range check
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TCollection::Clear()
{
    TUpdateBracket bracket(*this);
    FItems.clear();
    Changed();
}

void TCollection::EndUpdate()
{
    if (--FUpdateCount == 0 && FChangedInUpdate) {
        // Reset before the handler runs, so that an update opened inside the handler starts
        // without a pending change. Three changes within nested updates give one call, at the
        // outermost end.
        FChangedInUpdate = false;
        if (FOnChanged)
            FOnChanged();
    }
}

void TCollection::Changed()
{
    if (FUpdateCount > 0)
        FChangedInUpdate = true;
    else if (FOnChanged)
        FOnChanged();
}

void TCollection::Assign(const TPersistent &source)
{
    const auto *other = dynamic_cast<const TCollection *>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    // Items of another class cannot be copied; refuse before anything is lost.
    if (other->FItemClassOfBase != FItemClassOfBase)
        AssignError(source);
    TUpdateBracket bracket(*this);
    // The copies are built aside: if creating or assigning one throws, the present items remain
    // untouched. After the swap this vector holds the old items and destroys them on return.
    std::vector<std::unique_ptr<TCollectionItem>> copies;
    copies.reserve(other->FItems.size());
    for (const auto &item : other->FItems) {
        copies.push_back(FItemClassOfBase(this));
        copies.back()->Assign(*item);
    }
    FItems.swap(copies);
    Changed();
}

} // namespace korvex::platform
