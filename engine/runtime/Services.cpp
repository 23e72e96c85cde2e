#include "engine/runtime/Services.h"

namespace engine {

Services& services() {
    static Services instance;
    return instance;
}

}  // namespace engine
