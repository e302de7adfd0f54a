/*
 * Rolls three flags downwards in an endless column while a match is sought, then brings in the
 * opponent's flag and hands over to the race. OnEnable stacks the slots and starts Roll, which
 * sends a flag that has left the bottom back to the top. IsConnected, set from outside, changes
 * what happens at such a return: first the opponent's flag is put in, and at a later return the
 * roll ends and LoadSceneMultiPlay starts.
 */
#include "versus/waiting_flag_move.h"

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "versus/flag_sprite.h"
#include "versus/versus_texts.h"

namespace game {
namespace {

constexpr int kSlots = 3;
constexpr int kVersusCubeSize = 3;
constexpr float kOverlap = 2.0f;  // a flag comes back this much over the one above

}  // namespace

void WaitingFlagMove::OnEnable() {
  if (myName != nullptr) myName->SetText(VersusWord(engine(), TextKey::VersusMe));
  IsConnected = false;
  oppFlagIdx = -1;
  for (const platform::Image* flag : flagObject) {
    if (flag == nullptr) return engine().log().Warning("versus", "the flag roll has no flags; it stays still");
  }
  // Bottom up: slot 0, slot 2, slot 1, as each comes back above slot (i + 1) mod 3.
  constexpr std::array<int, kSlots> kRow{0, 2, 1};
  for (int i = 0; i < kSlots; ++i) {
    Idx[static_cast<std::size_t>(i)] = -1;
    Redraw(i);
    platform::RectTransform& rect = Rect(i);
    // Rows lie one flag height less the overlap apart: with a height of 50, slots 0, 1 and 2 start
    // at 0, 96 and 48.
    rect.anchoredPosition = {0.0f,
                             static_cast<float>(kRow[static_cast<std::size_t>(i)]) * (rect.sizeDelta.y - kOverlap)};
    SetShown(flagObject[static_cast<std::size_t>(i)]->gameObject(), true);
  }
  // Set before the routine starts, since Roll's loop runs while it holds.
  rolling = true;
  StartRoutine(Roll());
}

void WaitingFlagMove::Redraw(int i) {
  const auto slot = static_cast<std::size_t>(i);
  const int compare1 = Idx[(slot + 1) % kSlots];
  const int compare2 = Idx[(slot + 2) % kSlots];
  int drawn = engine().random().Range(0, static_cast<int>(nationKind.size()));
  // Draws until the flag differs from the other two slots; -1 marks an empty slot and matches
  // nothing. nationKind needs at least three entries, or this loop might not end.
  while (drawn == compare1 || drawn == compare2)
    drawn = engine().random().Range(0, static_cast<int>(nationKind.size()));
  Idx[slot] = drawn;
  flagObject[slot]->sprite = FlagSprite(nationKind[static_cast<std::size_t>(drawn)]);
}

platform::RectTransform& WaitingFlagMove::Rect(int i) const {
  return *flagObject[static_cast<std::size_t>(i)]->gameObject()->GetComponent<platform::RectTransform>();
}

platform::Routine WaitingFlagMove::Roll() {
  while (rolling) {
    co_await platform::WaitRealSeconds{kStepSeconds};
    for (int i = 0; i < kSlots && rolling; ++i) {
      platform::RectTransform& rect = Rect(i);
      rect.anchoredPosition.y -= kStepUnits;
      const float height = rect.sizeDelta.y;
      if (rect.anchoredPosition.y > -height) continue;
      // Slots return in the order 0, 2, 1, so slot (i + 1) mod 3 is the topmost one at that
      // moment.
      rect.anchoredPosition.y = Rect((i + 1) % kSlots).anchoredPosition.y + height - kOverlap;
      if (!IsConnected) {
        Redraw(i);
      } else if (oppFlagIdx < 0) {
        // The flag is swapped while at the top, and from here on no slot is redrawn, so it cannot
        // be overwritten.
        flagObject[static_cast<std::size_t>(i)]->sprite = FlagSprite(CurrentGame(engine()).opponentNation);
        oppFlagIdx = i;
      } else if (i + oppFlagIdx == 2) {
        // The opponent's flag stands alone in the window's middle.
        rolling = false;
        for (platform::Image* flag : flagObject) SetShown(flag->gameObject(), false);
        SetShown(flagObject[static_cast<std::size_t>(oppFlagIdx)]->gameObject(), true);
        Rect(oppFlagIdx).anchoredPosition = {0.0f, 0.0f};
        StartRoutine(LoadSceneMultiPlay());
      }
    }
  }
}

platform::Routine WaitingFlagMove::LoadSceneMultiPlay() {
  co_await platform::WaitRealSeconds{kHandOverSeconds};
  GameInPlay& game = CurrentGame(engine());
  // Set before the load because the race scene reads the style: MultiStartCount waits for the
  // other side in this style unless againstAI is set.
  game.style = eGameStyle_Multi;
  game.cubeSize = kVersusCubeSize;
  engine().LoadScene(eSCENE_INGAME);
}

}  // namespace game
