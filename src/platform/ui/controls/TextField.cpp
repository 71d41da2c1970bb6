/*
 * Feeds typed characters into the one field that `edited` refers to; that reference is the whole
 * editing state. BeginEdit() sets it and hands the field's rectangle to the system's text entry,
 * OnFrame() passes input through Take(), and OnLateFrame() shows the result with the caret.
 * EndEdit() runs the end action, while StopEditing() only clears the state.
 */
#include "platform/ui/controls/TextField.h"

#include "platform/audio/Audio.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kLitShareOfBlink = 0.6f;

Global<Ref<TextField>> edited;

}  // namespace

KORVANE_COMPONENT(TextField,
                  FIELDS(interactable, dims, sound, key, text, maxLength, accepts, label, placeholder, caret, onChanged,
                         onEndEdit),
                  OPERATIONS(BeginEdit, EndEdit));

TextField* TextField::Edited() { return edited->Get(); }

void TextField::BeginEdit() {
    // The other field ends first: its StopEditing() clears `edited` and would undo the assignment
    // below.
    if (TextField* other = Edited(); other && other != this) other->EndEdit();
    *edited = this;
    Input::SetTextEntry(PlaceOf(Object()).ScreenRect());
}

void TextField::EndEdit() {
    if (!IsEditing()) return;
    // Comes before the action, so an action that begins another edit does not have it cancelled
    // afterwards.
    StopEditing();
    onEndEdit.Run(text);
}

const Action* TextField::Binding() const { return &(onEndEdit ? onEndEdit : onChanged); }

void TextField::Join(WidgetParts& parts) { parts.control = this; }

void TextField::OnFrame() {
    if (!IsEditing()) return;
    const std::u32string typed = DecodeUtf8(Input::Typed());
    // Return or Escape ends the edit, but what came before it still counts: "ab", Return, "cd"
    // adds only "ab".
    const size_t end = typed.find_first_of(U"\n\x1b");
    Take(std::u32string_view(typed).substr(0, end));
    if (end != typed.npos || !IsUsable()) EndEdit();
}

void TextField::OnLateFrame() {
    // The input method's unfinished composition is shown but not stored in `text`.
    label->text = IsEditing() ? text + Input::Composition() : text;
    if (placeholder) placeholder->SetActive(label->text.empty() && !IsEditing());
    if (!caret) return;
    caret->Object().SetActive(IsEditing() && std::fmod(Time::RealNow(), kBlinkSeconds) < kLitShareOfBlink);
    if (IsEditing()) PlaceCaret();
}

void TextField::OnDisable() {
    // Disabling ends the edit without running `onEndEdit`.
    if (IsEditing()) StopEditing();
}

void TextField::OnRelease(bool completed) {
    if (!completed) return;
    Audio::Play(sound);
    BeginEdit();
}

void TextField::StopEditing() {
    *edited = {};
    Input::SetTextEntry(std::nullopt);
}

void TextField::Take(std::u32string_view typed) {
    if (typed.empty()) return;
    const std::u32string allowed = DecodeUtf8(accepts);
    const std::u32string before = DecodeUtf8(text);
    // Works on code points, so the length limit and backspace do not count or split UTF-8 bytes:
    // "é" is two bytes but one character here.
    std::u32string characters = before;
    for (const char32_t character : typed) {
        const bool isAllowed =
            !IsControlCharacter(character) && (allowed.empty() || allowed.find(character) != allowed.npos);
        if (character == '\b' && !characters.empty()) characters.pop_back();
        if (isAllowed && std::ssize(characters) < maxLength) characters += character;
    }
    // A character typed and erased within the same frame leaves no change, so nobody is notified.
    if (characters == before) return;
    text = EncodeUtf8(characters);
    onChanged.Run(text);
    changed.Raise(text);
}

void TextField::PlaceCaret() {
    const TextLayout& layout = label->LayoutIn(PlaceOf(label->Object()).rect.Size());
    const float width = caret->offsetMax.x - caret->offsetMin.x;
    caret->offsetMin.x = layout.rightToLeft ? layout.extent.x - width : layout.extent.Max().x + layout.trailingSpace;
    caret->offsetMax.x = caret->offsetMin.x + width;
}

}  // namespace korvane
