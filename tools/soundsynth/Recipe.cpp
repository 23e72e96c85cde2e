/*
 * Reads recipe text line by line into settings and a flat list of events. Single sounds become one
 * event each, while note and drum sequences are unrolled into one event per sounding step, with
 * beats turned into seconds on the way. Parameters stay as text in each event and are converted
 * when a voice asks for them. Errors inside a statement are caught by the line loop and thrown
 * again with the line number.
 */
#include "Recipe.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

double Event::number(const std::string& key, double fallback) const {
    // Values are converted on each call, so text that does not start with a number throws here,
    // not when the pair is read.
    auto it = params.find(key);
    return it == params.end() ? fallback : std::stod(it->second);
}

std::string Event::text(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double noteFrequency(const std::string& note) {
    // Octave numbers change at C, not at A, so A and B sit at 9 and 11, above the C of the same
    // octave.
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        throw std::runtime_error("bad note " + note);
    }
    int semitone = offsets[note[0] - 'A'];
    size_t pos = 1;
    if (note[pos] == '#')
        semitone += 1, ++pos;
    else if (note[pos] == 'b')
        semitone -= 1, ++pos;
    int octave = std::stoi(note.substr(pos));
    // Counts semitones from A4. C5 gives 0 - 9 + 12 = 3, about 523.25 Hz; Bb3 gives 10 - 9 - 12 =
    // -11, about 233.08 Hz.
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

namespace {

using Params = std::map<std::string, std::string>;

Params readParams(std::istringstream& in, std::vector<std::string>& tail) {
    Params params;
    std::string word;
    bool inTail = false;
    while (in >> word) {
        // Once the tail has begun, every word belongs to it, even one with '='.
        if (inTail) {
            tail.push_back(word);
        } else if (word == "notes:" || word == "hits:") {
            inTail = true;
        } else {
            auto eq = word.find('=');
            if (eq == std::string::npos) throw std::runtime_error("expected key=value: " + word);
            // Splits at the first '='; a key given twice keeps its last value.
            params[word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return params;
}

// A sequence of notes or drum hits becomes one event per sounding step.
void expandSteps(Recipe& recipe, const std::string& kind, const Params& params,
                 const std::vector<std::string>& steps) {
    Event proto;
    proto.params = params;
    // The tempo is taken at this moment, so a bpm line has to come before the sequences it
    // governs. At 120 bpm a beat is 0.5 s.
    double beat = 60.0 / recipe.bpm;
    double at = proto.number("at", 0) * beat;
    double step = proto.number("step", 1) * beat;
    double gate = proto.number("gate", 0.85);
    int repeat = static_cast<int>(proto.number("repeat", 1));
    for (int r = 0; r < repeat; ++r) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string& s = steps[i];
            // A hold sign makes no event of its own: the note before it has already counted it.
            if (s == "-" || s == "_") continue;
            // Looks ahead over the hold signs, but not past the end of the list, so a note is not
            // held into the next repeat.
            size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == "_") ++held;
            Event e = proto;
            // Repeats follow one another without a gap: in the second pass over 4 steps, index 2
            // falls on step 6. The copied "at" parameter is still in beats, so the start must be
            // read from this field.
            e.at = at + (static_cast<double>(r * steps.size() + i)) * step;
            if (kind == "seq") {
                e.kind = "tone";
                // Only the last step held is shortened by the gate. "C5 _ _" with steps of 0.5 s
                // and a gate of 0.85 lasts 0.5 * (3 - 1 + 0.85) = 1.425 s.
                e.duration = step * (static_cast<double>(held) - 1 + gate);
                e.params["freq"] = std::to_string(noteFrequency(s));
            } else {
                // The duration stays 0, as the drum voice sets its own lengths.
                e.kind = "hit";
                e.params["drum"] = s;
            }
            recipe.events.push_back(e);
        }
    }
}

}  // namespace

Recipe Recipe::parse(const std::string& text) {
    Recipe recipe;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A comment starts with a '#' that begins a word ("F#4" is a note).
        for (size_t hash = line.find('#'); hash != std::string::npos;
             hash = line.find('#', hash + 1)) {
            if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
                line.erase(hash);
                break;
            }
        }
        std::istringstream in(line);
        std::string word;
        // Blank lines and lines with nothing but a comment end here, yet still count towards the
        // line number.
        if (!(in >> word)) continue;
        try {
            if (word == "length") {
                in >> recipe.length;
            } else if (word == "loop") {
                recipe.loop = true;
            } else if (word == "level") {
                in >> recipe.level;
            } else if (word == "bpm") {
                in >> recipe.bpm;
            } else if (word == "tone" || word == "noise" || word == "sample") {
                std::vector<std::string> tail;
                Event e;
                e.kind = word;
                e.params = readParams(in, tail);
                // Single sounds give their times in seconds, so the tempo plays no part.
                e.at = e.number("at", 0);
                e.duration = e.number("dur", 0);
                recipe.events.push_back(e);
            } else if (word == "seq" || word == "drum") {
                std::vector<std::string> tail;
                Params params = readParams(in, tail);
                expandSteps(recipe, word, params, tail);
            } else {
                throw std::runtime_error("unknown statement " + word);
            }
        } catch (const std::exception& e) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
        }
    }
    // Checked after the last line because the length may stand anywhere in the text.
    if (recipe.length <= 0) throw std::runtime_error("the recipe gives no length");
    return recipe;
}
