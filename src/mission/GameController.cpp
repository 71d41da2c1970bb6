/*
 * Sets a mission up, then follows its wave rule from frame to frame. Creation applies the settings
 * and may stop time for a briefing video. The start places the player, picks the list of waves and
 * counts the kills they ask for, after which the opening rule either begins the mission or leaves
 * that to a later BeginMission. FadeInAndBegin sets missionBegun, without which no wave rule is
 * followed.
 */
#include "mission/GameController.h"

#include "ai/routes/AutoWayPoint.h"
#include "mission/checkpoints/Stories.h"
#include "mission/hazards/BeforeAfterSystem.h"
#include "mission/script/Script.h"
#include "mission/start/Openings.h"
#include "mission/start/StartRules.h"
#include "mission/waves/WaveRules.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/UserFolder.h"
#include "platform/video/VideoPlayer.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "state/Translate.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

KORVANE_COMPONENT(GameController,
                  FIELDS(waveIndexCounter, enemiesShouldDie, checkPointNumber, positionOfLastCheckPoint,
                         playFromLastCheckPoint, player, player1, playerupper, cam11, weapon1, weaponLight,
                         playerStartPos, playerStartPosDark, playerStartPos3, playerStartPos4, playerStartPos5Plus,
                         playerStartPB1, playerStartPB2, playerTempPos, startRotation, minimap, bgmusic, bgmusic2,
                         levelLoadFadeObject, terrorists, wayPoints, EnableWithWaveNumber, gates, tunnelMapEntryPoint,
                         mapRenderers, replaceMaterials, replaceSkyBox, ambientReplaceColor, isEndless, missionBegun,
                         startEnemySpawn, disablePlayerMovement, holdLastWave, alarmRaised, actionRange,
                         currentWaveIndex, totalWaves, enemiesInCurrentWave, enemiesGenerated, lastWaveCount),
                  OPERATIONS(BeginMission, SpawnMissionEnemies, ForceNextWave, ForceNextWaveRepeated, RaiseAlarm,
                             RaiseAlarmHostage, RaiseAlarmAllHostages, KillAllSoldiers));

