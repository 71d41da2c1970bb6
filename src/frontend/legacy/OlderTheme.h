#pragma once

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

/// The pictures and colours that the older screens draw with in the immediate-mode pass, taken from the common theme.
namespace korvane::older {

inline const Picture kPanel{"ui/art/panel"};
inline const Picture kGoldButton{"ui/art/button-gold"};
inline const Picture kDarkButton{"ui/art/button-dark"};
inline constexpr Color kMuted{0.7f, 0.73f, 0.65f, 1};   ///< secondary text
inline constexpr Color kGreen{0.49f, 0.76f, 0.35f, 1};  ///< owned, equipped, unlocked

}  // namespace korvane::older
