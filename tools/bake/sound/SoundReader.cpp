/*
 * Turns a sound's node tree into a SoundDesign and reports a bad setting at the node concerned.
 * ReadSoundDesign handles the keys that concern the whole sound and gives the rest to ReadLayer,
 * which calls itself for nested layers and for patches. The tempo becomes seconds per beat at the
 * top and is handed down, so a patch follows the tempo of the sound that uses it. Effects and
 * modulations that are left out get values that later stages take as off.
 */
#include "bake/sound/SoundReader.h"

#include "bake/sound/NotePattern.h"
#include "platform/core/Enum.h"
#include "platform/core/Strings.h"

namespace korvane::bake {

KORVANE_ENUM(Waveform, sine, triangle, saw, square, white, pink, brown, crackle);

namespace {

constexpr int kDeepestNesting = 16;
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 48000;

// Taken off the outermost node before it is checked as a layer, so these keys are not among those
// a nested layer may have.
const std::vector<std::string_view> kSoundKeys = {"level", "variants", "rate", "stereo", "tempo", "beats", "loop"};
// Allowed only beside a wave: ReadLayer takes them off before its check in that case alone.
const std::vector<std::string_view> kOscillatorKeys = {"wave", "pitch",   "partials", "damping",
                                                       "fm",   "vibrato", "rough"};
const std::vector<std::string_view> kLayerKeys = {
    "use",      "layers", "length", "tune",      "stretch", "lowpass", "highpass", "bandpass",
    "formants", "q",      "sway",   "attack",    "decay",   "release", "shape",    "tremolo",
    "chop",     "wander", "drive",  "echo",      "reverb",  "gain",    "pan",      "jitter",
    "notes",    "step",   "bars",   "transpose", "at",      "times",   "every",    "fade"};

float Positive(const Node& node, float fallback) {
    // Written as a negation so that NaN fails too. The fallback isn't checked: where it is 0,
    // meaning off, the key has to be left out, as a written 0 is refused.
    if (node && !(node.As<float>() > 0)) node.Fail("this must be more than 0");
    return node.Or(fallback);
}

Sweep ReadSweep(const Node& node) {
    // A map gives times in seconds; a plain value or a list is spread over the layer's length.
    Sweep sweep{.relative = !node.IsMap()};
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            const std::optional<float> time = ParseFloat(key);
            // Sampling searches the points by time and divides by the gap between two of them, so
            // equal or falling times can't be let in.
            if (!time || (sweep && *time <= sweep.points.back().time)) value.Fail("a sweep's times must rise");
            sweep.points.push_back({*time, value.As<float>()});
        }
    } else if (node) {
        const std::vector<Node> values = node.OneOrMany();
        // Three values land at 0, 0.5 and 1. The lower bound of 1 keeps a lone value from dividing
        // by zero; it sits at 0 and holds throughout.
        const float spacing = 1 / std::max(static_cast<float>(values.size()) - 1, 1.f);
        for (const Node& value : values)
            sweep.points.push_back({spacing * static_cast<float>(sweep.points.size()), value.As<float>()});
    }
    return sweep;
}

Sweep ReadFrequency(const Node& node) {
    Sweep sweep = ReadSweep(node);
    // Frequencies are blended by ratio, which divides by one value and raises the quotient to a
    // power, so zero and negative values have no meaning there.
    if (std::ranges::any_of(sweep.points, [](Sweep::Point point) { return point.value <= 0; })) {
        node.Fail("a frequency must be more than 0");
    }
    return sweep;
}

Wobble ReadWobble(const Node& node) {
    // The pair is rate first, then depth. A missing node gives a rate and depth of 0.
    const Vec2 pair = node.Or(Vec2(0));
    return {pair.x, pair.y};
}

Oscillator ReadOscillator(const Node& node) {
    Oscillator oscillator{.wave = node["wave"].As<Waveform>(),
                          .pitch = ReadFrequency(node["pitch"]),
                          .partials = node["partials"].Or(std::vector<float>()),
                          .damping = node["damping"].Or(0.f),
                          .vibrato = ReadWobble(node["vibrato"]),
                          .rough = ReadWobble(node["rough"])};
    // Without this node the index sweep stays empty, and AddPartial then plays the plain wave.
    if (const Node fm = node["fm"]) {
        fm.AllowOnly({"ratio", "index"});
        oscillator.fmRatio = fm["ratio"].As<float>();
        oscillator.fmIndex = ReadSweep(fm["index"]);
    }
    return oscillator;
}

Filtering ReadFiltering(const Node& node) {
    Filtering filtering{.lowpass = ReadFrequency(node["lowpass"]),
                        .highpass = ReadFrequency(node["highpass"]),
                        .bandpass = ReadFrequency(node["bandpass"]),
                        .q = Positive(node["q"], Filtering{}.q),
                        .sway = ReadWobble(node["sway"])};
    // Each formant is a sweep of its own, so one may glide while another stands still.
    for (const Node& formant : node["formants"].Items()) filtering.formants.push_back(ReadFrequency(formant));
    return filtering;
}

