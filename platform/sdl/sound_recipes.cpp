#include "platform/sdl/sound_recipes.h"

namespace platform::sdl {
namespace {

// Soft voices only: sines and triangles with rounded envelopes.
constexpr Instrument kPad{
    .wave = Wave::Triangle, .attack = 0.12f, .decay = 0.8f, .sustain = 0.7f, .release = 0.7f, .gain = 0.16f};
constexpr Instrument kBass{.wave = Wave::Sine,
                           .attack = 0.012f,
                           .decay = 0.4f,
                           .sustain = 0.6f,
                           .release = 0.2f,
                           .overtone = 0.25f,
                           .gain = 0.42f};
constexpr Instrument kLead{.wave = Wave::Sine,
                           .attack = 0.02f,
                           .decay = 0.3f,
                           .sustain = 0.55f,
                           .release = 0.3f,
                           .overtone = 0.15f,
                           .vibratoDepth = 0.12f,
                           .vibratoRate = 5.0f,
                           .gain = 0.32f};
constexpr Instrument kPluck{.wave = Wave::Sine,
                            .attack = 0.004f,
                            .decay = 0.45f,
                            .sustain = 0.0f,
                            .release = 0.25f,
                            .bell = 0.2f,
                            .gain = 0.2f};
constexpr Instrument kBlip{
    .wave = Wave::Sine, .attack = 0.002f, .decay = 0.03f, .sustain = 0.2f, .release = 0.03f, .overtone = 0.1f};
constexpr Instrument kTock{
    .wave = Wave::Sine, .attack = 0.002f, .decay = 0.04f, .sustain = 0.1f, .release = 0.035f, .overtone = 0.3f};
constexpr Instrument kSwoosh{
    .wave = Wave::Triangle, .attack = 0.03f, .decay = 0.12f, .sustain = 0.5f, .release = 0.09f};
constexpr Instrument kChime{
    .wave = Wave::Sine, .attack = 0.003f, .decay = 0.25f, .sustain = 0.15f, .release = 0.2f, .bell = 0.3f};
constexpr Instrument kBrass{
    .wave = Wave::Triangle, .attack = 0.008f, .decay = 0.3f, .sustain = 0.5f, .release = 0.45f, .overtone = 0.1f};
constexpr Instrument kSoft{.wave = Wave::Triangle, .attack = 0.012f, .decay = 0.25f, .sustain = 0.5f, .release = 0.22f};

// Effects are written at 60 beats a minute, so a beat is a second.
const std::vector<SoundRecipe> kRecipes{
    // Menus: C major at 92 bpm, eight bars of C, Am, F, G; the melody's last
    // D leads back to the first bar's E.
    {"sound/00",
     92.0f,
     true,
     32.0f,
     0.6f,
     {{kPad, "C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4 C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4"},
      {kBass, "C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2 C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2"},
      {kPluck,
       "C5 G4 E5 G4 A4 E4 C5 E4 F4 C5 A4 C5 G4 D5 B4 D5 "
       "C5 G4 E5 G4 A4 E4 C5 E4 F4 C5 A4 C5 G4 D5 B4 D5"},
      {kLead,
       "E5:1.5 D5:0.5 C5 G4 A4:1.5 C5:0.5 E5:2 F5:1.5 E5:0.5 D5 C5 D5:3 -:1 "
       "E5 G5 A5 G5 E5:2 C5 D5 C5:1.5 A4:0.5 C5 D5 B4:2 D5 -:1"}}},
    // Play screen: G major at 84 bpm, calmer (G, D/F#, Em, C), the tune only in
    // the second half so it stays behind the puzzle.
    {"sound/01",
     84.0f,
     true,
     32.0f,
     0.55f,
     {{kPad, "G3+B3+D4:4 F#3+A3+D4:4 E3+G3+B3:4 C4+E4+G4:4 G3+B3+D4:4 F#3+A3+D4:4 E3+G3+B3:4 C4+E4+G4:4"},
      {kBass, "G2:4 F#2:4 E2:4 C3:4 G2:4 F#2:4 E2:4 C3:4"},
      {kPluck,
       "G4:0.5 B4:0.5 D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:0.5 B4:0.5 "
       "F#4:0.5 A4:0.5 D5:0.5 A4:0.5 F#4:0.5 A4:0.5 D5:0.5 A4:0.5 "
       "E4:0.5 G4:0.5 B4:0.5 G4:0.5 E4:0.5 G4:0.5 B4:0.5 G4:0.5 "
       "E4:0.5 G4:0.5 C5:0.5 G4:0.5 E4:0.5 G4:0.5 C5:0.5 G4:0.5 "
       "G4:0.5 B4:0.5 D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:0.5 B4:0.5 "
       "F#4:0.5 A4:0.5 D5:0.5 A4:0.5 F#4:0.5 A4:0.5 D5:0.5 A4:0.5 "
       "E4:0.5 G4:0.5 B4:0.5 G4:0.5 E4:0.5 G4:0.5 B4:0.5 G4:0.5 "
       "E4:0.5 G4:0.5 C5:0.5 G4:0.5 E4:0.5 G4:0.5 C5:0.5 G4:0.5"},
      {kLead, "-:16 B5:2 A5 G5 A5:4 G5:2 E5:2 E5:3 -:1"}}},
    // Button click: a short soft blip falling a fourth.
    {"sound/02", 60.0f, false, 0.0f, 0.7f, {{kBlip, "A5>E5:0.035"}}},
    // Slide panel: a rising triangle sweep in octaves.
    {"sound/03", 60.0f, false, 0.0f, 0.7f, {{kSwoosh, "G3>D4+G4>D5:0.16"}}},
    // Purchase: a two-note coin chime.
    {"sound/04", 60.0f, false, 0.0f, 0.8f, {{kChime, "B5:0.08 E6:0.32"}}},
    // Layer turn: a quick low tock; it repeats fast during shuffles.
    {"sound/05", 60.0f, false, 0.0f, 0.7f, {{kTock, "E4>B3:0.05"}}},
    // Solved: a rising C major arpeggio into a held chord over a bass.
    {"sound/06",
     60.0f,
     false,
     0.0f,
     0.85f,
     {{kBrass, "C5:0.12 E5:0.12 G5:0.12 C6+G5+E5:0.9"}, {kBass, "C4:0.36 C3+G3:0.9"}}},
    // Hint: a sparkle of rising G major chimes.
    {"sound/07", 60.0f, false, 0.0f, 0.75f, {{kChime, "G5:0.07 B5:0.07 D6:0.07 G6:0.25@0.8"}}},
    // Star lost: a gentle fall from G through E to C.
    {"sound/08", 60.0f, false, 0.0f, 0.75f, {{kSoft, "G5:0.14 E5>C5:0.3"}}},
    // Star shown: a bright chime on a fifth.
    {"sound/09", 60.0f, false, 0.0f, 0.8f, {{kChime, "G5:0.05 D6+G6:0.3"}}},
    // Time up: three falling notes, G, D, low G.
    {"sound/10", 60.0f, false, 0.0f, 0.8f, {{kBrass, "G4:0.25 D4:0.25 G3:0.6"}}},
};

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() { return kRecipes; }

const SoundRecipe* FindSoundRecipe(std::string_view path) {
  for (const SoundRecipe& recipe : kRecipes) {
    if (recipe.path == path) return &recipe;
  }
  return nullptr;
}

}  // namespace platform::sdl
