#pragma once

#include "korvexcore_export.h"

#include <QString>

#include <exception>

namespace korvex::platform {

/// Root of every exception the system raises. The message is the text a user sees.
class KORVEXCORE_EXPORT Exception : public std::exception
{
public:
    explicit Exception(QString message);

    const QString &Message() const noexcept { return FMessage; }
    /// The class name as the platform reports it ("EAbort", "EReportNotFound", ...).
    virtual const char *ClassName() const noexcept { return "Exception"; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

} // namespace korvex::platform

// Declares an exception class that adds nothing but its name and message; Export is the
// export macro of the library that defines it.
#define KORVEX_DECLARE_EXCEPTION(Name, Base, Export)                            \
    class Export Name : public Base                                             \
    {                                                                           \
    public:                                                                     \
        using Base::Base;                                                       \
        const char *ClassName() const noexcept override { return #Name; }       \
    };

namespace korvex::platform {

/// The silent exception: unwinds to the caller without a message.
class KORVEXCORE_EXPORT EAbort : public Exception
{
public:
    EAbort();
    const char *ClassName() const noexcept override { return "EAbort"; }
};

/// An index outside a list.
KORVEX_DECLARE_EXCEPTION(EListError, Exception, KORVEXCORE_EXPORT)
/// Text that is not a number, ...
KORVEX_DECLARE_EXCEPTION(EConvertError, Exception, KORVEXCORE_EXPORT)
/// Assign from a foreign class.
KORVEX_DECLARE_EXCEPTION(EAssignError, EConvertError, KORVEXCORE_EXPORT)
KORVEX_DECLARE_EXCEPTION(EInvalidOperation, Exception, KORVEXCORE_EXPORT)
/// A file that cannot be read or written.
KORVEX_DECLARE_EXCEPTION(EFileError, Exception, KORVEXCORE_EXPORT)
/// A file whose text is not in the encoding it announces.
KORVEX_DECLARE_EXCEPTION(EEncodingError, EFileError, KORVEXCORE_EXPORT)

/// Raises EListError with the platform's text for an index outside a list.
[[noreturn]] KORVEXCORE_EXPORT void ListIndexError(qsizetype index);

} // namespace korvex::platform
