/*
 * Reads one query parameter of the page's address by running JavaScript in the page and copying
 * its answer into a string.
 */
#include "platform/web/page_address.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform::web {
namespace {

// clang-format off
EM_JS(char*, QueryValue, (const char* name), {
  var value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
  var size = lengthBytesUTF8(value) + 1;
  var memory = _malloc(size);
  stringToUTF8(value, memory, size);
  return memory;
});
// clang-format on

}  // namespace

std::string AddressParameter(const char* name) {
  // The script allocates this with _malloc, so copy first, then free.
  char* value = QueryValue(name);
  std::string copy(value);
  std::free(value);
  return copy;
}

}  // namespace platform::web
