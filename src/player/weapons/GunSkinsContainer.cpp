/*
 * Each time the object is enabled, picks the custom or default set by the saved choice for its gun
 * and puts it on the materials and the mesh.
 */
#include "player/weapons/GunSkinsContainer.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registration.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(GunSkinsContainer,
                  FIELDS(thisReward, gunMaterials, defaultTextures, customTextures, defaultModel, customModel));

void GunSkinsContainer::OnEnable() {
    // The reward is matched to a gun by name. One that names no gun gets the default look.
    const auto gun = ParseEnum<AllGuns>(NameOf(thisReward));
    const bool custom = gun && kIsCustomSkinned(*gun).Get() == 1;
    const List<Picture>& textures = custom ? customTextures : defaultTextures;
    // The chosen list needs at least as many pictures as there are materials.
    for (int i = 0; i < gunMaterials.Count(); ++i) SetMaterialPicture(gunMaterials[i], textures[i]);
    // An unset mesh leaves the renderer's own in place.
    if (const Mesh& model = custom ? customModel : defaultModel) GetInChildren<MeshRenderer>()->mesh = model;
}

}  // namespace korvane
