/*
 * Plays the game with random input to see where it leads. PlayAtRandom asks a RandomPlayer for one
 * gesture after another; a gesture posts its events and runs the driver's frames between them, so
 * the game answers while it is still under way. The player counts its frames, in all and in the
 * starting scene, and these counts decide between gestures when to stop. All the choices come from
 * one seeded stream, so the order of the draws matters to a run that is to be repeated.
 */
#include <set>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/core/Random.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/system/Inspection.h"

namespace korvane::drive {
namespace {

/// Keys that the game reads, and a few that it does not.
constexpr Key kKeys[] = {
    Key::W,         Key::A,         Key::S,           Key::D,           Key::Space,      Key::Return, Key::Escape,
    Key::Tab,       Key::Backspace, Key::LeftControl, Key::LeftShift,   Key::LeftAlt,    Key::R,      Key::G,
    Key::E,         Key::Q,         Key::F,           Key::Digit1,      Key::Digit2,     Key::Digit3, Key::UpArrow,
    Key::DownArrow, Key::LeftArrow, Key::RightArrow,  Key::KeypadEnter, Key::F1,         Key::F11,    Key::PageUp,
    Key::Pad0,      Key::Pad1,      Key::Pad7,        Key::MouseRight,  Key::MouseMiddle};

constexpr Axis kAxes[] = {Axis::Right, Axis::Forward, Axis::Horizontal, Axis::Vertical, Axis::Horizontal_Right};

// Plain words stand beside quotes, several scripts, control characters and a long run of spaces,
// so that text fields meet more than tidy input.
const char* const kTexts[] = {"a",
                              "Player 1",
                              "O'Neil\"; --",
                              "Ünïcödé ✓ 日本語",
                              "\b\b\b",
                              "\n",
                              "\x1b",
                              "                                                                        wide"};

/// A player who knows nothing of the game: taps, drags, pinches, keys, mouse and the back key, mostly on what shows as
/// a control and now and then anywhere. Each gesture runs the frames that it takes.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, uint64_t seed) : driver(driver), random(seed), home(Scenes::CurrentName()) {}

    void Gesture() {
        // The weights follow the order of the cases below and must add up to 100, the bound of the
        // draw; with less, the search could run off the end. A pick of 50 loses 34 and then 14,
        // and the 2 left is below 9: many fingers.
        constexpr int kWeights[] = {34, 14, 9, 12, 8, 6, 3, 2, 1, 1, 10};
        int pick = random.Range(0, 100);
        int kind = 0;
        while (pick >= kWeights[kind]) pick -= kWeights[kind++];
        switch (kind) {
            case 0: return Tap();
            case 1: return Drag();
            case 2: return ManyFingers();
            case 3: return Keys();
            case 4: return Mouse();
            case 5: return Back();
            case 6: return Stick();
            case 7: return Typing();
            case 8: return LoseFocus();
            case 9: return Background();
            // The last weight, ten in a hundred, is a plain wait.
            default: return Frames(random.Range(1, 90));
        }
    }

    int frames = 0;
    int framesAtHome = 0;  ///< in the scene where it began
    int gestures = 0;

private:
    void Frames(int count) {
        // Once the game asks to quit no more frames run, but a gesture still goes through its
        // remaining steps and posts its releases.
        for (int i = 0; i < count && !Driver::ShouldQuit(); ++i, ++frames) {
            driver.RunFrame();
            // This looks after the frame has run, so a frame that changes the scene counts for the
            // new one.
            framesAtHome += Scenes::CurrentName() == home;
        }
    }

    void Post(InputEvent event) { PostInput(std::move(event)); }

    Vec2 Anywhere() {
        const Vec2 size = Screen::Size();
        // Now and then a little beyond the edge, as a finger that slides off the glass.
        const float margin = random.Value() < 0.05f ? 20.f : 0.f;
        return {random.Range(-margin, size.x + margin), random.Range(-margin, size.y + margin)};
    }

    /// Mostly on a control that can be pressed now, somewhere inside it.
    Vec2 Target() {
        if (random.Value() < 0.8f) {
            std::vector<SeenControl> ready;
            for (SeenControl& seen : InspectControls()) {
                // Moving the entry out is fine because the list of controls is a temporary of this
                // loop.
                if (seen.state == SeenControl::State::Ready) ready.push_back(std::move(seen));
            }
            if (!ready.empty()) {
                const SeenControl& seen = ready[random.Range(0, static_cast<int>(ready.size()))];
                // Most touches land on the control's own point; the others fall anywhere in its
                // rectangle, edges included.
                if (random.Value() < 0.6f) return seen.point;
                return {random.Range(seen.rect.x, seen.rect.Max().x), random.Range(seen.rect.y, seen.rect.Max().y)};
            }
        }
        // Reached by one draw in five, and also when no control is ready, as on a loading screen.
        return Anywhere();
    }

