/*
 * Checks the local services that take the place of advertisements, analytics, game services and
 * notifications. Tests call the public interfaces, let frames pass because answers arrive later
 * than the call, and then compare the collected events or results. Scripts and settings decide how
 * the advertisements behave, while the other services are judged by what they keep in storage.
 */
#include <gmock/gmock.h>

#include "platform/core/Calendar.h"
#include "platform/core/Time.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/local/AdCard.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/services/local/LocalNotifications.h"
#include "platform/storage/Settings.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Label.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// Being Referable lets the fixture own the signal connections and result callbacks.
class StandIns : public EngineTest, public Referable {
protected:
    void Overhear(Advertisement& ad) {
        ad.loaded.Connect(*this, [this] { events += "loaded "; });
        ad.failedToLoad.Connect(*this, [this](const std::string&) { events += "failed "; });
        ad.opening.Connect(*this, [this] { events += "opening "; });
        ad.started.Connect(*this, [this] { events += "started "; });
        ad.rewarded.Connect(*this, [this](const AdReward&) { events += "rewarded "; });
        ad.closed.Connect(*this, [this] { events += "closed "; });
    }

    // Loading is answered in a later frame, so a frame must pass before Show. The frames after it
    // let a scripted advertisement run to its end.
    void LoadAndShow(Advertisement& ad) {
        ad.Load({});
        RunFrames();
        ad.Show();
        RunFrames(2);
    }

    std::optional<AdResult> result;
    // Holds one result, so when two shows are under way the later answer replaces the earlier one.
    std::function<void(AdResult)> keepResult = [this](AdResult given) { result = given; };
    std::string events;
};

TEST_F(StandIns, BothNetworksFollowTheirScript) {
    const struct {
        AdScript script;
        const char* events;
        AdResult result;
    } cases[] = {{AdScript::Finished, "loaded opening started rewarded closed ", AdResult::Finished},
                 {AdScript::Skipped, "loaded opening started closed ", AdResult::Skipped},
                 {AdScript::Failed, "failed ", AdResult::Failed},
                 {AdScript::Unavailable, "failed ", AdResult::Failed}};
    Advertisement& video = AdNetwork::Instance().RewardedVideo();
    VideoAdNetwork& zones = VideoAdNetwork::Instance();
    Overhear(video);
    zones.Initialise("");
    for (const auto& c : cases) {
        LocalAds::Script(AdSlot::Rewarded, c.script);
        LocalAds::Script(AdSlot::RewardedZone, c.script);
        // A network whose show will fail still claims to be ready; only the unavailable one admits
        // it beforehand. Both end in the same result.
        EXPECT_EQ(zones.IsReady("rewardedVideo"), c.script != AdScript::Unavailable);
        zones.Show("Rewarded_Android", this, keepResult);
        // The result is not given from within Show but in one of the frames that LoadAndShow runs.
        EXPECT_EQ(result, std::nullopt);
        LoadAndShow(video);
        // Taking the text and the result with exchange leaves both empty for the next case.
        EXPECT_EQ(std::exchange(events, ""), c.events);
        EXPECT_EQ(std::exchange(result, std::nullopt), c.result);
        // Showing uses an advertisement up, so it has to be loaded again.
        EXPECT_FALSE(video.IsLoaded());
    }
}

TEST_F(StandIns, TheCardHoldsGameTimeForFiveSecondsThroughASceneChange) {
    Advertisement& video = AdNetwork::Instance().RewardedVideo();
    Overhear(video);
    LoadAndShow(video);
    // Taken with the card already up, so game time has stopped and must read exactly the same
    // after the scene change.
    const float before = Time::Now();
    LoadScene("test/Services");
    // The card counts real time: 4.8 seconds leave it open, and the further 0.4 carry it past
    // five.
    RunSeconds(4.8f);
    EXPECT_EQ(events, "loaded opening started ");
    EXPECT_EQ(Time::Now(), before);
    RunSeconds(0.4f);
    EXPECT_EQ(events, "loaded opening started rewarded closed ");
    EXPECT_GT(Time::Now(), before);
}

TEST_F(StandIns, ASkippedCardRewardsNothingAndASecondShowFails) {
    VideoAdNetwork& zones = VideoAdNetwork::Instance();
    zones.Initialise("");
    zones.Show("", this, keepResult);
    zones.Show("", this, keepResult);
    RunFrames();
    // This is the answer to the second Show, refused because a card is already up. The first is
    // still waiting for its own.
    EXPECT_EQ(result, AdResult::Failed);
    FindComponent<AdCard>()->Skip();
    // Runs beyond the card's full length, so a skipped card that still finished by itself would
    // overwrite the result.
    RunSeconds(6);
    EXPECT_EQ(result, AdResult::Skipped);
}

