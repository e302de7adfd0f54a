// The cross-promotion catalogue reader: any text, for both platforms and
// layouts, with and without a country. Whatever it accepts must be safe to
// use: cache names that stay in the data folder, no "|" in a package name,
// at most the entry limit.

#include <string>

#include "fuzz/lib/fuzz_input.h"
#include "platform/recording_log.h"
#include "promo/catalogue_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  for (const game::CatalogueRequest& request :
       {game::CatalogueRequest{game::_aos, game::_col, "com.quenlar.brindleton", "kr", ".png"},
        game::CatalogueRequest{game::_ios, game::_row, "", "", ".webp"}}) {
    platform::RecordingLog log;
    const auto catalogue = game::ReadCatalogue(text, request, log);
    if (!catalogue) continue;
    fuzz::Expect(catalogue->entries.size() <= game::kMaxCatalogueEntries, "at most the entry limit");
    for (const game::CataloguePicture& picture : catalogue->decorations) {
      fuzz::Expect(game::CacheFileName(picture.address) == picture.fileName, "decoration names are plain");
    }
    for (const game::CatalogueEntry& entry : catalogue->entries) {
      fuzz::Expect(game::CacheFileName(entry.icon.address) == entry.icon.fileName, "icon names are plain");
      fuzz::Expect(entry.package.find('|') == std::string::npos, "no bar in a package name");
      fuzz::Expect(entry.package != request.info, "never this app");
    }
  }
  return 0;
}
