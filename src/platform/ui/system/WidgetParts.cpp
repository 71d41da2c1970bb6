/*
 * Lets each enabled widget enter itself in its object's record, in component order; components
 * that are not widgets are passed over.
 */
#include "platform/ui/system/WidgetParts.h"

#include "platform/ui/Widget.h"

namespace korvane {

WidgetParts PartsOf(const SceneObject& object) {
    WidgetParts parts;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(&*component);
        if (widget && widget->IsEnabled()) widget->Join(parts);
    }
    return parts;
}

}  // namespace korvane
