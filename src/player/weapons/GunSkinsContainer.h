#pragma once

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

/// Dresses a gun's model in the skin chosen in the shop.
class GunSkinsContainer : public Component {
public:
    AdRewardType thisReward = AdRewardType::none;
    /// Each takes the picture at its own position in one of the two lists.
    List<Material> gunMaterials;
    List<Picture> defaultTextures;
    List<Picture> customTextures;
    /// For a gun painted by its vertices: the first mesh renderer on or below this object takes one of these.
    Mesh defaultModel;
    Mesh customModel;

private:
    void OnEnable() override;
};

}  // namespace korvane
