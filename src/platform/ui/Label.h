#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Signal.h"
#include "platform/scene/Action.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace korvane {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
KORVANE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// As `TextStyle` takes it.
Vec2 AlignShares(TextAlign align);

/// A text in its frame: shaped, wrapped and shrunk to fit. It is UTF-8 in logical order, and has no markup.
class Label : public Graphic {
public:
    std::string text;
    /// An English term whose translation becomes `text` and follows the language, until code writes another text.
    std::string term;
    float size = 24;
    /// The share of `size` down to which it shrinks.
    float shrinksTo = 0.55f;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool capitals = false;
    bool wraps = true;
    /// For text that lies over the world.
    bool shadow = false;
    /// Shows only this many characters, each already in its final place; negative shows all.
    int visibleCharacters = -1;
    /// Runs each time after the label has followed the language, whether it has a term or not.
    Action onLocalised;

    void SetTerm(std::string englishTerm);

    /// The text set in a box of this size; kept until either changes.
    const TextLayout& LayoutIn(Vec2 box) const;
    /// The size that the text takes when it need not shrink, wrapped at `width`.
    Vec2 NaturalSize(float width) const;

    void Join(WidgetParts& parts) override;

private:
    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 box{-1, -1};
        bool capitals = false;
        TextLayout layout;
    };

    void OnCreate() override;
    void FollowLanguage();
    void Localise();
    const TextLayout& Set(Setting& setting, Vec2 box) const;

    std::string translation;
    bool followsLanguage = false;
    mutable Setting shown;
    mutable Setting natural;
};

}  // namespace korvane
