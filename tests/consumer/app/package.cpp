// A design-time package of another vendor: its own editor on the base editors of korvexdt,
// registered with the framework a designer shares with its packages.
#include <KorvexDesign/TKXDropDownStringProperty>
#include <KorvexCore/TKorvex>
#include <KorvexDesigner/DesignRegistry>

namespace {

class TEntityNameProperty : public korvex::TKXDropDownStringProperty
{
public:
    using TKXDropDownStringProperty::TKXDropDownStringProperty;

protected:
    void GetValueList(QStringList &list) override { list << QStringLiteral("Customers"); }
};

} // namespace

extern "C" Q_DECL_EXPORT const char *KorvexPackageDescription()
{
    return "Consumer package";
}

extern "C" Q_DECL_EXPORT void KorvexPackageRegister()
{
    using namespace korvex::platform;
    RegisterPropertyEditor(QMetaType::fromType<QString>(), &korvex::TKorvex::staticMetaObject,
                           QStringLiteral("EntityName"), EditorClassOf<TEntityNameProperty>());
}
