#include "platform/render/effects/Decal.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Decal, FIELDS(material, tint, picture, pictureOffset, size));

void Decal::Collect(DrawList& list) const {
    const Vec3 scale = Object().Scale();
    SpriteGroup& group = list.BeginSprites(*this, Position());
    // Marks lie on solid things, so nothing blended is behind them; drawn first, they join into few calls.
    if (material && material->shading == Shading::Lit) group.distance = kInfinity;
    list.AddSprite(Position(), Object().Right() * (size.x * scale.x / 2), Forward() * (size.y * scale.z / 2), kWhite);
}

}  // namespace korvane
