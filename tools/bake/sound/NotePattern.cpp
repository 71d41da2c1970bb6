/*
 * Turns the written notes of a sound layer into a flat list of timed strikes. The notes are read
 * once as a phrase that starts at zero, and a copy is laid down at each start that the layer asks
 * for, with its own pitch shift and gain. Results are in seconds: `step` is written in beats and
 * `bars` in bars of four beats, while `at` and `every` are used as they stand.
 */
#include "bake/sound/NotePattern.h"

#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

constexpr float kBeatsPerBar = 4;
constexpr float kDefaultStep = 0.25f;
const std::map<std::string, float> kDrumStrokes = {{"o", 0.4f}, {"x", 0.7f}, {"X", 1}};

struct Phrase {
    std::vector<Strike> strikes;
    float length = 0;
};

float Semitones(float count) { return std::exp2(count / 12); }

/// The ratio of a note such as "F#3" or "Bb2" to A4.
float NoteRatio(std::string_view name, const Node& notes) {
    // A letter's position is its semitones above C, with dots for the black keys: F is 5 and A is
    // 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kA4 = 4 * 12 + 9;
    // The length test also guards the read of name[1] below, and the dot is refused because it
    // would be found in the scale.
    const size_t letter = name.size() < 2 || name[0] == '.' ? kScale.npos : kScale.find(name[0]);
    const int accidental = letter == kScale.npos ? 0 : (name[1] == '#') - (name[1] == 'b');
    const auto octave = letter == kScale.npos ? std::nullopt : ParseInt(name.substr(accidental ? 2 : 1));
    if (!octave) notes.Fail("\"{}\" is no note", name);
    // "F#3" is 36 + 5 + 1 - 57 = -15 semitones, a ratio of about 0.42.
    return Semitones(static_cast<float>(*octave * 12 + static_cast<int>(letter) + accidental - kA4));
}

Phrase ReadPhrase(const Node& notes, float step) {
    // Without notes the layer is one plain strike, and the phrase has no length.
    if (!notes) return {{Strike{}}};
    Phrase phrase;
    size_t sounding = 0;  // the first of the strikes that a "-" holds
    for (const std::string& word : SplitWords(notes.Text())) {
        if (word == "|") continue;
        // Any word but "-" moves the mark to the end, so a "-" after a rest holds nothing.
        if (word != "-") sounding = phrase.strikes.size();
        if (const auto stroke = kDrumStrokes.find(word); stroke != kDrumStrokes.end()) {
            phrase.strikes.push_back({.time = phrase.length, .gain = stroke->second});
            // Steps past the stroke, so that neither this step nor a later "-" adds to its held
            // time.
            ++sounding;
        } else if (word != "." && word != "-") {
            for (const std::string& note : Split(word, '+')) {
                phrase.strikes.push_back({.time = phrase.length, .transpose = NoteRatio(note, notes)});
            }
        }
        // With a step of 0.25, "A4 - ." holds the note for 0.5 and makes the phrase 0.75 long.
        for (size_t i = sounding; i < phrase.strikes.size(); ++i) phrase.strikes[i].held += step;
        phrase.length += step;
    }
    return phrase;
}

std::vector<float> BarStarts(const Node& bars, float bar, float phraseLength) {
    std::vector<float> starts;
    if (!bars.IsMap()) {
        // Bars count from 0: with bars of 2 seconds, bar 3 starts at 6.
        for (const Node& start : bars.OneOrMany()) starts.push_back(start.As<float>() * bar);
        return starts;
    }
    bars.AllowOnly({"from", "to"});
    if (phraseLength <= 0) bars.Fail("only notes can fill a range of bars");
    const float from = bars["from"].As<float>() * bar;
    // `to` is where the last phrase ends. With bars of 2 seconds, 0 to 8 is 16 seconds, so a
    // phrase of 4 starts at 0, 4, 8 and 12. A span that is no whole number of phrases is rounded
    // to the nearest.
    const int count = RoundToInt((bars["to"].As<float>() * bar - from) / phraseLength);
    for (int i = 0; i < count; ++i) starts.push_back(from + static_cast<float>(i) * phraseLength);
    return starts;
}

std::vector<float> Starts(const Node& layer, float secondsPerBeat, float phraseLength) {
    if (layer["bars"]) return BarStarts(layer["bars"], secondsPerBeat * kBeatsPerBar, phraseLength);
    // The blank node stands for a single start at 0.
    const std::vector<Node> written = layer["at"] ? layer["at"].OneOrMany() : std::vector{Node()};
    const int times = layer["times"].Or(1);
    const float every = times > 1 ? layer["every"].As<float>() : 0;
    std::vector<float> starts;
    for (const Node& at : written) {
        // With `at` [0, 5], `times` 2 and `every` 1 the starts are 0, 1, 5 and 6.
        for (int i = 0; i < times; ++i) starts.push_back(at.Or(0.f) + static_cast<float>(i) * every);
    }
    return starts;
}

}  // namespace

std::vector<Strike> ReadStrikes(const Node& layer, float secondsPerBeat) {
    const Phrase phrase = ReadPhrase(layer["notes"], layer["step"].Or(kDefaultStep) * secondsPerBeat);
    const std::vector<Node>& transpositions = layer["transpose"].Items();
    std::vector<Strike> strikes;
    float gain = 1;
    size_t playing = 0;
    for (const float start : Starts(layer, secondsPerBeat, phrase.length)) {
        // Moves on once for each start, not for each strike, and wraps round: [0, 5] over three
        // starts shifts by 0, 5 and 0.
        const float shift = transpositions.empty() ? 0 : transpositions[playing++ % transpositions.size()].As<float>();
        for (const Strike& strike : phrase.strikes) {
            strikes.push_back(
                {start + strike.time, gain * strike.gain, strike.transpose * Semitones(shift), strike.held});
        }
        // The first playing has full gain; a fade of 0.5 gives 1, 0.5, 0.25. It follows the order
        // of the starts as listed, even if their times go back.
        gain *= layer["fade"].Or(1.f);
    }
    return strikes;
}

}  // namespace korvane::bake
