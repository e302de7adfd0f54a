// The reader of compiled text catalogues (.mo): any bytes, in either byte
// order. What it accepts holds no more strings than the file says it has,
// each within the file.

#include "text/mo_catalogue.h"

#include <string>

#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  std::string problem;
  const auto translations = game::ReadMoCatalogue(bytes, problem);
  fuzz::Expect(translations.has_value() == problem.empty(), "a reason exactly when refused");
  if (!translations) return 0;
  for (const auto& [original, translation] : *translations) {
    fuzz::Expect(original.size() < size && translation.size() < size, "every string within the file");
  }
  return 0;
}
