#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/services/VideoAdNetwork.h"

namespace korvane {

/// What the two networks' stand-ins offer. A zone of the video network is rewarded if its name says so.
enum class AdSlot { Interstitial, Banner, Native, Rewarded, InterstitialZone, RewardedZone };
KORVANE_ENUM(AdSlot, Interstitial, Banner, Native, Rewarded, InterstitialZone, RewardedZone);

enum class AdScript {
    Unavailable,  ///< does not load, is never ready
    Ready,        ///< shows its card and waits for the player
    Finished,     ///< ends at once, watched
    Skipped,      ///< ends at once, skipped
    Failed,       ///< a zone is ready but its show fails; anything else fails to load
};
KORVANE_ENUM(AdScript, Unavailable, Ready, Finished, Skipped, Failed);

/// Stands in for both advertising networks. Unless scripted, rewarded videos are ready, and all else only when the
/// setting `ads.standIn` is "all"; with "none", nothing is.
namespace LocalAds {

/// Holds for every later load and show.
void Script(AdSlot slot, AdScript script);
AdScript ScriptOf(AdSlot slot);

/// How many have been put before the player.
int ShowCount(AdSlot slot);
void CountShow(AdSlot slot);

/// Plays a full-screen advertisement as scripted. It fails while another is on the screen.
void Play(AdSlot slot, std::function<void(AdResult)> done);

}  // namespace LocalAds
}  // namespace korvane
