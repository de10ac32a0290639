#pragma once

#include <string>
#include <vector>

// The least work a listing of saved report names does: for n = 1, 2, ... open
// DIR/<component><n>.KXR, read its first 4 KiB, take the [MISC] Name from them and close the
// file; the first number without a file ends the list. Three system calls per file.
namespace korvex::bench {

// dir ends with '/'. A file whose first 4 KiB hold no name is listed by its path, as the
// library lists it.
std::vector<std::string> ListReportNamesFloor(const std::string &dir,
                                              const std::string &component);

} // namespace korvex::bench
