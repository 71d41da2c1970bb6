#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Asks for a rating at every sixth start of the menu, until the player declines. With no store page it only counts.
class RateScript : public Component {
public:
    Ref<SceneObject> ratePopUp;
    int firstTimeShowPopup = 5;  ///< starts that pass without a prompt
    int repeatShowPopup = 5;

    void ShowPopup() { ratePopUp->SetActive(true); }
    void Rate();
    void Later() { Never(); }
    void Never();

private:
    void OnStart() override;
};

}  // namespace korvane
