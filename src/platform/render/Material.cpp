/*
 * Reads materials from JSON and lets the game swap a material's picture while it runs. The swap
 * lies in a table beside the materials, so the loaded data stays as it was, and `MaterialPicture`
 * looks in that table first.
 */
#include "platform/render/Material.h"

#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

Global<StringMap<Picture>> replacedPictures;

}  // namespace

KORVANE_RECORD(SkyLook, FIELDS(zenith, horizon, cloudLight, cloudShade, clouds, stars, moon));
KORVANE_RECORD(MaterialData, FIELDS(shading, blending, color, picture, tiling, scroll, projected, glow, reflection,
                                    translucency, cover, twoSided, fogged, throughWalls, sky));

MaterialData MaterialData::Read(const Json& fields, FieldContext& context) {
    MaterialData material;
    ReadField(material, fields, context);
    return material;
}

MaterialData MaterialData::Load(std::string_view bytes) { return FromJson<MaterialData>(Json::parse(bytes)); }

// Goes by name, so every handle to that material is affected; a second call replaces the first
// picture.
void SetMaterialPicture(const Material& material, const Picture& picture) {
    (*replacedPictures)[material.Name()] = picture;
}

const Picture& MaterialPicture(const Material& material) {
    const auto replaced = replacedPictures->find(material.Name());
    return replaced == replacedPictures->end() ? material->picture : replaced->second;
}

}  // namespace korvane
