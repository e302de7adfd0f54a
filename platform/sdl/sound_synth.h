#pragma once
// A small synthesiser for the game's sounds: a recipe (instruments playing
// note strings at a tempo) becomes mono PCM. Pure, so clips are reproducible
// and testable without an audio device.
//
// Note strings are tokens separated by spaces: "C5" one beat of C5, "E4+G4:2"
// a two-beat chord, "C6>G5:0.5" half a beat gliding from C6 to G5, "-:1" a
// rest, "A4:1@0.5" a note at half gain.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::sdl {

enum class Wave { Sine, Triangle };

struct Instrument {
  Wave wave = Wave::Sine;
  float attack = 0.005f;      // seconds; raised-cosine rise, so no click
  float decay = 0.1f;         // seconds to fall from full to sustain
  float sustain = 0.6f;       // level held while the note's beats last
  float release = 0.1f;       // seconds to fade to silence after them
  float overtone = 0.0f;      // amount of the octave above, for warmth
  float bell = 0.0f;          // amount of an inharmonic partial, for a chime
  float vibratoDepth = 0.0f;  // semitones
  float vibratoRate = 5.0f;   // Hz
  float gain = 1.0f;
};

struct Track {
  Instrument instrument;
  std::string_view notes;
};

struct SoundRecipe {
  std::string_view path;  // "sound/05"
  float bpm = 120.0f;
  bool loop = false;
  float loopBeats = 0.0f;  // a loop's exact length; a one-shot ends when its last note has faded
  float peak = 0.8f;       // loudest sample, as a fraction of full scale
  std::vector<Track> tracks;
};

struct Note {
  std::vector<float> fromHz;  // one per chord tone; empty for a rest
  std::vector<float> toHz;    // glide targets, equal to fromHz when steady
  float beats = 1.0f;
  float gain = 1.0f;
  bool operator==(const Note&) const = default;
};

// Tokens that do not parse are skipped.
std::vector<Note> ParseNotes(std::string_view notes);
// Frequency of a pitch name such as "A4" (440), "C#5", "Bb3"; 0 when not a pitch.
float PitchHz(std::string_view pitch);

struct Pcm {
  int sampleRate = 44100;
  bool loop = false;
  std::vector<std::int16_t> samples;  // mono
};

// A loop's notes that ring past its end wrap to its start, so the seam is as
// smooth as any other moment of the track.
Pcm Synthesize(const SoundRecipe& recipe, int sampleRate);

// Twice the sample rate, each new sample halfway between its neighbours (a
// loop's last one between its end and its start). Cheaper than synthesising
// at the higher rate, and these soft clips have nothing high to lose.
Pcm UpsampleTwice(const Pcm& pcm);

// A 16-bit mono RIFF WAVE file.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

// Each sample repeated for `channels` channels side by side, as a mixer plays
// interleaved frames.
std::vector<std::int16_t> Interleave(const Pcm& pcm, int channels);

}  // namespace platform::sdl
