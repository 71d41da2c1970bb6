/*
 * Runs intact and spoiled copies of the packaged GamePlay1 bundles through the storage loader, the
 * downloader and LoadLocalGame, checking the outcome that is signalled and the bytes left in the
 * player's folder. The fixture makes mission 4 current and asks for that mission's scene hash, so
 * a bundle has to match the hash as well as be readable. Load and Download turn a pair of complete
 * and failed signals into one optional value. The first two tests draw their bad input from the
 * same list.
 */
#include "frontend/download/BundleNames.h"
#include "frontend/download/Downloads.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Settings.h"
#include "platform/storage/UserFolder.h"
#include "state/GameState.h"
#include "support/WebTest.h"

namespace korvane {
namespace {

constexpr int kJungleMission = 4;

std::string Packaged(bool isScene) {
    return Assets::Read(std::string(kPackagedBundles) + "/" + BundleFileName("GamePlay1", isScene, ".bundle"));
}

// XORs the byte a third of the way in with a non-zero mask, so that byte is certain to change
// while the length stays the same. The string must not be empty.
std::string Damaged(std::string bytes) {
    bytes[bytes.size() / 3] ^= 0x5a;
    return bytes;
}

/// What a client of the content server may be handed in place of the bundle it asked for.
struct BadBundle {
    const char* what;
    std::string bytes;
};

std::vector<BadBundle> BadBundles() {
    const std::string scene = Packaged(true);
    // The cases fail for different reasons: the first two are the right bundle spoiled, the next
    // two are well formed but carry other content under another hash, and the last is no archive.
    return {{"cut", scene.substr(0, scene.size() / 2)},
            {"damaged", Damaged(scene)},
            {"another game's", Bundle::Pack({{"scenes/Elsewhere.tree", "x"}}, "0123456789abcdef0123456789abcdef")},
            {"another group's", Packaged(false)},
            {"no zip at all", "<html>Not found</html>"}};
}

class BundleLoading : public WebTest {
protected:
    BundleLoading() { GameState::GetInstance().currentMission = static_cast<AllMissions>(kJungleMission); }

    /// Loads a stored bundle as the mission would; true when it loaded, false when it failed.
    std::optional<bool> Load(const std::string& fileName) {
        AssetBundleLoader& loader = Make<AssetBundleLoader>();
        // Stays empty until a signal arrives. An empty optional equals neither true nor false, so
        // a wait that ends without a signal fails the caller's expectation whichever outcome it
        // wanted.
        std::optional<bool> loaded;
        // Both signals are connected before the load starts, so an outcome reported at once is not
        // missed.
        AssetBundleLoader::loadFromStorageComplete.Connect(loader, [&](AssetBundleLoader&) { loaded = true; });
        AssetBundleLoader::loadFromStorageFailed.Connect(loader, [&](AssetBundleLoader&) { loaded = false; });
        loader.hash = GameState::SceneHash(kJungleMission);
        loader.loadFileFromLocalStorage(fileName, true);
        RunUntil([&] { return loaded.has_value(); });
        return loaded;
    }

    /// Downloads the scene bundle from `server`; true when it was stored.
    std::optional<bool> Download() {
        AssetBundleDownloader& downloader = Make<AssetBundleDownloader>();
        std::optional<bool> stored;
        AssetBundleDownloader::downloadComplete.Connect(downloader, [&](AssetBundleDownloader&) { stored = true; });
        AssetBundleDownloader::downloadFailed.Connect(downloader, [&](AssetBundleDownloader&) { stored = false; });
        downloader.version = GameState::SceneHash(kJungleMission);
        // The lower-case group and the scene flag together become the requested name, which a test
        // below expects to be "Android/gameplay1scene.bundle".
        downloader.DownloadGame(server.Url("/LeaderBoard/downloadFile"), "gameplay1", true);
        RunWebUntil(engine, [&] { return stored.has_value(); });
        return stored;
    }

