/*
 * Only registers the settings and enters the group among its object's parts; Control::IsUsable
 * looks for `interactable` on the way up the parents.
 */
#include "platform/ui/Group.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

KORVANE_COMPONENT(Group, FIELDS(opacity, interactable, takesFingers));

void Group::Join(WidgetParts& parts) { parts.group = this; }

}  // namespace korvane
