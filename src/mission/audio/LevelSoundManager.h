#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

class SoundSource;

/// A mission's music, its numbered effects, the countdown's tick and the alarm.
class LevelSoundManager : public Component {
public:
    static Ref<LevelSoundManager> Instance() { return instance; }

    Ref<SoundSource> soundEffectSource;
    Ref<SoundSource> backGroundSource;
    Ref<SoundSource> timerSource;
    Ref<SoundSource> alarmSource;         ///< sounds once its object is switched on
    List<Ref<SoundSource>> soundEffects;  ///< muted with the effects
    List<Sound> LevelASoundEffects;
    List<Sound> LevelABackGroundMusic;

    void SoundFxOn() { MuteEffects(false); }
    void SoundFxOff() { MuteEffects(true); }
    void MusicOn();
    void MusicOff();

    void PlayBackGroundMusic();
    void StopBackGroundMusic();
    /// These take the running effect and the tick with them.
    void PauseBgMusic();
    void ResumeBgMusic();

    /// It replaces the effect before it.
    void PlayLevelASoundEffect(int index, bool loop, float wait);
    void StopLevelASoundEffect();
    void PlayTimerSound();
    void StopTimerSound();
    void AlertAlarm();
    /// Scripts mark where a voice would speak; none has been recorded.
    void PlayLevelAVoiceOver(int /*index*/, float /*wait*/) {}

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void MuteEffects(bool mute);
    void ChooseMusic();

    static inline Ref<LevelSoundManager> instance;
};

}  // namespace korvane
