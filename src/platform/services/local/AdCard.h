#pragma once

#include "platform/scene/Component.h"
#include "platform/services/VideoAdNetwork.h"

namespace korvane {

class Image;
class Label;

/// What stands in for a full-screen advertisement: a countdown that can be skipped. A phone suspends the game behind
/// the real thing, so game time stands still behind this one, whatever its scale.
class AdCard : public Component {
public:
    float seconds = 5;
    Ref<Label> countdown;
    Ref<Image> progress;

    /// The card lasts through scene changes.
    static void Show(const std::string& templateName, std::function<void(AdResult)> done);
    static bool IsShown();

    void Skip() { Close(AdResult::Skipped); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowTimeLeft();
    void Close(AdResult result);

    float elapsed = 0;
    std::function<void(AdResult)> done;
};

}  // namespace korvane
