#pragma once

#include "platform/render/gl/Painter.h"

namespace korvane {

/// The sun's shadows over a whole level, projected along its rays onto the ground. A place's are drawn once and
/// kept; each frame only the patches that moving things shaded are copied back and drawn anew.
class ShadowMap {
public:
    ShadowMap();

    /// Brings the map up to date with what `list` gathered. `largest` bounds its sides, in texels.
    void Update(DrawList& list, Vec3 toSun, int largest);
    /// Binds the map and has a pass seen from `eye` look into it; does nothing while there is no map.
    void Apply(Vec3 eye, PassOptions& options) const;
    /// Lets the layers go, for a scene that may have no sun or a smaller ground; the next Update makes them anew.
    void Release();

private:
    struct Layer {
        GlTexture texture;
        GlFramebuffer framebuffer;

        explicit Layer(glm::ivec2 size);
    };

    /// What the kept layer shows.
    struct Subject {
        std::vector<std::pair<std::weak_ptr<const MeshData>, Mat4>> places;
        Vec3 toSun{};
        int largest = 0;

        bool IsSame(const Subject& other) const;
    };

    void Fit(const Bounds& area);
    void DrawPlaces(const std::vector<const MeshRenderer*>& places);
    void Restore(glm::ivec4 patch) const;
    glm::ivec4 PatchOf(const Bounds& caster) const;
    void Draw(const Layer& layer, MeshQueue& queue, Vec3 eye) const;

    GlSampler unfiltered;
    Subject subject;
    std::optional<Layer> kept;
    std::optional<Layer> live;
    glm::ivec2 size{};
    Mat4 toMap{1};  ///< from the world to 0 to 1 across the map and in depth
    float texel = 0;
    std::vector<glm::ivec4> shaded;
    bool valid = false;
};

}  // namespace korvane
