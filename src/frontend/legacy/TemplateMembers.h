#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/Sound.h"
#include "platform/core/Global.h"
#include "platform/core/List.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

// The members of the older menus that live on their own objects: pictures that answer the pointer, the campaign tabs
// and their level grids, the play/settings switch and its animations. They act only when their object is created,
// drawn, pointed at or tapped, or when another of them or an animation calls them.

namespace korvane {

/// Runs the operation `message` of every component on `target` that has one without parameters; true when one did.
bool SendMessage(SceneObject& target, std::string_view message);
/// The same, to the object named `name`.
bool SendMessage(std::string_view name, std::string_view message);

/// A picture that shows `hoverTex` while the pointer is over it and `normalTex` otherwise. Its button binds
/// `OnPointerEnter`, `OnPointerExit` and `OnTap`.
class HoverPicture : public Component {
public:
    Picture normalTex;
    Picture hoverTex;
    /// The image that changes; the one on this object when left out.
    Ref<Image> target;
    /// The older menus' click, at the volume each member gives.
    Sound btnClick;

    void OnPointerEnter();
    void OnPointerExit();
    virtual void OnTap() {}

protected:
    void OnCreate() override;
    /// The image that the pointer changes, where left out.
    virtual Ref<Image> DefaultTarget() const;
    void ShowPicture(const Picture& picture) const;
    /// Plays the click when sound effects are on.
    void PlayClick(float volume = 1) const;
    bool hovered = false;
};

/// A picture that notes in the log when the pointer comes over it, and lights up.
class textur : public HoverPicture {
public:
    void OnPointerEnter();
};

/// A picture that shows `activeTex` while the view it stands for (`texturestate` `view`) is shown.
template <int View>
class ActiveView : public Component {
public:
    Picture activeTex;
    Picture normalTex;

private:
    void OnFrame() override;
};
using playActive = ActiveView<1>;
using settingactive = ActiveView<2>;

/// A switch of the settings panel, showing `onTex` or `offTex`. The music's also runs `bgmusic` while it is on.
class SwitchPicture : public HoverPicture {
public:
    Picture onTex;
    Picture offTex;

protected:
    void ShowSwitch(bool on) const { ShowPicture(on ? onTex : offTex); }
};

class musicController : public SwitchPicture {
public:
    Ref<SceneObject> bgmusic;

    void OnTap() override;

private:
    void OnStart() override;
    void OnFrame() override;
};

class soundfxController : public SwitchPicture {
public:
    void OnTap() override;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Destroys the menu's fade-in cover, when it has one, as the menu starts.
class MenuController : public Component {
private:
    void OnStart() override;
};

/// The play and settings pictures ("PlayBtn" and "Settings"): which of the two views is shown.
class TextureController : public HoverPicture {
public:
    /// 1 the campaigns and their levels, 2 the settings.
    static inline Global<int> texturestate{1};
    /// The settings panel, with its animation loader.
    Ref<SceneObject> Settingobject;

    void OnTap() override { PlayButton(); }
    void PlayButton();
    /// Sends the settings away.
    void StopSetting();

private:
    void OnStart() override;
};

/// A picture that opens the developer's page in the store.
class TextureController2 : public HoverPicture {
public:
    void OnTap() override;
};

/// Takes the settings panel's animator; plays its coming and going.
class SettingAnimationLoader : public Component {
public:
    void loadSettingAnimation();
    void stopSettinganimation();

private:
    void OnStart() override;
    Ref<Animator> animator;
};

/// The settings panel's back control: asks the play picture to send the settings away.
class RemoveSetting : public Component {
public:
    void RemoveSettingg();
};

/// A control that, `delay` seconds after a tap, sends `functionname` to the object named "MenuController".
class CustomButton : public Component {
public:
    float delay = 0;
    std::string functionname;

    void OnTap();

private:
    void Delay();
};

/// A level button: its object's name is its level, `loadcampaign` (1 to 8) the campaign whose scene it opens.
class LevelButtonClicker : public HoverPicture {
public:
    int loadcampaign = 1;
    /// Read from the object's name when created.
    int loadlevel = 0;
    /// The scene that a tap opens.
    std::string levelName;

    void OnTap() override;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A part of a level button that lights the button's picture while the pointer is over it.
class LevelLoader : public HoverPicture {
private:
    Ref<Image> DefaultTarget() const override;
};

/// Takes its level grid's animator; the grid's own animations were never made, so both do nothing.
class LevelAnimationLoader : public Component {
public:
    void loadAnimation() {}
    void stopanimation() {}

private:
    void OnStart() override;
    Ref<Animator> animator;
};

/// The animation of a campaign's level grid. Only the second campaign's grid comes and goes.
template <int Campaign>
class CampaignAnimation : public Component {
public:
    void incoming();
    void outgoing();

private:
    void OnStart() override;
    Ref<Animator> animator;
};
using compaign1Animation = CampaignAnimation<1>;
using compaign2Animation = CampaignAnimation<2>;
using compaign3Animation = CampaignAnimation<3>;

/// Shows the sixteen levels of a campaign as unlocked or locked by the campaign's unlocked count. The level objects
/// are `unlocked` and `locked`, or else the children "Unlocked" and "Locked" of the children "1" to "16".
template <int Campaign>
class CampaignUnlock : public Component {
public:
    List<Ref<SceneObject>> unlocked;
    List<Ref<SceneObject>> locked;
    int count = 0;

private:
    void OnCreate() override;
    void OnStart() override;
};
using Campaign1_Unlock = CampaignUnlock<1>;
using Campaign2_Unlock = CampaignUnlock<2>;
using Campaign3_Unlock = CampaignUnlock<3>;
using Campaign4_Unlock = CampaignUnlock<4>;
using Campaign5_Unlock = CampaignUnlock<5>;
using Campaign6_Unlock = CampaignUnlock<6>;
using Campaign7_Unlock = CampaignUnlock<7>;
using Campaign8_Unlock = CampaignUnlock<8>;

/// The first campaign's tab.
class Compaign1Controller : public HoverPicture {
public:
    /// The selected tab: 1, 2 or 3.
    static inline Global<int> compaingSelected{1};

    void OnTap() override;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The second campaign's tab: locked when created, opened as it starts.
class Compaign2Controller : public HoverPicture {
public:
    Ref<SceneObject> levelGrid;
    Ref<SceneObject> lockedText;
    bool isLocked = true;

    void OnTap() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// The third and the fourth tabs, both opening the third campaign, once the second holds more than twenty levels.
class Compaign3Controller : public HoverPicture {
public:
    Picture lockedTex;
    bool isLocked = true;

    void OnTap() override;

private:
    void OnFrame() override;
};
class Compaign4Controller : public Compaign3Controller {};

}  // namespace korvane
