/*
 * Takes the offset once at start-up, then reapplies it to the followed object's world position
 * each frame.
 */
#include "MoveAlong.h"

void MoveAlong::on_startup() {
    if (refPar) offset = transform().world_position() - refPar->transform().world_position();
}

void MoveAlong::on_frame() {
    if (refPar) transform().set_world_position(refPar->transform().world_position() + offset);
}
