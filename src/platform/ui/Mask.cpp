/*
 * Marks its object's parts as masking with a flag, and has no settings.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

KORVANE_COMPONENT(Mask);

void Mask::Join(WidgetParts& parts) { parts.masks = true; }

}  // namespace korvane
