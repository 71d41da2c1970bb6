/*
 * Routes hits on the leaning part into FPSPlayer::ApplyDamage, so armour and the last-chance offer
 * count there too.
 */
#include "player/body/LeanColliderDamage.h"

#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"

namespace korvane {

KORVANE_COMPONENT(LeanColliderDamage, OPERATIONS(ApplyDamage));

void LeanColliderDamage::ApplyDamage(float damage) { FPSPlayer::Find()->ApplyDamage(damage, false); }

}  // namespace korvane
