/*
 * Tests the sound synthesiser from note text to WAV bytes. Note names become frequencies, recipe
 * strings become notes, and recipes are rendered to 16-bit samples whose length, loudness,
 * brightness and smoothness are measured against limits for each clip. The measuring helpers here
 * work on the samples alone, so they check the synthesiser independently of its own arithmetic.
 * Small hand-made inputs then pin down loop wrapping, upsampling, the WAV layout and channel
 * interleaving.
 */
#include "platform/sdl/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "platform/sdl/sound_recipes.h"

namespace {

using platform::sdl::Note;
using platform::sdl::ParseNotes;
using platform::sdl::Pcm;
using platform::sdl::PitchHz;
using platform::sdl::SoundRecipe;
using platform::sdl::Synthesize;

constexpr int kRate = 44100;

TEST(PitchHzTest, NamesNotesOfTheEqualTemperedScale) {
  // Each semitone multiplies the frequency by the twelfth root of 2, counted from A4. C#5 is 4
  // semitones up: 440 * 2^(4/12) = 554.37. Names that do not parse give 0.
  const std::vector<std::pair<const char*, float>> cases{
      {"A4", 440.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f}, {"E2", 82.41f}, {"G6", 1567.98f},
      {"H4", 0.0f},   {"A", 0.0f},     {"A9", 0.0f},     {"Ab", 0.0f},     {"", 0.0f},     {"C44", 0.0f}};
  for (const auto& [name, hz] : cases) EXPECT_NEAR(PitchHz(name), hz, 0.01f) << name;
}

TEST(ParseNotesTest, ReadsNotesChordsGlidesRestsAndGains) {
  // Covers a doubled space, a chord with +, a glide with >, a rest with -, a length after the
  // colon and a gain after @. Length and gain default to 1.
  const std::vector<Note> notes = ParseNotes("A4  E4+G4:2 C6>G5:0.5 -:1.5 A4:1@0.5");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0], (Note{{440.0f}, {440.0f}, 1.0f, 1.0f}));
  EXPECT_EQ(notes[1].fromHz.size(), 2u);
  EXPECT_EQ(notes[1].beats, 2.0f);
  EXPECT_NEAR(notes[2].fromHz[0], 1046.5f, 0.1f);
  EXPECT_NEAR(notes[2].toHz[0], 784.0f, 0.1f);
  EXPECT_TRUE(notes[3].fromHz.empty());
  EXPECT_EQ(notes[3].beats, 1.5f);
  EXPECT_EQ(notes[4].gain, 0.5f);
}

TEST(ParseNotesTest, SkipsTokensThatDoNotParse) {
  for (const char* bad : {"X5", "C5:abc", "C5:-1", "C5:0", "C5:1e9", "C5@", "C5>D5>E5", "C5+", ":1", "-@x"}) {
    EXPECT_TRUE(ParseNotes(bad).empty()) << bad;
  }
  // Only the bad token is dropped; the notes after it are kept.
  EXPECT_EQ(ParseNotes("X5 C5").size(), 1u);
}

// Counts runs of non-space characters without using the parser, so a token the parser drops shows
// up as a difference. "A4  E4+G4:2" counts as 2.
std::size_t Tokens(std::string_view notes) {
  std::size_t count = 0;
  bool inToken = false;
  for (char c : notes) {
    if (c != ' ' && !inToken) ++count;
    inToken = c != ' ';
  }
  return count;
}

// A typo in a recipe would silently drop a note; every token must be a note.
TEST(SoundRecipesTest, ElevenClipsWhoseEveryTokenIsANote) {
  const auto& recipes = platform::sdl::SoundRecipes();
  ASSERT_EQ(recipes.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    const std::string path = std::string("sound/") + (i < 10 ? "0" : "") + std::to_string(i);
    const SoundRecipe* recipe = platform::sdl::FindSoundRecipe(path);
    ASSERT_NE(recipe, nullptr) << path;
    // Only clips 0 and 1 loop.
    EXPECT_EQ(recipe->loop, i < 2) << path;
    for (const auto& track : recipe->tracks) EXPECT_EQ(ParseNotes(track.notes).size(), Tokens(track.notes)) << path;
  }
  EXPECT_EQ(platform::sdl::FindSoundRecipe("sound/11"), nullptr);
}

