/*
 * Collects a frame's boxes, texts and buttons in pixels, and keeps them until the next BeginFrame
 * so that they can be painted and touched. Claim remembers a button by its rectangle, BeginFrame
 * turns the end of that finger into a tap, and Add reports the tap when an equal rectangle is
 * added again. Claim has to come before BeginFrame, which clears the items it searches.
 */
#include "platform/ui/system/ImmediatePass.h"

#include <ranges>

#include "platform/core/Global.h"
#include "platform/text/Unicode.h"
#include "platform/ui/system/Painter.h"

namespace korvane {
namespace {

constexpr float kShrinksTo = 0.5f;
constexpr Color kHeldTint{0.72f, 0.72f, 0.72f, 1};

Global<ImmediatePass> pass;

}  // namespace

TextLayout ImmediateItem::LayOut() const {
    return LayOutText(DecodeUtf8(text), {style.size, style.size * kShrinksTo, AlignShares(style.align), isButton},
                      rect.Size());
}

ImmediatePass& ImmediatePass::Instance() { return *pass; }

bool ImmediatePass::Add(ImmediateItem item) {
    item.rect = Affine::Scaling(scale).Around(item.rect);
    item.style.size *= scale.y;
    items.push_back(std::move(item));
    // The rectangle is a button's only identity: one that has moved since the touch misses its
    // tap.
    return items.back().isButton && tapped == items.back().rect;
}

void ImmediatePass::Paint(Painter& painter) const {
    for (const ImmediateItem& item : items) {
        const Color tint = item.isButton && held == item.rect ? kHeldTint : item.boxColor;
        if (tint.a > 0) painter.PaintPicture(item.rect, item.picture, tint);
        if (!item.text.empty())
            painter.PaintText(Affine::Scaling(Vec2(1), item.rect.Min()), item.LayOut(), 1, item.style.color);
    }
}

bool ImmediatePass::Claim(const Finger& finger) {
    // The item added last is painted on top, so it is asked first.
    for (const ImmediateItem& item : std::views::reverse(items)) {
        if (!item.isButton || !item.rect.Contains(finger.position)) continue;
        held = item.rect;
        heldBy = finger.id;
        return true;
    }
    return false;
}

void ImmediatePass::BeginFrame() {
    items.clear();
    scale = Vec2(1);
    tapped.reset();
    for (const Finger& finger : Input::Fingers()) {
        if (!held || finger.id != heldBy || finger.phase != FingerPhase::Ended) continue;
        // Sliding off or being cancelled gives no tap, but lets the button go all the same.
        if (!finger.cancelled && held->Contains(finger.position)) tapped = held;
        held.reset();
    }
}

}  // namespace korvane
