/*
 * Converts a touch's stage positions into an object's local coordinates, or returns them unchanged
 * when no object is given.
 */
#include "engine/events/TouchEvent.h"

#include "engine/display/DisplayObject.h"

namespace engine {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(global) : global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(previousGlobal) : previousGlobal;
}

}  // namespace engine
