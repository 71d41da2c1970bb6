/*
 * Draws a mission picker afresh in each draw pass and types the chosen mission's description
 * letter by letter. LoadMissions fills parallel lists from the mission table, indexed by card from
 * zero, and drawing reads them from the scroll position onward. Clicks go to methods that change
 * fields, which later frames type out and draw. A web check decides separately whether the
 * Missions button works; it has no say over the cards.
 */
#include "frontend/legacy/OlderMissions.h"

#include <fmt/format.h>

#include "frontend/legacy/OlderTheme.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Gui.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

KORVANE_COMPONENT(MissionScroller,
                  FIELDS(background, missionMainStatements, missionSecStatements, scroll, missionMainText,
                         missionSecText, setStatement, timer, indexSecStatement, redLock, missionsInteractable),
                  OPERATIONS(LoadMissions, ScrollToIndex, LockedClicked, RedLockedOFF, SetMissionStatement,
                             TestEnableMissions));

namespace {

using namespace older;

// The rectangles in the drawing code are in these units, which UseReference sets at the start of
// the pass.
constexpr Vec2 kScreen{1280, 720};
constexpr float kFirstLetter = 0.1f;
constexpr float kLetter = 0.05f;
constexpr float kRedLockSeconds = 2.1f;
constexpr const char* kCheckPath = "/frywdws/ws/frayWood";
constexpr Color kActive{223 / 255.0f, 170 / 255.0f, 12 / 255.0f, 1};
constexpr Color kInactive{51 / 255.0f, 49 / 255.0f, 23 / 255.0f, 1};
constexpr Color kRed{0.9f, 0.33f, 0.24f, 1};

}  // namespace

void MissionScroller::OnStart() {
    LoadMissions();
    TestEnableMissions();
}

void MissionScroller::LoadMissions() {
    // LoadMissions can be called again as an operation; without the clearing, each call would
    // append the missions once more.
    missionMainStatements.clear();
    missionSecStatements.clear();
    pictures.clear();
    for (const MissionDetails::Mission& mission : MissionDetails::GetInstance().missionsList) {
        missionMainStatements.push_back(MissionDetails::Mission::TranslateName(mission.title));
        missionSecStatements.push_back(MissionDetails::Mission::Translate(mission.description));
        pictures.push_back(Picture(fmt::format("Missions/Maps1/{}", mission.SpriteNo)));
    }
    // Puts the last completed mission leftmost: 4 completed gives index 3, with the newly opened
    // card 4 next to it. The max keeps 0 completed at index 0 instead of -1.
    ScrollToIndex(std::max(kMissionsCompleted.Get(), 1) - 1);
}

void MissionScroller::ScrollToIndex(int index) {
    // The fillers let the list scroll past its last mission: 10 cards, 1 filler and 4 places would
    // give 7. The max matters for a short list, because std::clamp needs a lower bound no greater
    // than the upper one.
    const int last = std::max(0, CardCount() + kFillers - kShown);
    scroll = std::clamp(index, 0, last);
}

// Counts missions from one, while redLock and SetMissionStatement count cards from zero.
void MissionScroller::LockedClicked(int num) {
    missionSecText.clear();
    missionMainText.clear();
    setStatement = false;
    // Has to come before redLock is set, because it resets it. It also cancels the call left by an
    // earlier click: with clicks at 0 and 1.5 seconds, the second card would otherwise lose its
    // red at 2.1 instead of 3.6.
    RedLockedOFF();
    redLock = num - 1;
    CallAfter(kRedLockSeconds, "RedLockedOFF", &MissionScroller::RedLockedOFF);
}

void MissionScroller::RedLockedOFF() {
    CancelCalls("RedLockedOFF");
    // No card has the index -1, so none is drawn red.
    redLock = -1;
}

void MissionScroller::SetMissionStatement(int num) {
    // An index outside the list leaves the present statement and its typing untouched.
    if (!missionMainStatements.HasIndex(num)) return;
    missionSecText.clear();
    missionMainText = missionMainStatements[num];
    tempStatement = missionSecStatements[num];
    setStatement = true;
    timer = kFirstLetter;
    // Typing restarts from the first byte, so choosing another mission halfway through does not
    // mix two descriptions.
    indexSecStatement = 0;
}

void MissionScroller::OnFrame() {
    if (timer > 0) timer -= Time::Delta();
    if (!setStatement || timer >= 0) return;
    // Set afresh rather than added to, so a long frame yields one letter and not a burst.
    timer = kLetter;
    if (indexSecStatement < static_cast<int>(tempStatement.size())) {
        // A letter is whole code points: the texts are translated.
        size_t end = static_cast<size_t>(indexSecStatement) + 1;
        while (end < tempStatement.size() && (static_cast<unsigned char>(tempStatement[end]) & 0xC0) == 0x80) ++end;
        // The index is a byte offset. For a two-byte letter at 0, end starts at 1, steps over the
        // continuation byte to 2, and two bytes are appended.
        missionSecText.append(tempStatement, static_cast<size_t>(indexSecStatement), end - indexSecStatement);
        indexSecStatement = static_cast<int>(end);
    }
    // Stands outside the branch above so that an empty description ends too, and the last letter
    // ends the typing in the same step.
    if (indexSecStatement >= static_cast<int>(tempStatement.size())) setStatement = false;
}

