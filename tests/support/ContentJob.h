#pragma once

#include "bake/core/Job.h"
#include "bake/core/Workspace.h"
#include "support/EngineTest.h"

namespace korvane {

/// A job of the baker over content that the test writes itself.
class ContentJob {
public:
    void Write(const std::string& name, std::string_view yaml) const {
        WriteFile(folder.Location() / "content" / (name + ".yaml"), yaml);
    }

    TemporaryFolder folder;
    bake::Workspace workspace{folder.Location(), folder.Location() / "content", folder.Location() / "assets"};
    bake::Job job{workspace, "", ""};
};

}  // namespace korvane
