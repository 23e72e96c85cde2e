// One costume of the catalogue: its name (at once its texture, and the value stored in the player
// document), its price in coins and, for the four picture categories, where the character puts it.
#pragma once

struct CostumeVO {
    const char* name;
    int price;
    // The picture's height as a fraction of the stage height.
    double hAdj = 0;
    // Placement factors: of the free width across the character, and of the height (a hat's share
    // above the body's top, or the body height down to the picture's top).
    double xAdj = 0;
    double yAdj = 0;
};
