#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/UserFolder.h"
#include "platform/video/VideoPlayer.h"

namespace korvane {
namespace {

constexpr const char* kLogoVideo = "Korvane_Logo_crossfade.mp4";
constexpr float kFadeOutDelay = 0.1f;
constexpr float kLogoSeconds = 1;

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

    void StartVideoLoadingFromStreamingAssets() {
        loadVideoObject->StartCopying();
        VideoCopyComplete();
    }
    void VideoCopyComplete() { CallAfter(kFadeOutDelay, "FadeOut", &SplashScreen::FadeOut); }
    void FadeOut() { Get<Animator>()->SetTrigger("fadeout"); }
    void PlayVideo() { Scenes::Load(kVideoScene); }

private:
    void OnCreate() override { AnalyticsManager::GetInstance().AppLaunchedWithBundleCode(); }
};

KORVANE_COMPONENT(SplashScreen, FIELDS(loadVideoObject),
                  OPERATIONS(StartVideoLoadingFromStreamingAssets, FadeOut, PlayVideo));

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
