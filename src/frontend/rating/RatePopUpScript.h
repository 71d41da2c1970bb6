#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Asks for a rating after every third mission won, until the player has rated or answered about feedback. With no
/// store page it only counts.
class RatePopUpScript : public Component {
public:
    Ref<SceneObject> enjoyGamePopup, ratePopup, feedbackPopup;

    /// Whether the next `CheckAndShowPopup` shows the prompt.
    static bool RatePopupCriteria();
    /// Counts a success, and answers whether it showed the prompt.
    bool CheckAndShowPopup();

    void ShowRatePopup() { ShowOnly(ratePopup); }
    void ShowEnjoyGamePopup() { ShowOnly(enjoyGamePopup); }
    void ShowFeedbackPopup() { ShowOnly(feedbackPopup); }
    void RateYesPressed();
    void RateNoPressed() { ShowOnly({}); }
    void FeedBackYesPressed();
    void FeedBackNoPressed() { NeverAskAgain(); }

private:
    void ShowOnly(const Ref<SceneObject>& shown);
    void NeverAskAgain();
};

}  // namespace korvane
