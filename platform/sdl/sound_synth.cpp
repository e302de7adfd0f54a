/*
 * Turns a recipe's note text into 16-bit mono samples and converts finished samples for output.
 * Synthesize drives the work: it parses every track, fixes the clip's length, lets RenderTone add
 * each tone into one float buffer, and finally scales that buffer to the recipe's peak. RenderTone
 * in turn steps an Envelope and an oscillator once per sample. UpsampleTwice, EncodeWav and
 * Interleave each take a finished Pcm and leave it unchanged. Bad note text raises no error:
 * PitchHz answers 0, and the token holding it is dropped.
 */
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/decimal_text.h"

namespace platform::sdl {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kBellRatio = 2.76f;    // the first partial of a struck bar, above its fundamental
constexpr float kTailSeconds = 0.01f;  // silence after a one-shot's last note

std::optional<float> ParsePositive(std::string_view text) {
  const std::optional<float> value = platform::ParseFloat(text);
  // Accepts values above 0 and up to 64. The negated comparison also turns away NaN, which a plain
  // test for <= 0 would let through.
  if (!value || !(*value > 0.0f) || *value > 64.0f) return std::nullopt;
  return value;
}

// Returns at least one part, so front() and back() are valid on the result. Empty parts are kept:
// "C4++E4" has an empty middle one, which PitchHz then refuses.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<Note> ParseToken(std::string_view token) {
  Note note;
  if (const std::size_t at = token.find('@'); at != std::string_view::npos) {
    const auto gain = ParsePositive(token.substr(at + 1));
    if (!gain) return std::nullopt;
    note.gain = *gain;
    token = token.substr(0, at);
  }
  if (const std::size_t colon = token.find(':'); colon != std::string_view::npos) {
    const auto beats = ParsePositive(token.substr(colon + 1));
    if (!beats) return std::nullopt;
    note.beats = *beats;
    token = token.substr(0, colon);
  }
  // A rest has no tones but keeps its beats, so it still moves the following notes along.
  if (token == "-") return note;
  for (std::string_view tone : Split(token, '+')) {
    const std::vector<std::string_view> glide = Split(tone, '>');
    if (glide.size() > 2) return std::nullopt;
    // Without a '>' the front and back are the same part, which makes a steady tone.
    const float from = PitchHz(glide.front());
    const float to = PitchHz(glide.back());
    if (from <= 0.0f || to <= 0.0f) return std::nullopt;
    note.fromHz.push_back(from);
    note.toHz.push_back(to);
  }
  return note;
}

