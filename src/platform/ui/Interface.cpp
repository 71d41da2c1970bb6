/*
 * Passes both questions on to the single FingerRouter and keeps no state of its own.
 */
#include "platform/ui/Interface.h"

#include "platform/ui/system/FingerRouter.h"

namespace korvane {

SceneObject* Interface::ObjectUnder(int fingerId) { return FingerRouter::Instance().ObjectUnder(fingerId); }

SceneObject* Interface::LastPressed() { return FingerRouter::Instance().LastPressed(); }

}  // namespace korvane
