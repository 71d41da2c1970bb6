/*
 * Keeps a label's text in step with the language and caches its layouts. LayoutIn and NaturalSize
 * share Set but own a cache each, so measuring does not throw away the layout that is shown.
 * OnCreate or SetTerm starts the following, which runs Localise at once and again on each change.
 */
#include "platform/ui/Label.h"

#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "platform/text/Unicode.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {
namespace {

constexpr float kSameBoxUnits = 0.005f;

}  // namespace

KORVANE_COMPONENT(Label,
                  FIELDS(text, term, size, shrinksTo, color, align, bold, capitals, wraps, shadow, visibleCharacters,
                         onLocalised),
                  OPERATIONS(SetTerm));

Vec2 AlignShares(TextAlign align) { return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f; }

void Label::SetTerm(std::string englishTerm) {
    term = std::move(englishTerm);
    // Localise fills an empty text but leaves alone one that code wrote, so without this the new
    // term might not show.
    text.clear();
    FollowLanguage();
}

const TextLayout& Label::LayoutIn(Vec2 box) const { return Set(shown, box); }

Vec2 Label::NaturalSize(float width) const {
    if (text.empty()) return {};
    // Rounded up so that the box is no smaller than the text: an extent of 80.2 becomes 81.
    return glm::ceil(Set(natural, {width, kUnboundedText}).extent.Size());
}

void Label::Join(WidgetParts& parts) { parts.label = this; }

void Label::OnCreate() {
    if (!term.empty() || onLocalised) FollowLanguage();
}

void Label::FollowLanguage() {
    // Connected the first time only; otherwise each SetTerm would add another run of Localise per
    // change.
    if (!std::exchange(followsLanguage, true)) Localisation::Changed().Connect(*this, &Label::Localise);
    Localise();
}

void Label::Localise() {
    // A text that differs from the last translation was written by code, and stays.
    if (!term.empty() && (text.empty() || text == translation)) text = translation = Localisation::Translate(term);
    onLocalised.Run();
}

const TextLayout& Label::Set(Setting& setting, Vec2 box) const {
    const TextStyle style{size, size * shrinksTo, AlignShares(align), bold, wraps};
    // A box that glides is never quite the same size twice.
    const bool sameBox = glm::all(glm::lessThan(glm::abs(setting.box - box), Vec2(kSameBoxUnits)));
    // The box is compared with the one last laid out, not the one last asked for, so small steps
    // cannot add up beyond the tolerance unnoticed.
    if (sameBox && setting.style == style && setting.capitals == capitals && setting.text == text)
        return setting.layout;

    std::u32string characters = DecodeUtf8(text);
    if (capitals) characters = ToCapitals(characters, Localisation::Current() == "Turkish");
    setting = {text, style, box, capitals, LayOutText(characters, style, box)};
    return setting.layout;
}

}  // namespace korvane
