// korvex-render: renders a dialog of the library offscreen into a PNG.

#include "RenderScene.h"

#include "core/Korvex.h"
#include "form/FormFile.h"
#include "rtl/Exception.h"
#include "gui/ScopedServices_p.h"
#include "support/KXTranslations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

using namespace korvex;

namespace {

// Looks at direct children only and returns null when none is a TKorvex. The form keeps ownership
// of the result.
TKorvex *FirstKorvex(QObject &form)
{
    for (QObject *child : form.children()) {
        if (auto *korvex = qobject_cast<TKorvex *>(child))
            return korvex;
    }
    return nullptr;
}

// Does the whole job for one command line: finds the scene, loads the form, turns the options into
// a request, and saves what the scene returns. Each problem it detects is raised as an exception
// that main reports, and the picture is written last, so a refused request leaves no new file.
void Render(const QCommandLineParser &parser)
{
    const QString sceneName = parser.value(QStringLiteral("scene"));
    const TSceneFactory scene = TRenderScenes::Find(sceneName);
    if (!scene) {
        throw platform::Exception(QStringLiteral("Unknown scene '%1', expected one of: %2")
                                      .arg(sceneName, TRenderScenes::Names().join(u", ")));
    }
    if (!parser.isSet(QStringLiteral("form")) || !parser.isSet(QStringLiteral("out")))
        throw platform::Exception(QStringLiteral("--form and --out are required"));

    // Owns the component found below. It is declared before the dialog made from that component,
    // so it is destroyed after it.
    const std::unique_ptr<QObject> form =
        platform::TFormFile::Load(parser.value(QStringLiteral("form")));
    TKorvex *korvex = FirstKorvex(*form);
    if (!korvex)
        throw platform::Exception(QStringLiteral("The form file holds no TKorvex"));
    // Made absolute here, so a relative directory is taken from the current directory of the
    // caller.
    if (parser.isSet(QStringLiteral("dir")))
        korvex->SetFileDir(QFileInfo(parser.value(QStringLiteral("dir"))).absoluteFilePath());

    // Options that were not given leave their texts empty and the row at -1, which the scene reads
    // as not asked for.
    TRenderRequest request;
    request.Report = parser.value(QStringLiteral("report"));
    request.Popup = parser.value(QStringLiteral("popup"));
    request.Dialog = parser.value(QStringLiteral("dialog"));
    if (parser.isSet(QStringLiteral("grow"))) {
        const QStringList sides = parser.value(QStringLiteral("grow")).split(u'x');
        bool wide = false;
        bool high = false;
        // Anything but two parts leaves both flags false and is refused below: "200" and "1x2x3"
        // fail this way. "200x" has two parts, but the empty second one is no number, so high
        // stays false. "200x100" sets both flags and gives a size of 200 by 100.
        if (sides.size() == 2)
            request.Grow = QSize(sides.at(0).toInt(&wide), sides.at(1).toInt(&high));
        if (!wide || !high || request.Grow.width() < 0 || request.Grow.height() < 0)
            throw platform::Exception(
                QStringLiteral("--grow needs the extra width and height in pixels, as 200x100"));
        // The pop-ups and the selection dialog itself are not resized, so the option would have no
        // effect on them.
        if (request.Dialog.isEmpty())
            throw platform::Exception(QStringLiteral("--grow needs --dialog"));
    }
    if (parser.isSet(QStringLiteral("row"))) {
        bool ok = false;
        request.Row = parser.value(QStringLiteral("row")).toInt(&ok);
        // A negative number is refused even though it parses, because -1 already stands for no row
        // in the request.
        if (!ok || request.Row < 0)
            throw platform::Exception(QStringLiteral("--row needs a row number (0, 1, ...)"));
    }

    const std::unique_ptr<QWidget> dialog = scene(*korvex, request);
    const QString out = parser.value(QStringLiteral("out"));
    // The format is fixed, so the file is a PNG whatever its name ends in. A result of false from
    // save is the only sign that the file could not be written.
    if (!dialog->grab().save(out, "PNG"))
        throw platform::Exception(QStringLiteral("Cannot write '%1'").arg(out));
}

} // namespace

