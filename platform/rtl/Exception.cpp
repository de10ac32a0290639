#include "rtl/Exception.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "Exception".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Exception)
};

} // namespace

namespace korvex::platform {

Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FUtf8(FMessage.toUtf8())
{
}

EAbort::EAbort()
    : Exception(TTexts::tr("Operation aborted"))
{
}

void ListIndexError(qsizetype index)
{
    throw EListError(TTexts::tr("List index out of bounds (%1)").arg(index));
}

} // namespace korvex::platform
