#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace korvane {

/// The interface language for a device's two-letter code. Persian is only ever chosen by the player.
std::string_view LanguageForDevice(std::string_view code);

/// Speaks the device's language until the player has chosen one.
class DefaultLanguageSelector : public Component {
private:
    void OnCreate() override;
};

}  // namespace korvane
