#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

class Image;
class Label;
class Slider;

/// The widgets of the touch controls that show the player's own state. They can be written while hidden.
class PlayerHud : public Component {
public:
    /// Also while it is hidden; null in a scene without the controls.
    static Ref<PlayerHud> Find();

    Ref<SceneObject> crosshair;
    Ref<Image> aimingReticle;  ///< the part of it that takes the colour

    Ref<Image> action;  ///< on the fire button
    Picture shoot;
    Picture knifeImg;
    Ref<Label> GrenadeLabel;
    Ref<SceneObject> nightVisionButton;
    Ref<SceneObject> nightVisionCall;  ///< pulses around that button

    Ref<Slider> sniperZoomSlider;  ///< its range is that of the scope's field of view
    Ref<SceneObject> sniperZoomScope;
    List<Ref<SceneObject>> offOnSniperZoom;

    Ref<Image> ArmorBar;
    Ref<Label> ArmorAmount;
    Ref<Label> ArmorMedalsPrice;
    Ref<SceneObject> armorHUDEquipButton;
    Ref<SceneObject> armorHUDAdButton;
    Ref<SceneObject> armorGlow;

    /// The crosshair eases towards a size that shrinks with the distance.
    void UpdateCrosshair(bool visible, bool locked, float aimDistance);
    void ShowKnife(bool knife);
    void ShowScope(bool on);
    /// The slider runs from wide to narrow.
    float ScopeFieldOfView() const;
    void ShowArmorOffer(int stock, bool worn, int price, bool affordable);

    void BeckonToGoggles();
    void StopBeckoning();
    void RetireGoggleButton();

private:
    void OnFrame() override;

    float factor = 1;
};

}  // namespace korvane
