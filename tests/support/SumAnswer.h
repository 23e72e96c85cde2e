// A sum as the keypad games show it, worked out as a child would and written as the keypad
// takes it: "12 + 7 + 3", "9 - 4", "6 x 7", "42 / 6", "10% of 4".
#pragma once

#include <iomanip>
#include <sstream>
#include <string>

inline std::string answerTo(const std::string& sum) {
    std::istringstream words(sum);
    double result = 0;
    std::string sign = "+";
    for (std::string word; words >> word;) {
        if (word == "+" || word == "-" || word == "x" || word == "/") {
            sign = word;
        } else if (word.back() == '%') {
            result = std::stod(word);
            sign = "%";
        } else if (word != "of") {
            double value = std::stod(word);
            if (sign == "+") result += value;
            if (sign == "-") result -= value;
            if (sign == "x") result *= value;
            if (sign == "/") result /= value;
            if (sign == "%") result = result * value / 100;
        }
    }
    std::ostringstream text;
    text << std::setprecision(10) << result;
    return text.str();
}