// A table sine, several times faster than std::sin and as exact as 16-bit
// samples can show; a music loop has millions of samples to make.
float TableSin(float phase) {
  constexpr int kSize = 4096;
  static const std::vector<float> table = [] {
    // The extra last entry lets slot + 1 be read when slot is 4095.
    std::vector<float> values(kSize + 1);
    for (int i = 0; i <= kSize; ++i)
      values[static_cast<std::size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    return values;
  }();
  const float position = phase * (kSize / kTwoPi);
  const auto index = static_cast<int>(position);
  const float fraction = position - static_cast<float>(index);
  // The mask folds whole turns away: a phase of 1.25 turns is position 5120, which lands on slot
  // 1024, the quarter turn.
  const auto slot = static_cast<std::size_t>(index & (kSize - 1));
  return table[slot] + (table[slot + 1] - table[slot]) * fraction;
}

float TableCos(float phase) { return TableSin(phase + 0.25f * kTwoPi); }

// Level of a note's envelope, stepped one sample at a time.
class Envelope {
 public:
  // Keeps a reference to the instrument, which must outlive the envelope. Times shorter than one
  // sample count as one, so nothing divides by zero. After the decay time, the distance to the
  // sustain level has shrunk to exp(-5), about 0.7 percent.
  Envelope(const Instrument& instrument, float gateSeconds, int sampleRate)
      : instrument_(instrument),
        attackSamples_(std::max(1.0f, instrument.attack * static_cast<float>(sampleRate))),
        gateSamples_(gateSeconds * static_cast<float>(sampleRate)),
        releaseSamples_(std::max(1.0f, instrument.release * static_cast<float>(sampleRate))),
        decayStep_(std::exp(-5.0f / std::max(1.0f, instrument.decay * static_cast<float>(sampleRate)))) {}

  // Call exactly once per sample, as each call moves time on. The attack is half a cosine from 0
  // to 1, and the decay starts at that same 1, so the two join without a step.
  float Next() {
    const auto i = static_cast<float>(index_++);
    float level = 0.0f;
    if (i < attackSamples_) {
      level = 0.5f - 0.5f * TableCos(std::numbers::pi_v<float> * i / attackSamples_);
    } else {
      level = instrument_.sustain + (1.0f - instrument_.sustain) * decay_;
      decay_ *= decayStep_;
    }
    if (i < gateSamples_) {
      // The release fades from the last level reached inside the gate, so a note cut short during
      // its attack does not jump to full level first.
      held_ = level;
      return level;
    }
    const float released = (i - gateSamples_) / releaseSamples_;
    return released >= 1.0f ? 0.0f : held_ * (0.5f + 0.5f * TableCos(std::numbers::pi_v<float> * released));
  }

 private:
  const Instrument& instrument_;
  float attackSamples_, gateSamples_, releaseSamples_, decayStep_;
  float decay_ = 1.0f;
  float held_ = 0.0f;
  std::int64_t index_ = 0;
};

float Oscillator(Wave wave, float phase) {
  if (wave == Wave::Sine) return TableSin(phase);
  // Triangle through the same phase: 0 at 0, 1 at a quarter turn.
  const float turn = phase / kTwoPi;
  return 1.0f - 4.0f * std::abs(turn + 0.75f - std::floor(turn + 0.75f) - 0.5f);
}

// One subtraction is enough only while a step is shorter than a full turn, that is, while the
// frequency is below the sample rate. Wrapping keeps the phase small, so float precision holds
// over long notes.
void AdvancePhase(float& phase, float step) {
  phase += step;
  if (phase >= kTwoPi) phase -= kTwoPi;
}

// Adds one tone into the buffer; a loop's buffer is circular.
void RenderTone(const Instrument& instrument, float fromHz, float toHz, float startSeconds, float gateSeconds,
                float gain, bool circular, int sampleRate, std::vector<float>& out) {
  const auto rate = static_cast<float>(sampleRate);
  // The release runs on past the gate, so a note's tail overlaps the next note, and the two are
  // added together.
  const auto length = static_cast<std::int64_t>((gateSeconds + instrument.release) * rate);
  const auto gateSamples = static_cast<std::int64_t>(gateSeconds * rate);
  const auto start = static_cast<std::int64_t>(std::lround(startSeconds * rate));
  const auto size = static_cast<std::int64_t>(out.size());
  const float dt = 1.0f / rate;
  // The glide multiplies by an equal ratio per sample, so it moves evenly in pitch: from 400 to
  // 100 Hz it passes 200 Hz halfway. A steady tone gets a ratio of 1.
  const float glideStep = std::pow(toHz / fromHz, 1.0f / static_cast<float>(std::max<std::int64_t>(1, gateSamples)));
  Envelope envelope(instrument, gateSeconds, sampleRate);
  float hz = fromHz;
  float phase = 0.0f;
  float bellPhase = 0.0f;
  float bellLevel = 1.0f;
  const float bellFade = std::exp(-8.0f * dt);
  for (std::int64_t i = 0; i < length; ++i) {
    // Vibrato bends this copy only; hz keeps the glide's own pitch, so the bends do not pile up.
    float sampleHz = hz;
    if (instrument.vibratoDepth > 0.0f) {
      // Vibrato eases in so short notes stay steady.
      const float t = static_cast<float>(i) * dt;
      const float depth = instrument.vibratoDepth * std::min(t / 0.3f, 1.0f);
      sampleHz *= std::exp2(depth / 12.0f * std::sin(kTwoPi * instrument.vibratoRate * t));
    }
    // The glide ends with the gate, so the release holds the target pitch.
    if (i < gateSamples) hz *= glideStep;
    float sample = Oscillator(instrument.wave, phase);
    if (instrument.overtone > 0.0f) sample += instrument.overtone * TableSin(2.0f * phase);
    if (instrument.bell > 0.0f) {
      sample += instrument.bell * TableSin(bellPhase) * bellLevel;
      bellLevel *= bellFade;
      // The bell needs its own phase: 2.76 is not a whole multiple, so deriving it from the main
      // phase would make it jump at every wrap.
      AdvancePhase(bellPhase, kTwoPi * kBellRatio * sampleHz * dt);
    }
    AdvancePhase(phase, kTwoPi * sampleHz * dt);
    sample *= envelope.Next() * gain * instrument.gain;
    std::int64_t index = start + i;
    // In a loop of 1000 samples, index 1005 lands on 5, so the last notes ring on into the loop's
    // start. An empty buffer would never leave the inner loop; Synthesize returns before that can
    // happen.
    if (circular) {
      while (index >= size) index -= size;  // no division per sample: tones are shorter than loops
    }
    if (index >= 0 && index < size) out[static_cast<std::size_t>(index)] += sample;
  }
}

}  // namespace

// Converts a letter, an optional # or b, and one octave digit from 0 to 8. "F#4" is semitone 5 + 1
// = 6, MIDI note 12 * 5 + 6 = 66, three semitones below A4's 69: about 370 Hz. Anything else gives
// 0, which no valid pitch does.
float PitchHz(std::string_view pitch) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return 0.0f;
  int semitone = kSemitones[pitch[0] - 'A'];
  std::size_t next = 1;
  if (pitch[next] == '#' || pitch[next] == 'b') {
    semitone += pitch[next] == '#' ? 1 : -1;
    ++next;
  }
  // The length test comes first, so "C#" without a digit is refused before anything past its end
  // is read.
  if (next + 1 != pitch.size() || pitch[next] < '0' || pitch[next] > '8') return 0.0f;
  const int midi = 12 * (pitch[next] - '0' + 1) + semitone;
  return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

