#pragma once

// Arbitrary bytes as a form file: reading gives a form or an EFormFileError; a form that
// reads writes bytes that read again, and writing that gives the same bytes.

#include "FuzzHarness.h"

#include "form/FormFile.h"

namespace korvex::fuzz {

inline Verdict CheckFormFile(const QByteArray &input)
{
    std::unique_ptr<QObject> form;
    try {
        form = platform::TFormFile::Read(input, QStringLiteral("fuzz.json"));
    } catch (const platform::EFormFileError &) {
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("reading raised what is not a form-file error: ") + e.what();
    }
    QByteArray written;
    QByteArray rewritten;
    try {
        written = platform::TFormFile::Write(*form);
        const std::unique_ptr<QObject> again =
            platform::TFormFile::Read(written, QStringLiteral("written.json"));
        rewritten = platform::TFormFile::Write(*again);
    } catch (const std::exception &e) {
        return std::string("a form that reads does not write and read again: ") + e.what()
            + "\nwritten:\n" + written.toStdString();
    }
    if (written != rewritten)
        return "written twice, the bytes differ:\n" + written.toStdString() + "\n---\n"
               + rewritten.toStdString();
    return std::nullopt;
}

} // namespace korvex::fuzz
