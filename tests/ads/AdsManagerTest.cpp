/*
 * Checks AdsManagerJQ against scripted local advertisements, by counting what a slot has shown and
 * reading the preferences that a reward changes. A test scripts the outcome of a slot, asks the
 * manager for an advertisement, and lets frames or game time pass before it looks at the result.
 * Placement settings reach the manager either as JSON text given to it directly or as a download
 * from the test's own web server. The managers scene has to be running first, since the manager is
 * detached until then and drops a request.
 */
#include "ads/manager/AdsManagerJQ.h"
#include "ads/manager/RewardedVideoOwner.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/local/LocalAds.h"
#include "platform/storage/Settings.h"
#include "state/Prefs.h"
#include "support/WebTest.h"

namespace korvane {
namespace {

using Networks = AdsManagerJQ::AllAdNetworks;

/// "on Google Facebook"
std::string Describe(const AdsManagerJQ::Placement_Status& status) {
    // The networks are added in list order, so a comparison of two descriptions covers the order
    // of priority too. An enabled placement with an empty list reads just "on". Priority has to
    // point at a list, even if that list is empty.
    std::string text = status.isEnabled ? "on" : "off";
    for (const Networks network : *status.Priority) text += " " + std::string(NameOf(network));
    return text;
}

class AdsManager : public WebTest {
protected:
    /// The managers object, as the first scene makes it, with every stand-in advertisement on offer.
    AdsManagerJQ& Start(std::string_view standIn = "all") {
        // Set before the scene loads, so that whatever reads the setting while the scene comes up
        // already finds it.
        Settings::Set("ads.standIn", std::string(standIn));
        LoadScene("test/Managers");
        RunFrames(3);
        return AdsManagerJQ::Instance();
    }

    static int Shown(AdSlot slot) { return LocalAds::ShowCount(slot); }
};

TEST_F(AdsManager, IsDetachedUntilTheManagersObjectIsUp) {
    // These lines have to come before Start(): the instance can be asked for at this point, but it
    // has no scene object behind it.
    EXPECT_TRUE(AdsManagerJQ::Instance().IsDetached());
    EXPECT_FALSE(AdsManagerJQ::Instance().IsRewardedAvailable());
    AdsManagerJQ::Instance().ShowRewardedVideo(AdRewardType::grenade_buy, 5);
    RunFrames(3);
    // A rewarded video can come from a zone or from the network, so both counts are added up; a
    // sum of 0 rules out either.
    EXPECT_EQ(Shown(AdSlot::RewardedZone) + Shown(AdSlot::Rewarded), 0);
    EXPECT_FALSE(Start().IsDetached());
    EXPECT_TRUE(AdsManagerJQ::Instance().IsRewardedAvailable());
}

TEST_F(AdsManager, InterstitialsTakeTheFirstReadyNetworkAndBannersStopAtFacebook) {
    AdsManagerJQ& ads = Start();
    // One completed mission lifts the ban on early banners, so the missing banner below is down to
    // the network list and not to the player's progress.
    kMissionsCompleted.Set(1);
    ads.ShowBannerAd();
    RunFrames(2);
    EXPECT_EQ(Shown(AdSlot::Banner), 0) << "the default banner list begins with Facebook";

    ads.ShowGamePauseAd();
    EXPECT_EQ(Shown(AdSlot::InterstitialZone), 1);
    EXPECT_EQ(Shown(AdSlot::Interstitial), 0);
    RunSeconds(6);
    // With the zone out of stock, the same request moves on to the next network, and the other
    // interstitial count goes from 0 to 1.
    LocalAds::Script(AdSlot::InterstitialZone, AdScript::Unavailable);
    ads.ShowGamePauseAd();
    RunSeconds(6);
    EXPECT_EQ(Shown(AdSlot::Interstitial), 1) << "the network's interstitial when no zone is ready";

    // Pause still names Google while it is switched off, so the unchanged count below is the work
    // of the Enabled flag and not of an empty list. The banner list now begins with Google, which
    // is what lets a banner appear later. The rewarded list mixes a number with a name, since both
    // forms are accepted.
    ads.SetupPrioritySettings(R"({"Interstitial_Placement": {
        "Win": {"Enabled": true, "PriorityString": ["Google"]},
        "Lose": {"Enabled": true, "PriorityString": []},
        "Pause": {"Enabled": false, "PriorityString": ["Google"]}},
      "Banner_Placement": {"Enabled": true, "PriorityString": ["Google", "Facebook"]},
      "RewardedVideo_Placement": {"Enabled": true, "PriorityString": [1, "Google"]}})");
    ads.ShowGamePauseAd();
    RunFrames(2);
    EXPECT_EQ(Shown(AdSlot::Interstitial), 1) << "a switched-off placement shows nothing";
    kMissionsCompleted.Set(0);
    ads.ShowBannerAd();
    RunFrames(2);
    EXPECT_EQ(Shown(AdSlot::Banner), 0) << "no banner before the first mission is won";
    kMissionsCompleted.Set(1);
    ads.ShowBannerAd();
    RunFrames(2);
    EXPECT_EQ(Shown(AdSlot::Banner), 1);
    ads.HideAllBanners();
}

