#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace korvane {

class DrawList;

/// Something that cameras see while it is enabled and its object is on one of their layers.
class Renderer : public Component {
public:
    /// On a mesh it replaces the first material; empty keeps the mesh's own.
    Material material;
    /// Multiplies the colour. An alpha below 1 fades it, whatever the material.
    Color tint{1, 1, 1, 1};
    /// Replaces the material's picture for this renderer alone.
    Picture picture;
    /// Shifts the picture, in whole pictures.
    Vec2 pictureOffset{};

    /// Adds what the list's camera sees of it. Called only in frames that are drawn; must not change the game.
    virtual void Collect(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    size_t slot = 0;
};

}  // namespace korvane