// What can be told about a clip without hearing it.
struct ClipStats {
  double seconds = 0;
  double peak = 0;  // fraction of full scale
  double rms = 0;
  double centroidHz = 0;  // spectral centroid, averaged over the clip
};

// Takes the mean frequency of the spectrum weighted by magnitude, using a plain Fourier sum over
// at most 12 windows. A higher result means a brighter sound. Input shorter than one window gives
// 0.
double SpectralCentroid(const std::vector<std::int16_t>& samples, int rate) {
  constexpr int kWindow = 1024;
  if (samples.size() < kWindow) return 0;
  const std::size_t windows = std::min<std::size_t>(12, samples.size() / kWindow);
  // Spreads the windows from the first sample to the last. One second at 44100 Hz gives 12 windows
  // with a step of 43076 / 11 = 3916, so the last starts at 43076 and ends at 44100. With a single
  // window the divisor is held at 1.
  const std::size_t step = (samples.size() - kWindow) / std::max<std::size_t>(1, windows - 1);
  std::vector<double> cosines(kWindow), sines(kWindow), hann(kWindow);
  for (int n = 0; n < kWindow; ++n) {
    cosines[n] = std::cos(2 * std::numbers::pi * n / kWindow);
    sines[n] = std::sin(2 * std::numbers::pi * n / kWindow);
    // The Hann taper brings both window edges to zero, so cutting a tone mid-cycle does not smear
    // false highs into the average.
    hann[n] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (kWindow - 1));
  }
  double weighted = 0;
  double total = 0;
  for (std::size_t w = 0; w < windows; ++w) {
    // Bin 0 is the constant offset and carries no pitch. Bin k stands for k * rate / 1024 Hz,
    // about 43 Hz a bin at 44100.
    for (int k = 1; k < kWindow / 2; ++k) {
      double re = 0;
      double im = 0;
      for (int n = 0; n < kWindow; ++n) {
        const double x = samples[w * step + static_cast<std::size_t>(n)] * hann[n];
        // Sine and cosine repeat every 1024 steps, so the wrapped index lets one table serve all
        // bins.
        re += x * cosines[(k * n) % kWindow];
        im -= x * sines[(k * n) % kWindow];
      }
      const double magnitude = std::hypot(re, im);
      weighted += magnitude * k * rate / kWindow;
      total += magnitude;
    }
  }
  // Silence has no magnitude to divide by and reports 0.
  return total > 0 ? weighted / total : 0;
}

ClipStats Analyse(const Pcm& pcm) {
  ClipStats stats;
  stats.seconds = static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
  double sumSquares = 0;
  for (std::int16_t s : pcm.samples) {
    stats.peak = std::max(stats.peak, std::abs(s) / 32767.0);
    sumSquares += (s / 32767.0) * (s / 32767.0);
  }
  // The floor of 1 keeps an empty clip from dividing by zero.
  stats.rms = std::sqrt(sumSquares / static_cast<double>(std::max<std::size_t>(1, pcm.samples.size())));
  stats.centroidHz = SpectralCentroid(pcm.samples, pcm.sampleRate);
  return stats;
}