namespace {

constexpr int kSettingOn = 1, kSettingOff = 2;
constexpr int kEndless = 999;  // waves, and required kills

// An unset reference is passed over, so a scene may do without music or a minimap.
void Show(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GameController::OnCreate() {
    instance = this;
    GameState& state = GameState::GetInstance();
    const AllMissions mission = state.currentMission;
    state.shouldFinishLevel = false;
    Time::SetTargetFrameRate(60);
    holdLastWave = mission == k_Office1 || mission == k_Office2 || mission == k_Office3;
    isEndless = IsEndlessMission(mission);
    actionRange = ActionRangeIn(GameState::SceneName(mission));

    StartIntroVideo();
    // Music needs a setting of exactly 1, while only a 2 hides the minimap; any other stored value
    // gives silence with the minimap shown.
    Show(bgmusic, kMusic.Get() == kSettingOn);
    Show(bgmusic2, kMusic.Get() == kSettingOn);
    Show(minimap, kMinimap.Get() != kSettingOff);
    if (mission == k_JungleDaySniper_Legendary && playerTempPos) player->SetPosition(playerTempPos->Position());
    CallAfter(1, "ResetValues", &GameController::ResetValues);

    // A tutorial run is not reported, so whatever tutorials need too must stay above this line.
    if (state.isInTutorial) return;
    AnalyticsManager::GetInstance().MissionStart();
    AnalyticsManager::GetInstance().FunnelMission();
}

// Levels count from 1 and the list from 0: level 1 reads entry 0, while a stored 0 gives -1, which
// is logged and plays nothing. A name shorter than two characters means no video, and time is then
// left running.
void GameController::StartIntroVideo() {
    const auto& missions = MissionDetails::GetInstance().missionsList;
    const int index = kCurrentLevel.Get() - 1;
    if (!missions.HasIndex(index)) return Log::Error("INVALID CURRENT LEVEL = {}", index);
    if (missions[index].videoName.size() < 2) return;
    Time::SetScale(0);
    Start(PlayVideoFromStorage(missions[index].videoName));
}

// Time stands still here, so in practice the wait begins only once the briefing has been closed.
Routine GameController::PlayVideoFromStorage(std::string videoName) {
    Object().Add<VideoPlayer>().Play(UserFolder::Path() / (videoName + ".mp4"));
    co_await Seconds(1);
    Time::SetScale(1);
}

void GameController::ResetValues() {
    cam11->SetParent(playerupper);
    weapon1->SetParent(playerupper);
    playerupper->SetActive(true);
    SeatPlayerForRide(*this);
}

// The order matters. An endless mission picks its sector by where the player stands, so he is
// placed before the waves are read; the kills are counted from those waves; and the start rule may
// change currentWaveIndex, which the objectives are armed by.
void GameController::OnStart() {
    PlacePlayer();
    if (const Ref<SceneObject> intro = GetStartCamObject()) startCam = intro->Get<Camera>();
    ReadWaves();
    CountRequiredKills();
    FollowStartRule();
    ArmObjectivesOfWave(currentWaveIndex);
    CallAfter(0.25f, "ReAdjustPlayerAndCamAccordingToLevel", [this] { ReAdjustPlayerAndCamAccordingToLevel(*this); });
}

void GameController::PlacePlayer() {
    const StartRules rules = StartRulesOf(Script::Mission());
    Vec3 position = StartPointIn(*this, rules.point)->Position();
    // Reading the flag also clears it, so the next start uses the ordinary start point unless the
    // flag is set again.
    if (std::exchange(*playFromLastCheckPoint, false)) {
        position = positionOfLastCheckPoint;
        Log::Info("({}, {}, {})", position.x, position.y, position.z);
        CallAfter(1, "CheckpointSetter", [] { Stories::Resume(checkPointNumber); });
    }
    if (rules.logsTunnelBombs) Log::Info("TUNNEL BOMBS!");
    const AllMissions mission = Script::Mission();
    if (mission == k_Office2 || mission == k_City_Endless || mission == k_SeaPortNight_Endless) {
        GameState::GetInstance().enablePlayer = false;
    }
    startRotation = rules.rotation.value_or(startRotation);

    FixSeatToVehicle(*this);
    // The upper part moves by the same offset as the player, so this must come before he is moved:
    // from (0, 0, 0) to (10, 0, 5) it shifts by (10, 0, 5), but afterwards the offset would be
    // zero.
    playerupper->Move(position - player->Position());
    player->SetPosition(position);
    for (const Ref<SceneObject>& part : {player, playerupper}) part->Rotate(Euler(0, startRotation, 0));
}

// Tutorial data goes before all else, even in an endless mission. With no level data and fewer
// than two sectors, enemyWaves stays null, no kills are counted and OnFrame follows no wave rule.
void GameController::ReadWaves() {
    const GameState& state = GameState::GetInstance();
    const LevelData* levelData = state.isInTutorial ? state.GetLevelDataTutorial()
                                 : isEndless        ? nullptr
                                                    : state.GetLevelData(state.currentMission);
    if (levelData) {
        enemyWaves = &levelData->waves;
        totalWaves = static_cast<int>(enemyWaves->size());
    } else if (state.GetEndlessData(state.currentMission).size() >= 2) {
        ChooseSector(player->Position());
        totalWaves = kEndless;
    }
}

// Takes the sector whose corner is farthest from the point; on a tie the earlier one stays.
// Distances of 30, 50 and 50 choose the second and log "Sector2". The list must not be empty,
// which ReadWaves ensures by asking for two sectors.
void GameController::ChooseSector(Vec3 awayFrom) {
    const std::vector<SectorData>& sectors = GameState::GetInstance().GetEndlessData(Script::Mission());
    const SectorData* farthest = &sectors.front();
    for (const SectorData& sector : sectors) {
        if (Distance(sector.cornerPosition, awayFrom) <= Distance(farthest->cornerPosition, awayFrom)) continue;
        farthest = &sector;
        Log::Info("Sector{}", &sector - sectors.data() + 1);
    }
    enemyWaves = &farthest->randomWaves;
}

void GameController::CountRequiredKills() {
    waveIndexCounter = 0;
    enemiesShouldDie = isEndless ? kEndless : 0;
    if (!enemyWaves || isEndless) return;

    for (int index = 0; const EnemyWave& wave : *enemyWaves) {
        const int size = static_cast<int>(wave.size());
        // A wave that is held back is kept out of the required kills until it is forced. Waves of
        // 4, 5 and 6 with the last held back give 9 required kills and a lastWaveCount of 6.
        IsHeldBack(Script::Mission(), index++, totalWaves) ? lastWaveCount = size : * enemiesShouldDie += size;
        for (const EnemyEntry& entry : wave) Script::CountQuarryToCome(KindOfPreset(entry.difficulty));
    }
}

// AtOnce begins the mission and sends a wave, AtOnceWithoutWave only begins it, and WaveUnderIntro
// only sends the wave. Any other opening does neither here.
void GameController::FollowStartRule() {
    const Opening opening = StartRulesOf(Script::Mission()).opening;
    if (opening == Opening::AtOnce || opening == Opening::AtOnceWithoutWave) BeginMission(0);
    if (opening != Opening::AtOnce && opening != Opening::WaveUnderIntro) return;

    // The checkpoint number has a say in the first wave, so a resumed run can enter further on;
    // with no answer nothing is spawned.
    if (const std::optional<int> wave = FirstWaveOf(Script::Mission(), checkPointNumber)) {
        currentWaveIndex = *wave;
        SpawnMissionEnemies();
    }
}

void GameController::BeginMission(float wait) {
    const AllMissions mission = Script::Mission();
    if (mission == k_SeaPortSniper || mission == k_Office2) {
        Script::NotifyObjective(0, 1);
        disablePlayerMovement = true;
        SpawnMissionEnemies();
    }
    // The wait delays only the fade: the two missions above have their soldiers in place and the
    // player held still before it.
    CallAfter(wait, "FadeInAndBegin", &GameController::FadeInAndBegin);
    if (RecommendsSilencer(mission)) Script::NotifyTranslated(Translate("Recommended Weapon") + " = M1911S", wait + 7);
}

void GameController::FadeInAndBegin() {
    FindWithTag(Tags::kMainCamera)->Get<Camera>()->SetEnabled(true);
    if (startCam) startCam->SetEnabled(false);
    missionBegun = true;
    RunOpeningScript(*this);
    if (Script::Mission() != k_Tutorial) Time::SetScale(0);  // until the briefing is closed
}

void GameController::OnFrame() {
    if (missionBegun && startEnemySpawn && enemyWaves) FollowWaveRule(*this, callOnce);
    if (Input::Held(Key::LeftShift) && Input::Released(Key::K)) KillAllSoldiers();
}

// Only notes the place. PlacePlayer goes there once playFromLastCheckPoint is set as well.
void GameController::RecordCheckpoint(int number, Vec3 position) {
    checkPointNumber = number;
    positionOfLastCheckPoint = position;
}

}  // namespace korvane
