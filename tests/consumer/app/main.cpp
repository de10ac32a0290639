/*
 * Exits with 0 only if a component whose title was never set reports "Make selection".
 */
#include <KorvexCore/TKorvex>

#include <cstdio>

int main()
{
    korvex::TKorvex korvex;
    korvex.SetTables({"CUSTOMER.DB"});
    std::printf("%s\n", qPrintable(korvex.Title()));
    return korvex.Title() == QLatin1String("Make selection") ? 0 : 1;
}