// The largest jump between neighbouring samples, a measure of clicks. The subtraction is done in
// int, so opposite extremes do not overflow. Fewer than two samples give 0.
int LargestStep(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

struct ClipExpectation {
  const char* path;
  double minSeconds, maxSeconds;
  double maxCentroidHz;  // soft: no harsh highs
};

// Found by the test framework through argument-dependent lookup, so failures show the clip's path
// instead of raw bytes.
void PrintTo(const ClipExpectation& clip, std::ostream* out) { *out << clip.path; }

class SynthesizedClipTest : public ::testing::TestWithParam<ClipExpectation> {
 protected:
  // Dereferences the lookup directly, so each path in the parameter list must have a recipe.
  const SoundRecipe& recipe() { return *platform::sdl::FindSoundRecipe(GetParam().path); }
};

TEST_P(SynthesizedClipTest, FitsItsRoleWithoutClippingOrClicks) {
  const Pcm pcm = Synthesize(recipe(), kRate);
  const ClipStats stats = Analyse(pcm);
  EXPECT_GE(stats.seconds, GetParam().minSeconds);
  EXPECT_LE(stats.seconds, GetParam().maxSeconds);
  // Normalised to the recipe's peak, and never at full scale.
  EXPECT_NEAR(stats.peak, recipe().peak, 0.01);
  EXPECT_LT(stats.peak, 0.9);
  EXPECT_GT(stats.rms, stats.peak / 20) << "too quiet for its peak";
  EXPECT_GT(stats.centroidHz, 120.0);
  EXPECT_LT(stats.centroidHz, GetParam().maxCentroidHz);
  if (recipe().loop) {
    // Exactly its bars long, and the seam is no bigger a step than any other.
    EXPECT_EQ(pcm.samples.size(),
              static_cast<std::size_t>(std::lround(recipe().loopBeats * 60.0 / recipe().bpm * kRate)));
    // A loop plays its first sample straight after its last, so this jump is heard on each repeat.
    const int seam = std::abs(pcm.samples.front() - pcm.samples.back());
    EXPECT_LE(seam, LargestStep(pcm.samples));
  } else {
    // Starts from silence and has faded out completely before it ends.
    EXPECT_EQ(pcm.samples.front(), 0);
    // The last 220 samples, about 5 ms, must stay below 64 of 32767, roughly 0.2% of full scale.
    const auto tail = std::vector<std::int16_t>(pcm.samples.end() - kRate / 200, pcm.samples.end());
    for (std::int16_t s : tail) ASSERT_LT(std::abs(s), 64);
  }
  std::cout << GetParam().path << ": " << stats.seconds << " s, peak " << stats.peak << ", rms " << stats.rms
            << ", centroid " << stats.centroidHz << " Hz\n";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SynthesizedClipTest,
    ::testing::Values(ClipExpectation{"sound/00", 18, 26, 1200}, ClipExpectation{"sound/01", 18, 26, 1200},
                      ClipExpectation{"sound/02", 0.03, 0.12, 2000}, ClipExpectation{"sound/03", 0.15, 0.5, 1500},
                      ClipExpectation{"sound/04", 0.25, 0.9, 3000}, ClipExpectation{"sound/05", 0.04, 0.12, 1000},
                      ClipExpectation{"sound/06", 1.0, 2.5, 2000}, ClipExpectation{"sound/07", 0.3, 1.0, 3000},
                      ClipExpectation{"sound/08", 0.3, 1.0, 1500}, ClipExpectation{"sound/09", 0.2, 0.8, 3000},
                      ClipExpectation{"sound/10", 0.8, 2.0, 1000}),
    [](const ::testing::TestParamInfo<ClipExpectation>& param) {
      // Test names may not contain a slash, so "sound/00" becomes "clip00".
      return std::string("clip") + std::string(param.param.path).substr(6);
    });

TEST(SynthesizeTest, LoopTailsWrapToTheStart) {
  // A late note that rings past the loop's end: its release must sound at the start.
  SoundRecipe recipe{"loop", 60.0f, true, 1.0f, 0.5f, {{{.release = 0.5f}, "-:0.8 A4:0.2"}}};
  // One beat at 60 a minute is one second, or 8000 samples. The note ends right at the loop's end,
  // leaving its whole release to wrap.
  const Pcm pcm = Synthesize(recipe, 8000);
  ASSERT_EQ(pcm.samples.size(), 8000u);
  int early = 0;
  // These 50 ms lie inside the opening rest, so any sound there can only be the wrapped tail.
  for (std::size_t i = 0; i < 400; ++i) early = std::max(early, std::abs(static_cast<int>(pcm.samples[i])));
  EXPECT_GT(early, 1000);
}

TEST(SynthesizeTest, ARecipeWithoutTempoOrNotesIsEmpty) {
  EXPECT_TRUE(Synthesize(SoundRecipe{"bad", 0.0f, false, 0.0f, 0.8f, {{{}, "A4"}}}, kRate).samples.empty());
  // A loop of zero beats has no length, even though its tempo and note are valid.
  EXPECT_TRUE(Synthesize(SoundRecipe{"bad", 60.0f, true, 0.0f, 0.8f, {{{}, "A4"}}}, kRate).samples.empty());
  // With only a rest and an unreadable note there is no peak to scale up to 0.8, and the samples
  // must still be zero.
  const Pcm rests = Synthesize(SoundRecipe{"rests", 60.0f, false, 0.0f, 0.8f, {{{}, "-:0.1 X9"}}}, kRate);
  EXPECT_TRUE(std::all_of(rests.samples.begin(), rests.samples.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(UpsampleTwiceTest, PutsMidpointsBetweenSamplesAndRoundTheLoopSeam) {
  const Pcm once = platform::sdl::UpsampleTwice(Pcm{22050, false, {0, 100, -100}});
  EXPECT_EQ(once.sampleRate, 44100);
  // Without a loop the last sample is averaged with silence: (-100 + 0) / 2 = -50. In the looped
  // case below, the last midpoint uses the first sample instead: (100 + 0) / 2 = 50.
  EXPECT_EQ(once.samples, (std::vector<std::int16_t>{0, 50, 100, 0, -100, -50}));
  const Pcm loop = platform::sdl::UpsampleTwice(Pcm{22050, true, {0, 100}});
  EXPECT_EQ(loop.samples, (std::vector<std::int16_t>{0, 50, 100, 50}));
  EXPECT_TRUE(platform::sdl::UpsampleTwice(Pcm{22050, true, {}}).samples.empty());
}

TEST(EncodeWavTest, WritesAMonoSixteenBitRiffHeader) {
  const std::vector<std::uint8_t> wav = platform::sdl::EncodeWav(Pcm{22050, false, {1, -2, 0x1234}});
  // A 44-byte header plus three samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 6u);
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
  };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 50 - 8 = 42.
  EXPECT_EQ(u32(4), 42u);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(wav[22], 1);  // channels
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(u32(28), 44100u);  // bytes per second
  EXPECT_EQ(wav[34], 16);      // bits
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(u32(40), 6u);
  // Samples start at byte 44, low byte first, so the second one, -2 or 0xFFFE, is stored as FE FF.
  EXPECT_EQ(wav[46], 0xFE);
  EXPECT_EQ(wav[47], 0xFF);
  EXPECT_EQ(wav[48], 0x34);
}

TEST(InterleaveTest, RepeatsEachSampleForEveryChannel) {
  const Pcm pcm{44100, false, {1, -2, 3}};
  EXPECT_EQ(platform::sdl::Interleave(pcm, 1), pcm.samples);
  EXPECT_EQ(platform::sdl::Interleave(pcm, 2), (std::vector<std::int16_t>{1, 1, -2, -2, 3, 3}));
  // Zero channels yield no samples.
  EXPECT_TRUE(platform::sdl::Interleave(pcm, 0).empty());
}

// Writes every clip as a WAV file; set BRINDLETON_SOUND_WAV_DIR to keep them.
TEST(SoundRecipesTest, RenderToWavFiles) {
  const char* dir = std::getenv("BRINDLETON_SOUND_WAV_DIR");
  const std::filesystem::path out = dir != nullptr ? dir : std::filesystem::temp_directory_path() / "brindleton-sound";
  std::filesystem::create_directories(out);
  for (const SoundRecipe& recipe : platform::sdl::SoundRecipes()) {
    const std::vector<std::uint8_t> wav = platform::sdl::EncodeWav(Synthesize(recipe, kRate));
    const std::filesystem::path file = out / (std::string(recipe.path).substr(6) + ".wav");
    // The temporary stream closes at the end of this statement, which flushes the data before the
    // size is read.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    EXPECT_EQ(std::filesystem::file_size(file), wav.size());
  }
}

}  // namespace