    void Touch(int64_t finger, TouchEvent::Kind kind, Vec2 at) { Post(TouchEvent{finger, kind, at}); }

    void Tap() {
        // The identifiers 0 to 2 can be used again by later gestures because each gesture ends its
        // own touches before it returns.
        const int64_t finger = random.Range(0, 3);
        const Vec2 at = Target();
        Touch(finger, TouchEvent::Kind::Down, at);
        Frames(random.Range(1, 12));
        Touch(finger, TouchEvent::Kind::Up, at);
        Frames(random.Range(1, 20));
    }

    void Drag() {
        const int64_t finger = random.Range(0, 3);
        Vec2 at = Target();
        // Half the drags aim for a second target, so that things are also dragged from one control
        // to another.
        const Vec2 to = random.Value() < 0.5f ? Target() : Anywhere();
        const int steps = random.Range(2, 50);
        Touch(finger, TouchEvent::Kind::Down, at);
        Frames(1);
        for (int step = 1; step <= steps; ++step) {
            // Each step covers an equal part of what is left: four steps take 1/4, 1/3, 1/2 and
            // then all of it, so 0 to 100 goes by 25, 50, 75 and 100. The jitter does not build
            // up, because the next step sets out from where the finger really is.
            at = glm::mix(at, to, 1.f / static_cast<float>(steps - step + 1)) + random.InsideCircle() * 3.f;
            Touch(finger, TouchEvent::Kind::Move, at);
            // The draw may be 0, so several moves can arrive within one frame.
            Frames(random.Range(0, 3));
        }
        // One touch in ten is cancelled, as when the system takes it away, and not lifted.
        Touch(finger, random.Value() < 0.1f ? TouchEvent::Kind::Cancel : TouchEvent::Kind::Up, at);
        Frames(random.Range(1, 10));
    }

    /// Two fingers or more, a few beyond the number that the game follows, held, moved and lifted in any order.
    void ManyFingers() {
        struct Down {
            int64_t finger;
            Vec2 at;
        };
        std::vector<Down> down;
        // The count is drawn once, from 2 to 7. The pauses may be 0, so some fingers land in the
        // same frame.
        for (int64_t finger = 0, count = random.Range(2, 8); finger < count; ++finger) {
            down.push_back({finger, Target()});
            Touch(finger, TouchEvent::Kind::Down, down.back().at);
            Frames(random.Range(0, 4));
        }
        for (int step = random.Range(1, 40); step > 0; --step) {
            for (Down& each : down) {
                // Each finger rests in six steps of ten, so the fingers seldom all move together.
                if (random.Value() < 0.6f) continue;
                each.at += random.InsideCircle() * 25.f;
                Touch(each.finger, TouchEvent::Kind::Move, each.at);
            }
            Frames(1);
        }
        while (!down.empty()) {
            const auto lifted = down.begin() + random.Range(0, static_cast<int>(down.size()));
            // The event is posted before the erase, which makes the iterator invalid.
            Touch(lifted->finger, random.Value() < 0.1f ? TouchEvent::Kind::Cancel : TouchEvent::Kind::Up, lifted->at);
            down.erase(lifted);
            Frames(random.Range(0, 5));
        }
        Frames(1);
    }

