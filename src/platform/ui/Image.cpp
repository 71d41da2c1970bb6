/*
 * Only registers the fields and enters the image among its object's parts; no drawing happens
 * here.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

KORVANE_COMPONENT(Image, FIELDS(picture, color, fit, fillAmount, fillFrom, round, glows, blocks));

void Image::Join(WidgetParts& parts) { parts.image = this; }

}  // namespace korvane
