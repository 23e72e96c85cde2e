/*
 * Loads a picture once, in the constructor, and counts its sampled colours, from which share
 * answers later. A failed load or conversion leaves the counts empty, so every share is 0.
 */
#include "ShotColours.h"

#include <SDL.h>
#include <SDL_image.h>

ShotColours::ShotColours(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return;
    const auto* pixels = static_cast<const std::uint32_t*>(rgb->pixels);
    // The pitch is in bytes and can exceed the visible width, so rows are stepped by it.
    const int stride = rgb->pitch / 4;
    for (int y = 0; y < rgb->h; y += 3) {
        for (int x = 0; x < rgb->w; x += 3) {
            // The mask drops the unused top byte, which is not part of the colour.
            ++_counts[pixels[y * stride + x] & 0xFFFFFF];
            ++_samples;
        }
    }
    SDL_FreeSurface(rgb);
}

double ShotColours::share(std::uint32_t rgb) const {
    auto found = _counts.find(rgb);
    return found == _counts.end() || _samples == 0 ? 0.0
                                                   : static_cast<double>(found->second) / _samples;
}