    Key AnyKey() { return kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))]; }

    /// One key or a chord, held a moment or a while.
    void Keys() {
        std::vector<Key> held;
        for (int count = random.Value() < 0.2f ? random.Range(2, 4) : 1; count > 0; --count) {
            const Key key = AnyKey();
            // A key that is already down is not pressed again, so each press has one release; a
            // chord may come out shorter than its count.
            if (std::ranges::find(held, key) != held.end()) continue;
            held.push_back(key);
            Post(KeyEvent{key, true});
            Frames(random.Range(0, 3));
        }
        Frames(random.Value() < 0.3f ? random.Range(20, 120) : random.Range(1, 8));
        // The keys go up in the order in which they went down, all before the next frame runs.
        for (const Key key : held) Post(KeyEvent{key, false});
        Frames(random.Range(1, 10));
    }

    void Mouse() {
        Vec2 at = Target();
        Post(PointerEvent{at, random.InsideCircle() * 40.f});
        Frames(1);
        const bool clicks = random.Value() < 0.7f;
        // The button stays down through the moves below, which makes this a click when there are
        // none and a drag otherwise.
        if (clicks) Post(KeyEvent{Key::MouseLeft, true});
        for (int step = random.Range(0, 20); step > 0; --step) {
            const Vec2 motion = random.InsideCircle() * 30.f;
            // From here the position and the reported motion agree; in the first event the motion
            // is drawn separately from the place.
            at += motion;
            Post(PointerEvent{at, motion});
            if (random.Value() < 0.1f) Post(WheelEvent{random.Range(-3.f, 3.f)});
            Frames(1);
        }
        if (clicks) Post(KeyEvent{Key::MouseLeft, false});
        Frames(random.Range(1, 10));
    }

    /// The phone's back key, now and then twice in quick succession.
    void Back() {
        for (int count = random.Value() < 0.2f ? 2 : 1; count > 0; --count) {
            Post(KeyEvent{Key::Escape, true});
            Frames(random.Range(1, 4));
            Post(KeyEvent{Key::Escape, false});
            Frames(random.Range(1, 15));
        }
    }

    void Stick() {
        const Axis axis = kAxes[random.Range(0, static_cast<int>(std::size(kAxes)))];
        Post(StickEvent{axis, random.Range(-1.f, 1.f)});
        Frames(random.Range(5, 60));
        // A stick event sets a position, so a zero is needed to let go of the axis.
        Post(StickEvent{axis, 0});
        Frames(1);
    }

    void Typing() {
        Post(TextEvent{kTexts[random.Range(0, static_cast<int>(std::size(kTexts)))], random.Value() < 0.8f});
        Frames(random.Range(1, 10));
    }

    void LoseFocus() {
        Post(FocusLostEvent{});
        Frames(random.Range(1, 10));
    }

    void Background() {
        // Frames go on being run while the engine is paused, and the pause is lifted even if the
        // game asks to quit meanwhile, so it does not outlast the gesture.
        Engine::SetPaused(true);
        Frames(random.Range(1, 30));
        Engine::SetPaused(false);
        Frames(random.Range(1, 10));
    }

    Driver& driver;
    RandomStream random;
    std::string home;
};

/// Plays at random until it has spent a while in the scene where it began, or three times as long in all. It ends
/// early when the game asks to quit, or when the player has been kept out of that scene for long: whoever started the
/// scene can start it again.
Json PlayAtRandom(Driver& driver, const Arguments& arguments) {
    const float seconds = arguments.Float(0);
    if (seconds < 0) throw Fault("Cannot play for a negative time");
    const auto seed = static_cast<uint64_t>(arguments.HasIndex(1) ? arguments.Int(1) : 1);
    constexpr int kFramesAway = 10 * 60;

    const std::string home = Scenes::CurrentName();
    // With frames of 1/60 second, 10 seconds make a limit of 600 at home and 1800 in all. The
    // limits are looked at between gestures, so the last one may run past them; 0 seconds plays
    // nothing.
    const int limit = RoundToInt(seconds / kFrameSeconds);
    // The multiplier is odd, so the product, which wraps at 64 bits, still differs for every seed.
    RandomPlayer player(driver, seed * 0x9e3779b97f4a7c15 + 1);
    std::set<std::string> visited{home};
    int awaySince = 0;
    bool left = false;
    while (player.framesAtHome < limit && player.frames < 3 * limit && !Driver::ShouldQuit() && !left) {
        player.Gesture();
        ++player.gestures;
        // Only the scene in which a gesture ends is noted; one that came and went within the
        // gesture is not in the answer.
        visited.insert(Scenes::CurrentName());
        if (Scenes::CurrentName() == home) awaySince = player.frames;
        // The time away runs from the last gesture that ended at home: with that at frame 1000,
        // the player has left once a gesture ends after frame 1600.
        left = player.frames - awaySince > kFramesAway;
    }
    const auto inSeconds = [](int frames) { return RoundToInt(static_cast<float>(frames) * kFrameSeconds); };
    // The times are rounded to whole seconds, so a very short run can report 0.
    return {{"seconds", inSeconds(player.framesAtHome)},
            {"secondsInAll", inSeconds(player.frames)},
            {"gestures", player.gestures},
            {"scenes", Json(std::vector<std::string>(visited.begin(), visited.end()))},
            {"left", left},
            {"quit", Driver::ShouldQuit()}};
}

}  // namespace

KORVANE_COMMAND("fingers SECONDS [SEED]", PlayAtRandom);

}  // namespace korvane::drive
