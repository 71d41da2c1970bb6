#pragma once

#include "platform/core/List.h"
#include "platform/core/Random.h"

namespace korvane {

/// Any one of a list of sounds or marks. The choice does not touch the game's own random numbers.
template <class T>
const T& PickDecoration(const List<T>& choices) {
    return choices[Random::Decoration().Range(0, choices.Count())];
}

}  // namespace korvane
