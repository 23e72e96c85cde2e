// Whole numbers from the one seeded Mersenne Twister of the game context, shared by every caller.
#pragma once

class QuestionService {
public:
    QuestionService() = delete;

    // A whole number from minNum to maxNum, both included, every value equally likely. Needs
    // whole numbers with 0 <= minNum < maxNum; a range with minNum >= maxNum is refused (an
    // assertion; minNum, without taking an output, where assertions are off). The first call
    // seeds the generator with the UTC seconds (0 to 59) of the engine clock's wall time; every
    // call takes exactly one output.
    static double randomRange(double minNum, double maxNum);
};
