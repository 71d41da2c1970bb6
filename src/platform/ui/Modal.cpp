/*
 * Asks Input for a free pointer on enabling and takes that back on disabling.
 */
#include "platform/ui/Modal.h"

#include "platform/input/Input.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(Modal);

void Modal::OnEnable() { Input::KeepPointerFree(true); }

void Modal::OnDisable() { Input::KeepPointerFree(false); }

}  // namespace korvane
