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
TKXFields::TKXFields()
    : TKXTypedCollection(&platform::ItemClassOf<TKXField>)
{
}

TKXReportTypes::TKXReportTypes()
    : TKXTypedCollection(&platform::ItemClassOf<TKXReportType>)
{
}

TKXJoins::TKXJoins()
    : TKXTypedCollection(&platform::ItemClassOf<TKXJoin>)
{
}

TKXField::TKXField(platform::TCollection *collection)
    : platform::TCollectionItem(collection)
{
}

void TKXField::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXField *>(&source);
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    FName = other->FName;
    FDisplayLabel = other->FDisplayLabel;
    FEditMask = other->FEditMask;
    FEnumerated = other->FEnumerated;
    FValues = other->FValues;
    FMaxLength = other->FMaxLength;
}

int TKXFields::IndexOfName(const QString &name) const
{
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
        return TTexts::tr("The fields %1 and %2 have the same display label \"%3\"; the end "
                              "user could not tell them apart")
            .arg(Items(*known)->Name(), field.Name(), field.DisplayLabel());
    }
    return {};
}

TKXReportType::TKXReportType(platform::TCollection *collection)
    : platform::TCollectionItem(collection)
{
}

void TKXReportType::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXReportType *>(&source);
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    FName = other->FName;
    FFields = other->FFields;
    FDistinct = other->FDistinct;
}

int TKXReportTypes::IndexOfName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->Name() == name)
            return i;
    }
    return -1;
}

void TKXJoin::Assign(const platform::TPersistent &source)
{
    const auto *other = dynamic_cast<const TKXJoin *>(&source);
    if (!other) {
        platform::TCollectionItem::Assign(source);
        return;
    }
    FField1 = other->FField1;
    FField2 = other->FField2;
}

} // namespace korvex

namespace korvex {

QString TableOfField(const QString &identifier)
{
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    return arrow < 0 ? QString() : identifier.left(arrow);
}

} // namespace korvex
