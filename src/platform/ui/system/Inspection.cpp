/*
 * Describes the screen as data, from the canvases' placements at rest and the items of the
 * immediate pass. Controls are tried with HitTest at sample points, so one counts as open only
 * where a finger would really reach it. Texts are judged by their layout: whether they fit, lack
 * glyphs or remain untranslated. The immediate items are added after the canvases' own, as they
 * are in painting.
 */
#include "platform/ui/system/Inspection.h"

#include "platform/render/Screen.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/system/Geometry.h"
#include "platform/ui/system/HitTest.h"
#include "platform/ui/system/ImmediatePass.h"

namespace korvane {
namespace {

constexpr float kFaintestOpacity = 0.02f;
/// Where a control is tried, as shares of its size; the middle first.
constexpr float kTriedShares[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};

Rect WholeScreen() { return RectAt({}, Screen::Size()); }

bool IsOnScreen(const Rect& rect) {
    // One pixel of slack on each side: a screen 1000 wide accepts -1 to 1001.
    const Rect withRounding = RectAt(Vec2(-1), Screen::Size() + 2.0f);
    return withRounding.Contains(rect.Min()) && withRounding.Contains(rect.Max());
}

/// A pixel of `area` at which a finger reaches something that `counts`.
std::optional<Vec2> OpenPoint(std::span<const Placement> placed, const Rect& area, auto counts) {
    if (area.IsEmpty()) return std::nullopt;
    // Up to 25 points, row by row from the middle one. In an area 100 by 100 at the origin, (50,
    // 50) comes first and (25, 50) next. A gap that lies between the points is not found.
    for (const float y : kTriedShares) {
        for (const float x : kTriedShares) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            const WidgetHit hit = HitTest(placed, point);
            if (hit.object && counts(hit)) return point;
        }
    }
    return std::nullopt;
}

/// Whether a finger can reach a scroll view around the object.
bool CanBeScrolledTo(std::span<const Placement> placed, const SceneObject& object) {
    // The object itself is left out, so that a scroll view does not count as its own way into
    // view. Placements without a control drop out too, because the cast of null gives null.
    return std::ranges::any_of(placed, [&](const Placement& around) {
        if (around.object == &object || !dynamic_cast<ScrollView*>(around.parts.control) ||
            !object.IsWithin(*around.object))
            return false;
        // Anything inside the view will do as a hit, since its contents often lie over the view
        // itself.
        const auto isInView = [&](const WidgetHit& hit) { return hit.object->IsWithin(*around.object); };
        return OpenPoint(placed, around.clip.Intersection(around.ScreenRect()), isInView).has_value();
    });
}

std::string CaptionOf(std::span<const Placement> placed, const Control& control) {
    const auto caption = std::ranges::find_if(placed, [&](const Placement& placement) {
        return placement.owner == &control && placement.parts.label && !placement.parts.label->text.empty();
    });
    // The first label in drawing order that belongs to the control and has text. A Surface gets
    // none, even if such a label was found.
    return caption == placed.end() || control.Handling() == Control::Manner::Surface ? "" : caption->parts.label->text;
}

SeenControl See(std::span<const Placement> placed, const Placement& placement) {
    Control& control = *placement.parts.control;
    const Rect own = placement.ScreenRect();
    SeenControl seen;
    seen.name = placement.object->Name();
    seen.text = CaptionOf(placed, control);
    if (const Action* binding = control.Binding()) seen.operations = binding->Operations();
    seen.rect = WholeScreen().Intersection(TouchArea(own));
    seen.control = control;

    // Compares the control and not the object, so a blocking image that belongs to the control
    // counts as the control.
    const auto isItself = [&](const WidgetHit& hit) { return hit.control == &control; };
    // Tries the control's own rectangle and not the widened one, so the point lies on what is
    // visible of it.
    const std::optional<Vec2> point = OpenPoint(placed, placement.clip.Intersection(own), isItself);
    // The centre decides. A control cut by the clip whose centre still shows is not scrolled away,
    // however little of it is open.
    const bool scrolledAway = !placement.clip.Contains(own.Centre()) && CanBeScrolledTo(placed, *placement.object);
    const Ref<ScrollView> view = control.GetInParents<ScrollView>();
    seen.point = point.value_or(Vec2(0));
    // The order settles overlaps: a disabled control that is scrolled away is Disabled, and one
    // that is neither open nor within reach of scrolling is Covered. An open control also counts
    // as ScrolledAway while a view around it glides, because its point is moving. The gliding view
    // itself is exempt.
    if (!point && !scrolledAway) {
        seen.state = SeenControl::State::Covered;
    } else if (!control.IsUsable()) {
        seen.state = SeenControl::State::Disabled;
    } else if (scrolledAway || (view && view.Get() != &control && view->IsGliding())) {
        seen.state = SeenControl::State::ScrolledAway;
    }
    return seen;
}

}  // namespace

