#pragma once

#include <vector>

#include "bake/core/Job.h"

namespace korvane::bake {

/// The definition of one model or place, with its parameters filled in.
struct ModelLayer {
    /// The whole file, for its `parts`, `models` and `palette`.
    Node file;
    Node body;
    Node parameters;
};

/// A definition together with all that it extends.
struct ModelSource {
    /// The one that extends nothing comes first.
    std::vector<ModelLayer> layers;

    /// Every key of the layers, the later ones winning.
    Node Settings() const;
};

/// Finds `name` among the `parts` and `models` of `nearFile`, which may be absent, or else below the content folder.
ModelSource LoadModelSource(Job& job, const Node& name, const Node& arguments = {}, const Node& nearFile = {},
                            const std::string& folder = "models");

}  // namespace korvane::bake
