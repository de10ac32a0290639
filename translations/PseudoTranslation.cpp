// korvex-pseudo-translation IN.ts OUT.ts: a translation in which every text is its English
// text twice, to see that the dialogs take texts twice as long as the English ones.

#include <QCoreApplication>
#include <QList>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// A text of a .ts file: characters, and the <byte value="xd"/> elements that stand for
// control characters.
struct TPiece
{
    // True when Text holds the value attribute of a <byte> element, such as "x1b", and not plain
    // characters.
    bool Byte = false;
    QString Text;
};
using TText = QList<TPiece>;

// Expects the reader on a start tag and reads past the matching end tag, so the caller has to
// write that end tag itself. Malformed input ends the loop early, and the error stays in the
// reader for Convert to report.
TText ReadText(QXmlStreamReader &reader)
{
    TText text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            break;
        if (reader.isCharacters())
            text.append({false, reader.text().toString()});
        else if (reader.isStartElement() && reader.name() == u"byte") {
            text.append({true, reader.attributes().value(QStringLiteral("value")).toString()});
            // Takes in the end tag of <byte>, which the loop would otherwise mistake for the end
            // of the whole text.
            reader.skipCurrentElement();
        }
    }
    return text;
}

void WriteText(QXmlStreamWriter &writer, const TText &text)
{
    for (const TPiece &piece : text) {
        if (piece.Byte) {
            writer.writeEmptyElement(QStringLiteral("byte"));
            writer.writeAttribute(QStringLiteral("value"), piece.Text);
        } else {
            // Escapes characters such as & and < again, which the reader had turned into plain
            // ones.
            writer.writeCharacters(piece.Text);
        }
    }
}

// Copies token by token in one pass, keeping the latest source text for the translation that
// follows it: "Open" gives "Open Open".
bool Convert(QFile &in, QFile &out)
{
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    TText source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"translation") {
            // The translation of the file gives way to the doubled English text.
            writer.writeStartElement(QStringLiteral("translation"));
            WriteText(writer, source);
            writer.writeCharacters(QStringLiteral(" "));
            WriteText(writer, source);
            writer.writeEndElement();
            // Drops the old content along with its end tag; the old tag's attributes are gone too,
            // since the start tag was written afresh.
            reader.skipCurrentElement();
            continue;
        }
        if (reader.isStartElement() && reader.name() == u"source") {
            writer.writeCurrentToken(reader);
            source = ReadText(reader);
            WriteText(writer, source);
            writer.writeEndElement();
            continue;
        }
        // Only the version is written, so other attributes of the root, such as a language, are
        // not carried over.
        if (reader.isStartElement() && reader.name() == u"TS") {
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
            continue;
        }
        if (!reader.isDTD())
            writer.writeCurrentToken(reader);
    }
    // The loop also ends on a parse error, when part of the output is already written.
    if (reader.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(in.fileName()), reader.lineNumber(),
                     qPrintable(reader.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: korvex-pseudo-translation IN.ts OUT.ts\n");
        return 64;
    }
    QFile in(args.at(1));
    QFile out(args.at(2));
    // The input is opened first: if that fails, the output file is not truncated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "korvex-pseudo-translation: cannot open %s or %s\n",
                     qPrintable(args.at(1)), qPrintable(args.at(2)));
        return 1;
    }
    return Convert(in, out) ? 0 : 1;
}