void MissionScroller::TestEnableMissions() {
    // The button goes dead until the answer comes, and a failed request or a refusal leaves it so.
    missionsInteractable = false;
    Start("CheckMissions", CheckMissions());
}

Routine MissionScroller::CheckMissions() {
    const WebService service{Settings::Text("missionsCheck.host")};
    if (!service.HasAddress()) co_return;  // the check is switched off, and the missions stay as they are
    const WebRequest request =
        Http::Get(service.Url(kCheckPath, {{"auth_token", Settings::Text("missionsCheck.token")}}));
    co_await request;
    if (request.Failed()) {
        Log::Info("The missions check failed: {}", request.Error());
        co_return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object and so
    // counts as a no.
    const Json answer = Json::parse(request.Body(), nullptr, false);
    if (answer.is_object() && answer.value("check", false) == true) {
        missionsInteractable = true;
    } else {
        Log::Info("The missions check said no");
    }
}

void MissionScroller::OnImmediateDraw() {
    Gui::UseReference(kScreen);
    if (background) Gui::Box({0, 0, kScreen.x, kScreen.y}, background);
    Gui::Text({40, 24, 700, 56}, Translate("Choose a mission"), {.size = 44, .align = TextAlign::Left});

    const Rect missions{1040, 24, 200, 60};
    if (missionsInteractable) {
        if (Gui::Button(missions, Translate("Missions"), kDarkButton, {.color = kActive})) {
            ScrollToIndex(std::max(kMissionsCompleted.Get(), 1) - 1);
        }
    } else {
        // Drawn as a box and a text instead of a button, so there is nothing to click.
        Gui::Box(missions, kDarkButton, {0.5f, 0.5f, 0.5f, 1});
        Gui::Text(missions, Translate("Missions"), {.color = kInactive});
    }

    constexpr float kCard = 280;
    // Centres the row. Four places would take 1120 of the 1280 units and leave 80 on either side;
    // a card is 260 wide with a margin of 10 at both edges.
    const float left = (kScreen.x - kShown * kCard) / 2;
    for (int place = 0; place < kShown; ++place) {
        DrawCard(scroll + place, {left + static_cast<float>(place) * kCard + 10, 110, kCard - 20, 320});
    }
    if (scroll > 0 && Gui::Button({6, 225, 72, 100}, "<")) ScrollToIndex(scroll - 1);
    // The same limit as in ScrollToIndex, so the arrow goes away when there is nothing further to
    // show.
    if (scroll < CardCount() + kFillers - kShown && Gui::Button({kScreen.x - 78, 225, 72, 100}, ">")) {
        ScrollToIndex(scroll + 1);
    }

    // The statement's panel comes with the first statement, so that the screen never shows an empty box.
    if (missionMainText.empty() && missionSecText.empty()) return;
    const Rect statement{60, 460, 1160, 220};
    Gui::Box(statement, kPanel);
    Gui::Text({statement.x + 30, statement.y + 20, statement.width - 60, 50}, missionMainText,
              {.size = 32, .align = TextAlign::Left});
    Gui::Text({statement.x + 30, statement.y + 80, statement.width - 60, 120}, missionSecText,
              {.size = 24, .color = kMuted, .align = TextAlign::TopLeft});
}

void MissionScroller::DrawCard(int card, const Rect& rect) {
    Gui::Box(rect, kPanel);
    if (card >= CardCount()) return;  // a filler
    // Compares a card from zero with a count, so one mission beyond the completed ones is open: 0
    // completed opens card 0, and 3 opens cards 0 to 3.
    const bool open = card <= kMissionsCompleted.Get();
    if (pictures.HasIndex(card) && pictures[card]) {
        const float shade = open ? 1.0f : 0.4f;
        // Keeps the picture at four to three. A card 260 wide gives 240 by 180, which ends 230
        // below the card's top, clear of the control at 250.
        Gui::Box({rect.x + 10, rect.y + 50, rect.width - 20, (rect.width - 20) * 0.75f}, pictures[card],
                 {shade, shade, shade, 1});
    }
    Gui::Text({rect.x + 10, rect.y + 8, rect.width - 20, 36},
              fmt::format("{}. {}", card + 1, missionMainStatements[card]), {.size = 20});
    const Rect control{rect.x + 40, rect.y + 250, rect.width - 80, 56};
    if (!open) {
        const bool red = card == redLock;
        if (Gui::Button(control, red ? Translate("Locked") : fmt::format("{} {}", Translate("Mission"), card + 1),
                        kDarkButton, {.size = 20, .color = red ? kRed : kMuted})) {
            LockedClicked(card + 1);
        }
        return;
    }
    if (Gui::Button(control, fmt::format("{} {}", Translate("Mission"), card + 1), kGoldButton, {.size = 20})) {
        SetMissionStatement(card);
    }
}

}  // namespace korvane
