#pragma once

#include <string>

#include "platform/core/Global.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "state/tables/LevelConfiguration.h"

namespace korvane {

class Animator;
class AutoWayPoint;
class BeforeAfterSystem;
class Camera;
class Renderer;

/// The spine of a mission: places the player, begins the mission and sends in its waves. What differs from mission to
/// mission is in start/ and waves/.
class GameController : public Component {
public:
    /// Null outside a mission.
    static Ref<GameController> Instance() { return instance; }

    static inline Global<int> waveIndexCounter;  ///< deaths in the current wave
    static inline Global<int> enemiesShouldDie;  ///< kills that the mission needs
    static inline Global<int> checkPointNumber;  ///< outlives the scene, like the next two
    static inline Global<Vec3> positionOfLastCheckPoint;
    static inline Global<bool> playFromLastCheckPoint;

    // The player
    Ref<SceneObject> player;   ///< placed and turned at the start; its origin is at the feet
    Ref<SceneObject> player1;  ///< the body
    Ref<SceneObject> playerupper;
    Ref<SceneObject> cam11;
    Ref<SceneObject> weapon1;
    Ref<SceneObject> weaponLight;

    // Start points
    Ref<SceneObject> playerStartPos;
    Ref<SceneObject> playerStartPosDark;
    Ref<SceneObject> playerStartPos3;
    Ref<SceneObject> playerStartPos4;
    List<Ref<SceneObject>> playerStartPos5Plus;
    Ref<SceneObject> playerStartPB1;
    Ref<SceneObject> playerStartPB2;
    Ref<SceneObject> playerTempPos;
    float startRotation = 180;  ///< for the missions that have none of their own

    // The scene
    Ref<SceneObject> minimap;
    Ref<SceneObject> bgmusic;
    Ref<SceneObject> bgmusic2;
    Template levelLoadFadeObject;
    List<Template> terrorists;
    List<Ref<AutoWayPoint>> wayPoints;
    List<Ref<SceneObject>> EnableWithWaveNumber;  ///< what the missions' scripts switch, by index
    List<Ref<Animator>> gates;
    Ref<BeforeAfterSystem> tunnelMapEntryPoint;
    List<Ref<Renderer>> mapRenderers;  ///< these four turn the pathway's dusk into day
    List<Material> replaceMaterials;
    Material replaceSkyBox;
    Color ambientReplaceColor;

    // The course of the mission
    bool isEndless = false;
    bool missionBegun = false;
    bool startEnemySpawn = false;
    bool disablePlayerMovement = false;
    bool holdLastWave = false;  ///< keeps the next wave back until some event clears it
    bool alarmRaised = false;
    float actionRange = 20;  ///< how far a gun's first shot calls soldiers to arms
    int currentWaveIndex = 0;
    int totalWaves = 0;
    int enemiesInCurrentWave = 0;
    int enemiesGenerated = 0;
    int lastWaveCount = 0;  ///< of the wave that is not yet among the required kills

    void BeginMission(float wait);
    Ref<Camera> IntroCamera() const { return startCam; }

    /// Spawns the current wave, or in an endless mission any of its sector's. Answers the last enemy made.
    Ref<SceneObject> SpawnMissionEnemies();
    Ref<SceneObject> spawnEnemies(const EnemyWave& enemies);
    /// Forced waves can leave more dead than the wave had.
    bool IsWaveFinished() const { return *waveIndexCounter >= enemiesInCurrentWave; }
    void AdvanceWave();

    /// Only if `num` is the next wave; whoever is left of this one stays.
    void ForceNextWave(int num);
    /// The next wave, or the current one once more; either adds `lastWaveCount` to the required kills.
    void ForceNextWaveRepeated(int num);

    // A sound effect index below 0 is a silent alarm.
    void RaiseAlarm(int soundEffectIndex);
    /// The soldier nearest to the current hostage goes for him.
    void RaiseAlarmHostage(int soundEffectIndex);
    void RaiseAlarmAllHostages(int soundEffectIndex);

    /// Every soldier on foot drops dead, with no credit to the player.
    static void KillAllSoldiers();
    static void RecordCheckpoint(int number, Vec3 position);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StartIntroVideo();
    Routine PlayVideoFromStorage(std::string videoName);
    void ResetValues();
    void PlacePlayer();
    void ReadWaves();
    void ChooseSector(Vec3 awayFrom);
    void CountRequiredKills();
    void FollowStartRule();
    void FadeInAndBegin();
    void RestartWave();

    static inline Ref<GameController> instance;
    Ref<Camera> startCam;
    const std::vector<EnemyWave>* enemyWaves = nullptr;  // the game state's; null for a mission without any
    bool callOnce = false;
};

}  // namespace korvane
