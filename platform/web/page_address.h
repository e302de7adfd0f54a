#pragma once
// What the page's address says.

#include <string>

namespace platform::web {

// The value of `name` in the address's query ("?play=stage:2:1"), or "".
std::string AddressParameter(const char* name);

}  // namespace platform::web
