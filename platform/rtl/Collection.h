#pragma once

#include "korvexcore_export.h"

#include <QMetaObject>
#include <QMetaType>

#include <functional>
#include <memory>
#include <vector>

// Owned collections of typed items, with the platform's Assign rules.
namespace korvex::platform {

class KORVEXCORE_EXPORT TPersistent
{
public:
    virtual ~TPersistent();

    /// Copies the content of source. The default raises EAssignError
    /// ("Cannot assign a <source class> to a <this class>").
    virtual void Assign(const TPersistent &source);
    virtual const char *ClassName() const noexcept = 0;

protected:
    TPersistent() = default;
    TPersistent(const TPersistent &) = delete;
    TPersistent &operator=(const TPersistent &) = delete;

    [[noreturn]] void AssignError(const TPersistent &source) const;
};

class TCollection;

class KORVEXCORE_EXPORT TCollectionItem : public TPersistent
{
public:
    explicit TCollectionItem(TCollection *collection);

    TCollection *Collection() const { return FCollection; }
    /// Position in the owning collection.
    int Index() const;
    /// The item's published properties (a Q_GADGET), for component streaming.
    virtual const QMetaObject *MetaObject() const = 0;

private:
    TCollection *FCollection;
};

/// The "item class" of a collection: makes a new item for the given collection.
using TCollectionItemClass = std::unique_ptr<TCollectionItem> (*)(TCollection *);

template<class Item>
std::unique_ptr<TCollectionItem> ItemClassOf(TCollection *collection)
{
    return std::make_unique<Item>(collection);
}

class KORVEXCORE_EXPORT TCollection : public TPersistent
{
public:
    explicit TCollection(TCollectionItemClass itemClass);
    ~TCollection() override;

    TCollectionItemClass ItemClass() const { return FItemClassOfBase; }
    int Count() const { return int(FItems.size()); }
    /// The item at index; EListError outside 0..Count-1.
    TCollectionItem *Item(int index) const;
    /// Appends a new item of the item class and returns it.
    TCollectionItem *Add();
    /// Destroys the item at index; EListError outside 0..Count-1. The other items stay the
    /// same objects, so pointers to them stay valid.
    void Delete(int index);
    void Clear();

    /// Changes between BeginUpdate and the matching EndUpdate form one update.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    /// Told once per change of the items (adding, clearing, assigning), and once at the end
    /// of the outermost update for everything changed inside it.
    void SetOnChanged(std::function<void()> handler) { FOnChanged = std::move(handler); }
    void Changed();

    /// From another collection: clear, then add a copy of each item, in one update.
    void Assign(const TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TCollection"; }

private:
    friend class TCollectionItem;

    TCollectionItemClass FItemClassOfBase;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    std::function<void()> FOnChanged;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

/// Keeps an update bracket open for a scope, also when an exception leaves it.
class TUpdateBracket
{
public:
    explicit TUpdateBracket(TCollection &collection)
        : FCollection(collection)
    {
        FCollection.BeginUpdate();
    }
    ~TUpdateBracket() { FCollection.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket &) = delete;
    TUpdateBracket &operator=(const TUpdateBracket &) = delete;

private:
    TCollection &FCollection;
};

} // namespace korvex::platform

Q_DECLARE_METATYPE(korvex::platform::TCollection *)