std::vector<SeenControl> InspectControls() {
    const std::vector<Placement> placed = PlaceScreenCanvases(Posing::AtRest);
    std::vector<SeenControl> controls;
    for (const Placement& placement : placed) {
        if (placement.parts.control && placement.opacity > kFaintestOpacity) controls.push_back(See(placed, placement));
    }
    for (const ImmediateItem& item : ImmediatePass::Instance().Items()) {
        if (!item.isButton) continue;
        const std::string& name = item.text.empty() ? item.picture.Name() : item.text;
        controls.push_back({name, item.text, {}, item.rect, item.rect.Centre(), SeenControl::State::Ready, {}});
    }
    return controls;
}

namespace {

/// Whether a text shows English where the interface speaks another language.
bool IsUntranslated(std::string_view term, std::string_view text) {
    // The first language is the one in which untranslated texts are written, so nothing can be
    // untranslated there.
    if (Localisation::Current() == kLanguages.front()) return false;
    if (!term.empty() && !Localisation::HasTerm(term)) return true;
    // A shown text that is itself a term with a different translation was never translated. One
    // whose translation is the same word passes.
    return Localisation::HasTerm(text) && Localisation::Translate(text) != text;
}

}  // namespace

std::vector<SeenText> InspectTexts() {
    std::vector<SeenText> texts;
    for (const Placement& placement : PlaceScreenCanvases(Posing::AtRest)) {
        const Label* label = placement.parts.label;
        // The two opacities multiply: a colour at 0.1 in a placement at 0.2 comes to 0.02 and is
        // left out.
        if (!label || label->text.empty() || label->ShownColor().a * placement.opacity <= kFaintestOpacity) continue;
        const TextLayout& layout = label->LayoutIn(placement.size);
        const Rect rect = placement.toScreen.Around(layout.extent);
        // A masked text may run past its clip, since scrolling can bring it in. It is cut to the
        // visible part, dropped if nothing is left, and not reported as leaving the screen.
        const bool isMasked = placement.clip != WholeScreen() || placement.object->GetInParents<ScrollView>();
        if (isMasked && placement.clip.Intersection(rect).IsEmpty()) continue;
        const bool leavesScreen = !isMasked && !IsOnScreen(rect);
        texts.push_back({label->text, isMasked ? placement.clip.Intersection(rect) : rect,
                         layout.clipped || leavesScreen, layout.missingGlyphs,
                         IsUntranslated(label->term, label->text)});
    }
    for (const ImmediateItem& item : ImmediatePass::Instance().Items()) {
        if (item.text.empty()) continue;
        const TextLayout layout = item.LayOut();
        // The layout counts from the item's top left, so its extent is moved there to give pixels.
        const Rect rect = RectAt(item.rect.Min() + layout.extent.Min(), layout.extent.Size());
        texts.push_back({item.text, rect, layout.clipped || !IsOnScreen(rect), layout.missingGlyphs,
                         IsUntranslated({}, item.text)});
    }
    return texts;
}

void ScrollIntoView(const SceneObject& object) {
    // Goes from the innermost view outwards, starting at the parent, so a scroll view is not asked
    // to scroll to itself.
    for (Ref<SceneObject> around = object.Parent(); around; around = around->Parent()) {
        if (const Ref<ScrollView> view = around->Get<ScrollView>()) view->ScrollTo(object);
    }
}

}  // namespace korvane
