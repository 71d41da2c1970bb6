/*
 * Checks sound data on its own and then sounds as they are played. The file tests save generated
 * tones and compare what is loaded with what went in. The Sounds tests start a source or a free
 * sound, let frames run and either time how long it plays or record the mix and measure its level
 * and frequency. Recording is done after Audio::OpenLoopback, which each test that listens calls
 * first.
 */
#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace korvane {
namespace {

// The highest level that still passes for silence; a tone that should be heard is expected to
// exceed 0.1, a hundred times as much.
constexpr float kSilent = 0.001f;

/// One second at 400 Hz.
Sound Tone(std::string name = "") {
    SoundData tone{8000, 1, {}};
    // As many samples as the rate make one second. The sine repeats every 20 samples, and 8000 /
    // 20 gives 400 Hz.
    for (int i = 0; i < tone.rate; ++i)
        tone.samples.push_back(static_cast<int16_t>(12000 * std::sin(i * std::numbers::pi / 10)));
    return Sound(std::make_shared<const SoundData>(std::move(tone)), std::move(name));
}

/// A chord of two tones, the second only on the right, for `seconds`.
SoundData Chord(int rate, int channels, float seconds) {
    SoundData chord{rate, channels, {}};
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Samples of the two channels alternate, left before right, so a stereo sound holds two
        // for each step of time.
        chord.samples.push_back(static_cast<int16_t>(9000 * std::sin(2 * std::numbers::pi * 440 * t)));
        if (channels == 2)
            chord.samples.push_back(static_cast<int16_t>(7000 * std::sin(2 * std::numbers::pi * 660 * t)));
    }
    return chord;
}

// Takes every second sample, beginning with the second, so the sound must be stereo. FrequencyOf
// is given no channel, so this is how the right one is measured by itself.
SoundData RightChannel(const SoundData& sound) {
    SoundData right{sound.rate, 1, {}};
    for (size_t i = 1; i < sound.samples.size(); i += 2) right.samples.push_back(sound.samples[i]);
    return right;
}

TEST(SoundFile, ShipsLongSoundsSmallAndSoundingTheSame) {
    for (const auto& [rate, channels] : {std::pair{44100, 1}, std::pair{32000, 2}, std::pair{22050, 2}}) {
        const SoundData chord = Chord(rate, channels, 2.5f);
        const std::string file = chord.SaveForGame();
        ASSERT_TRUE(file.starts_with("OggS"));
        // Save keeps the samples exactly, which makes it the measure for how much the game's
        // format shrinks them.
        EXPECT_LT(file.size(), chord.Save().size() / 5);

        const SoundData heard = SoundData::Load(file);
        EXPECT_EQ(heard.rate, rate);
        EXPECT_EQ(heard.channels, channels);
        EXPECT_EQ(heard.samples.size(), chord.samples.size()) << "not a sample more or less, or a loop would drift";
        EXPECT_NEAR(FrequencyOf(heard), 440, 2);
        for (int channel = 0; channel < channels; ++channel) {
            EXPECT_NEAR(LevelOf(heard, channel) / LevelOf(chord, channel), 1, 0.02f);
        }
        if (channels == 2) {
            EXPECT_NEAR(FrequencyOf(RightChannel(heard)), 660, 2);
        }
        // Decoding has to be repeatable: the same file gives the same samples each time.
        EXPECT_EQ(SoundData::Load(file).samples, heard.samples);
    }
}

TEST(SoundFile, ALongSoundDecodedInPartsHasNoSeams) {
    const SoundData music = Chord(32000, 2, 30);
    const SoundData heard = SoundData::Load(music.SaveForGame());
    ASSERT_EQ(heard.samples.size(), music.samples.size());
    // The largest single difference is what counts, since an average over 1.92 million samples
    // would hide a short click. A part that came two samples late would be off by up to about 1800
    // on the right channel, well over the limit.
    int worst = 0;
    for (size_t i = 0; i < music.samples.size(); ++i)
        worst = std::max(worst, std::abs(heard.samples[i] - music.samples[i]));
    EXPECT_LT(worst, 1000) << "of a chord that peaks at 9000";
}

TEST(SoundFile, KeepsShortSoundsExactAndRefusesDamage) {
    // At 0.2 s the sound stays uncompressed, so both ways of saving give the same bytes and
    // nothing is lost on loading.
    const SoundData click = Chord(44100, 1, 0.2f);
    const std::string wav = click.SaveForGame();
    EXPECT_EQ(wav, click.Save());
    EXPECT_EQ(SoundData::Load(wav).samples, click.samples);

    const std::string ogg = Chord(22050, 2, 1.5f).SaveForGame();
    // Files cut in half, cut within their first bytes or reduced to their signature must all fail,
    // and so must a WAV that lacks just its last byte.
    for (const std::string& damaged : {ogg.substr(0, ogg.size() / 2), ogg.substr(0, 60), std::string("OggS"),
                                       wav.substr(0, wav.size() - 1), std::string("RIFF")}) {
        EXPECT_THROW(SoundData::Load(damaged), Fault) << damaged.size();
    }
}

