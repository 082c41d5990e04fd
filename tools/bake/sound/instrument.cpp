/*
 * Renders notes to stereo by driving a synthesizer in time order. Each note becomes two events, a
 * strike and a release. The player renders audio up to an event's time and only then changes the
 * key, so the order of the events decides the sound. Every call has a synthesizer of its own, and
 * no sound carries over from one call to the next.
 */
#include "bake/sound/instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace bake {
using engine::ContentError;
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Not a program number: it makes the player choose the percussion channel.
constexpr int kDrums = -1;
constexpr float kRingSeconds = 2.5f;

// General MIDI programs, counted from 0.
const std::map<std::string, int, std::less<>> kPrograms{
    {"drums", kDrums}, {"piano", 0},        {"honky-tonk", 3},  {"celesta", 8},        {"glockenspiel", 9},
    {"music-box", 10}, {"vibraphone", 11},  {"marimba", 12},    {"xylophone", 13},     {"bells", 14},
    {"accordion", 21}, {"guitar", 24},      {"bass", 32},       {"violin", 40},        {"cello", 42},
    {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},    {"strings", 49},       {"choir", 52},
    {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},       {"muted-trumpet", 59}, {"horn", 60},
    {"oboe", 68},      {"bassoon", 70},     {"clarinet", 71},   {"piccolo", 72},       {"flute", 73},
    {"recorder", 74},  {"pan-flute", 75},   {"whistle", 78},    {"ocarina", 79},       {"banjo", 105},
    {"kalimba", 108},  {"steel-drum", 114}, {"woodblock", 115}, {"birds", 123},        {"applause", 126}};

class Player {
 public:
  // Channels count from 0 here, so 9 is General MIDI's percussion channel 10.
  Player(int program, float pan) : _channel(program == kDrums ? 9 : 0) {
    static std::mutex starting;  // the library fills its tables unguarded
    const std::lock_guard lock(starting);
    _settings.reset(new_fluid_settings());
    // Unpacking the whole font would take seconds, and so would the piano that every channel starts with.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    // PlayUntil turns seconds into frames at this rate, so the two must agree.
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", Wave::kRate);
    fluid_settings_setnum(_settings.get(), "synth.gain", 0.5);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
    _synth.reset(new_fluid_synth(_settings.get()));
    if (!_synth || fluid_synth_sfload(_synth.get(), kSoundFont, /*reset_presets=*/0) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
    }

    constexpr int kPan = 10, kReverb = 91;
    // For drums this turns -1 into 0, the standard kit.
    fluid_synth_program_change(_synth.get(), _channel, std::max(program, 0));
    // Maps -1, 0 and 1 to 1, 64 and 127; the clamp keeps the value within the controller's range.
    fluid_synth_cc(_synth.get(), _channel, kPan, 64 + static_cast<int>(std::clamp(pan, -1.f, 1.f) * 63));
    fluid_synth_cc(_synth.get(), _channel, kReverb, 50);
  }

  // Takes a time from the start of the wave, not a duration, so rounding does not add up from
  // event to event. A time already reached renders nothing, which lets several events share one
  // moment.
  void PlayUntil(float seconds) {
    const int from = static_cast<int>(wave.samples.size());
    const int frames = static_cast<int>(seconds * Wave::kRate) - from / 2;
    if (frames <= 0) return;
    wave.samples.resize(from + 2 * frames);
    // Both channels go into the same buffer with a stride of 2, left from `from` and right one
    // sample later. The resize must come first, as it may move the samples.
    fluid_synth_write_float(_synth.get(), frames, wave.samples.data(), from, 2, wave.samples.data(), from + 1, 2);
  }
  // A velocity of 0 lets it go.
  void Press(int key, int velocity) { fluid_synth_noteon(_synth.get(), _channel, key, velocity); }

  Wave wave{.channels = 2};

 private:
  int _channel;
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, &delete_fluid_settings};
  // Declared after the settings so that it is destroyed before them, as the library requires.
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, &delete_fluid_synth};
};

}  // namespace

Wave PlayInstrument(const engine::Value& instrument, const std::vector<Note>& notes, float pan) {
  const auto program = kPrograms.find(instrument.AsText());
  if (program == kPrograms.end()) throw ContentError(instrument, "unknown instrument \"" + instrument.AsText() + "\"");
  if (std::ranges::any_of(notes, [](const Note& note) { return note.key < 0 || note.key > 127; })) {
    throw ContentError(instrument, "a note is out of range");
  }

  // A key that is struck again is let go first, however long it was to be held.
  std::vector<Note> events;
  for (const Note& note : notes) {
    float end = note.start + note.length;
    for (const Note& other : notes) {
      // With a key struck at 0 for 2 seconds and again at 1, the first release moves to 1. Notes
      // that start together do not shorten each other.
      if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
    }
    // The velocity stays 0, which makes this a release.
    events.push_back({.start = end, .key = note.key});
  }
  // Releases go in first and the sort is stable, so at equal times the release precedes the
  // strike. The other way round, a repeated key would be silenced as soon as it was struck.
  events.insert(events.end(), notes.begin(), notes.end());
  std::ranges::stable_sort(events, {}, &Note::start);

  Player player(program->second, pan);
  for (const Note& event : events) {
    player.PlayUntil(event.start);
    player.Press(event.key, event.velocity);
  }
  // Counts from the last event, normally the final release.
  player.PlayUntil(player.wave.Seconds() + kRingSeconds);
  if (player.wave.IsSilent()) throw ContentError(instrument, "the " + instrument.AsText() + " plays nothing");
  return std::move(player.wave);
}

}  // namespace bake
