#include "frontend/download/BundleNames.h"
#include "frontend/download/Downloads.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "state/GameState.h"

namespace korvane {
namespace {

/// On the wall clock: the scene may be entered from a paused mission.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

/// The scene between the map and a mission. It plays the mission from its downloaded bundles when the player has
/// them, else from the scene that ships with the game, and can copy bundles that ship with it into the player's folder.
class JOQ_LoadingScreen : public Component {
public:
    int counter = 0;
    bool isGameLoaded = false;
    std::vector<std::string> assetBundleNames;

    void OnLoadGameComplete() {
        isGameLoaded = true;
        CallAfterRealSeconds(kSettleSeconds, "LoadFullGame", [this] { LoadFullGame(); });
    }

    /// The mission still runs, from the scene that ships with the game.
    void OnLoadGameFailed() {
        isGameLoaded = false;
        Log::Info("Game Load Failed");
        LoadLocalGame::UnLoadCurrentGame();
        LoadMissionScene();
    }

    void LoadFullGame() {
        Log::Info("Game Load Complete");
        const Ref<LoadLocalGame> pair = LoadLocalGame::CurrentLoadedGame;
        if (!pair || !pair->sceneLoadFile->assetBundle) return;
        const std::vector<std::string> scenes = pair->sceneLoadFile->assetBundle->ScenePaths();
        if (scenes.empty()) return;
        const std::string name = Path(scenes.front()).stem().string();
        Log::Info("Scene Name = {}", name);
        Scenes::Load(name);
    }

    void AssignAssetBundleNames() {
        const std::string scene = GameState::SceneName(GameState::GetInstance().currentMission);
        const std::string& extension = Settings::Text("content.bundleExtension");
        assetBundleNames.push_back(BundleFileName(scene, true, extension));
        assetBundleNames.push_back(BundleFileName(scene, false, extension));
    }

    void CopyAssetBundles(const std::string& fileName) {
        if (!doesFileExist(fileName)) WriteAssetBundles(fileName);
        NextCopy();
    }

    /// Copies a bundle that ships with the game; one that is missing or cannot be stored is logged and skipped.
    void WriteAssetBundles(const std::string& fileName) {
        const std::optional<Path> path = UserBundlePath(fileName);
        const std::optional<std::string> bytes = Assets::TryRead(std::string(kPackagedBundles) + "/" + fileName);
        if (!path || !bytes) {
            Log::Warning("No bundle {} ships with the game", fileName);
        } else if (SaveBytesAsFile(*path, *bytes)) {
            Log::Info("Copied = {}", fileName);
        }
    }

    static bool doesFileExist(const std::string& fileName) {
        const std::optional<Path> path = UserBundlePath(fileName);
        std::error_code ignored;
        return path && std::filesystem::exists(*path, ignored);
    }

    static void DeleteIfFileExist(const std::string& fileName) {
        std::error_code ignored;
        if (const std::optional<Path> path = UserBundlePath(fileName)) std::filesystem::remove(*path, ignored);
    }

    void CopyComplete() { LoadLocalGame::LoadGame(); }

private:
    void NextCopy() {
        ++counter;
        if (counter < static_cast<int>(assetBundleNames.size())) {
            CopyAssetBundles(assetBundleNames[counter]);
        } else {
            CallAfterRealSeconds(kSettleSeconds, "CopyComplete", [this] { CopyComplete(); });
        }
    }

    void LoadMissionScene() { Scenes::Load(GameState::SceneName(GameState::GetInstance().currentMission)); }

    /// A mission whose bundles the player has downloaded plays from them.
    void OnStart() override {
        AssignAssetBundleNames();
        if (std::ranges::all_of(assetBundleNames, doesFileExist)) return CopyComplete();
        assetBundleNames.clear();
        LoadMissionScene();
    }
    void OnEnable() override {
        LoadLocalGame::loadLocalComplete.Connect(*this, &JOQ_LoadingScreen::OnLoadGameComplete);
        LoadLocalGame::loadLocalFailed.Connect(*this, &JOQ_LoadingScreen::OnLoadGameFailed);
    }
    void OnDisable() override {
        LoadLocalGame::loadLocalComplete.Disconnect(*this);
        LoadLocalGame::loadLocalFailed.Disconnect(*this);
    }
};

KORVANE_COMPONENT(JOQ_LoadingScreen, FIELDS(counter, isGameLoaded, assetBundleNames),
                  OPERATIONS(LoadFullGame, AssignAssetBundleNames, CopyAssetBundles, CopyComplete));

}  // namespace korvane
