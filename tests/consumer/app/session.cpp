// The database session alone: its aliases, without widgets.
#include <KorvexDb/Session>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList names;
    korvex::platform::Session().GetDatabaseNames(names);
    std::printf("%s\n", qPrintable(names.join(u' ')));
    return names.contains(QStringLiteral("DBDEMOS")) ? 0 : 1;
}
