#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace korvane {

class Group;

/// Leads a new player through the shop, the training and on to the map, by dimming all of the menu but the next step.
/// A step whose screen is absent is left out.
class Tutorial : public Component {
public:
    enum class TutorialState { ShopTutorial, ShopDone, TrainingTutorial, TrainingDone, AllDone };
    enum class ShopTutorialState {
        SelectWeapon1,
        PurchaseWeapon1,
        SelectAsPrimary,
        SelectWeapon2,
        PurchaseWeapon2,
        SelectAsSecondary,
        Done,
        Complete
    };

    List<Ref<Group>> MainMenuItems;  ///< 0 leads to the map, 1 to the shop and 4 to the training
    List<Ref<Group>> AllWeapons;     ///< the older shop's tiles
    float fade = 0.3f;

    void MenuTutorialProgress(TutorialState state);
    void ShopTutorialProgress(ShopTutorialState state);
    void isShopTutorialDone();
    void isTrainingDone() { MenuTutorialProgress(TutorialState::TrainingDone); }
    void isCompleteTutorialDone() { MenuTutorialProgress(TutorialState::AllDone); }
    void RunTutorial();

    // For the older shop.
    void PopulateTutorial(const SceneObject& tiles);
    void ClickedInShop(int Index) { ShopTutorialProgress(static_cast<ShopTutorialState>(Index)); }

private:
    void OnStart() override;
    void OnFrame() override;

    /// With no index, all are lit.
    void Spotlight(const List<Ref<Group>>& groups, std::optional<int> index) const;

    std::optional<int> spotlit;
};

}  // namespace korvane
