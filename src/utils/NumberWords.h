// Whole numbers written out in English words, as a grown-up reads them aloud.
#pragma once

#include <string>

class NumberWords {
public:
    NumberWords() = delete;

    // 0 to 999 in British English: 472 is "four hundred and seventy-two", 300 "three hundred",
    // 15 "fifteen". Numbers outside that range give an empty text.
    static std::string of(int number);
};
