/*
 * Bakes the sound documents of a package into encoded clips, small description files, groups and
 * playlists. The effects of all documents are gathered first, so that a recipe can refer to one
 * declared in another file, and then the documents are baked one after another. An entry becomes a
 * Sound, which carries its recipe, its target loudness and the key it is cached under. A recording
 * of the same name takes the place of synthesis; otherwise the work goes to the bake as a job,
 * with spoken lines gathered into batches.
 */
#include "bake/sound/sound_step.h"

#include "bake/sound/effect.h"
#include "bake/sound/recipe.h"
#include "bake/sound/score.h"
#include "bake/sound/speech.h"
#include "engine/audio/playlist.h"
#include "engine/audio/sound_group.h"
#include "engine/core/assets.h"

namespace bake {
using namespace engine;
namespace {

// Keys start from this text, so changing it makes the sounds bake anew, as a change to the baking
// code calls for.
constexpr std::string_view kRecipe = "sound 4, faded ends";
constexpr std::string_view kKind = "sound.yaml";

// In decibels below full scale: the voice leads, and the music stays behind everything.
constexpr float kSpeechLoudness = -17;
constexpr float kEffectLoudness = -21;
constexpr float kMusicLoudness = -28;
constexpr float kHighestPeak = 0.85f;  // Vorbis overshoots a little
constexpr size_t kLinesPerProcess = 24;

struct Sound {
  std::string name;
  Value recipe;
  Key key{kRecipe};
  float loudness = 0;
  bool loops = false;
  // Music keeps the length of its score, so that a theme that follows it comes in on the beat.
  bool timed = false;

  // The order matters: Trim fades the end out, so a cut-off sound has to be caught before it, and
  // the peak is known once the loudness is set.
  Entries Finish(Wave wave) const {
    if (wave.IsSilent()) throw ContentError(recipe, "\"" + name + "\" is silent");
    if (!timed) {
      // The fault names the line or the recording that it was made from.
      if (wave.EndsLoud()) throw ContentError("\"" + name + "\" stops while still loud");
      wave.Trim();
    }
    wave.SetLoudness(loudness);
    // The cap outranks the loudness: a peak of 1.7 is halved to 0.85, while one of 0.4 stays as it
    // is.
    wave.Scale(std::min(1.f, kHighestPeak / wave.Peak()));
    // The volume is written down for playback and not applied to the samples. The length is that
    // of the trimmed wave.
    const Value about = Value::Map({{"length", Value::Number(wave.Seconds())},
                                    {"volume", Value::Number(NumberOr(recipe, "volume", 1))},
                                    {"loop", loops ? "true" : "false"}});
    return {{name + ".ogg", wave.EncodeVorbis()}, {name + ".sound", about.Encode()}};
  }
};

// A section is a map, or a list of maps.
std::vector<Value::Member> Declared(const Value& section) {
  std::vector<Value::Member> members;
  for (const Value& map : Each(section)) std::ranges::copy(map.Members(), std::back_inserter(members));
  return members;
}

std::map<std::string, Value> EffectsOf(const Sources& sources, const Expander& documents) {
  std::map<std::string, Value> effects;
  for (const SourceFile& file : sources.OfKind(kKind)) {
    const Value document = documents.Expand(file);
    // An insert does not overwrite, so of two effects with one name the first found stays.
    for (auto& effect : Declared(document["effects"])) effects.insert(std::move(effect));
  }
  return effects;
}

class SoundFile {
 public:
  // Both references must outlive the object. Jobs capture the bake and copies of their data, not
  // this object, which is a temporary in BakeSounds.
  SoundFile(PackageBake& bake, const SourceFile& file) : _bake(bake), _file(file) {}

  void Bake(const std::map<std::string, Value>& effects) {
    const Value document = _bake.documents.Expand(_file);
    ExpectKeys(document, {"speech", "music", "effects", "groups", "playlists"});
    for (const auto& [name, score] : Declared(document["music"])) {
      Sound music = Named(name, score, kMusicLoudness);
      music.loops = ScoreLoops(score);
      music.timed = true;
      Make(music, PlayScore);
    }
    for (const auto& [language, lines] : Declared(document["speech"])) Speak(language, lines);
    for (const auto& [name, recipe] : Declared(document["effects"])) {
      const auto find = [&](const std::string& wanted) {
        return effects.contains(wanted) ? &effects.at(wanted) : nullptr;
      };
      // The key is made from what ResolveEffect returns, not from the recipe as written here.
      Make(Named(name, ResolveEffect(recipe, find), kEffectLoudness), PlayEffect);
    }
    for (const auto& [name, group] : Declared(document["groups"])) {
      if (group.IsMap()) ExpectKeys(group, {"clips", "volume", "loop", "chainDelay"});
      AddList<SoundGroup>(name, ".sound", group);
    }
    for (const auto& [name, playlist] : Declared(document["playlists"])) {
      if (playlist.IsMap()) ExpectKeys(playlist, {"clips", "crossFade"});
      AddList<Playlist>(name, ".playlist", playlist);
    }
  }

