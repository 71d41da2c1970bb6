#pragma once

#include "platform/core/Global.h"
#include "platform/core/Ref.h"

namespace korvane {

/// Who started the show of the ad network's one rewarded video. The manager and the reward ladder both listen to that
/// video; only the one that started a show is paid for it, and only once.
namespace RewardedVideoOwner {

inline Global<Ref<Referable>> current;

inline void Claim(Referable& starter) { *current = Ref<Referable>(&starter); }

/// True, once, for the one that started the show under way.
inline bool Release(const Referable& starter) {
    if (current->Get() != &starter) return false;
    *current = nullptr;
    return true;
}

}  // namespace RewardedVideoOwner
}  // namespace korvane
