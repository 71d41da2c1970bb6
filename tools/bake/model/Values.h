#pragma once

#include <vector>

#include "bake/core/Node.h"

// The values of models and places, where any number may be arithmetic.
namespace korvane::bake {

/// `true` is 1 and `false` 0.
float ReadNumber(const Node& node);
float ReadNumber(const Node& node, float fallback);
/// Fails on a number that is not above 0.
float ReadLength(const Node& node);
float ReadLength(const Node& node, float fallback);
/// Fails outside `least` to `most`.
int ReadCount(const Node& node, int fallback, int least = 1, int most = 10'000);
bool ReadFlag(const Node& node, bool fallback = false);

/// One number, or a list of `least` to `most`.
std::vector<float> ReadNumbers(const Node& node, size_t least = 1, size_t most = 1000);
/// One number stands for all the components.
Vec2 ReadPair(const Node& node);
Vec2 ReadPair(const Node& node, Vec2 fallback);
Vec3 ReadTriple(const Node& node);
Vec3 ReadTriple(const Node& node, Vec3 fallback);
/// Pitch, yaw and roll; one number is the yaw.
Vec3 ReadTurn(const Node& node);
/// "x", "y" or "z" as 0, 1 or 2.
int ReadAxis(const Node& node, int fallback);

/// The items of a list of at least so many.
const std::vector<Node>& ReadList(const Node& node, size_t least);

/// Whether its `if` and `unless` let it be.
bool IsWanted(const Node& node);

using KeyList = std::vector<std::string_view>;
KeyList Joined(std::initializer_list<KeyList> lists);

}  // namespace korvane::bake
