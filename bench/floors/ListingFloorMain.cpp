// The floor of `korvex list`: prints the names of the saved reports of a component, one per
// line, from the first 4 KiB of each file.
//
//   ListingFloor DIR COMPONENT

#include "ListingFloor.h"

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ListingFloor DIR COMPONENT\n");
        return 1;
    }
    std::string dir = argv[1];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    std::string out;
    for (const std::string &name : korvex::bench::ListReportNamesFloor(dir, argv[2]))
        (out += name) += '\n';
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
