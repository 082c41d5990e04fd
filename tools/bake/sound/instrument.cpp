#include "bake/sound/instrument.h"

#include <algorithm>
#include <map>

#include "bake/program.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bake {
using engine::Bytes;
using engine::ContentError;
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kDrums = -1;
constexpr int kTicksPerSecond = 2000;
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

Bytes Pack(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }

Bytes VariableLength(int number) {
  Bytes bytes = Pack({number & 0x7f});
  while ((number >>= 7) > 0) bytes.insert(0, Pack({0x80 | (number & 0x7f)}));
  return bytes;
}

Bytes MidiFile(int program, const std::vector<Note>& notes, float pan) {
  const int channel = program == kDrums ? 9 : 0;
  const auto ticks = [](float seconds) { return static_cast<int>(std::lround(seconds * kTicksPerSecond)); };
  constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xb0, kProgram = 0xc0, kPan = 10, kReverb = 91;

  std::multimap<int, Bytes> events{
      {0, Pack({kProgram | channel, std::max(program, 0)})},
      {0, Pack({kControl | channel, kPan, 64 + static_cast<int>(std::clamp(pan, -1.f, 1.f) * 63)})},
      {0, Pack({kControl | channel, kReverb, 50})}};
  // The ends go in first: a key that is struck again must have been let go.
  for (const Note& note : notes)
    events.emplace(ticks(note.start + note.length), Pack({kNoteOff | channel, note.key, 0}));
  for (const Note& note : notes) events.emplace(ticks(note.start), Pack({kNoteOn | channel, note.key, note.velocity}));
  events.emplace(events.rbegin()->first + ticks(kRingSeconds), Pack({0xff, 0x2f, 0}));

  Bytes track;
  for (int last = 0; const auto& [tick, event] : events)
    track += VariableLength(tick - std::exchange(last, tick)) + event;
  constexpr int kTicksPerBeat = kTicksPerSecond / 2;  // at the default tempo
  const int size = static_cast<int>(track.size());
  return "MThd" + Pack({0, 0, 0, 6, 0, 0, 0, 1, kTicksPerBeat >> 8, kTicksPerBeat}) + "MTrk" +
         Pack({size >> 24, size >> 16, size >> 8, size}) + track;
}

}  // namespace

Wave PlayInstrument(const engine::Value& instrument, const std::vector<Note>& notes, float pan) {
  const auto program = kPrograms.find(instrument.AsText());
  if (program == kPrograms.end()) throw ContentError(instrument, "unknown instrument \"" + instrument.AsText() + "\"");
  if (std::ranges::any_of(notes, [](const Note& note) { return note.key < 0 || note.key > 127; })) {
    throw ContentError(instrument, "a note is out of range");
  }

  const engine::TemporaryFolder folder;
  const auto midi = folder.Path() / "notes.mid";
  const auto raw = folder.Path() / "out.raw";
  engine::WriteFile(midi, MidiFile(program->second, notes, pan));
  // Unpacking the whole font would take seconds, and half a gigabyte.
  RunProgram({"fluidsynth", "-niq",
              "-f",         "/dev/null",
              "-o",         "synth.dynamic-sample-loading=1",
              "-o",         "synth.lock-memory=0",
              "-o",         "synth.reverb.room-size=0.55",
              "-o",         "synth.reverb.damp=0.4",
              "--chorus=0", "--gain=0.5",
              "-r",         std::to_string(Wave::kRate),
              "-T",         "raw",
              "-O",         "float",
              "-F",         raw,
              kSoundFont,   midi});
  Wave wave = Wave::FromFloats(engine::ReadFile(raw), Wave::kRate, 2);
  if (wave.IsSilent()) throw ContentError(instrument, "the " + instrument.AsText() + " plays nothing");
  return wave;
}

}  // namespace bake