    // The one file that both helpers work on: Load is given its name and Download replaces it.
    const Path stored = UserFolder::Path() / "gameplay1scene.bundle";
};

TEST_F(BundleLoading, AStoredBundleLoadsOnlyWhenWholeAndOfItsMissionsVersion) {
    WriteFile(stored, Packaged(true));
    EXPECT_EQ(Load("gameplay1scene.bundle"), true);
    EXPECT_EQ(Load("gameplay1resources.bundle"), false) << "absent";
    EXPECT_EQ(Load("../gameplay1scene.bundle"), false) << "outside the player's folder";

    for (const BadBundle& bad : BadBundles()) {
        WriteFile(stored, bad.bytes);
        EXPECT_EQ(Load("gameplay1scene.bundle"), false) << bad.what;
        // Refusing a bundle must not delete or rewrite it.
        EXPECT_TRUE(ReadFile(stored) == bad.bytes) << bad.what;
    }
}

TEST_F(BundleLoading, ADownloadReplacesTheStoredBundleOnlyWithAGoodOne) {
    std::string answer;
    // The handler holds `answer` by reference, so assigning to it changes what the next request
    // receives without registering a new handler.
    server.Handle("/LeaderBoard/downloadFile", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(answer, "application/octet-stream");
    });
    const std::string before = "the bundle stored before";
    for (const BadBundle& bad : BadBundles()) {
        // Written afresh in each round, so one case cannot leave its bytes behind for the next.
        WriteFile(stored, before);
        answer = bad.bytes;
        EXPECT_EQ(Download(), false) << bad.what;
        EXPECT_TRUE(ReadFile(stored) == before) << bad.what;
    }
    answer = Packaged(true);
    EXPECT_EQ(Download(), true);
    EXPECT_TRUE(ReadFile(stored) == answer);
    // Appending to a copy of the path gives "gameplay1scene.bundle.part"; no such partial file may
    // stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(Path(stored) += ".part"));

    const Json request = Json::parse(server.Requests().back().body);
    EXPECT_EQ(request["fileName"], "Android/gameplay1scene.bundle");

    // The download token goes to the server and never into the log.
    const std::string kept = Settings::Text("content.token");
    Settings::Set("content.token", "k7Qm2Zp9Xw4Rt8Lb3Nv6Y");
    // Empties the log first, so the lines taken later come from the second download alone.
    Log::TakeRecent();
    EXPECT_EQ(Download(), true);
    Settings::Set("content.token", kept);
    EXPECT_EQ(Json::parse(server.Requests().back().body)["token"], "k7Qm2Zp9Xw4Rt8Lb3Nv6Y");
    const std::vector<std::string> logged = Log::TakeRecent();
    // With an empty log the loop below would pass without having looked at anything.
    EXPECT_FALSE(logged.empty());
    // Looks for the first eight characters only, so a token logged in shortened form is caught
    // too.
    for (const std::string& line : logged) EXPECT_FALSE(Contains(line, "k7Qm2Zp9")) << line;
}

TEST_F(BundleLoading, ResourcesComeFromTheLoadedBundleElseFromThePackage) {
    EXPECT_EQ(LoadLocalGame::getAssetAccordingToAvailableResource("navigation/GamePlay1.nav"),
              Assets::TryRead("navigation/GamePlay1.nav"));
    LoadLocalGame::UnLoadCurrentGame();  // with nothing loaded, nothing happens

    WriteFile(UserFolder::Path() / "gameplay1scene.bundle", Packaged(true));
    WriteFile(UserFolder::Path() / "gameplay1resources.bundle", Packaged(false));
    bool complete = false;
    Referable listener;
    LoadLocalGame::loadLocalComplete.Connect(listener, [&] { complete = true; });
    LoadLocalGame::LoadGame();
    ASSERT_TRUE(RunUntil([&] { return complete; }));

    ASSERT_TRUE(LoadLocalGame::GetCurrentlyLoadedGameBundle());
    // The name asked for differs from the stored path: "Places/jungle.mesh" is answered with the
    // content of "meshes/places/jungle.mesh".
    EXPECT_EQ(LoadLocalGame::getAssetAccordingToAvailableResource("Places/jungle.mesh"),
              Assets::TryRead("meshes/places/jungle.mesh"));
    // The same name was answered from the package at the top of this test; once a bundle is
    // loaded, a miss in it does not fall back to the package.
    EXPECT_EQ(LoadLocalGame::getAssetAccordingToAvailableResource("navigation/GamePlay1.nav"), std::nullopt)
        << "the scene's own files are not among its resources";

    LoadLocalGame::UnLoadCurrentGame();
    EXPECT_FALSE(LoadLocalGame::GetCurrentlyLoadedGameBundle());
    EXPECT_FALSE(LoadLocalGame::CurrentLoadedGame);
}

}  // namespace
}  // namespace korvane