int main(int argc, char **argv)
{
    // Must happen before the QApplication is constructed, because that is when Qt chooses its
    // platform plugin. A platform the caller has set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvex-render"));

    // Offscreen nobody could answer a message box: what the dialog says goes to standard
    // error, and the picture shows the dialog as the message leaves it.
    platform::TScopedServices services;
    // Stays in place until main ends, so it covers everything Render does. Line breaks in the
    // message become spaces to keep it on one line, and a button result is returned at once so
    // that the dialog can go on without a user.
    services.Message = [](const platform::TMessage &message) {
        std::fprintf(stderr, "korvex-render: the dialog says: %s\n",
                     qPrintable(QString(message.Text).replace(u'\r', u' ')));
        return platform::FirstButtonResult(message.Buttons);
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders a dialog of the Korvex library offscreen into a PNG file."));
    parser.addHelpOption();
    // Only scene has a default value. For the others, value() gives an empty string when the
    // option is missing, so Render uses isSet where it has to tell missing from empty.
    parser.addOptions({
        {QStringLiteral("scene"), QStringLiteral("The dialog to render (default: selection)."),
         QStringLiteral("SCENE"), QStringLiteral("selection")},
        {QStringLiteral("form"), QStringLiteral("The form file (JSON) with the TKorvex."),
         QStringLiteral("FORM")},
        {QStringLiteral("dir"), QStringLiteral("The report directory."), QStringLiteral("DIR")},
        {QStringLiteral("report"), QStringLiteral("The saved report to show, by name."),
         QStringLiteral("NAME")},
        {QStringLiteral("popup"),
         QStringLiteral("The pop-up to open: StartBox, FieldBox, CompareBox, ListTopBox, "
                        "CriteriaBox, ListCriteriaBox, ValuesBox, MaskEdit, or ValueListDlg (the "
                        "values of \"is one of\")."),
         QStringLiteral("POPUP")},
        {QStringLiteral("row"), QStringLiteral("The row whose word or button opens the pop-up."),
         QStringLiteral("N")},
        {QStringLiteral("dialog"),
         QStringLiteral("The dialog to open over the selection dialog, as its button does: name "
                        "(Save...), sort (Sorting...) or reporttypes (Fields..., shown as with "
                        "CustomReportTypes on)."),
         QStringLiteral("DIALOG")},
        {QStringLiteral("grow"),
         QStringLiteral("Show the dialog of --dialog this much larger than its designed size: "
                        "the extra width and height in pixels."),
         QStringLiteral("WxH")},
        {QStringLiteral("lang"),
         QStringLiteral("The language of the texts: de, nb, en, or pseudo for every text twice "
                        "(default: the system's)."),
         QStringLiteral("LANG")},
        {QStringLiteral("reverse"), QStringLiteral("Lay the dialog out right to left.")},
        {QStringLiteral("out"), QStringLiteral("The PNG file to write."), QStringLiteral("PNG")},
    });
    // Ends the program itself for --help and for unknown options or missing values, so the code
    // below sees only a command line that could be parsed.
    parser.process(app);
    // Direction and language are both set before Render, because the dialogs are created and laid
    // out there.
    if (parser.isSet(QStringLiteral("reverse")))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString language = parser.value(QStringLiteral("lang"));
        // This is not the name of a locale, so it takes its translations from a path of its own
        // instead of going through QLocale.
        if (language == u"pseudo")
            InstallTranslations(QStringLiteral(KORVEX_PSEUDO_TRANSLATIONS), language);
        else
            InstallTranslations(QLocale(language));
    }

    try {
        Render(parser);
    } catch (const platform::Exception &e) {
        std::fprintf(stderr, "korvex-render: %s\n", qPrintable(e.Message()));
        return 1;
    }
    // Reached only after the picture has been saved, so a script can rely on the exit status.
    return 0;
}
