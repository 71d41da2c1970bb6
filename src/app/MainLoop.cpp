/*
 * Runs the game against the steady clock. Each pass waits out the frame rate, measures the time
 * since the last pass, answers the system, runs one frame and shows it. Quitting is a request that
 * the loop tests between frames, so a frame in progress is finished.
 */
#include "app/MainLoop.h"

#include <chrono>
#include <thread>

#include "app/Application.h"
#include "app/Process.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvents.h"
#include "platform/render/Window.h"
#include "platform/services/Device.h"

namespace korvane {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// A little short of a whole frame, so that a display which paces the frames itself is never missed.
constexpr float kShortestFrameShare = 0.95f;

void AnswerSystem() {
    const SystemRequests requests = PollDeviceEvents();
    if (requests.enteredBackground) Engine::SetPaused(true);
    if (requests.enteredForeground) Engine::SetPaused(false);
    // A stop signal becomes an ordinary quit request here.
    if (requests.quit || StopRequested()) Engine::RequestQuit();
}

void HoldFrameRate(WallClock::time_point frameStart) {
    const int rate = Time::TargetFrameRate();
    if (rate <= 0) return;
    // At a rate of 60 this is 0.95 / 60, about 15.8 ms; after 6 ms of work the sleep is about 9.8
    // ms. A late frame gives a negative time, which does not sleep.
    const Duration shortestFrame(kShortestFrameShare / static_cast<float>(rate));
    std::this_thread::sleep_for(shortestFrame - (WallClock::now() - frameStart));
}

}  // namespace

void PlayInWindow(const LaunchOptions& options) {
    const WallClock::time_point launch = WallClock::now();
    Application application(options);
    Window window("Korvane", options.width, options.height);
    Audio::OpenDevice();
    Device::LetLinksOpen();
    application.Boot();

    // Taken after Boot, so that loading time does not count as part of the first frame.
    WallClock::time_point frameStart = WallClock::now();
    bool firstFrame = true;
    while (!Engine::QuitRequested()) {
        HoldFrameRate(frameStart);
        const WallClock::time_point previousStart = std::exchange(frameStart, WallClock::now());
        AnswerSystem();
        application.RunFrame(Duration(frameStart - previousStart).count());
        window.Present();
        if (std::exchange(firstFrame, false)) {
            Log::Info("The first frame was shown {:.2f} s after launch", Duration(WallClock::now() - launch).count());
        }
    }
    application.ShutDown();  // while the window is still there
}

}  // namespace korvane
