/*
 * Turns written lines into waves through one run of festival. Constructing a SpokenLine cleans its
 * texts into pieces and refuses what the voice could not read, so faults show before a process
 * starts. Say then writes one script for the pieces of all lines, runs it, reads the raw samples
 * back, mends and checks them, and has Join lay the pieces of each line into one wave. The voice
 * is taken from the first line, so the lines of one call must share a language and there must be
 * at least one.
 */
#include "bake/sound/speech.h"

#include <limits>
#include <map>
#include <regex>
#include <sstream>

#include "bake/program.h"
#include "bake/sound/recipe.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

// The rate has to match the voice, since the samples come back raw, with no header to tell it.
struct FestivalVoice {
  const char* name;
  int rate;
  // A voice joined from recordings makes its closing pause of whatever followed there, often the start of a word.
  bool recorded;
};

const std::map<std::string, FestivalVoice> kVoices{{"en", {"cmu_us_slt_arctic_hts", 32000, false}},
                                                   {"ru", {"msu_ru_nsh_clunits", 16000, true}}};

// Pieces are levelled one by one before they are joined, so that a quiet one does not sink beside
// a loud one.
constexpr float kPieceLoudness = -18;
constexpr float kPauseBetweenPieces = 0.25f;

std::string Replaced(const std::string& text, const char* pattern, const char* replacement) {
  return std::regex_replace(text, std::regex(pattern), replacement);
}

// The voices stop at a typographic sign, or spell it out.
std::string WithPlainSigns(std::string text) {
  // A dash between spaces becomes a pause, "wait — no" turning into "wait, no", while the hyphen
  // inside a word stays. The signs are written as alternatives, not as a bracket set, because
  // std::regex compares single bytes here and these signs take several in UTF-8.
  text = Replaced(text, " +(—|–|-) +", ", ");
  text = Replaced(text, "«|»|“|”|\"|\\(|\\)", "");
  return Replaced(Replaced(text, "…", "."), "’", "'");
}

std::string ForRussian(const Value& source) {
  // Marked, "ё" loses its first sound, and it is stressed anyway.
  std::string text = Replaced(WithPlainSigns(source.AsText()), "\\+(ё|Ё)", "$1");
  // This works on bytes: 0xD0 and 0xD1 begin the Cyrillic letters in UTF-8, and 0x80 to 0xBF
  // continue them. Latin letters and digits are refused.
  static const std::regex kUnreadable("[^\xd0\xd1\x80-\xbf +,.:;!?-]");
  if (std::regex_search(text, kUnreadable)) throw ContentError(source, "only Russian words can be said in Russian");

  // A lone syllable would be taken for a preposition, and mumbled: "ко" as "ка".
  static const std::regex kVowel("а|е|и|о|у|ы|э|ю|я|А|Е|И|О|У|Ы|Э|Ю|Я");
  static const std::regex kStressOrSpace("[+ ]|ё|Ё");
  const auto vowels = std::distance(std::sregex_iterator(text.begin(), text.end(), kVowel), std::sregex_iterator());
  // The plus goes before the vowel to stress it: "ко" becomes "к+о". With a space, a stress mark
  // or "ё" in the text, it stays as it is.
  return vowels == 1 && !std::regex_search(text, kStressOrSpace) ? std::regex_replace(text, kVowel, "+$&") : text;
}

std::string ForEnglish(const Value& source) {
  // Phonemes stand between slashes with spaces between them, as in "/hh ax l ow1/"; the lookahead
  // lets the last one touch the closing slash.
  static const std::regex kPhonemes(
      "/ *((a[aehowxy]|e[hry]|i[hy]|o[wy]|u[hw]|[cdhjstz]h|ng|[bdfgklmnprstvwyz])[01]?( +|(?=/)))+/");
  static const std::regex kUnreadable("[^A-Za-z0-9 ',.:;!?-]");
  std::string text = WithPlainSigns(source.AsText());
  if (text.starts_with('/') ? !std::regex_match(text, kPhonemes) : std::regex_search(text, kUnreadable)) {
    throw ContentError(source, "\"" + text + "\" is neither English words nor /phonemes/");
  }
  if (!text.starts_with('/') || text.find('1') != text.npos) return text;
  static const std::regex kFullVowel("a[aehowy]|e[hry]|i[hy]|o[wy]|u[hw]");
  // Phonemes without a main stress get one on their first full vowel. "ax" is not one, so "/k ax t
  // ow/" becomes "/k ax t ow1/".
  return std::regex_replace(Replaced(text, "0", ""), kFullVowel, "$&1", std::regex_constants::format_first_only);
}

// The text goes between quotes unescaped, which relies on ForRussian and ForEnglish letting no
// quote or backslash through.
std::string Command(const std::string& piece, const std::filesystem::path& file) {
  std::string command;
  std::string text = piece;
  if (piece.starts_with('/')) {  // as the pronunciation of a made-up word
    text = "zzpiece";
    // Each phoneme piece defines the same word again, so its entry has to stand right before its
    // own utterance. The substr takes off the two slashes.
    command = fmt::format("(lex.add.entry (list \"{}\" nil (lex.syllabify.phstress '({}))))\n", text,
                          piece.substr(1, piece.size() - 2));
  }
  return command + fmt::format(
                       "(set! spoken (utt.synth (Utterance Text \"{0}\")))\n"
                       "(utt.save.wave spoken \"{1}\" 'raw)\n(utt.save.segs spoken \"{1}.segs\")\n",
                       text, file.string());
}

