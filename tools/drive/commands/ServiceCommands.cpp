/*
 * Sets, when a script is given, how the local ads behave for a slot, then answers with the script
 * now in force and the number of times shown.
 */
#include "drive/Command.h"
#include "platform/scene/Fields.h"
#include "platform/services/local/LocalAds.h"

namespace korvane::drive {
namespace {

Json Advertise(Driver&, const Arguments& arguments) {
    const auto slot = FromJson<AdSlot>(arguments[0]);
    if (arguments.HasIndex(1)) LocalAds::Script(slot, FromJson<AdScript>(arguments[1]));
    return {{"script", NameOf(LocalAds::ScriptOf(slot))}, {"shown", LocalAds::ShowCount(slot)}};
}

}  // namespace

KORVANE_COMMAND("ads SLOT [SCRIPT]", Advertise);

}  // namespace korvane::drive
