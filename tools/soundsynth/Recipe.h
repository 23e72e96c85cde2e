// A sound recipe: the length of the sound, whether it loops, its loudness and its events.
//
// Text format, one statement a line; a word that starts with '#' starts a comment:
//   length SECONDS | loop | level DBFS | bpm BEATS_PER_MINUTE
//   tone   at=S dur=S wave=W freq=HZ [to=HZ] [vol] [attack] [release] [vib=HZ] [depth=SEMITONES]
//   noise  at=S dur=S [vol] [attack] [release] [cutoff=HZ] [highpass=HZ]
//   seq    at=BEAT step=BEATS wave=W [vol] [attack] [release] [gate=0..1] [repeat=N] notes: C5 E5 _
//   - ... drum   at=BEAT step=BEATS [vol] [repeat=N] hits: k h s h ...   (k kick, s snare, h hat, -
//   rest) sample at=S file=NAME [vol]
// Waves: sine, triangle, square, pulse, saw. In `seq`, '-' is a rest and '_' holds the note before.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Event {
    std::string kind;  // tone, noise, drum hit, sample
    double at = 0;     // seconds
    double duration = 0;
    std::map<std::string, std::string> params;
    double number(const std::string& key, double fallback) const;
    std::string text(const std::string& key, const std::string& fallback) const;
};

struct Recipe {
    double length = 0;
    bool loop = false;
    double level = -18;  // loudness target of the sounding part, dBFS
    double bpm = 120;
    std::vector<Event> events;

    // Throws std::runtime_error naming the line of a statement it cannot read.
    static Recipe parse(const std::string& text);
};

// Frequency of a note name such as C4, F#5 or Bb3 (A4 = 440 Hz).
double noteFrequency(const std::string& note);
