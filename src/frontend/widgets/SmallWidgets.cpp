#include "frontend/Showing.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace korvane {

/// Undoes, once a second, any greying of its button.
class KeepItWhite : public Component {
public:
    Ref<Label> txt;

private:
    void OnCreate() override { CallEvery(0.5f, 1, "KeepTextWhite", &KeepItWhite::KeepTextWhite); }

    void KeepTextWhite() {
        constexpr Color kWhite{1, 1, 1, 1};
        if (const Ref<Button> button = Get<Button>()) button->interactable = true;
        if (const Ref<Image> image = Get<Image>()) image->color = kWhite;
        if (txt) txt->color = kWhite;
    }
};

KORVANE_COMPONENT(KeepItWhite, FIELDS(txt));

/// Blinks anew each time its object appears.
class SelectionImageBlink : public Component {
    void OnEnable() override { Get<Animator>()->Play("SelectionImageBlink"); }
};

KORVANE_COMPONENT(SelectionImageBlink);

/// A turntable, which is back at rest whenever it is hidden.
class rotateMe : public Component {
public:
    float speed = 0;  ///< degrees this frame
    float count = 0;
    Quat orignalRot = kNoRotation;

private:
    static constexpr float kFirstTurn = -20, kDegreesPerSecond = 40;

    void OnCreate() override {
        speed = 0;
        orignalRot = Rotation();
        Turn(kFirstTurn);
    }
    void OnFrame() override {
        speed = Time::Delta() * kDegreesPerSecond;
        Turn(speed);
    }
    void OnDisable() override {
        Object().SetRotation(orignalRot);
        speed = 0;
    }
    void Turn(float degrees) { Object().SetEulerAngles(Object().LocalEulerAngles() + Vec3(0, degrees, 0)); }
};

KORVANE_COMPONENT(rotateMe, FIELDS(speed, count, orignalRot));

/// Gives a picture that was designed for a screen 600 high the same share of this one.
class guiTexturescaling : public Component {
public:
    static constexpr float BASE_WIDTH = 800;
    static constexpr float BASE_HEIGHT = 600;

    Ref<Frame> _guiTextureRef;
    float _baseHeightInverted = 0;
    float _originalPixelInsetWidth = 0;
    float _originalPixelInsetHeight = 0;

private:
    void OnCreate() override { _guiTextureRef = Get<Frame>(); }
    void OnStart() override {
        _baseHeightInverted = 1 / BASE_HEIGHT;
        const Vec2 size = _guiTextureRef->Size();
        _originalPixelInsetWidth = size.x;
        _originalPixelInsetHeight = size.y;
    }
    void OnPhysicsStep() override {
        Frame& frame = *_guiTextureRef;
        const float pixelsPerUnit = frame.ScreenRect().height / frame.Size().y;
        const float scale = static_cast<float>(Screen::Height()) * _baseHeightInverted / pixelsPerUnit;
        frame.SetSize(Vec2(_originalPixelInsetWidth, _originalPixelInsetHeight) * scale);
    }
};

KORVANE_COMPONENT(guiTexturescaling,
                  FIELDS(_guiTextureRef, _baseHeightInverted, _originalPixelInsetWidth, _originalPixelInsetHeight));

/// Shows one of its first two buttons, by chance, each time its object appears.
class RandomButtonShower : public Component {
public:
    List<Ref<SceneObject>> gameButtons;

private:
    void OnEnable() override {
        SetAllShown(gameButtons, false);
        gameButtons[Random::Range(0, 2)]->SetActive(true);
    }
};

KORVANE_COMPONENT(RandomButtonShower, FIELDS(gameButtons));

/// A camera that fingers were once meant to swing round the player. It answers no finger.
class Camera_Rotation : public Component {
public:
    float rotateSpeed = 100;
    int invertPitch = 1;
    Ref<SceneObject> player;
    float pitch = 0;
    float yaw = 0;
    Vec3 oRotation{};
};

KORVANE_COMPONENT(Camera_Rotation, FIELDS(rotateSpeed, invertPitch, player, pitch, yaw, oRotation));

}  // namespace korvane
