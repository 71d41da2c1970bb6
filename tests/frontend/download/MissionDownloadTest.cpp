#include "frontend/download/BundleNames.h"
#include "platform/core/Files.h"
#include "platform/storage/Settings.h"
#include "services/StandIn.h"
#include "state/GameState.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using services::StandIns;

/// The map's download panel against the content server's stand-in, and the mission played from what it stored.
class MissionDownload : public DriveTest {
protected:
    MissionDownload() {
        for (const auto& [key, value] : standIns.Settings()) {
            options.settings.push_back(key + "=" + value);
            if (key == "content.token") token = value;
        }
    }

    void OpenMap() {
        // The preferences are set before the menu is loaded, so they are in place when it starts.
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 1");
    }
    // Matches a whole text exactly; ShownStartingWith is for messages whose ending varies.
    bool Shows(std::string_view text) {
        const Json texts = Drive("texts")["texts"];
        return std::ranges::any_of(texts, [&](const Json& each) { return each["text"] == text; });
    }
    std::optional<std::string> ShownStartingWith(std::string_view start) {
        const Json texts = Drive("texts")["texts"];
        for (const Json& each : texts) {
            if (each["text"].get<std::string>().starts_with(start)) return each["text"].get<std::string>();
        }
        return std::nullopt;
    }
    Path Stored(bool isScene) const { return userFolder.Location() / BundleFileName("GamePlay1", isScene, ".bundle"); }
    // Lists the requested file names in order of arrival. The parse is told not to throw, so a
    // body that is not JSON is passed over, and an object without a file name adds an empty
    // string.
    std::vector<std::string> AskedFor() const {
        std::vector<std::string> files;
        for (const StandIns::Seen& seen : standIns.Requests()) {
            const Json body = Json::parse(seen.request.body, nullptr, false);
            if (body.is_object()) files.push_back(body.value("fileName", ""));
        }
        return files;
    }

    StandIns standIns{"127.0.0.83", {"content"}};
    std::string token;
};

TEST_F(MissionDownload, TheMapFetchesAMissionShowingItsProgressAndTheMissionPlaysFromItsBundles) {
    // Slowed so that the steps of the progress text can be seen between two polls.
    standIns.Command("slow-downloads");
    OpenMap();
    Drive("press Play\nwait 1.5\ncall LevelManager.DownloadScene 4");
    EXPECT_TRUE(Shows("0% Done"));

    std::vector<std::string> shown;
    // Waits for the resources bundle, the second of the two, for at most 300 polls of 0.05
    // seconds, or 15 seconds of waiting.
    for (int i = 0; i < 300 && !std::filesystem::exists(Stored(false)); ++i) {
        Drive("wait 0.05");
        const Json texts = Drive("texts")["texts"];
        for (const Json& each : texts) {
            const std::string text = each["text"];
            // Records a percentage only when it differs from the last one, so the count below
            // measures movement and not the number of polls.
            if (text.ends_with("% Done") && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
    }
    ASSERT_TRUE(std::filesystem::exists(Stored(true)));
    ASSERT_TRUE(std::filesystem::exists(Stored(false)));
    EXPECT_GE(shown.size(), 3u) << "the bar moved while the scene bundle came";
    // The order matters as well as the names: the scene is requested before the resources.
    EXPECT_THAT(AskedFor(), testing::ElementsAre("Android/gameplay1scene.bundle", "Android/gameplay1resources.bundle"));
    for (const std::string& line : Logged()) EXPECT_EQ(line.find(token), std::string::npos) << line;

    Drive("wait 0.3");
    EXPECT_TRUE(Shows("100% Done"));
    EXPECT_EQ(GameState::GetInstance().currentMission, 4);

    // A second later the map closes the panel and starts the mission from its card, by way of its title.
    Drive("wait 1");
    EXPECT_FALSE(Shows("100% Done"));
    Drive("wait 3");
    EXPECT_EQ(Drive("stats")["scene"], "GamePlay1");
    EXPECT_THAT(Logged(), testing::Contains("LOADING MISSION"));
    EXPECT_EQ(GameState::GetInstance().currentMission, 4);

    // The loading scene plays it from the bundles that the map stored, also when entered from the paused mission.
    Drive("load MissionLoading\nwait 2");
    EXPECT_EQ(Drive("stats")["scene"], "GamePlay1");
    const std::vector<std::string> lines = Logged();
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Scene Name = GamePlay1")));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Success:gameplay1resources.bundle")));
    EXPECT_EQ(Drive("idle 5")["result"], "RUNNING");
}

TEST_F(MissionDownload, ACutOrCancelledDownloadLeavesTheStoredBundlesAndClearsTheMission) {
    // Not a bundle at all; only its bytes matter, to show that the old file was left alone.
    WriteFile(Stored(true), "kept");
    standIns.Command("cut-next-download");
    OpenMap();
    Drive("call LevelManager.DownloadScene 4\nwait 2");
    const std::optional<std::string> error = ShownStartingWith("Download Error: ");
    EXPECT_TRUE(error.has_value());
    EXPECT_FALSE(Shows("0% Done"));
    EXPECT_EQ(GameState::GetInstance().currentMission, k_None);
    EXPECT_EQ(ReadFile(Stored(true)), "kept");
    // The scene bundle failed, so the resources that come after it must not have been stored
    // either.
    EXPECT_FALSE(std::filesystem::exists(Stored(false)));

    standIns.Command("slow-downloads");
    // The first press puts away the panel with the error, and the short wait leaves the new,
    // slowed download still under way.
    Drive("press LevelManager.CloseDownloadPanelButton\ncall LevelManager.DownloadScene 4\nwait 0.3");
    // This query succeeds only while a downloader exists, which makes it the test for a running
    // download both here and after the cancel.
    ASSERT_TRUE(Try("get AssetBundleDownloader.progress")["ok"] == true) << "the scene bundle is coming";
    Drive("press LevelManager.CloseDownloadPanelButton\nwait 2");
    EXPECT_EQ(GameState::GetInstance().currentMission, k_None);
    EXPECT_FALSE(Try("get AssetBundleDownloader.progress")["ok"] == true) << "no download goes on";
    // Closing the panel is a cancel, not a failure, so no error text may appear.
    EXPECT_FALSE(ShownStartingWith("Download Error").has_value());
    EXPECT_EQ(ReadFile(Stored(true)), "kept");
    EXPECT_FALSE(std::filesystem::exists(Stored(false)));
}

}  // namespace
}  // namespace korvane
