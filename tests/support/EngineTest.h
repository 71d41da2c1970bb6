#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Fault.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace korvane {

inline constexpr float kTestFrame = 1.f / 60;

/// A fresh engine on the baked assets, with an empty scene. The test fails if it counts a fault it did not expect.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Log::SetPrintLevel(Log::Level::Error);
        Log::TakeRecent();
    }
    ~EngineTest() override {
        engine.ShutDown();
        EXPECT_EQ(FaultCount(), expectedFaults);
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kTestFrame);
    }
    void RunSeconds(float realSeconds) { RunFrames(RoundToInt(realSeconds / kTestFrame)); }
    /// Runs frames until `done()`; false if `realSeconds` pass first.
    template <class Condition>
    bool RunUntil(Condition done, float realSeconds = 10) {
        for (int left = RoundToInt(realSeconds / kTestFrame); !done(); RunFrames()) {
            if (left-- == 0) return false;
        }
        return true;
    }

    void LoadScene(std::string_view name) {
        Scenes::Load(name);
        engine.FinishSceneChange();
    }

    /// A `T` on an object of its own.
    template <class T>
    T& Make(std::string name = "Test") {
        return SceneObject::Create(std::move(name)).Add<T>();
    }

    Engine engine;
    int expectedFaults = 0;
};

}  // namespace korvane
