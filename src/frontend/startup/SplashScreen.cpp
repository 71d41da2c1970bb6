#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/video/VideoPlayer.h"

namespace korvane {
namespace {

constexpr const char* kLogoVideo = "Korvane_Logo_crossfade.mp4";
constexpr float kFadeOutDelay = 0.1f;
constexpr float kLogoSeconds = 1;
constexpr int kExpansionVersion = 9;

/// "main.9.com.korvane.game.obb", as the store names a main expansion file.
std::string ExpansionFileName() {
    return fmt::format("main.{}.{}.obb", kExpansionVersion, Settings::Text("content.packageName"));
}

}  // namespace

/// Copies the videos that the player needs as files from the assets into the user's folder.
class JOQ_LoadingScreenVideo : public Component {
public:
    static bool doesFileExist(const std::string& fileName) {
        std::error_code ignored;
        return std::filesystem::exists(UserFolder::Path() / fileName, ignored);
    }

    /// A copy that fails is logged and leaves no file, so the next start tries again.
    void StartCopying() {
        if (doesFileExist(kLogoVideo)) return;
        try {
            WriteFile(UserFolder::Path() / kLogoVideo, Assets::Read(kLogoVideo));
            Log::Info("Copied = {}", kLogoVideo);
        } catch (const std::exception& error) {
            Log::Warning("Could not copy {}: {}", kLogoVideo, error.what());
        }
    }
};

KORVANE_COMPONENT(JOQ_LoadingScreenVideo, OPERATIONS(StartCopying));

/// The first screen. Its animation starts the copying and, once it has faded out, moves on to the logo.
class SplashScreen : public Component {
public:
    Ref<JOQ_LoadingScreenVideo> loadVideoObject;

    // The expansion file's download, which nothing starts: the game ships whole.
    Ref<Slider> progressSlider;
    Ref<Label> downloadProgress, debugText;
    /// The folder for the expansion file; the player's own "expansion" folder when empty.
    std::string expPath;
    float m_CurrentValue = 0;

    Routine DownloadObb() {
        const std::string name = ExpansionFileName();
        if (!StaysInside(name) || name.find('/') != std::string::npos) {
            if (debugText) debugText->text = "Error: the package name is no file name";
            co_return;
        }
        const WebRequest request = Http::Get(
            WebService{Settings::Text("content.expansionHost"), "https"}.Url("/" + name), {}, Http::kLargestDownload);
        while (!request.IsDone()) {
            ShowDownloadProgress(request.Progress());
            co_await NextFrame();
        }
        co_await request;
        if (request.Failed()) {
            if (debugText) debugText->text = "Error: " + request.Error();
            co_return;
        }
        ShowDownloadProgress(1);
        if (debugText) debugText->text = "Download Complete. Saving File...";
        const Path folder = expPath.empty() ? UserFolder::Path() / "expansion" : Path(expPath);
        try {
            std::filesystem::create_directories(folder);
            Path part = folder / name;
            part += ".part";
            WriteFile(part, request.Body());
            std::filesystem::rename(part, folder / name);
        } catch (const std::exception& error) {
            if (debugText) debugText->text = fmt::format("Error: {}", error.what());
            co_return;
        }
        Scenes::Load(0);
    }

    void StartVideoLoadingFromStreamingAssets() {
        loadVideoObject->StartCopying();
        VideoCopyComplete();
    }
    void VideoCopyComplete() { CallAfter(kFadeOutDelay, "FadeOut", &SplashScreen::FadeOut); }
    void FadeOut() { Get<Animator>()->SetTrigger("fadeout"); }
    void PlayVideo() { Scenes::Load(kVideoScene); }

private:
    void OnCreate() override { AnalyticsManager::GetInstance().AppLaunchedWithBundleCode(); }
    void ShowDownloadProgress(float progress) {
        m_CurrentValue = progress * 100;
        if (downloadProgress) downloadProgress->text = fmt::format("{}%", static_cast<int>(m_CurrentValue));
        if (progressSlider) progressSlider->SetValue(m_CurrentValue);
    }
};

KORVANE_COMPONENT(SplashScreen,
                  FIELDS(loadVideoObject, progressSlider, downloadProgress, debugText, expPath, m_CurrentValue),
                  OPERATIONS(StartVideoLoadingFromStreamingAssets, FadeOut, PlayVideo, DownloadObb));

/// Plays the logo for a second, and opens the menu.
class ShowVideo : public Component {
public:
    Ref<SceneObject> logoPanel, loaderPanel;

    void LoadMenuScene() {
        SetAllShown({logoPanel, loaderPanel}, true);
        Scenes::Load(kMenuScene);
    }

private:
    void OnStart() override {
        SetAllShown({logoPanel, loaderPanel}, false);
        if (JOQ_LoadingScreenVideo::doesFileExist(kLogoVideo)) Get<VideoPlayer>()->Play(kLogoVideo);
        CallAfter(kLogoSeconds, &ShowVideo::LoadMenuScene);
    }
};

KORVANE_COMPONENT(ShowVideo, FIELDS(logoPanel, loaderPanel), OPERATIONS(LoadMenuScene));

}  // namespace korvane
