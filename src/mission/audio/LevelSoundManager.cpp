/*
 * Applies the sound settings when the scene starts, sets off the sounds that certain missions open
 * with, and picks the background music by mission number. Music, numbered effects, tick and alarm
 * each have a source of their own, so one can be muted or stopped without the others. A numbered
 * effect and the music start through a delayed call.
 */
#include "mission/audio/LevelSoundManager.h"

#include "mission/script/Script.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Registration.h"
#include "state/Prefs.h"

namespace korvane {

KORVANE_COMPONENT(LevelSoundManager,
                  FIELDS(soundEffectSource, backGroundSource, timerSource, alarmSource, soundEffects,
                         LevelASoundEffects, LevelABackGroundMusic),
                  OPERATIONS(SoundFxOn, SoundFxOff, MusicOn, MusicOff, PlayBackGroundMusic, StopBackGroundMusic,
                             PlayLevelASoundEffect, StopLevelASoundEffect, AlertAlarm));

namespace {

/// By the index of the piece. The training and most of the seaport have none.
const struct {
    // These are the numeric values of AllMissions, so renumbering that enumeration means changing
    // these lists too. A mission belongs in one list at most: in two, the later piece would
    // replace the earlier.
    std::vector<int> missions;
    float delay;
} kPieces[] = {
    {{1, 2, 3, 4, 6, 8, 10, 13, 14, 16, 20, 22, 23, 24, 27, 29, 30, 40, 41, 42, 43, 44, 47}, 1},
    {{5, 7, 9, 11, 15, 17, 18, 19, 21, 25, 26, 28, 45, 46}, 1},
    {{12}, 3},
};

}  // namespace

void LevelSoundManager::OnStart() {
    // Effects are silenced only by an explicit off, whereas music needs an explicit on.
    MuteEffects(kSoundFx.Get() == kSwitchOff);
    kMusic.Get() == kSwitchOn ? MusicOn() : MusicOff();
    if (Script::Mission() == k_Prison1) AlertAlarm();
    if (Script::Mission() == k_JungleNight_First) PlayLevelASoundEffect(0, false, 2);
    if (Script::Mission() == k_JungleNight_Getaway) PlayLevelASoundEffect(2, true, 1);
    ChooseMusic();
}

void LevelSoundManager::ChooseMusic() {
    for (int piece = 0; piece < std::ssize(kPieces); ++piece) {
        if (!std::ranges::count(kPieces[piece].missions, Script::Mission())) continue;
        backGroundSource->sound = LevelABackGroundMusic[piece];
        backGroundSource->sound.Shared();  // megabytes: read with the scene, not a second into play
        CallAfter(kPieces[piece].delay, "PlayBackGroundMusic", &LevelSoundManager::PlayBackGroundMusic);
    }
}

// The music and the alarm are left out, so the alarm is heard even with the effects off.
void LevelSoundManager::MuteEffects(bool mute) {
    soundEffectSource->mute = timerSource->mute = mute;
    for (const Ref<SoundSource>& source : soundEffects) source->mute = mute;
}

void LevelSoundManager::MusicOn() { backGroundSource->mute = false; }
void LevelSoundManager::MusicOff() { backGroundSource->mute = true; }
void LevelSoundManager::PlayBackGroundMusic() { backGroundSource->Play(); }
void LevelSoundManager::StopBackGroundMusic() { backGroundSource->Stop(); }

// The alarm pauses too, but the sources in soundEffects play on.
void LevelSoundManager::PauseBgMusic() {
    for (const auto& source : {backGroundSource, soundEffectSource, timerSource, alarmSource}) source->Pause();
}

void LevelSoundManager::ResumeBgMusic() {
    for (const auto& source : {backGroundSource, soundEffectSource, timerSource, alarmSource}) source->Resume();
}

// The swap happens when the wait is over, so the earlier effect plays on until then.
// StopLevelASoundEffect silences what is playing but does not call off an effect that is still
// waiting.
void LevelSoundManager::PlayLevelASoundEffect(int index, bool loop, float wait) {
    CallAfter(wait, [=, this] {
        soundEffectSource->Stop();
        soundEffectSource->sound = LevelASoundEffects[index];
        soundEffectSource->loop = loop;
        soundEffectSource->Play();
    });
}

void LevelSoundManager::StopLevelASoundEffect() { soundEffectSource->Stop(); }
void LevelSoundManager::PlayTimerSound() { timerSource->Play(); }
void LevelSoundManager::StopTimerSound() { timerSource->Stop(); }
void LevelSoundManager::AlertAlarm() { alarmSource->Object().SetActive(true); }

}  // namespace korvane
