#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvane {

class FieldContext;

enum class Shading { Lit, Unlit, Water, Sky };
KORVANE_ENUM(Shading, Lit, Unlit, Water, Sky);
enum class Blending { Opaque, Cutout, Alpha, Additive };
KORVANE_ENUM(Blending, Opaque, Cutout, Alpha, Additive);

/// What a material with `Shading::Sky` shows. The sun or moon stands where the atmosphere's light comes from.
struct SkyLook {
    Color zenith{0.25f, 0.48f, 0.8f, 1};
    Color horizon{0.75f, 0.82f, 0.86f, 1};  ///< gives way to the fog's colour while there is fog
    Color cloudLight{1, 0.98f, 0.94f, 1};
    Color cloudShade{0.62f, 0.68f, 0.78f, 1};
    float clouds = 0.45f;  ///< the share of the sky that they cover
    float stars = 0;       ///< their brightness
    bool moon = false;
};

struct MaterialData {
    static constexpr std::string_view kFolder = "materials";
    static constexpr std::string_view kExtension = ".material";

    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Color color{1, 1, 1, 1};  ///< multiplies the vertices' colour and the picture
    Picture picture;
    Vec2 tiling{1, 1};
    Vec2 scroll{};           ///< pictures a second
    bool projected = false;  ///< lays the picture along the mesh's axes, `tiling` to a metre, and ignores uv
    float glow = 0;          ///< 1 shows the colour at full brightness in the dark
    float reflection = 0;    ///< how much of a nearby reflection probe it mirrors
    float translucency = 0;  ///< how much sunlight comes through from behind, as in a leaf
    float cover = 0;         ///< how much an additive sprite also hides, which keeps a flame's colour against the sky
    bool twoSided = false;
    bool fogged = true;
    bool throughWalls = false;
    SkyLook sky;

    /// From JSON that holds the fields above; `context` resolves the picture.
    static MaterialData Read(const Json& fields, FieldContext& context);
    static MaterialData Load(std::string_view bytes);
};

using Material = Asset<MaterialData>;

/// Gives `material` another picture wherever it is drawn, until the game ends: a gun's skin.
void SetMaterialPicture(const Material& material, const Picture& picture);
/// The picture that `material` is drawn with now.
const Picture& MaterialPicture(const Material& material);

}  // namespace korvane