std::vector<Note> ParseNotes(std::string_view notes) {
  std::vector<Note> parsed;
  std::size_t start = 0;
  while (start < notes.size()) {
    const std::size_t end = std::min(notes.find(' ', start), notes.size());
    if (end > start) {
      // A dropped token takes its beats with it, so the rest of the track plays earlier.
      if (auto note = ParseToken(notes.substr(start, end - start))) parsed.push_back(std::move(*note));
    }
    start = end + 1;
  }
  return parsed;
}

Pcm Synthesize(const SoundRecipe& recipe, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.loop = recipe.loop;
  // An unusable tempo or rate returns no samples, though the rate and loop flag are already set.
  if (!(recipe.bpm > 0.0f) || sampleRate <= 0) return pcm;
  const float secondsPerBeat = 60.0f / recipe.bpm;
  std::vector<std::vector<Note>> tracks;
  float seconds = 0.0f;
  for (const Track& track : recipe.tracks) {
    tracks.push_back(ParseNotes(track.notes));
    float end = 0.0f;
    for (const Note& note : tracks.back()) end += note.beats * secondsPerBeat;
    // A one-shot lasts until its longest track has faded: 0.4 seconds of notes with a 0.2 second
    // release make 0.61 with the tail.
    seconds = std::max(seconds, end + track.instrument.release + kTailSeconds);
  }
  // A loop's length comes from its beats alone, so it repeats in time: 32 beats at 92 a minute
  // last 20.87 seconds. Release tails wrap round instead of lengthening it.
  if (recipe.loop) seconds = recipe.loopBeats * secondsPerBeat;
  std::vector<float> mix(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f);
  if (mix.empty()) return pcm;

  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const Instrument& instrument = recipe.tracks[t].instrument;
    float start = 0.0f;
    for (const Note& note : tracks[t]) {
      const float gate = note.beats * secondsPerBeat;
      for (std::size_t k = 0; k < note.fromHz.size(); ++k) {
        RenderTone(instrument, note.fromHz[k], note.toHz[k], start, gate, note.gain, recipe.loop, sampleRate, mix);
      }
      start += gate;
    }
  }

  // Scaling by the loudest sample means instrument and note gains set only the balance within a
  // clip; the recipe's peak sets its level. With a peak of 0.6 the loudest sample becomes about
  // 19660. A silent mix gets scale 0 rather than a division by zero.
  float loudest = 0.0f;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  const float scale = loudest > 0.0f ? recipe.peak * 32767.0f / loudest : 0.0f;
  pcm.samples.reserve(mix.size());
  for (float sample : mix) {
    pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(sample * scale), -32767L, 32767L)));
  }
  return pcm;
}

Pcm UpsampleTwice(const Pcm& pcm) {
  Pcm twice{pcm.sampleRate * 2, pcm.loop, {}};
  const std::size_t count = pcm.samples.size();
  twice.samples.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // The last sample has no successor: a loop leans towards its first sample, a one-shot towards
    // silence. So 100, 200 becomes 100, 150, 200, 150 as a loop, and ends in 100 instead as a
    // one-shot.
    const int next = i + 1 < count ? pcm.samples[i + 1] : pcm.loop ? pcm.samples.front() : 0;
    twice.samples.push_back(pcm.samples[i]);
    twice.samples.push_back(static_cast<std::int16_t>((pcm.samples[i] + next) / 2));
  }
  return twice;
}

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  constexpr std::size_t kHeaderBytes = 44;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + pcm.samples.size() * 2);
  const auto put = [&out](std::uint32_t value, int bytes) {
    // Lowest byte first, as WAV requires: 0x0102 in two bytes is written 02 01.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  // Byte by byte: g++ 12 at -O2 misreads a range insert into an empty vector as an overflow.
  const auto tag = [&out](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
  };
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 besides the data.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // integer PCM
  put(1, 2);  // mono
  put(rate, 4);
  // Bytes per second, then bytes per frame, then bits per sample; all three follow from 16-bit
  // mono and must change together with it.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (std::int16_t sample : pcm.samples) put(static_cast<std::uint16_t>(sample), 2);
  return out;
}

// Repeats each mono sample once per channel: 5, 7 for two channels becomes 5, 5, 7, 7. A channel
// count of zero or less gives an empty result.
std::vector<std::int16_t> Interleave(const Pcm& pcm, int channels) {
  std::vector<std::int16_t> frames;
  if (channels <= 0) return frames;
  frames.reserve(pcm.samples.size() * static_cast<std::size_t>(channels));
  for (std::int16_t sample : pcm.samples) frames.insert(frames.end(), static_cast<std::size_t>(channels), sample);
  return frames;
}

}  // namespace platform::sdl
