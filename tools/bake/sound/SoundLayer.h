#pragma once

#include <optional>
#include <vector>

namespace korvane::bake {

/// A value that changes while a layer sounds. It holds its first point before it and its last point after it.
struct Sweep {
    struct Point {
        float time;
        float value;
    };
    std::vector<Point> points;
    bool relative = false;  ///< Times are fractions of the layer's length, not seconds.

    explicit operator bool() const { return !points.empty(); }
    float Linear(float time, float length) const;
    /// Moves by equal ratios in equal times, as the ear hears frequencies.
    float Geometric(float time, float length) const;
};

/// A modulation: so many times a second, so deep.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

enum class Waveform { sine, triangle, saw, square, white, pink, brown, crackle };

struct Oscillator {
    Waveform wave = Waveform::sine;
    Sweep pitch;                  ///< Hz; for crackle, impulses a second.
    std::vector<float> partials;  ///< Frequency ratios sounding together, each a little softer than the last.
    float damping = 0;            ///< How much faster each further partial dies, in nepers a second.
    float fmRatio = 0;
    Sweep fmIndex;
    Wobble vibrato;  ///< Depth in semitones.
    Wobble rough;    ///< Random pitch; depth in semitones.
};

struct Filtering {
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    std::vector<Sweep> formants;  ///< Resonances side by side: a vowel, or a hollow body.
    float q = 0.707f;
    Wobble sway;  ///< Random movement of every frequency; depth in octaves.
};

struct Loudness {
    float attack = 0;
    float decay = 0;    ///< Seconds to fall by 60 dB; 0 holds.
    float release = 0;  ///< Fade after the layer's length.
    Sweep shape;
    Wobble tremolo;
    Wobble chop;    ///< A beat with a sharp front, as of a rotor; depth is the sharpness.
    Wobble wander;  ///< Random swelling.
};

struct EchoEffect {
    float delay = 0;
    float feedback = 0.3f;
    float mix = 0.3f;
    float tone = 2500;
};

struct ReverbEffect {
    float time = 0;  ///< Seconds to fall by 60 dB.
    float mix = 0.2f;
    float tone = 4000;
    float size = 1;
};

/// One sounding of a layer within its parent.
struct Strike {
    float time = 0;
    float gain = 1;
    float transpose = 1;  ///< Moves oscillators only, as a note does.
    float held = 0;       ///< A note's length; 0 for none.
};

/// How far each strike may stray, either way.
struct Jitter {
    float time = 0;
    float tune = 0;  ///< Semitones.
    float gain = 0;
    float pan = 0;
};

/// An oscillator or a mix of further layers, sent through filters, an envelope, drive, echo and reverb in that order.
struct SoundLayer {
    std::optional<Oscillator> oscillator;
    std::vector<SoundLayer> layers;

    float length = 0;   ///< 0: until it has decayed, else as long as its note or parent.
    float tune = 1;     ///< Multiplies every frequency, the filters' too.
    float stretch = 1;  ///< Multiplies every time.
    Filtering filtering;
    Loudness loudness;
    float drive = 0;
    EchoEffect echo;
    ReverbEffect reverb;

    std::vector<Strike> strikes = {Strike{}};
    Jitter jitter;
    float gain = 1;
    float pan = 0;
};

struct SoundDesign {
    SoundLayer mix;
    int rate = 44100;
    int channels = 1;
    float peakDecibels = -3;
    bool loop = false;  ///< Lasts exactly the mix's length; what rings past the end sounds at the start.
};

}  // namespace korvane::bake
