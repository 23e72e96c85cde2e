// soundsynth: renders a sound recipe to a mono 44.1 kHz WAV file.
//
//   soundsynth RECIPE OUT.wav [SAMPLE_DIR]
#include <fstream>
#include <iostream>
#include <sstream>

#include "Mixer.h"
#include "Recipe.h"
#include "Voices.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    // argc includes the program name, so this accepts two or three arguments.
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: soundsynth RECIPE OUT.wav [SAMPLE_DIR]\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot read the recipe");
        std::stringstream text;
        text << in.rdbuf();
        Recipe recipe = Recipe::parse(text.str());
        Mixer mixer(recipe.length, 44100, recipe.loop);
        Voices voices(argc == 4 ? argv[3] : ".");
        // One Voices object plays every event, so its noiseState_ lasts for the whole recipe.
        for (const Event& e : recipe.events) voices.play(e, mixer);
        mixer.normalise(recipe.level);
        mixer.fadeEnds(0.004);
        // The rate stays at its default of 44100, which must match the rate given to the mixer
        // above.
        WavFile wav;
        wav.samples = mixer.samples();
        // The output is opened only after rendering, so a recipe that throws leaves an existing
        // file untouched.
        wav.write(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "soundsynth: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
