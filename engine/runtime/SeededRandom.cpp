#include "engine/runtime/SeededRandom.h"

namespace engine {

double SeededRandom::next() {
    // std::generate_canonical may return 1.0 on some libraries; 53 bits never reach it.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace engine
