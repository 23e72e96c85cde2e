// glyphfont: renders the game's glyph-font character set from a vector font.
//
//   glyphfont FONT.ttf PIXEL_SIZE FACE OUT.png OUT.fnt
#include <filesystem>
#include <fstream>
#include <iostream>

#include "GlyphSheet.h"

namespace {

// The 26 capitals, the 26 small letters and "'><+=/,.-_!?1234567890Â£$:% " (with its Â).
const std::u32string kCharacters =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'><+=/,.-_!?1234567890\u00C2\u00A3$:% ";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: glyphfont FONT.ttf PIXEL_SIZE FACE OUT.png OUT.fnt\n";
        return 2;
    }
    try {
        GlyphSheet sheet(argv[1], std::stoi(argv[2]), kCharacters);
        sheet.savePng(argv[4]);
        std::ofstream out(argv[5]);
        out << sheet.descriptor(argv[3], std::filesystem::path(argv[4]).filename().string());
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[5]);
    } catch (const std::exception& e) {
        std::cerr << "glyphfont: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
