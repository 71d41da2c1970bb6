#pragma once

#include <string>

#include "platform/core/Enum.h"

namespace korvane {

/// The pages and mails that the game can open. All are made from the settings under `links`.
enum class Link {
    Store,
    MenuFeedback,
    MissionFeedback,
    Facebook,
    Google,
    Twitter,
    Developer,
    Promotion1,
    Promotion2,
    Promotion3,
    Promotion4
};
KORVANE_ENUM(Link, Store, MenuFeedback, MissionFeedback, Facebook, Google, Twitter, Developer, Promotion1, Promotion2,
             Promotion3, Promotion4);

/// Empty while a setting that it needs is.
std::string AddressOf(Link link);
inline bool HasLink(Link link) { return !AddressOf(link).empty(); }
void OpenLink(Link link);

}  // namespace korvane