 private:
  static Sound Named(const std::string& name, const Value& recipe, float loudness) {
    // `loops` and `timed` are set later and need no place in the key: the first follows from the
    // score, the second goes with the loudness of music.
    return {name, recipe, Key(kRecipe).Add(name).AddValue(recipe).Add(std::to_string(loudness)), loudness};
  }

  void Make(const Sound& sound, Wave (*play)(const Value&)) {
    if (TakeRecording(sound)) return;
    _bake.Run(sound.recipe.Where(), [&bake = _bake, sound, play] {
      bake.AddCached(sound.key, [&] { return sound.Finish(play(sound.recipe)); });
    });
  }

  // True means that a job was started for the recording, so the caller must not make the sound
  // itself. A wav is preferred to a flac. The file's content joins the key, so an edited recording
  // bakes anew.
  bool TakeRecording(const Sound& sound) {
    const std::string name = (std::filesystem::path(_file.Folder()) / sound.name).generic_string();
    for (const SourceFile* file : {_bake.sources.Find(name, "wav"), _bake.sources.Find(name, "flac")}) {
      if (!file) continue;
      _bake.Run(file->label, [&bake = _bake, sound, file] {
        bake.AddCached(Key(sound.key).Add(file->Read()), [&] {
          Wave wave = Wave::Read(file->path);
          // Checked before Finish, since after levelling the flattened peaks would no longer lie
          // at full scale.
          if (wave.IsClipped()) throw ContentError("the recording is clipped");
          return sound.Finish(std::move(wave));
        });
      });
      return true;
    }
    return false;
  }

  void Speak(const std::string& language, const Value& table) {
    std::vector<Sound> sounds;
    std::vector<SpokenLine> lines;
    const auto startBatch = [&] {
      // The exchange hands the batch to the job and leaves both lists empty for the next one. They
      // stay parallel: sounds[i] is the clip of lines[i].
      _bake.Run(_file.label, [&bake = _bake, sounds = std::exchange(sounds, {}), lines = std::exchange(lines, {})] {
        std::vector<Wave> waves = SpokenLine::Say(lines);
        for (size_t i = 0; i < sounds.size(); ++i) {
          bake.AddCached(sounds[i].key, [&] { return sounds[i].Finish(std::move(waves[i])); });
        }
      });
    };
    for (const auto& [name, line] : Declared(table)) {
      Sound sound = Named(name, line, kSpeechLoudness);
      sound.key.Add(language);
      if (TakeRecording(sound)) continue;
      // Looked up here and not left to AddCached alone, because a batch says all its lines before
      // it adds the first. The language must already be in the key.
      if (auto kept = _bake.cache.Find(sound.key)) {
        _bake.Add(std::move(*kept));
        continue;
      }
      lines.emplace_back(language, line);
      sounds.push_back(std::move(sound));
      // With 50 lines to say, the batches hold 24, 24 and 2.
      if (lines.size() == kLinesPerProcess) startBatch();
    }
    if (!lines.empty()) startBatch();
  }

  // A group or a playlist, which may be written as its clips alone.
  template <class Asset>
  void AddList(const std::string& name, const char* extension, const Value& written) {
    // The wrapped clips keep the place of the written value, so that faults can still point to it.
    Value document = written.IsMap() ? written : Value::Map({{"clips", written}}).LocateAt(written);
    document.Set("clips", Value::List(Each(document.At("clips"))));
    _bake.Add(name + extension, document.Encode());
    _bake.CheckLater(written.Where(), [name](Package& package) { Load<Asset>(name, &package); });
  }

  PackageBake& _bake;
  const SourceFile& _file;
};

}  // namespace

void BakeSounds(PackageBake& bake) {
  auto effects = EffectsOf(bake.sources, bake.documents);
  const PackagePlan& resources = bake.allPlans.front();
  // A merge keeps what is already there, so the package's own effect wins over one of the same
  // name from the first plan.
  effects.merge(EffectsOf(*resources.sources, Expander(*resources.sources, resources.description["params"])));
  for (const SourceFile& file : bake.sources.OfKind(kKind)) {
    // Caught file by file, so that a fault in one document does not keep the next from being
    // baked.
    try {
      SoundFile(bake, file).Bake(effects);
    } catch (const ContentError& error) {
      bake.Fault(file.label, error.what());
    }
  }
}

}  // namespace bake