TEST_F(AdsManager, AWatchedVideoPaysOnceAndOnlyTheOfferThatStartedIt) {
    // A row gives the outcome of the zone, the outcome of the network, the game seconds to wait
    // and the grenades expected by then. The third and fourth rows differ in the wait alone:
    // nothing is paid after 0.5 s, and all 3 grenades after 2 s.
    const struct {
        AdScript zone, network;
        float after;
        int grenades;
    } cases[] = {
        {AdScript::Finished, AdScript::Finished, 0.1f, 3},    {AdScript::Skipped, AdScript::Finished, 2, 0},
        {AdScript::Unavailable, AdScript::Finished, 0.5f, 0},  // the network's grant waits a second of game time
        {AdScript::Unavailable, AdScript::Finished, 2, 3},    {AdScript::Unavailable, AdScript::Skipped, 2, 0},
        {AdScript::Failed, AdScript::Unavailable, 2, 0},
    };
    AdsManagerJQ& ads = Start("rewarded");
    for (const auto& c : cases) {
        LocalAds::Script(AdSlot::RewardedZone, c.zone);
        LocalAds::Script(AdSlot::Rewarded, c.network);
        // The request follows the scripts, so that it is answered with this row's outcomes, and
        // two frames pass before the video is shown.
        ads.RequestRewardBasedVideo();
        RunFrames(2);
        kGrenades.Set(0);
        ads.ShowRewardedVideo(AdRewardType::grenade_buy, 3);
        RunSeconds(c.after);
        EXPECT_EQ(kGrenades.Get(), c.grenades) << NameOf(c.zone) << " " << NameOf(c.network) << " " << c.after;
        // The row that is read at 0.5 s gets its 3 grenades during this wait, hence a limit of 3
        // and not an exact count; a second payment would make 6. The wait also keeps a late grant
        // from landing in the next row.
        RunSeconds(3);
        EXPECT_LE(kGrenades.Get(), 3) << "paid twice";
    }

    // A video that someone else started on the shared object pays this manager nothing.
    LocalAds::Script(AdSlot::Rewarded, AdScript::Finished);
    ads.RequestRewardBasedVideo();
    RunFrames(2);
    kGrenades.Set(0);
    Referable ladder;
    // The ladder takes over the shared video before it is shown. The script says Finished, so it
    // is the change of owner that withholds the grenades, not an unwatched video.
    RewardedVideoOwner::Claim(ladder);
    AdNetwork::Instance().RewardedVideo().Show();
    RunSeconds(3);
    EXPECT_EQ(kGrenades.Get(), 0);
}

TEST_F(AdsManager, PlacementDataAppliesUpToItsFirstFaultAndCountsNone) {
    const std::string good = R"({"Enabled": true, "PriorityString": ["Google", "VideoNetwork"]})";
    // Only the pause entry varies. Win and Lose are read before it and the banner after it, so a
    // fault in the pause entry leaves the first two applied and the other two at their defaults.
    const auto document = [&](const std::string& pause) {
        return R"({"Interstitial_Placement": {"Win": )" + good + R"(, "Lose": {"Enabled": false, "PriorityString": []},
            "Pause": )" +
               pause + R"(}, "Banner_Placement": )" + good + R"(, "RewardedVideo_Placement": )" + good + "}";
    };
    const std::string defaults = "on Adcolony VideoNetwork Google Facebook";
    const struct {
        const char* what;
        std::string body;
        int status;
        std::string win, lose, pause, banner;
    } cases[] = {
        {"whole", document(good), 200, "on Google VideoNetwork", "off", "on Google VideoNetwork",
         "on Google VideoNetwork"},
        {"missing", "<html>Not found</html>", 404, defaults, defaults, defaults, "on Facebook Google"},
        {"not JSON", "{\"Interstitial_Placement\": ", 200, defaults, defaults, defaults, "on Facebook Google"},
        {"a list", "[1, 2]", 200, defaults, defaults, defaults, "on Facebook Google"},
        {"pause without Enabled", document(R"({"PriorityString": []})"), 200, "on Google VideoNetwork", "off", defaults,
         "on Facebook Google"},
        {"Enabled as text", document(R"({"Enabled": "true", "PriorityString": []})"), 200, "on Google VideoNetwork",
         "off", defaults, "on Facebook Google"},
        {"an unknown network", document(R"({"Enabled": true, "PriorityString": ["Unity"]})"), 200,
         "on Google VideoNetwork", "off", defaults, "on Facebook Google"},
        {"a network out of range", document(R"({"Enabled": true, "PriorityString": [4]})"), 200,
         "on Google VideoNetwork", "off", defaults, "on Facebook Google"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        server.Answer(fmt::format("/{}/Placements.txt", i), cases[i].body, cases[i].status);
    AdsManagerJQ& ads = Start();
    // An untouched manager supplies the defaults. Without putting them back, a download that
    // changes nothing, such as the 404, would still show the lists of the row before it.
    const AdsManagerJQ defaultManager;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ads.Game_Win = defaultManager.Game_Win;
        ads.Game_Lose = defaultManager.Game_Lose;
        ads.Game_Pause = defaultManager.Game_Pause;
        ads.BannerView = defaultManager.BannerView;
        ads.Start(ads.GetRequest(server.Url(fmt::format("/{}/Placements.txt", i)) + "?dl=1"));
        // A request that has not finished would make the comparisons below meaningless, so the
        // test stops here.
        ASSERT_TRUE(FinishRequests(engine));
        EXPECT_EQ(Describe(ads.Game_Win), c.win) << c.what;
        EXPECT_EQ(Describe(ads.Game_Lose), c.lose) << c.what;
        EXPECT_EQ(Describe(ads.Game_Pause), c.pause) << c.what;
        EXPECT_EQ(Describe(ads.BannerView), c.banner) << c.what;
        // The documents never state the placement itself, so it has to stay right whether the
        // entry was applied or refused.
        EXPECT_EQ(ads.Game_Pause.placement, AdsManagerJQ::AdPlacements::GamePause) << "from the key alone";
    }
}

}  // namespace
}  // namespace korvane