Loudness ReadLoudness(const Node& node) {
    return {.attack = Positive(node["attack"], 0),
            .decay = Positive(node["decay"], 0),
            .release = Positive(node["release"], 0),
            .shape = ReadSweep(node["shape"]),
            .tremolo = ReadWobble(node["tremolo"]),
            .chop = ReadWobble(node["chop"]),
            .wander = ReadWobble(node["wander"])};
}

EchoEffect ReadEcho(const Node& node) {
    const EchoEffect usual;
    // The usual delay is 0, which ApplyEcho takes as no echo. Once the node is there, its delay is
    // read without a fallback.
    if (!node) return usual;
    node.AllowOnly({"delay", "feedback", "mix", "tone"});
    // ApplyEcho also derives the length of the tail from the logarithm of the feedback, which is
    // negative only below 1.
    if (node["feedback"].Or(0.f) >= 1) node.Fail("an echo with a feedback of 1 or more never ends");
    return {node["delay"].As<float>(), node["feedback"].Or(usual.feedback), node["mix"].Or(usual.mix),
            Positive(node["tone"], usual.tone)};
}

ReverbEffect ReadReverb(const Node& node) {
    const ReverbEffect usual;
    // As with the echo, the usual time of 0 leaves the reverb out.
    if (!node) return usual;
    node.AllowOnly({"time", "mix", "tone", "size"});
    return {node["time"].As<float>(), node["mix"].Or(usual.mix), Positive(node["tone"], usual.tone),
            Positive(node["size"], usual.size)};
}

Jitter ReadJitter(const Node& node) {
    if (!node) return {};
    node.AllowOnly({"time", "tune", "gain", "pan"});
    return {node["time"].Or(0.f), node["tune"].Or(0.f), node["gain"].Or(0.f), node["pan"].Or(0.f)};
}

SoundLayer ReadLayer(const Node& node, const PatchFinder& findPatch, float secondsPerBeat, int depth) {
    // Counts nesting instead of remembering names, so a circle of several patches is caught too.
    // Depths 0 to 16 are allowed.
    if (depth > kDeepestNesting) node.Fail("a patch uses itself");
    // The double negation makes each node 0 or 1, so the sum counts how many of the three are
    // present.
    if (!!node["wave"] + !!node["use"] + !!node["layers"] != 1) node.Fail("a layer has one of wave, use and layers");
    (node["wave"] ? node.Without(kOscillatorKeys) : node).AllowOnly(kLayerKeys);
    SoundLayer layer{.length = Positive(node["length"], 0),
                     .tune = Positive(node["tune"], 1),
                     .stretch = Positive(node["stretch"], 1),
                     .filtering = ReadFiltering(node),
                     .loudness = ReadLoudness(node),
                     .drive = Positive(node["drive"], 0),
                     .echo = ReadEcho(node["echo"]),
                     .reverb = ReadReverb(node["reverb"]),
                     .strikes = ReadStrikes(node, secondsPerBeat),
                     .jitter = ReadJitter(node["jitter"]),
                     .gain = node["gain"].Or(1.f),
                     .pan = node["pan"].Or(0.f)};
    if (node["wave"]) layer.oscillator = ReadOscillator(node);
    // A used patch becomes the single inner layer of this one, so the tune, filters and gain
    // written beside the use act on top of the patch's own.
    for (const Node& inner : node["use"] ? std::vector{findPatch(node["use"])} : node["layers"].Items()) {
        layer.layers.push_back(ReadLayer(inner, findPatch, secondsPerBeat, depth + 1));
    }
    return layer;
}

}  // namespace

SoundDesign ReadSoundDesign(const Node& sound, const PatchFinder& findPatch) {
    // At a tempo of 120 a beat lasts 0.5 seconds. Without a tempo it lasts 1, so beats and seconds
    // are the same.
    const float secondsPerBeat = 60 / Positive(sound["tempo"], 60);
    SoundDesign design{.mix = ReadLayer(sound.Without(kSoundKeys), findPatch, secondsPerBeat, 0),
                       .rate = sound["rate"].Or(SoundDesign{}.rate),
                       .channels = sound["stereo"].Or(false) ? 2 : 1,
                       .peakDecibels = sound["level"].Or(SoundDesign{}.peakDecibels),
                       .loop = sound["loop"].Or(false)};
    // Beats take precedence over a length in seconds: 8 beats at a tempo of 120 make 4 seconds.
    if (sound["beats"]) design.mix.length = Positive(sound["beats"], 0) * secondsPerBeat;
    if (design.rate < kLowestRate || design.rate > kHighestRate)
        sound["rate"].Fail("a rate lies between {} and {}", kLowestRate, kHighestRate);
    if (design.peakDecibels > 0) sound["level"].Fail("a level above 0 would clip");
    // RenderLoop wraps tails round the length, which therefore can't be 0, and it renders only the
    // mix's inner layers, never an oscillator on the mix itself.
    if (design.loop && (design.mix.length == 0 || design.mix.oscillator))
        sound.Fail("a loop needs a length and layers");
    return design;
}

}  // namespace korvane::bake
