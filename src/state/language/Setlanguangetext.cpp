/*
 * Writes the current language's name into the `Label` on its own object, which must have one.
 */
#include "state/language/Setlanguangetext.h"

#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(Setlanguangetext, OPERATIONS(Onlocalize));

void Setlanguangetext::Onlocalize() { Get<Label>()->text = Localisation::Current(); }

}  // namespace korvane