// Where the closing pause begins, from festival's list of segments: "0.2921 100 g" a line.
float ClosingPause(const std::filesystem::path& segments) {
  // Remembers the end of the last segment that is not a pause, or 0 if there is none. Lines that
  // do not begin with a number, such as a header, are passed over.
  std::istringstream lines(engine::ReadFile(segments));
  float spoken = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string colour, name;
    if (float end; words >> end >> colour >> name && name != "pau") spoken = end;
  }
  return spoken;
}

// Ends the wave at the quietest moment after `seconds`: the decay of the last sound is over, and nothing new has begun.
void EndAtQuietest(Wave& wave, float seconds) {
  const auto window = static_cast<size_t>(0.005f * static_cast<float>(wave.rate));
  // If no whole window fits after `seconds`, the wave keeps its full length.
  size_t quietest = wave.samples.size();
  float least = std::numeric_limits<float>::max();
  for (auto i = static_cast<size_t>(seconds * static_cast<float>(wave.rate)); i + window <= wave.samples.size();
       i += window) {
    const auto begin = wave.samples.begin() + static_cast<ptrdiff_t>(i);
    const float loudest = std::abs(*std::ranges::max_element(begin, begin + static_cast<ptrdiff_t>(window), {},
                                                             [](float sample) { return std::abs(sample); }));
    // The cut falls at the end of the quietest window. Of equally quiet ones the earliest wins,
    // which keeps the pause short.
    if (loudest < least) std::tie(least, quietest) = std::pair(loudest, i + window);
  }
  wave.samples.resize(quietest);
}

}  // namespace

SpokenLine::SpokenLine(std::string language, const Value& line)
    : _language(std::move(language)),
      _speed(PositiveOr(line, "speed", 1)),
      _pitch(NumberOr(line, "pitch", 0)),
      _every(NumberOr(line, "every", 0)) {
  // Say looks the voice up without a check of its own and relies on this one.
  if (!kVoices.contains(_language)) throw ContentError(line, "there is no voice for \"" + _language + "\"");
  if (line.IsMap()) ExpectKeys(line, {"text", "speed", "pitch", "every", "volume"});
  for (const Value& text : Each(line.IsMap() ? line.At("text") : line)) {
    _pieces.push_back(_language == "ru" ? ForRussian(text) : ForEnglish(text));
    // Punctuation alone, such as "?!", would give the voice nothing to pronounce.
    if (_pieces.back().find_first_not_of(" +',.:;!?-") == std::string::npos) throw ContentError(text, "nothing to say");
  }
  if (_pieces.empty()) throw ContentError(line, "nothing to say");
}

std::vector<Wave> SpokenLine::Say(std::span<const SpokenLine> lines) {
  const FestivalVoice& voice = kVoices.at(lines.front()._language);
  const engine::TemporaryFolder folder;
  std::map<std::string, std::filesystem::path> files;
  std::string script = fmt::format("(voice_{})\n", voice.name);
  for (const SpokenLine& line : lines) {
    for (const std::string& piece : line._pieces) {
      // The size is read before the insertion, so the files are named 0, 1, 2 and so on. A piece
      // that occurs twice is synthesized once.
      const auto [file, isNew] = files.try_emplace(piece, folder.Path() / std::to_string(files.size()));
      if (isNew) script += Command(piece, file->second);
    }
  }
  engine::WriteFile(folder.Path() / "lines.scm", script);
  RunProgram({"festival", "--batch", folder.Path() / "lines.scm"});

  std::vector<Wave> waves;
  for (const SpokenLine& line : lines) {
    std::vector<Wave> pieces;
    for (const std::string& piece : line._pieces) {
      // Read again for each use, since the steps below alter the wave.
      const std::filesystem::path& file = files[piece];
      Wave& wave = pieces.emplace_back(Wave::FromShorts(engine::ReadFile(file), voice.rate));
      // The English voice overdrives its loudest vowels, and has no volume control.
      if (wave.IsSilent() || !wave.RestorePeaks()) throw ContentError("\"" + piece + "\" comes out silent or clipped");
      // Must come before the check of the ending, which could otherwise trip over the start of a
      // foreign word in the pause.
      if (voice.recorded) EndAtQuietest(wave, ClosingPause(file.string() + ".segs"));
      if (wave.EndsLoud()) throw ContentError("\"" + piece + "\" is cut off in its last sound");
    }
    waves.push_back(line.Join(std::move(pieces)));
  }
  return waves;
}

Wave SpokenLine::Join(std::vector<Wave> pieces) const {
  std::string effects = "highpass 70";
  // The pitch is written in semitones and sox counts in cents, so 2 becomes 200. The tempo effect
  // below changes the speed without the pitch.
  if (_pitch != 0) effects += fmt::format(" pitch {}", _pitch * 100);
  if (_speed != 1) effects += fmt::format(" tempo -s {}", _speed);

  Wave joined{.rate = pieces.front().rate};
  for (float at = 0; Wave & piece : pieces) {
    piece = piece.Processed(effects);
    piece.Trim();
    piece.SetLoudness(kPieceLoudness);
    joined.Mix(piece, at);
    // With `every`, pieces start at fixed intervals and may overlap: at 0.5, the second piece
    // starts while a first one of 0.6 s still sounds. Without it, that second piece would wait
    // until 0.85 s. The length counted is the one after effects and trimming.
    at += _every > 0 ? _every : piece.Seconds() + kPauseBetweenPieces;
  }
  return joined;
}

}  // namespace bake
