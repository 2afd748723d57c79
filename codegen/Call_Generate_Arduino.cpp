/*
 * Searches the scene's roots and what lies under them for "Start-Block" at startup, keeps its
 * generator component, and asks it to regenerate after an edit, searching again while none is
 * held.
 */
#include "Call_Generate_Arduino.h"

#include "Generate_Arduino_Code.h"
#include "engine/core/SceneObject.h"

void Call_Generate_Arduino::on_startup() { find_trigger(); }

void Call_Generate_Arduino::find_trigger() {
    for (engine::SceneObject* root : engine::SceneObject::roots()) {
        engine::SceneObject* start = root->name() == "Start-Block" ? root : root->find_descendant("Start-Block");
        if (start) {
            ard = start->get_component<Generate_Arduino_Code>();
            return;
        }
    }
}

void Call_Generate_Arduino::CallArduinoCode() {
    if (!ard) find_trigger();
    if (ard) ard->Generate_Code();
}
