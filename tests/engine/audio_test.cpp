/*
 * Plays sounds of known length through the mixer, the playlist controller and a plain source, and
 * checks what started, what ended and when. The fixture mounts the sounds and logs each start the
 * mixer announces. Music tests add the ends of songs to the same log, so one list shows how the
 * two interleave.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public testing_support::EngineTest {
 protected:
  // Only the lengths matter to the tests: семь lasts 1 s, the tap 0.5, Intro 2, and Day and Night
  // loop every 3.
  AudioTest() {
    Mount({{"семь.sound", "{length: 1}"},
           {"fx/tap.sound", "{length: 0.5}"},
           {"Either.sound", "{clips: [семь, fx/tap]}"},
           {"Steps.sound", "{clips: [fx/tap], loop: true}"},
           {"Intro.sound", "{length: 2}"},
           {"Day.sound", "{length: 3, loop: true}"},
           {"Night.sound", "{length: 3, loop: true}"},
           {"Themes.playlist", "{clips: [Intro, Night, Day]}"},
           {"Jingle.playlist", "{clips: [Intro]}"}});
    Use<Mixer>().started.Connect(AppLifetime(), [this](const std::string& name) { heard.push_back(name); });
  }

  // The fields are either a bare playlist name or a braced list of settings, since they are pasted
  // in as the component's value.
  PlaylistController& OpenMusic(const std::string& fields) {
    OpenScene("[{name: Music, PlaylistController: " + fields + "}]");
    auto& music = *FindFirst<PlaylistController>();
    music.songEnded.Connect(music, [this](const std::string& name) { heard.push_back("end of " + name); });
    return music;
  }

  // Starts appear under the bare name and ends of songs with "end of " before it. Muted sounds are
  // listed too.
  std::vector<std::string> heard;
};

TEST_F(AudioTest, AWaitEndsWhetherTheSoundIsMutedUnknownOrStopped) {
  Use<Mixer>().StoreSoundMuted(true);
  std::vector<std::string> ended;
  for (const std::string name : {"семь", "nothing", "Steps"}) {
    Start(AppLifetime(), [&ended, name]() -> Task<> {
      co_await PlayToEnd(name);
      ended.push_back(name);
    });
  }
  // An unknown name ends its wait at once and is logged as a problem. The muted семь still takes
  // its full second, so it is not over at 0.9. Steps loops, so only Stop can end that wait.
  Wait(0.9f);
  EXPECT_THAT(ended, ElementsAre("nothing"));
  Wait(2);
  EXPECT_THAT(ended, ElementsAre("nothing", "семь"));
  Use<Mixer>().Stop("Steps");
  Step();
  EXPECT_EQ(ended.size(), 3u);
  EXPECT_THAT(heard, ElementsAre("семь", "Steps"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("nothing")));
}

TEST_F(AudioTest, AChainKeepsItsModeAndEndsWithItsNode) {
  OpenScene("[{name: A}, {name: B}]");
  Mixer& mixer = Use<Mixer>();
  mixer.FindGroup("Either")->mode = VariationMode::LoopedChain;
  const auto atA = mixer.Play("Either", {.at = FindNode("A")});
  const auto atB = mixer.Play("Either", {.at = FindNode("B")});
  // The mode is changed after both have started, and the chain at A must go on as a chain
  // regardless.
  mixer.FindGroup("Either")->mode = VariationMode::Normal;
  mixer.StopAt("Either", FindNode("B").Get());
  EXPECT_FALSE(atB->IsPlaying());

  heard.clear();
  // The first start was cleared from the log. New pairs begin at 2.3 and 4.6, with a second link
  // inside each finished pair, which makes four; the next could not come before 4.6 + 0.5 = 5.1.
  Wait(5);  // a pair of links and their pauses take 2.3 s
  EXPECT_EQ(heard.size(), 4u);
  Destroy(FindNode("A"));
  Step();
  EXPECT_FALSE(atA->IsPlaying());
}

TEST_F(AudioTest, StoredSwitchesOutliveTheAppAndLiveOnesOnlyTheirGame) {
  EXPECT_EQ(Use<Mixer>().StoredMusicMuted(), std::nullopt);
  Use<Mixer>().StoreMusicMuted(true);
  Use<Mixer>().StoreMusicVolume(0.1f);
  OpenScene("[{name: Game, AudioMixer: }]");
  EXPECT_TRUE(AudioMixer::Exists());
  // This switch is set without being stored, so it falls with the game's mixer, as does the
  // looping sound. After the restart the stored sound switch is still empty, which is distinct
  // from false.
  Use<Mixer>().soundMuted = true;
  const auto steps = Use<Mixer>().Play("Steps");
  OpenScene("[{name: Launcher, AudioMixer: }]");
  EXPECT_FALSE(Use<Mixer>().soundMuted);
  EXPECT_FALSE(steps->IsPlaying());

  Restart();
  EXPECT_TRUE(Use<Mixer>().musicMuted);
  EXPECT_EQ(Use<Mixer>().StoredSoundMuted(), std::nullopt);
  EXPECT_EQ(Use<Mixer>().MusicVolume(), 0.1f);
}

TEST_F(AudioTest, TheQueueComesBeforeThePlaylistsOrderAndWaitsForALoopsEnd) {
  PlaylistController& music = OpenMusic("Themes");
  music.PlayClip("Intro");
  music.QueueClip("Day");
  // Intro ends at 2 s and the queued Day follows, though Night is next on the playlist. At 6 s Day
  // is 1 s into its second round, which ends at 8: Night must not be heard at 7.8 but must be at
  // 8.2.
  Wait(6);
  EXPECT_THAT(heard, ElementsAre("Intro", "Day", "end of Intro"));
  music.QueueClip("Night");
  Wait(1.8f);
  EXPECT_EQ(music.ClipName(), "Day");
  Wait(0.4f);
  EXPECT_EQ(music.ClipName(), "Night");
}

TEST_F(AudioTest, ACrossFadeReportsNoEndAndAJinglePlaysOnceAfterAFade) {
  PlaylistController& music = OpenMusic("{playlist: Themes, playOnStart: false}");
  Step();
  music.PlayClip("Day");
  music.SetCrossFade(3);
  Wait(1);
  music.PlayClip("Night");
  // The second fade replaces the first, whose callback is never called. Two of its four seconds
  // bring the volume from 1 to 0.5, and at its end the jingle starts.
  music.FadeTo(0.2f, 1, [&] { heard.emplace_back("cancelled fade"); });
  music.FadeTo(0, 4, [&] { music.StartPlaylist("Jingle"); });
  Wait(2);
  EXPECT_NEAR(music.Volume(), 0.5f, 0.02f);
  Wait(10);
  EXPECT_THAT(heard, ElementsAre("Day", "Night", "Intro", "end of Intro"));
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, ASourceOverlapsClipsAndFallsSilentWithItsScene) {
  OpenScene("[{name: Source, AudioSource: }]");
  const auto first = FindFirst<AudioSource>()->Play(Load<AudioClip>("fx\\tap"));
  const auto second = FindFirst<AudioSource>()->Play(Load<AudioClip>("Either"));
  // Stopping the mixer leaves the source's sounds alone. By 0.6 s the tap has run out by itself,
  // while the clip from Either, the one that lasts a second, still plays.
  Use<Mixer>().StopEverything();
  Wait(0.6f);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  OpenScene("[]");
  EXPECT_FALSE(second->IsPlaying());
}

}  // namespace
}  // namespace engine
