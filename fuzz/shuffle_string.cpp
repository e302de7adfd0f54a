// Shuffle strings, both readings, and the codes they give as turns.

#include "core/shuffle_string.h"

#include <vector>

#include "core/move_code.h"
#include "data/stage_tables.h"
#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  for (const game::ShufflePieces pieces : {game::ShufflePieces::FromSecond, game::ShufflePieces::NonEmpty}) {
    const std::vector<int> codes = game::ParseShuffleString(text, pieces);
    for (const int code : codes) {
      // The results are dropped on purpose: these two calls only have to get through every code
      // the parser yields without crashing.
      game::DecodeMoveCode(code);
      game::InverseMoveCode(code);
    }
    // The formatted text is read with FromSecond even when the codes came from the NonEmpty
    // reading, so both kinds of result must survive the same written form.
    fuzz::Expect(game::ParseShuffleString(game::FormatShuffleString(codes), game::ShufflePieces::FromSecond) == codes,
                 "a formatted shuffle string reads back as its codes");
  }
  game::ParseShuffleCodes(text);
  return 0;
}