class Sounds : public EngineTest {
protected:
    Sounds() { source.sound = Tone(); }

    // Measures in real time, so it also works while the game's clock stands still. It gives up
    // after 4 s, which is therefore the result for a sound that never ends.
    float SecondsUntilSilent() {
        const float start = Time::RealNow();
        RunUntil([&] { return !source.IsPlaying(); }, 4);
        return Time::RealNow() - start;
    }

    SoundData Listen() {
        // The frame passes on what the test has just changed. The short recording after it is
        // thrown away, so that the fade does not count towards the measured 0.2 s.
        RunFrames();
        Audio::Record(0.05f);  // changes are faded in
        return Audio::Record(0.2f);
    }

    SoundListener& ears = Make<SoundListener>();
    SoundSource& source = Make<SoundSource>();
};

TEST_F(Sounds, LastAsLongWithOrWithoutADevice) {
    // Pitch 2 halves the second, while a muted sound still takes its full time. At pitch 0 or in a
    // loop the tone never ends, and 4 is the limit of the wait.
    const struct {
        float pitch;
        bool mute, loop;
        float seconds;
    } cases[] = {
        {1, false, false, 1}, {2, false, false, 0.5f}, {1, true, false, 1}, {0, false, false, 4}, {1, false, true, 4}};
    Time::SetScale(0);
    // The run without a device has to come first, because the loopback stays open once it is
    // opened.
    for (const bool device : {false, true}) {
        if (device) Audio::OpenLoopback();
        for (const auto& c : cases) {
            source.pitch = c.pitch;
            source.mute = c.mute;
            source.loop = c.loop;
            source.Play();
            EXPECT_NEAR(SecondsUntilSilent(), c.seconds, 0.05f);
        }
    }
}

TEST_F(Sounds, PlayGoesOnAfterAPauseAndOtherwiseStartsAgain) {
    source.Play();
    RunSeconds(0.6f);
    source.Pause();
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // 0.6 s had been played before the pause, and the 2 s spent paused do not count, so 0.4 s are
    // left.
    EXPECT_NEAR(SecondsUntilSilent(), 0.4f, 0.05f);

    source.Play();
    RunSeconds(0.6f);
    source.Play();
    EXPECT_NEAR(SecondsUntilSilent(), 1, 0.05f);
}

TEST_F(Sounds, OneShotsNeverLoopAndEndWithTheirSource) {
    Audio::OpenLoopback();
    // The source's own setting must not carry over to the one-shot, which still ends after its
    // second.
    source.loop = true;
    source.PlayOnce(Tone());
    EXPECT_NEAR(SecondsUntilSilent(), 1, 0.05f);
    Audio::Record(1);

    source.PlayOnce(Tone());
    EXPECT_GT(LevelOf(Listen()), 0.1f);
    source.Object().Destroy();
    EXPECT_LT(LevelOf(Listen()), kSilent);
}

TEST_F(Sounds, PitchIsHeard) {
    Audio::OpenLoopback();
    source.loop = true;
    source.Play();
    for (const float pitch : {1.f, 1.5f, 0.5f}) {
        // The pitch changes while the sound plays, and the frequency follows it to 400, 600 and
        // 200 Hz.
        source.pitch = pitch;
        EXPECT_NEAR(FrequencyOf(Listen()), 400 * pitch, 8);
    }
}

TEST_F(Sounds, AreHeardFromWhereTheyAre) {
    Audio::OpenLoopback();
    source.loop = source.spatial = true;
    source.Play();
    // Moves the source, turns the listener and returns the left level in x and the right level in
    // y.
    const auto hear = [&](Vec3 position, float yaw) {
        source.Object().SetPosition(position);
        ears.Object().SetEulerAngles({0, yaw, 0});
        const SoundData heard = Listen();
        return Vec2(LevelOf(heard, 0), LevelOf(heard, 1));
    };
    // With the listener turned 90 degrees to the right, a sound to the north of it, along z, lies
    // on its left.
    const Vec2 right = hear({5, 0, 0}, 0), turnedAway = hear({0, 0, 5}, 90), ahead = hear({0, 0, 5}, 0);
    EXPECT_GT(right.y, 3 * right.x);
    EXPECT_GT(turnedAway.x, 3 * turnedAway.y);
    EXPECT_NEAR(ahead.x, ahead.y, 0.01f);
    // Four times as far away, 20 instead of 5, means a quarter of the level.
    EXPECT_NEAR(hear({0, 0, 20}, 0).x, ahead.x / 4, 0.01f);
    EXPECT_LT(hear({0, 0, source.farDistance}, 0).x, kSilent);

    // Blended away from the world, it is heard ever more alike in both ears and at every distance.
    source.spatialBlend = 0;
    const Vec2 plainRight = hear({5, 0, 0}, 0), plainFar = hear({0, 0, source.farDistance}, 0);
    EXPECT_NEAR(plainRight.x, plainRight.y, 0.01f);
    // Without the world, even the far distance sounds as loud as 5 ahead did, so nothing is lost
    // yet at 5.
    EXPECT_NEAR(plainFar.x, ahead.x, 0.01f);
    source.spatialBlend = 0.5f;
    const Vec2 halfRight = hear({5, 0, 0}, 0);
    EXPECT_GT(halfRight.y, 1.2f * halfRight.x);
    EXPECT_LT(halfRight.y / halfRight.x, right.y / right.x) << "less to one side";
    EXPECT_GT(hear({0, 0, source.farDistance}, 0).x, 0.3f * ahead.x);
}

