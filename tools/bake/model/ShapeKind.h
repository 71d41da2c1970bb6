#pragma once

#include "bake/model/Assembly.h"
#include "platform/core/Macros.h"

/// Adds a word to the vocabulary of shapes:  KORVANE_SHAPE({.name = "ring", .keys = {"sides"}, .form = Ring});
#define KORVANE_SHAPE(...)                                                   \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = \
        ::korvane::bake::RegisterShape(::korvane::bake::ShapeKind __VA_ARGS__)

namespace korvane::bake {

/// What the maker of a plain shape is asked for.
struct ShapeRequest {
    Node shape;
    /// What is written after the shape's name.
    Node value;
    const Site& site;
    int level;
    /// The distance between `from` and `to`, when it has them.
    std::optional<float> span;

    /// Its `sides`, fewer at the coarser levels.
    int Sides(int usual) const;
    /// Its `bevel`, at the finest level only.
    float Bevel() const { return level == 0 ? ReadNumber(shape["bevel"], 0) : 0; }
    bool HasLids() const { return !ReadFlag(shape["open"]); }
};

struct ShapeKind {
    std::string_view name;
    /// Besides those that place, repeat and style any shape.
    KeyList keys;
    /// A plain shape is one shell...
    Shell (*form)(const ShapeRequest& request) = nullptr;
    /// ...and any other adds what it likes.
    void (*build)(const Node& shape, const Site& site) = nullptr;
    bool isRound = false;
    bool isSolid = false;
    Vec3 fade = kUp;
};

bool RegisterShape(ShapeKind kind);

}  // namespace korvane::bake
