#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace korvane {

/// Stretch keeps the borders of sliced art; Inside shows all of the picture and Cover fills the frame, both
/// undistorted.
enum class ImageFit { Stretch, Inside, Cover };
KORVANE_ENUM(ImageFit, Stretch, Inside, Cover);
/// Where a partly filled image grows from; Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Top, Bottom, Radial };
KORVANE_ENUM(FillFrom, Left, Right, Top, Bottom, Radial);

/// A picture tinted by `color`, or with no picture a plain rectangle.
class Image : public Graphic {
public:
    Picture picture;
    ImageFit fit = ImageFit::Stretch;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Shows only the disc inside the frame.
    bool round = false;
    /// Adds its light to what lies beneath.
    bool glows = false;
    /// Keeps fingers from whatever lies beneath.
    bool blocks = false;

    void Join(WidgetParts& parts) override;
};

}  // namespace korvane
