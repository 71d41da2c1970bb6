/*
 * Hands input to controls once a frame: fingers first, then keys, then the pointer's hover and
 * wheel. Begin() fills a finger's Hold with the object it landed on and the control it presses;
 * Continue() drags and releases that control, or gives the finger to a scroll view once it has
 * moved far enough. Keys have holds of their own. A control that is already held is not pressed
 * again, so a finger and a key cannot share it.
 */
#include "platform/ui/system/FingerRouter.h"

#include <utility>

#include "platform/core/Global.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/system/Geometry.h"
#include "platform/ui/system/HitTest.h"
#include "platform/ui/system/ImmediatePass.h"

namespace korvane {
namespace {

constexpr float kUnitsToStartScrolling = 12;
constexpr float kUnitsOfForgivenSlip = 24;
constexpr float kUnitsPerNotch = 90;

Global<FingerRouter> router;

WidgetHit HitAt(Vec2 pixel) { return HitTest(PlaceScreenCanvases(Posing::AtRest), pixel); }

/// The nearest scroll view on or above `object` that `suits`.
ScrollView* ScrollViewAround(SceneObject* object, auto suits) {
    for (; object; object = object->Parent().Get()) {
        ScrollView* view = object->Get<ScrollView>().Get();
        if (view && view->IsUsable() && suits(*view)) return view;
        // The search ends at the nearest canvas, after checking the canvas's own object.
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

bool IsStillOn(const Control& control, Vec2 pixel) {
    const Rect area = TouchArea(PlaceOf(control.Object()).ScreenRect());
    // At a screen scale of 2, a finger may end up to 48 pixels outside the touch area and still
    // complete the tap.
    const Vec2 slip(kUnitsOfForgivenSlip * Canvas::ScreenScale());
    return RectAt(area.Min() - slip, area.Size() + slip * 2.0f).Contains(pixel);
}

bool IsMouseButton(Key key) { return key == Key::MouseLeft || key == Key::MouseMiddle || key == Key::MouseRight; }

bool Counts(Key key) { return !IsMouseButton(key) || Input::CurrentPointerMode() == PointerMode::Locked; }

}  // namespace

FingerRouter& FingerRouter::Instance() { return *router; }

SceneObject* FingerRouter::ObjectUnder(int fingerId) const {
    // A hold keeps its object after the finger has gone, so the finger itself must be looked up
    // first.
    const bool isDown = std::ranges::count(Input::Fingers(), fingerId, &Finger::id) > 0;
    return isDown ? holds[fingerId].object.Get() : nullptr;
}

void FingerRouter::Route() {
    for (const Finger& finger : Input::Fingers()) {
        Hold& hold = holds[finger.id];
        CatchFaults("a touch",
                    [&] { finger.phase == FingerPhase::Began ? Begin(finger, hold) : Continue(finger, hold); });
    }
    ImmediatePass::Instance().BeginFrame();
    RouteKeys();
    RoutePointer();
}

void FingerRouter::Begin(const Finger& finger, Hold& hold) {
    hold = {};
    hold.start = finger.position;
    if (finger.looks) {
        if (!lookPads.empty()) hold.object = &lookPads.back()->Object();
        return;
    }
    if (ImmediatePass::Instance().Claim(finger)) return;

    const WidgetHit hit = HitAt(finger.position);
    // Runs before the new control is pressed, so the field's end action comes ahead of whatever
    // this touch sets off.
    if (TextField* field = TextField::Edited(); field && field != hit.control) field->EndEdit();
    hold.object = hit.object;
    ScrollView* gliding = ScrollViewAround(hit.object, [](const ScrollView& view) { return view.IsGliding(); });
    // A gliding view takes the touch from the control under it: the finger stops the motion and
    // taps nothing.
    Control* control = gliding ? gliding : hit.control;
    if (!control) return;
    // Decided before the usability check below, so a drag that starts on a disabled button can
    // still scroll although nothing is pressed.
    hold.mayScroll = !gliding && (control->Handling() == Control::Manner::Tapped || !control->interactable);
    if (!control->IsUsable() || control->IsHeld()) return;
    hold.control = control;
    Take(*control, finger.position);
}

void FingerRouter::Continue(const Finger& finger, Hold& hold) {
    // The hold is emptied before Release() runs, so it no longer names the control while release
    // handlers run.
    if (hold.control && !hold.control->IsUsable()) std::exchange(hold.control, {})->Release(false);
    if (finger.delta != Vec2(0)) {
        // Comes before the drag, so a view that takes over here is already dragged by this same
        // motion.
        if (hold.mayScroll) OfferToScrollView(finger, hold);
        if (hold.control) hold.control->Drag(finger.position);
    }
    if (finger.phase != FingerPhase::Ended || !hold.control) return;
    const Ref<Control> control = std::exchange(hold.control, {});
    lastPressed = &control->Object();
    control->Release(!finger.cancelled && IsStillOn(*control, finger.position));
}

void FingerRouter::OfferToScrollView(const Finger& finger, Hold& hold) {
    const Vec2 way = glm::abs(finger.position - hold.start) / Canvas::ScreenScale();
    if (std::max(way.x, way.y) < kUnitsToStartScrolling) return;
    ScrollView* view = ScrollViewAround(hold.object.Get(), [&](const ScrollView& candidate) {
        return candidate.horizontal == (way.x > way.y) && !candidate.IsHeld() && candidate.MaxOffset() > 0;
    });
    if (!view) return;
    hold.mayScroll = false;
    // The button loses the finger with an uncompleted release, so it does not act.
    if (const Ref<Control> tapped = std::exchange(hold.control, view)) tapped->Release(false);
    // Pressed at the finger's starting point, so the drag that follows in Continue() makes up for
    // the distance moved before the view took over.
    view->Press(hold.start);
}

void FingerRouter::Take(Control& control, Vec2 point) {
    lastPressed = &control.Object();
    control.Press(point);
}

void FingerRouter::RouteKeys() {
    for (KeyHold& hold : keyHolds) {
        if (!hold.control) continue;
        // A control that became unusable, or a mouse button that stopped counting, gives an
        // uncompleted release; letting go of the key gives a completed one.
        const bool intact = hold.control->IsUsable() && Counts(hold.key);
        if (!intact || !Input::Held(hold.key)) std::exchange(hold.control, {})->Release(intact);
    }
    std::erase_if(keyHolds, [](const KeyHold& hold) { return !hold.control; });

    for (const Key key : Input::PressedKeys()) {
        if (!Counts(key)) continue;
        // Placed anew for each key, since the press before may have changed the interface.
        const std::vector<Placement> placed = PlaceScreenCanvases(Posing::AtRest);
        const auto named = std::ranges::find_if(placed, [&](const Placement& placement) {
            const Control* control = placement.parts.control;
            // The hit test at its centre keeps a control from answering its key while something
            // else covers it.
            return control && control->key == key && control->IsUsable() && !control->IsHeld() &&
                   HitTest(placed, placement.ScreenRect().Centre()).control == control;
        });
        if (named == placed.end()) continue;
        keyHolds.push_back({key, named->parts.control});
        Take(*named->parts.control, named->ScreenRect().Centre());
    }
}

void FingerRouter::RoutePointer() {
    const std::optional<Vec2> pointer = Input::Pointer();
    // Hit testing is skipped while nothing changes. A released left button counts, as the click
    // may have changed what lies under a resting pointer.
    const bool stirred = pointer != lastPointer || Input::Wheel() != 0 || Input::Released(Key::MouseLeft);
    if (!stirred) return;
    lastPointer = pointer;

    const WidgetHit hit = pointer ? HitAt(*pointer) : WidgetHit{};
    if (Input::Wheel() != 0) {
        ScrollView* view = ScrollViewAround(hit.object, [](const ScrollView& view) { return view.MaxOffset() > 0; });
        if (view) view->SetOffset(view->Offset() - Input::Wheel() * kUnitsPerNotch);
    }
    Control* over = hit.control && hit.control->IsUsable() ? hit.control : nullptr;
    if (over == hovered.Get()) return;
    if (const Ref<Control> left = std::exchange(hovered, over)) left->Hover(false);
    if (over) over->Hover(true);
}

}  // namespace korvane
