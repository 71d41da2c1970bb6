/*
 * Turns the settings buttons into stored prefs and brings the indicators, graphics and sound into
 * line with them. The sound, music, auto fire and quality switches go through Change, which stores
 * the value and then calls Apply. Apply takes no arguments and reads the prefs, so OnStart can use
 * it as well to restore the last choices. The menu's and the mission's managers are looked up
 * where needed, and their part is passed over when they are absent.
 */
#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "mission/audio/LevelSoundManager.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr int kLowQuality = 1;

bool IsOn(const Pref<int>& setting) { return setting.Get() == kSwitchOn; }

}  // namespace

/// The settings, in the menu and in a mission. A panel may leave out any of the indicators.
class SettingsManager : public Component {
public:
    Ref<SceneObject> settingspanel, languagespanel, bgmusic;
    Ref<SceneObject> soundOnTexture, soundOffTexture, musicOnTexture, musicOffTexture;
    Ref<SceneObject> autoFireOnTexture, autoFireOffTexture, graphicsLowTexture, graphicsHighTexture;
    Sound btnClick;

    void SoundOnOff() { Change(kSoundFx, IsOn(kSoundFx) ? kSwitchOff : kSwitchOn); }
    void MusicOnOff() { Change(kMusic, IsOn(kMusic) ? kSwitchOff : kSwitchOn); }
    // Auto fire is stored as 0 or 1, and any value but 0 is shown as on.
    void AutoFireOnOff() { Change(kAutoFire, kAutoFire.Get() == 0); }
    void GraphicsHighLow() { Change(kQuality, kQuality.Get() == kLowQuality ? 0 : kLowQuality); }
    void LanguagesButtonTap() { ShowEither(true, languagespanel, settingspanel); }

    void selectLanguage(const std::string& language) {
        // A language that is not accepted leaves the selection open and the first-time flag as it
        // was.
        if (!Localisation::SetLanguage(language)) return;
        if (const auto menu = GUIManager::Instance()) {
            SetAllShown({menu->languageSelectionParent, menu->languageSelectionBlocker}, false);
        }
        kFirstTimeLanguage.Set(1);
        SavePreferences();
    }

private:
    void OnStart() override {
        if (GUIManager::Instance()) kMinimap.Set(kSwitchOn);  // a mission's panel has its own switch for it
        // IsOn reads an unset switch as off, so sound and music are given their default of on
        // before Apply runs.
        for (const Pref<int>* setting : {&kSoundFx, &kMusic}) {
            if (setting->Get() == kSwitchUnset) setting->Set(kSwitchOn);
        }
        Apply();
    }

    void Change(const Pref<int>& setting, int value) {
        // The pref has to be set before Apply, which would otherwise show and apply the old value.
        setting.Set(value);
        SavePreferences();
        Apply();
        PlayEffect(btnClick);
    }

    void Apply() {
        // Any stored quality other than kLowQuality means high.
        const bool low = kQuality.Get() == kLowQuality;
        ShowEither(IsOn(kSoundFx), soundOnTexture, soundOffTexture);
        ShowEither(IsOn(kMusic), musicOnTexture, musicOffTexture);
        ShowEither(kAutoFire.Get() != 0, autoFireOnTexture, autoFireOffTexture);
        ShowEither(low, graphicsLowTexture, graphicsHighTexture);
        Graphics::SetQuality(low ? Quality::Low : Quality::High);
        SetShown(bgmusic, IsOn(kMusic));
        if (const auto level = LevelSoundManager::Instance()) {
            IsOn(kSoundFx) ? level->SoundFxOn() : level->SoundFxOff();
            IsOn(kMusic) ? level->MusicOn() : level->MusicOff();
        }
    }
};

KORVANE_COMPONENT(SettingsManager,
                  FIELDS(settingspanel, languagespanel, bgmusic, soundOnTexture, soundOffTexture, musicOnTexture,
                         musicOffTexture, autoFireOnTexture, autoFireOffTexture, graphicsLowTexture,
                         graphicsHighTexture, btnClick),
                  OPERATIONS(SoundOnOff, MusicOnOff, AutoFireOnOff, GraphicsHighLow, LanguagesButtonTap,
                             selectLanguage));

}  // namespace korvane
