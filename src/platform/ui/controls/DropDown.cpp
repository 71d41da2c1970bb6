/*
 * Spawns a list from a template when the field is tapped and fills it with one toggle per option.
 * Open() builds the list anew and Close() destroys it, so `value` alone carries the choice from
 * one opening to the next. The caption is rewritten from `value` in every late frame, while the
 * action and signal run only through SetValue().
 */
#include "platform/ui/controls/DropDown.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {
namespace {

constexpr float kGap = 4;
constexpr float kScreenMargin = 12;

/// Below the field if the list fits there or there is more room than above.
void PlaceBeside(Frame& list, float wantedHeight, const Rect& field, Vec2 canvas) {
    const float below = canvas.y - field.Max().y - kScreenMargin;
    const float above = field.y - kScreenMargin;
    // With a canvas 800 high and a field from y 500 to 550, 238 units are free below and 488
    // above, so a list of 300 goes above, starting at 500 - 4 - 300 = 196.
    const bool drops = wantedHeight <= below || below >= above;
    const float height = std::min(wantedHeight, drops ? below : above);
    // With both anchors at zero the offsets are plain coordinates from the parent's corner.
    list.anchorMin = list.anchorMax = Vec2(0);
    list.offsetMin = {field.x, drops ? field.Max().y + kGap : field.y - kGap - height};
    list.offsetMax = list.offsetMin + Vec2(field.width, height);
}

}  // namespace

KORVANE_COMPONENT(DropDown, FIELDS(interactable, dims, sound, key, options, value, caption, list, item, onChanged),
                  OPERATIONS(SetValue));

void DropDown::SetValue(int index) {
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    onChanged.Run(value);
    changed.Raise(value);
}

std::string DropDown::SelectedOption() const { return value >= 0 && value < std::ssize(options) ? options[value] : ""; }

const Action* DropDown::Binding() const { return &onChanged; }

void DropDown::OnLateFrame() {
    if (caption) caption->text = SelectedOption();
}

void DropDown::OnDisable() { Close(); }

void DropDown::OnRelease(bool completed) {
    if (!completed || options.empty()) return;
    Audio::Play(sound);
    Open();
}

void DropDown::Open() {
    Close();
    openList = Spawn(list);
    openList->GetInChildren<Button>()->clicked.Connect(*this, [this] { Close(); });

    ScrollView& view = *openList->GetInChildren<ScrollView>();
    SceneObject* chosen = nullptr;
    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& entry = Spawn(item, view.content->Object());
        entry.GetInChildren<Label>()->text = options[index];
        Toggle& toggle = *entry.Get<Toggle>();
        toggle.isOn = index == value;
        // Closes first, so listeners to the new value find no open list. A tap on the chosen entry
        // also ends here: it closes the list, and SetValue() ignores the unchanged index.
        toggle.changed.Connect(*this, [this, index](bool) {
            Close();
            SetValue(index);
        });
        if (toggle.isOn) chosen = &entry;
    }
    // Turns pixels into canvas units: at a scale of 2, pixel 200 becomes unit 100.
    const Rect field = Affine::Scaling(Vec2(1 / Canvas::ScreenScale())).Around(PlaceOf(Object()).ScreenRect());
    PlaceBeside(*view.Object().Get<Frame>(), view.content->Size().y, field, PlaceOf(*openList).rect.Size());
    // Must follow PlaceBeside(), since the scroll range depends on the view's final height.
    if (chosen) view.ScrollTo(*chosen);
}

void DropDown::Close() {
    if (openList) openList->Destroy();
    openList = {};
}

}  // namespace korvane
