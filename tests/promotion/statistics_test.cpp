/*
 * Checks how game events are signed, written, stored as files and sent to an HTTPS test server.
 * Events gather in a queue, a flush turns them into a file, and the file is deleted once the
 * server has accepted it. Begin starts the statistics, PauseFor imitates the player leaving the
 * game, and Received and StoredFiles look at the two ends of that path.
 */
#include "engine/net/web.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "promotion/banner_test.h"
#include "promotion/brask_stat/brask_stat_main.h"
#include "promotion/brask_stat/campaign_tracking_helper.h"

namespace BraskStat {
namespace {

using namespace std::chrono_literals;

class StatisticsTest : public testing_support::EngineTest {
 protected:
  StatisticsTest() {
    platform.device.settings = {{"statistics_server", server.Address()}};
    server.Answer("/api/submit/", {"thanks"});
  }

  void Begin() {
    Use<Web>().trustedCertificates = server.CertificateFile();
    BraskStatMain::Init("alias", "hush", 5);
  }
  // The clock moves between the two calls, so the game sees a pause of exactly this length without
  // the test having to wait.
  void PauseFor(std::chrono::minutes time) {
    runtime->SetPaused(true);
    platform.now += time;
    runtime->SetPaused(false);
  }
  // One request may carry several events, so the search goes through the entries of each body.
  // Requests that the server answered with an error are included.
  std::vector<Data> Received(const std::string& type) const {
    std::vector<Data> events;
    for (const auto& request : server.Requests()) {
      const Data body = Data::parse(request.body);
      for (const Data& event : body["entries"]) {
        if (event["type"] == type) events.push_back(event);
      }
    }
    return events;
  }
  static auto StoredFiles() {
    return std::distance(std::filesystem::directory_iterator(EventQueue::GetEventsDir()), {});
  }

  TestServer server{TestServer::Scheme::Https};
};

TEST_F(StatisticsTest, AnEventIsSignedAndWrittenCompactly) {
  // The expected text shows the rules: an empty user becomes null, "é" stays unescaped, and double
  // quotes inside the data turn into single ones, while the backslash and line break are escaped.
  const Event event{
      "LOGIN", {}, "é", 12, "1.0", "3", "app", "secret", {{"say", "\"a\"\\\n"}, {"none", Data::object()}}};
  EXPECT_EQ(Events::LightJson::ObjectToJson(event.ToDictionary()),
            R"({"user":null,"session":"é","timestamp":12,"type":"LOGIN","version":"1.0","expLevel":"3",)"
            R"("application":"app","sig":"58eb1c55027d2887761aa22d1818ba44","data":{"say":"'a'\\\n","none":{}}})");
}

TEST_F(StatisticsTest, RegistersOnceWithTheCampaignAndLogsInAfterLongPausesOnly) {
  WriteFile(folder.Path() / "gaInstallData", "utm_source=a&utm_medium=b%20&utm_source=c&x=1=2");
  // A value left from an earlier campaign must be cleared when the new data lacks it, hence the
  // empty "keywords" below. Of the two utm_source values the first one is kept.
  Settings().SetString("utm_term", "stale");
  CampaignTrackingHelper::TryToRetrieveTrackingData();
  EXPECT_THAT(problems, ElementsAre("Key utm_source already added", "Can't parse substring: x=1=2"));
  Begin();
  Restart();
  Begin();
  BraskStatMain::PlayerStats.Gender = PlayerGender::Female;
  // The pause of 4 minutes is too short for a login and each of 6 minutes gives one, so two are
  // expected. The restart itself adds neither a login nor a second registration.
  for (const auto pause : {4min, 6min, 6min}) PauseFor(pause);
  Wait(31);

  ASSERT_EQ(Received("REGISTRATION").size(), 1);
  EXPECT_EQ(
      Received("REGISTRATION")[0]["data"].dump(),
      R"({"referer":{"campaign":"","keywords":"","medium":"b%20","source":"a","os":"Linux","device":"Desktop","referer_domain":""}})");
  auto logins = Received("LOGIN");
  ASSERT_EQ(logins.size(), 2);
  // The logins may arrive in any order, so they are sorted by time before the second is checked
  // for pointing back to the first.
  std::ranges::sort(logins, {}, [](const Data& login) { return login["timestamp"].get<int>(); });
  EXPECT_EQ(logins[1]["data"]["last_login_time"], logins[0]["timestamp"]);
  EXPECT_EQ(logins[1]["data"]["gender"], "F");
  EXPECT_EQ(logins[1]["user"], Received("REGISTRATION")[0]["user"]);
  EXPECT_THAT(logged, testing::Not(Contains(HasSubstr("hush"))));
}

TEST_F(StatisticsTest, TheFortiethEventFlushesAndStoresInOneSecondKeepBoth) {
  platform.reachable = false;
  Begin();
  // The loop adds 79 events, and with the registration there are 80, which fill two files of 40.
  // Both are stored within the same second, so a name made from the time alone would let one
  // overwrite the other.
  for (int i = 1; i < 80; ++i) BraskStatMain::AddEvent("TAP", {{"letter", "ö"}});
  EXPECT_EQ(StoredFiles(), 2);
  platform.reachable = true;
  BraskStatMain::Flush();
  Wait(1);
  EXPECT_EQ(Received("TAP").size(), 79);
  EXPECT_EQ(StoredFiles(), 0);
}

TEST_F(StatisticsTest, AFileIsTriedFiveTimesAndThenKept) {
  server.Answer("/api/submit/", {"no", 500});
  Begin();
  BraskStatMain::Flush();
  // The five tries fall within 29 seconds. The file then rests until a later round, which the two
  // further seconds below reach.
  Wait(29);
  EXPECT_EQ(server.Requests().size(), 5);
  EXPECT_EQ(StoredFiles(), 1);
  server.Answer("/api/submit/", {"thanks"});
  Wait(2);
  EXPECT_EQ(StoredFiles(), 0);
}

}  // namespace
}  // namespace BraskStat
