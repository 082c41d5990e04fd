/*
 * Checks baked sound from its notation to the samples a device would receive. Short YAML sources
 * and recordings are baked into packages, then measured by their stated length, loudness and
 * closing level, or refused with a fault. Hear is the common ear: it pulls buffers from speaker
 * channels just as playback would, and the other helpers build on it. Notation and speech text are
 * tested directly, without a bake.
 */
#include "bake/sound/notation.h"
#include "bake/sound/speech.h"
#include "content_folder.h"
#include "engine/audio/speaker.h"
#include "engine/storage/files.h"

namespace {

using bake::Wave;
using engine::SpeakerChannel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Sounds : public ContentFolder {
 protected:
  // What the device would be given.
  static Wave Hear(std::initializer_list<std::shared_ptr<SpeakerChannel>> channels, float seconds) {
    // Must be stereo before the loop starts, as Seconds depends on the channel count. Whole
    // buffers of 1024 frames are added, so the result may run a little longer than asked but not
    // shorter.
    Wave heard{.channels = 2};
    while (heard.Seconds() < seconds) {
      std::vector<float> buffer(2048);
      // Channels are mixed in the order given into one zeroed buffer, so simultaneous sounds add
      // up.
      for (const auto& channel : channels) channel->MixInto(buffer);
      heard.samples.insert(heard.samples.end(), buffer.begin(), buffer.end());
    }
    return heard;
  }
  static Wave Hear(const engine::Package& package, const std::string& name, float seconds) {
    return Hear({std::make_shared<SpeakerChannel>(package.Read(name + ".ogg").value(), 1, false)}, seconds);
  }
  static float Length(const engine::Package& package, const std::string& name) {
    return package.ReadDocument(name + ".sound").value().At("length").AsFloat();
  }
  // The loudest of its last 10 ms as the device would be given them, in dBFS.
  static float EndLevel(const engine::Package& package, const std::string& name) {
    const float length = Length(package, name);
    const Wave heard = Hear(package, name, length);
    // The end is found from the stated length, not from the end of what was heard: the last buffer
    // may run on in silence, which would hide a loud ending.
    const auto end = heard.samples.begin() + std::lround(length * Wave::kRate) * heard.channels;
    const float loudest = std::abs(*std::ranges::max_element(end - heard.channels * Wave::kRate / 100, end, {},
                                                             [](float sample) { return std::abs(sample); }));
    // The tiny addend keeps the logarithm off zero; complete silence gives -180.
    return 20 * std::log10(loudest + 1e-9f);
  }
};

TEST(Notation, BarsAreSharedEvenlyAndPatternsFollowTheChords) {
  const auto played = [](const char* line, int bars) {
    std::string text;
    for (const bake::Note& note : bake::Line(line).Play(bars, bake::Line("C | F G7/B"))) {
      text += fmt::format("{}@{}+{} ", note.key, note.start, note.length);
    }
    return text;
  };
  // A bar is 1 long and its steps share it evenly. In the first, the bracketed pair splits one
  // quarter into two eighths and the dot is a rest; in the second, the dash holds a4 for another
  // half, so 0.25 becomes 0.75.
  EXPECT_EQ(played("c4 . (bb4 f#5) a4 | - kick+hat", 2),
            "60@0+0.25 70@0.5+0.125 78@0.625+0.125 69@0.75+0.75 36@1.5+0.5 42@1.5+0.5 ");
  // A one-bar pattern repeats over both bars. B follows the bass of the chord at that moment: F
  // gives 41, and the slash in G7/B gives 47 instead of a G.
  EXPECT_EQ(played("B B", 2), "48@0+0.5 48@0.5+0.5 41@1+0.5 47@1.5+0.5 ");
  EXPECT_EQ(played("C | 4", 2), "55@0+1 60@0+1 64@0+1 69@1+1 ");
}

// A Russian word with one vowel gets its stress mark, ё needs none, and a longer word without a
// mark is left alone. Phonemes without a stress get one, and typographic signs become plain ones.
TEST(Speech, TextIsMadeReadableForTheVoice) {
  const char* cases[][3] = {
      {"ru", "ко", "к+о"},         {"ru", "+ёж", "ёж"},
      {"ru", "корова", "корова"},  {"ru", "«Ёж» — зверь…", "Ёж, зверь."},
      {"en", "/k ae/", "/k ae1/"}, {"en", "It’s \"fine\"", "It's fine"},
  };
  for (const auto& [language, text, said] : cases) {
    EXPECT_THAT(bake::SpokenLine(language, text).Pieces(), ElementsAre(said));
  }
}

TEST_F(Sounds, EveryKindIsBakedAudibleWithMusicBelowTheVoice) {
  Write("base/shared.sound.yaml", "effects: {pop: {tone: 500, seconds: 0.2, shape: call}}");
  Write("game/all.sound.yaml", R"(
speech:
  ru: {корова_слоги: {text: [ко, ро, ва], every: 1}}
  en: {ca: /k ae/, overdriven: old moon}
effects: {twice: {layers: pop, at: [1, 1.5]}}
music:
  Tune: {tempo: 120, form: [A, A], phrases: {A: {chords: C}}, parts: [{on: marimba, play: B C F C}]})");
  const auto game = Baked();
  // The syllables start at 0, 1 and 2 seconds, so the last one ends near 2.4.
  EXPECT_NEAR(Length(*game, "корова_слоги"), 2.4f, 0.3f);
  // Silence before the first layer is dropped: from 1 to 1.5 is 0.5, and the pop's own 0.2 makes
  // 0.7.
  EXPECT_NEAR(Length(*game, "twice"), 0.73f, 0.03f);  // and a quiet tail
  // At tempo 120 a bar of four beats lasts 2 seconds, and the form plays it twice.
  EXPECT_FLOAT_EQ(Length(*game, "Tune"), 4);
  const float music = Hear(*game, "Tune", 4).Loudness();
  // Without this floor, silent music would pass the comparisons below.
  EXPECT_GT(music, 0.02f);
  EXPECT_GT(Hear(*game, "ca", 1).Loudness(), 2 * music);
  EXPECT_GT(Hear(*game, "корова_слоги", 3).Loudness(), 2 * music);
}

TEST_F(Sounds, ARecordingWinsOverItsLineUnlessItIsClippedOrCutOff) {
  const auto record = [&](float amplitude, float fadeSeconds) {
    Wave wave;
    for (int i = 0; i < 3 * Wave::kRate; ++i) wave.samples.push_back(amplitude * std::sin(static_cast<float>(i) / 20));
    // The fade is what separates a finished recording from one cut off; the last case below passes
    // 0 to leave it out.
    wave.EndBy(3, fadeSeconds);
    Write("game/sound/Hello.wav", wave.EncodeVorbis());  // its content tells the format
  };
  Write("game/sound/lines.sound.yaml", "speech: {en: {Hello: Hi}}");
  record(0.5f, 0.2f);
  // Three seconds is the recording's length, which tells it from a spoken "Hi".
  EXPECT_NEAR(Length(*Baked(), "Hello"), 3, 0.05f);
  record(1.5f, 0.2f);
  EXPECT_THAT(Bake().faults, ElementsAre(HasSubstr("Hello.wav: the recording is clipped")));
  record(0.5f, 0);
  EXPECT_THAT(Bake().faults, ElementsAre(HasSubstr("Hello.wav: \"Hello\" stops while still loud")));
}

TEST_F(Sounds, WhatPlaysOnceEndsFadedAndMusicKeepsTheLengthOfItsScore) {
  // Each of these ends as it still sounds: at the end of its shape or of its last note, or, in Russian, where the voice
  // makes its closing pause of the start of another recorded word.
  Write("game/ends.sound.yaml", R"(
speech:
  ru: {bat: лет+учая мышь}
  en: {done: Well done!}
effects:
  chirp: {tone: [2300, 3300, 2700], shape: call, seconds: 0.09}
  barks: {cry: [1500, 1900, 1000], mouth: ie, size: 0.5, shape: bark, seconds: 0.06, at: [0, 0.11]}
  notes: {on: marimba, play: c5 e5, seconds: 0.2, ring: 0.1}
music:
  Jingle: {tempo: 120, ring: 0.5, form: [A], phrases: {A: {chords: C}}, parts: [{on: trumpet, play: c5 e5 g5 c6}]})");
  const auto game = Baked();
  for (const char* name : {"bat", "done", "chirp", "barks", "notes", "Jingle"}) {
    EXPECT_LT(EndLevel(*game, name), -50) << name;
  }
  EXPECT_GT(Length(*game, "bat"), 1);  // both words are said
  // One bar of 2 seconds and the ring of 0.5; the closing fade must not change this sum.
  EXPECT_FLOAT_EQ(Length(*game, "Jingle"), 2.5f);
}

TEST_F(Sounds, BadSoundsAreRefusedWithTheirLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"effects: {a: {tone: 500, shape: [0]}}", "\"a\" is silent"},
      {"effects: {a: {tone: 500, sox: vol 20}}", "clipped"},
      {"effects: {a: {tone: 500, shape: [1]}}", "\"a\" stops while still loud"},
      {"effects: {a: {tone: 500, secnods: 1}}", "unknown key \"secnods\""},
      {"effects: {a: [a]}", "made of itself"},
      {"effects: {a: {on: kazoo, play: c4}}", "unknown instrument"},
      {"effects: {a: {on: flute, play: h4}}", "\"h4\" is no note"},
      {"music: {a: {form: A, phrases: {A: {chords: C | C | C}}, parts: [{on: flute, play: c5 | d5}]}}", "do not fill"},
      {"speech: {ru: {a: 7 котов}}", "only Russian"},
      {"speech: {en: {a: '/k) (exit/'}}", "phonemes"},
      {"groups: {a: [b, c]}", "unknown"},
      {"playlists: {a: b}", "unknown"},
  };
  for (const auto& [yaml, problem] : cases) {
    Write("game/bad.sound.yaml", "\n" + yaml);
    EXPECT_THAT(Bake().faults, ElementsAre(AllOf(HasSubstr("bad.sound.yaml:2:"), HasSubstr(problem)))) << yaml;
  }
}

TEST_F(Sounds, TheSpeakerJoinsAFollowerAndALoopWithoutAGap) {
  // 5000 frames end inside the fifth buffer of 1024, so the joint falls within a buffer, where a
  // gap is easiest to make.
  Wave steady{.samples = std::vector(5000, 0.5f)};
  const auto first = std::make_shared<SpeakerChannel>(steady.EncodeVorbis(), 1, false);
  const auto second = std::make_shared<SpeakerChannel>(steady.EncodeVorbis(), 1, true, first);
  const Wave heard = Hear({first, second}, 0.5f);
  // A gap would pull the minimum towards 0, and an overlap would push the maximum towards 1.
  EXPECT_NEAR(std::ranges::min(heard.samples), 0.5f, 0.2f);
  EXPECT_NEAR(std::ranges::max(heard.samples), 0.5f, 0.2f);

  second->Stop();
  // The channel is mixed once more after Stop, since it has to reach silence before it reports
  // itself finished.
  EXPECT_NEAR(Hear({second}, 0.01f).samples.back(), 0, 0.01f);
  EXPECT_TRUE(second->IsFinished());
  EXPECT_THROW(SpeakerChannel("RIFF", 1, false), engine::ContentError);
}

}  // namespace