TEST_F(Sounds, FallSilentAndComeBack) {
    Audio::OpenLoopback();
    bool musicOn = true;
    // Effects are off throughout, so the one played below must not be heard in any of the
    // silences. The source is heard all the same, because its sound counts as music by its name.
    Audio::SetSwitch(SoundKind::Effect, [] { return false; });
    Audio::SetSwitch(SoundKind::Music, [&] { return musicOn; });
    Audio::Play(Tone("an effect"));
    source.sound = Tone("music/test");
    source.loop = true;
    source.Play();
    // Each entry silences the source when given true and undoes that when given false, so the next
    // one starts from an audible sound. A volume that is not a number counts as silence and must
    // not spoil the mix afterwards.
    const std::function<void(bool)> silencers[] = {
        [&](bool on) { source.mute = on; }, [&](bool on) { on ? source.Pause() : source.Resume(); },
        [&](bool on) { source.volume = on ? NAN : 1; }, [&](bool on) { musicOn = !on; }, Engine::SetPaused};
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_LT(LevelOf(Listen()), kSilent);
        silence(false);
        EXPECT_GT(LevelOf(Listen()), 0.1f);
    }
}

TEST_F(Sounds, AFewAreHeardPastTheirSwitch) {
    Audio::OpenLoopback();
    Audio::SetSwitch(SoundKind::Effect, [] { return false; });
    Audio::PlayAt(Tone("switched"), kZero);
    EXPECT_LT(LevelOf(Listen()), kSilent);
    // The tone lasts 1 s and each Listen takes about a quarter of that, so the silence after the
    // pause is not just the end of the tone.
    Audio::PlayAtPastTheSwitch(Tone("heard anyway"), kZero);
    EXPECT_GT(LevelOf(Listen()), 0.1f);
    Engine::SetPaused(true);
    EXPECT_LT(LevelOf(Listen()), kSilent) << "but not from the background";
}

TEST_F(Sounds, ManyLoudSoundsAtOnceAreHeldBelowClipping) {
    Audio::OpenLoopback();
    SoundData loud{8000, 1, {}};
    for (int i = 0; i < loud.rate; ++i)
        loud.samples.push_back(static_cast<int16_t>(32000 * std::sin(i * std::numbers::pi / 10)));
    const Sound blast(std::make_shared<const SoundData>(std::move(loud)), "blast");
    // A fight's worth of shots and blasts, all at full volume and in the same spot: the mix may touch full scale at a
    // crest, but a wave that is cut flat is heard as a crackle.
    for (int i = 0; i < 24; ++i) Audio::PlayAt(blast, kZero);
    RunFrames();
    const SoundData heard = Audio::Record(0.5f);
    // Guards against passing by being too quiet: the mix has to stay loud while it is held back.
    EXPECT_GT(LevelOf(heard), 0.3f);
    int flat = 0, longestFlat = 0;
    for (size_t i = 0; i < heard.samples.size(); i += heard.channels) {
        // Counts how many samples in a row stand at full scale, on the first channel only, and
        // starts again at the first one below it.
        flat = std::abs(heard.samples[i]) >= 32767 ? flat + 1 : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_LE(longestFlat, 2) << "samples in a row held at full scale";
}

TEST_F(Sounds, ChannelsComeBackAfterAFlood) {
    Audio::OpenLoopback();
    for (int i = 0; i < 500; ++i) Audio::Play(Tone(), 0.01f, 4);
    // Lets the flood play out, in frames and in recorded output, so that the 400 Hz measured below
    // can only come from a source that got a channel again.
    RunSeconds(0.5f);
    Audio::Record(0.5f);
    source.Play();
    EXPECT_NEAR(FrequencyOf(Listen()), 400, 8);
}

}  // namespace
}  // namespace korvane
