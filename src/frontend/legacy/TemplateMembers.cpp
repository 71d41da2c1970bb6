/*
 * Makes the older template menus respond: pictures change under the pointer, taps change the view
 * or the campaign tab, and animators move the panels and grids. Two shared values, texturestate
 * for the view and compaingSelected for the tab, tie the objects together: taps write them and
 * frame updates read them back to choose pictures. Objects without a reference to each other are
 * linked by messages sent to an object name and an operation name. Unlock counts and the loading
 * of level scenes come from TemplateMenus.
 */
#include "frontend/legacy/TemplateMembers.h"

#include <charconv>

#include <fmt/format.h>

#include "frontend/Links.h"
#include "frontend/legacy/TemplateMenus.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(MenuController);
KORVANE_COMPONENT(textur, FIELDS(normalTex, hoverTex, target), OPERATIONS(OnPointerEnter, OnPointerExit));
KORVANE_COMPONENT(playActive, FIELDS(activeTex, normalTex));
KORVANE_COMPONENT(settingactive, FIELDS(activeTex, normalTex));
KORVANE_COMPONENT(musicController, FIELDS(onTex, offTex, target, btnClick, bgmusic), OPERATIONS(OnTap));
KORVANE_COMPONENT(soundfxController, FIELDS(onTex, offTex, target, btnClick), OPERATIONS(OnTap));
// RemoveSetting reaches StopSetting through its name as a string, so a rename has to be made in
// both places; the compiler does not notice a mismatch.
KORVANE_COMPONENT(TextureController, FIELDS(normalTex, hoverTex, target, btnClick, texturestate, Settingobject),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap, PlayButton, StopSetting));
KORVANE_COMPONENT(TextureController2, FIELDS(normalTex, hoverTex, target),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(SettingAnimationLoader, OPERATIONS(loadSettingAnimation, stopSettinganimation));
KORVANE_COMPONENT(RemoveSetting, OPERATIONS(RemoveSettingg));
KORVANE_COMPONENT(CustomButton, FIELDS(delay, functionname), OPERATIONS(OnTap));
KORVANE_COMPONENT(LevelButtonClicker, FIELDS(normalTex, hoverTex, target, btnClick, loadcampaign, loadlevel, levelName),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(LevelLoader, FIELDS(normalTex, hoverTex, target), OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(LevelAnimationLoader, OPERATIONS(loadAnimation, stopanimation));
KORVANE_COMPONENT(compaign1Animation, OPERATIONS(incoming, outgoing));
KORVANE_COMPONENT(compaign2Animation, OPERATIONS(incoming, outgoing));
KORVANE_COMPONENT(compaign3Animation, OPERATIONS(incoming, outgoing));
KORVANE_COMPONENT(Campaign1_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign2_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign3_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign4_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign5_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign6_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign7_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Campaign8_Unlock, FIELDS(unlocked, locked, count));
KORVANE_COMPONENT(Compaign1Controller, FIELDS(normalTex, hoverTex, target, btnClick, compaingSelected),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(Compaign2Controller, FIELDS(normalTex, hoverTex, target, btnClick, levelGrid, lockedText, isLocked),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(Compaign3Controller, FIELDS(normalTex, hoverTex, lockedTex, target, btnClick, isLocked),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));
KORVANE_COMPONENT(Compaign4Controller, FIELDS(normalTex, hoverTex, lockedTex, target, btnClick, isLocked),
                  OPERATIONS(OnPointerEnter, OnPointerExit, OnTap));

namespace {

constexpr float kTabClickVolume = 0.3f;
constexpr int kGridLevels = 16;
constexpr int kLastSceneRefreshedEachFrame = 5;
constexpr int kCampaigns = 8;

bool SoundFxOn() { return kSoundFx.Get() == kSwitchOn; }

/// The animation of the selected campaign's grid.
void PlayLevels(int campaign, bool incoming) {
    // Generic because each campaign's grid is a type of its own; a grid that is not in the scene
    // is passed over.
    const auto play = [incoming](auto grid) {
        if (!grid) return;
        incoming ? grid->incoming() : grid->outgoing();
    };
    if (campaign == 1) play(FindComponent<compaign1Animation>());
    if (campaign == 2) play(FindComponent<compaign2Animation>());
    if (campaign == 3) play(FindComponent<compaign3Animation>());
}

void PlayState(const Ref<Animator>& animator, const char* state) {
    if (animator) animator->Play(state);
}

std::string CampaignScene(int campaign) { return fmt::format("GamePlay{}", campaign); }

}  // namespace

bool SendMessage(SceneObject& target, std::string_view message) {
    bool heard = false;
    for (const auto& component : target.Components()) {
        const OperationInfo* operation = component->Type().FindOperation(message);
        // A message carries no arguments, so an operation that expects some is skipped. The loop
        // goes on after a match, and several components can answer one message.
        if (!operation || operation->parameterCount != 0) continue;
        FieldContext context;
        operation->Bind({}, context)(*component);
        heard = true;
    }
    return heard;
}

bool SendMessage(std::string_view name, std::string_view message) {
    const Ref<SceneObject> target = FindObject(name);
    // A missing object is logged here, but an object that has no such operation only yields false,
    // which leaves the report to the caller.
    if (!target) {
        Log::Warning("No object {} to hear {}", name, message);
        return false;
    }
    return SendMessage(*target, message);
}

void HoverPicture::OnCreate() {
    // The lookup is virtual, so LevelLoader can light its parent's image. An explicitly set target
    // wins.
    if (!target) target = DefaultTarget();
    if (normalTex) ShowPicture(normalTex);
}

Ref<Image> HoverPicture::DefaultTarget() const { return Get<Image>(); }

void HoverPicture::ShowPicture(const Picture& picture) const {
    // An empty picture leaves the current one in place, so a button without a hover picture simply
    // keeps its normal look.
    if (target && picture) target->picture = picture;
}

void HoverPicture::PlayClick(float volume) const {
    if (SoundFxOn() && btnClick) Audio::Play(btnClick, volume);
}

void HoverPicture::OnPointerEnter() {
    // The flag is kept for the campaign tabs, which choose their picture again on each frame and
    // would otherwise wipe out the hover picture.
    hovered = true;
    ShowPicture(hoverTex);
}

void HoverPicture::OnPointerExit() {
    hovered = false;
    ShowPicture(normalTex);
}

// The base method is not virtual, so this version hides it and runs only when called through
// textur itself.
void textur::OnPointerEnter() {
    Log::Info("adfasdfad");
    HoverPicture::OnPointerEnter();
}

template <int View>
void ActiveView<View>::OnFrame() {
    const Ref<Image> image = this->template Get<Image>();
    const Picture& shown = *TextureController::texturestate == View ? activeTex : normalTex;
    if (image && shown) image->picture = shown;
}

// The template bodies live in this source file, so other files can link only to the instances
// listed here; a further view needs its own line.
template class ActiveView<1>;
template class ActiveView<2>;

void musicController::OnStart() {
    // Unset is distinct from off, so the default applies on the first run and a player's saved
    // choice to switch the music off survives.
    if (kMusic.Get() == kSwitchUnset) kMusic.Set(kSwitchOn);
}

void musicController::OnFrame() {
    // The preference is read again on each frame, so a change made elsewhere reaches both the
    // picture and the music object without a notification.
    const bool on = kMusic.Get() == kSwitchOn;
    ShowSwitch(on);
    if (bgmusic) bgmusic->SetActive(on);
}

void musicController::OnTap() {
    PlayClick();
    kMusic.Set(kMusic.Get() == kSwitchOn ? kSwitchOff : kSwitchOn);
    SavePreferences();
}

void soundfxController::OnStart() {
    if (kSoundFx.Get() == kSwitchUnset) kSoundFx.Set(kSwitchOn);
}

void soundfxController::OnFrame() { ShowSwitch(kSoundFx.Get() == kSwitchOn); }

void soundfxController::OnTap() {
    kSoundFx.Set(kSoundFx.Get() == kSwitchOn ? kSwitchOff : kSwitchOn);
    SavePreferences();
    // The click comes after the change and obeys the new setting: switching sound on is heard,
    // switching it off is silent.
    PlayClick();
}

void MenuController::OnStart() {
    if (const Ref<SceneObject> fade = FindWithTag("fadein")) fade->Destroy();
}

void TextureController::OnStart() { texturestate = 1; }

void TextureController::PlayButton() {
    PlayClick(kTabClickVolume);
    const Ref<SettingAnimationLoader> settings = Settingobject ? Settingobject->Get<SettingAnimationLoader>() : nullptr;
    // One class serves both pictures, and the object's name decides which part it plays; under
    // another name a tap only clicks.
    if (Object().Name() == "PlayBtn") {
        // Already in the campaigns view, so the selected tab is kept and no animation starts
        // again.
        if (*texturestate == 1) return;
        texturestate = 1;
        Compaign1Controller::compaingSelected = 1;
        PlayLevels(1, true);
        if (settings) settings->stopSettinganimation();
    } else if (Object().Name() == "Settings") {
        texturestate = 2;
        if (settings) settings->loadSettingAnimation();
        // With campaign 2 selected its grid is sent away here. Coming back through Play selects
        // campaign 1, so a later tap on tab 2 finds 1 selected and brings the grid in again.
        PlayLevels(*Compaign1Controller::compaingSelected, false);
    }
}

void TextureController::StopSetting() {
    if (!Settingobject) return;
    // This plays the panel's animation and leaves texturestate as it is; PlayButton is what
    // changes the view.
    if (const Ref<SettingAnimationLoader> settings = Settingobject->Get<SettingAnimationLoader>()) {
        settings->stopSettinganimation();
    }
}

void TextureController2::OnTap() { OpenLink(Link::Developer); }

void SettingAnimationLoader::OnStart() { animator = Get<Animator>(); }
// The state names go to the animator as they are spelled here, so they must match its states
// letter for letter.
void SettingAnimationLoader::loadSettingAnimation() { PlayState(animator, "SettingIncomeAnimation"); }
void SettingAnimationLoader::stopSettinganimation() { PlayState(animator, "SettingOutGoingnimation"); }

void RemoveSetting::RemoveSettingg() { SendMessage("PlayBtn", "StopSetting"); }

void CustomButton::OnTap() { CallAfter(delay, "Delay", &CustomButton::Delay); }

void CustomButton::Delay() {
    // functionname is read when the delay has run out, not at the tap, so a change made in between
    // takes effect.
    if (!SendMessage("MenuController", functionname))
        Log::Warning("Nothing on MenuController answers {}", functionname);
}

void LevelButtonClicker::OnCreate() {
    HoverPicture::OnCreate();
    const std::string& name = Object().Name();
    // Reads the leading digits: "12" gives 12 and "7b" gives 7. A name that does not start with a
    // number leaves loadlevel at its field value, because the parse error is not checked.
    std::from_chars(name.data(), name.data() + name.size(), loadlevel);
    if (loadcampaign >= 1 && loadcampaign <= kCampaigns) levelName = CampaignScene(loadcampaign);
}

void LevelButtonClicker::OnFrame() {
    // For campaigns 1 to 5 the scene name follows loadcampaign on each frame, overriding any
    // levelName set by hand. For 6 to 8 the name made at creation stands until something else
    // changes it.
    if (loadcampaign >= 1 && loadcampaign <= kLastSceneRefreshedEachFrame) levelName = CampaignScene(loadcampaign);
}

void LevelButtonClicker::OnTap() {
    PlayClick();
    if (!PlayOlderScene(levelName, loadlevel)) Log::Warning("The level's scene {} is not in this build", levelName);
}

Ref<Image> LevelLoader::DefaultTarget() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Without a parent the result is null, and ShowPicture then does nothing.
    return parent ? parent->Get<Image>() : nullptr;
}

void LevelAnimationLoader::OnStart() { animator = Get<Animator>(); }

template <int Campaign>
void CampaignAnimation<Campaign>::OnStart() {
    animator = this->template Get<Animator>();
}

template <int Campaign>
void CampaignAnimation<Campaign>::incoming() {
    // For campaigns 1 and 3 the body is empty, so callers can treat the three grids alike.
    if constexpr (Campaign == 2) PlayState(animator, "Compaign2incoming");
}

template <int Campaign>
void CampaignAnimation<Campaign>::outgoing() {
    if constexpr (Campaign == 2) PlayState(animator, "Compaign2outgoing");
}

template <int Campaign>
void CampaignUnlock<Campaign>::OnCreate() {
    // Replaces any count set in the field. UnlockedLevels turns a stored 0 into 1, so a fresh
    // campaign starts with its first level open.
    count = UnlockedLevels(Campaign);
}

template <int Campaign>
void CampaignUnlock<Campaign>::OnStart() {
    // Without lists, the grid "Levels" below holds a cell a level: the unlocked button first, the locked one second.
    if (unlocked.empty() && locked.empty()) {
        if (const Ref<SceneObject> grid = this->Object().FindDescendant("Levels")) {
            for (SceneObject* cell : grid->Children()) {
                // A skipped cell takes no place in the lists, so the next cell stands for its
                // level; the two lists stay the same length.
                if (cell->Children().Count() < 2) continue;
                unlocked.push_back(&cell->Child(0));
                locked.push_back(&cell->Child(1));
            }
        }
    }
    for (int level = 1; level <= kGridLevels; ++level) {
        // With a count of 3, levels 1 to 3 show their unlocked object and 4 to 16 their locked
        // one; a count of 20 opens all sixteen. Short lists and null entries are tolerated.
        const bool open = level <= count;
        if (unlocked.HasIndex(level - 1) && unlocked[level - 1]) unlocked[level - 1]->SetActive(open);
        if (locked.HasIndex(level - 1) && locked[level - 1]) locked[level - 1]->SetActive(!open);
    }
}

// As with the views above, each campaign used through an alias in the header needs its instance
// here.
template class CampaignUnlock<1>;
template class CampaignUnlock<2>;
template class CampaignUnlock<3>;
template class CampaignUnlock<4>;
template class CampaignUnlock<5>;
template class CampaignUnlock<6>;
template class CampaignUnlock<7>;
template class CampaignUnlock<8>;
template class CampaignAnimation<1>;
template class CampaignAnimation<2>;
template class CampaignAnimation<3>;

void Compaign1Controller::OnStart() { compaingSelected = 1; }

// The selected tab wears the hover picture, so it stays lit after the pointer has left.
void Compaign1Controller::OnFrame() { ShowPicture(*compaingSelected == 1 || hovered ? hoverTex : normalTex); }

void Compaign1Controller::OnTap() {
    PlayClick(kTabClickVolume);
    // The old selection has to be looked at before it is overwritten. Leaving tab 2 is the one
    // case that needs an animation, since the other grids have none.
    if (*compaingSelected == 2) PlayLevels(2, false);
    compaingSelected = 1;
}

void Compaign2Controller::OnCreate() {
    HoverPicture::OnCreate();
    // Until OnStart opens the tab, OnFrame leaves its picture alone and OnTap ignores taps.
    isLocked = true;
}

void Compaign2Controller::OnStart() {
    isLocked = false;
    if (levelGrid) levelGrid->SetActive(true);
    if (lockedText) lockedText->SetActive(false);
    ShowPicture(normalTex);
}

void Compaign2Controller::OnFrame() {
    if (isLocked) return;
    ShowPicture(*Compaign1Controller::compaingSelected == 2 || hovered ? hoverTex : normalTex);
}

void Compaign2Controller::OnTap() {
    if (isLocked) return;
    PlayClick(kTabClickVolume);
    const int selected = *Compaign1Controller::compaingSelected;
    // When tab 2 is already selected the grid is in view, and its entrance is not played a second
    // time.
    if (selected == 1 || selected == 3) PlayLevels(2, true);
    Compaign1Controller::compaingSelected = 2;
}

void Compaign3Controller::OnFrame() {
    // Checked on each frame, so the tab opens as soon as the stored count of campaign 2 passes the
    // limit. The fourth tab inherits this code, so both light up when 3 is selected.
    isLocked = !CampaignTabOpen(3);
    if (isLocked) return ShowPicture(lockedTex);
    ShowPicture(*Compaign1Controller::compaingSelected == 3 || hovered ? hoverTex : normalTex);
}

void Compaign3Controller::OnTap() {
    // A locked tab shows its lock and opens nothing.
    if (isLocked) return;
    PlayClick(kTabClickVolume);
    if (*Compaign1Controller::compaingSelected == 2) PlayLevels(2, false);
    Compaign1Controller::compaingSelected = 3;
}

}  // namespace korvane
