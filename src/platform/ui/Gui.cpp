/*
 * Turns each immediate-mode call into an item for the one shared ImmediatePass. The scale belongs
 * to that pass and not to a caller, so one component's choice also meets the components that draw
 * after it in the frame.
 */
#include "platform/ui/Gui.h"

#include "platform/render/Screen.h"
#include "platform/ui/system/ImmediatePass.h"

namespace korvane {
namespace {

const Picture kThemeButton{"ui/art/button-olive"};

}  // namespace

// Each axis has its own scale: a reference of 1280 by 720 on 2560 by 1080 pixels gives 2 across
// and 1.5 down, so shapes are stretched.
void Gui::UseReference(Vec2 size) { ImmediatePass::Instance().scale = Screen::Size() / size; }

void Gui::UsePixels() { ImmediatePass::Instance().scale = Vec2(1); }

void Gui::Text(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // The item owns a copy of the text, so the caller's view need not outlive the call.
    ImmediatePass::Instance().Add({.rect = rect, .text = std::string(text), .style = style});
}

void Gui::Box(const Rect& rect, const Picture& picture, const Color& color) {
    ImmediatePass::Instance().Add({.rect = rect, .picture = picture, .boxColor = color});
}

bool Gui::Button(const Rect& rect, std::string_view text, const Picture& picture, const GuiStyle& style) {
    // Of the three drawing calls only this one hands back what Add returns, as the answer to the
    // click.
    return ImmediatePass::Instance().Add({.rect = rect,
                                          .picture = picture ? picture : kThemeButton,
                                          .boxColor = {1, 1, 1, 1},
                                          .text = std::string(text),
                                          .style = style,
                                          .isButton = true});
}

}  // namespace korvane
