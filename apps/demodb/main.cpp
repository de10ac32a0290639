// korvex-demodb SCRIPT OUT: creates the SQLite database OUT from the SQL script SCRIPT.

#include "DemoDatabase.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // A script name that begins with a dash is taken for an option and gets the usage text.
    if (args.size() != 2 || args[0].startsWith(u'-')) {
        std::fprintf(stderr, "usage: korvex-demodb SCRIPT OUT\n"
                             "Creates the SQLite database OUT from the SQL script SCRIPT.\n");
        // Asking for help counts as success; other wrong arguments give exit code 1, the same as a
        // failed build.
        return args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h") ? 0 : 1;
    }
    try {
        korvex::CreateDemoDatabase(args[0], args[1]);
    } catch (const korvex::platform::Exception &e) {
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), e.what());
        return 1;
    }
    return 0;
}