TEST_F(StandIns, OtherAdvertisementsNeedTheSetting) {
    for (const bool all : {false, true}) {
        // The round without the setting has to come first, as the setting stays once it is made.
        if (all) Settings::Set("ads.standIn", "all");
        const auto banner = AdNetwork::Instance().MakeBanner(BannerPlace::BottomLeft);
        const auto native = AdNetwork::Instance().MakeNative();
        auto interstitial = AdNetwork::Instance().MakeInterstitial();
        // The handler destroys the advertisement that is just sending the signal, which has to
        // survive that.
        interstitial->closed.Connect(*this, [&] { interstitial.reset(); });
        LoadAndShow(*banner);
        LoadAndShow(*native);
        LoadAndShow(*interstitial);
        EXPECT_EQ(!!FindObject("Banner"), all);
        EXPECT_EQ(native->Content().icon.Exists(), all);
        EXPECT_EQ(AdCard::IsShown(), all);
        banner->Hide();
        // Gives the interstitial's card its five seconds, so that it closes and the pointer is
        // reset. Without the setting no card came up and the pointer stays.
        RunSeconds(5.1f);
        EXPECT_FALSE(FindObject("Banner"));
        EXPECT_EQ(!interstitial, all);
    }
}

TEST_F(StandIns, GameServicesKeepTheBestOfASignedInPlayer) {
    LocalGameServices& services = LocalGameServices::Instance();
    const std::string board = Settings::Text("serviceBoards.accuracy");
    const auto note = [this](bool success) { events += success ? "yes " : "no "; };
    // Nobody is signed in yet, so this is answered with "no" and the 9900 must not count below.
    services.ReportScore(board, 9900, this, note);
    for (const bool failing : {true, false}) {
        // The first sign-in fails and the second succeeds, which gives the second "no" and the
        // first "yes".
        services.failing = failing;
        services.Authenticate(this, note);
        RunFrames();
    }
    services.ReportScore(board, 6400);
    // A lower score does not replace the 6400. Scores on this board are hundredths of a percent,
    // so the label reads 64%.
    services.ReportScore(board, 1200);
    services.ReportProgress("first", 100, this, note);
    services.ShowLeaderboards();
    RunFrames();
    EXPECT_EQ(events, "no no yes yes ");
    EXPECT_EQ(FindObject("Accuracy/Score")->Get<Label>()->text, "64%");

    // A fresh object stands for the next start of the game: it has to find the sign-in, scores and
    // progress in storage.
    const LocalGameServices nextRun;
    EXPECT_TRUE(nextRun.IsAuthenticated());
    EXPECT_EQ(nextRun.scores, services.scores);
    EXPECT_EQ(nextRun.progress.at("first"), 100);
}

TEST_F(StandIns, AnalyticsKeepTheNewestEventsWithinBounds) {
    for (int i = 0; i < 80; ++i)
        Analytics::Instance().Send("bad \xff", {{"Number", i}, {"Text", std::string(10'000, 'x')}});
    const std::vector<Json> kept = LocalAnalytics::Events();
    EXPECT_LE(std::filesystem::file_size(UserFolder::Path() / "analytics.jsonl"), LocalAnalytics::kLargestFile);
    ASSERT_GT(kept.size(), 20u);
    // The kept events are an unbroken run up to the last: if 30 were left, they would be numbers
    // 50 to 79.
    EXPECT_EQ(kept.front()["parameters"]["Number"], 80 - kept.size());
    EXPECT_EQ(kept.back()["parameters"]["Number"], 79);
}

TEST_F(StandIns, NotificationsArePendingUntilDueOrCancelled) {
    // None of these entries is usable: one is no object, one has a number as its date and one a
    // text that is no date. They must be passed over without harm to the new ones.
    WriteFile(UserFolder::Path() / "notifications.json", R"([3, {"due": 4}, {"due": "soon"}])");
    Calendar::Set(*Calendar::Parse("2030-01-31T12:00:00"));
    Notifications::Instance().Schedule({.delay = 1s});
    Notifications::Instance().Schedule({.delay = 25h, .icon = NotificationIcon::Heart});
    RunSeconds(2);
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    // 25 hours after noon on 31 January is 13:00 on 1 February. The notification of one second has
    // fallen due and left the list.
    EXPECT_EQ(LocalNotifications::Pending()[0]["due"], "2030-02-01T13:00:00");

    // With the one still pending these would make 71, so the list has to stop at its limit.
    for (int i = 0; i < 70; ++i) Notifications::Instance().Schedule({.delay = 1h});
    EXPECT_EQ(LocalNotifications::Pending().size(), LocalNotifications::kMostPending);
    Notifications::Instance().CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

}  // namespace
}  // namespace korvane
