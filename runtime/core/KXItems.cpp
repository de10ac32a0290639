/*
 * Holds the data of fields, report types and joins, and the typed collections that contain them.
 * Each item keeps its values in one private record, which the accessors read and write directly
 * without telling the collection; Assign copies that record whole, and Exchange in the collection
 * moves contents the same way. Lookups walk from the front and compare exactly, so the first of
 * several equal items wins. TableOfField yields the table part by which TKorvex decides whether a
 * field or join still belongs to its tables.
 */
#include "core/KXFields.h"
#include "core/KXJoins.h"
#include "core/KXReportTypes.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The texts of this file, translated in the context "KXItems".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXItems)
};

} // namespace

namespace korvex {

// The item classes are taken here, inside the library, so that every collection of a kind
// carries the same item class wherever it is created.
struct TKXFields::Private
{
};

struct TKXReportTypes::Private
{
};

struct TKXJoins::Private
{
};

// The item class must match the template argument: Items casts to TKXField without a check, and
// Exchange makes its temporary item through this class.
TKXFields::TKXFields()
    : TKXTypedCollection(&platform::ItemClassOf<TKXField>)
{
}

// Defaulted here and not in the header because unique_ptr needs the complete Private to delete it.
TKXFields::~TKXFields() = default;

TKXReportTypes::TKXReportTypes()
    : TKXTypedCollection(&platform::ItemClassOf<TKXReportType>)
{
}

TKXReportTypes::~TKXReportTypes() = default;

TKXJoins::TKXJoins()
    : TKXTypedCollection(&platform::ItemClassOf<TKXJoin>)
{
}

TKXJoins::~TKXJoins() = default;

// A value added here is copied by Assign without further code, because Assign copies the struct as
// a whole.
struct TKXField::Private
{
    QString FName;
    QString FDisplayLabel;
    QString FEditMask;
    bool FEnumerated = false;
    QStringList FValues;
    int FMaxLength = 0;
};

TKXField::TKXField(platform::TCollection *collection)
    : platform::TCollectionItem(collection)
    , d(std::make_unique<Private>())
{
}

TKXField::~TKXField() = default;

const QString &TKXField::Name() const
{
    return d->FName;
}

void TKXField::SetName(const QString &value)
{
    d->FName = value;
}

const QString &TKXField::DisplayLabel() const
{
    return d->FDisplayLabel;
}

void TKXField::SetDisplayLabel(const QString &value)
{
    d->FDisplayLabel = value;
}

int TKXField::MaxLength() const
{
    return d->FMaxLength;
}

void TKXField::SetMaxLength(int value)
{
    d->FMaxLength = value;
}

bool TKXField::Enumerated() const
{
    return d->FEnumerated;
}

void TKXField::SetEnumerated(bool value)
{
    d->FEnumerated = value;
}

const QString &TKXField::EditMask() const
{
    return d->FEditMask;
}

void TKXField::SetEditMask(const QString &value)
{
    d->FEditMask = value;
}

const QStringList &TKXField::Values() const
{
    return d->FValues;
}

void TKXField::SetValues(const QStringList &value)
{
    d->FValues = value;
}

void TKXField::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXField *>(&source);
    // A source of another class, for which the cast gives null, is left to the base class.
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    *d = *other->d;
}

int TKXFields::IndexOfName(const QString &name) const
{
    // The QStringView overload does the search; the explicit view keeps this call from choosing
    // itself again.
    return IndexOfName(QStringView(name));
}

int TKXFields::IndexOfName(QStringView name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Name() == name)
            return i;
    }
    return -1;
}

int TKXFields::IndexOfDisplayLabel(const QString &displayLabel) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->DisplayLabel() == displayLabel)
            return i;
    }
    return -1;
}

QString TKXFields::DuplicateDisplayLabel() const
{
    // Maps each label to the position of the first field that carries it. With the labels "City",
    // "" and "City" at 0 to 2, position 0 is entered, 1 is passed over and 2 finds 0, so the text
    // names fields 0 and 2.
    QHash<QString, int> firstOfLabel;
    firstOfLabel.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TKXField &field = *Items(i);
        // A field without a label has no word to show; fields set up in code for a program
        // without the dialog often have none.
        if (field.DisplayLabel().isEmpty())
            continue;
        const auto known = firstOfLabel.constFind(field.DisplayLabel());
        if (known == firstOfLabel.constEnd()) {
            firstOfLabel.insert(field.DisplayLabel(), i);
            continue;
        }
        // One arg call fills in all three texts, so a "%1" inside a name or label stays as it is;
        // chained calls would replace it.
        return TTexts::tr("The fields %1 and %2 have the same display label \"%3\"; the end "
                              "user could not tell them apart")
            .arg(Items(*known)->Name(), field.Name(), field.DisplayLabel());
    }
    return {};
}

struct TKXReportType::Private
{
    QString FName;
    QStringList FFields;
    bool FDistinct = false;
};

TKXReportType::TKXReportType(platform::TCollection *collection)
    : platform::TCollectionItem(collection)
    , d(std::make_unique<Private>())
{
}

TKXReportType::~TKXReportType() = default;

const QString &TKXReportType::Name() const
{
    return d->FName;
}

void TKXReportType::SetName(const QString &value)
{
    d->FName = value;
}

const QStringList &TKXReportType::Fields() const
{
    return d->FFields;
}

void TKXReportType::SetFields(const QStringList &value)
{
    d->FFields = value;
}

bool TKXReportType::Distinct() const
{
    return d->FDistinct;
}

void TKXReportType::SetDistinct(bool value)
{
    d->FDistinct = value;
}

// Gives out the stored list itself, so columns can be edited in place; the reference is good only
// while the item lives.
QStringList &TKXReportType::Fields()
{
    return d->FFields;
}

void TKXReportType::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXReportType *>(&source);
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    *d = *other->d;
}

int TKXReportTypes::IndexOfName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Name() == name)
            return i;
    }
    return -1;
}

struct TKXJoin::Private
{
    QString FField1;
    QString FField2;
};

TKXJoin::TKXJoin(platform::TCollection *collection)
    : platform::TCollectionItem(collection)
    , d(std::make_unique<Private>())
{
}

TKXJoin::~TKXJoin() = default;

const QString &TKXJoin::Field1() const
{
    return d->FField1;
}

void TKXJoin::SetField1(const QString &value)
{
    d->FField1 = value;
}

const QString &TKXJoin::Field2() const
{
    return d->FField2;
}

void TKXJoin::SetField2(const QString &value)
{
    d->FField2 = value;
}

void TKXJoin::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXJoin *>(&source);
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    *d = *other->d;
}

} // namespace korvex

namespace korvex {

QString TableOfField(const QString &identifier)
{
    // The first arrow decides: "ORDERS->ID" has it at 6 and gives "ORDERS", while "A->B->C" gives
    // "A". No arrow and an arrow at 0 both give an empty table.
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    return arrow < 0 ? QString() : identifier.left(arrow);
}

} // namespace korvex
