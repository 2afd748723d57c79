/*
 * Switches the robot pictures and part marks on and off. Reset hides them all, while
 * Show_Info_Panel only turns on the one picture and one mark chosen by the block's kind. Marks
 * therefore add up until the next Reset, and both pictures can be active at once.
 */
#include "RobotPartInfo.h"

#include "foundation/services/Flowcontrols.h"
#include "engine/core/SceneObject.h"

void RobotPartInfo::Reset() {
    for (engine::SceneObject* object : {TopView, BackView, FrontLights, BackLights, IRBack, IRFrontLeft, IRFrontRight, Ultrasonic,
                                        IRColorBackLeft, IRColorBackRight})
        if (object) object->set_active(false);
}

void RobotPartInfo::Show_Info_Panel(int kind) {
    // Either pointer may be unset, since the fields start as null; the other object is still
    // shown.
    auto show = [](engine::SceneObject* picture, engine::SceneObject* mark) {
        if (picture) picture->set_active(true);
        if (mark) mark->set_active(true);
    };
    switch (static_cast<Flowcontrols>(kind)) {
        case Flowcontrols::LWX_FrontLights: show(TopView, FrontLights); break;
        case Flowcontrols::LWX_RearLights: show(TopView, BackLights); break;
        case Flowcontrols::LWX_Prox_Rear: show(TopView, IRBack); break;
        case Flowcontrols::LWX_Prox_FrontLeft: show(TopView, IRFrontLeft); break;
        case Flowcontrols::LWX_Prox_FrontRight: show(TopView, IRFrontRight); break;
        case Flowcontrols::LWX_Ultrasonic: show(TopView, Ultrasonic); break;
        // The proximity, colour, channel and analog kinds of one bottom side share a single mark.
        case Flowcontrols::LWX_Prox_BottomLeft:
        case Flowcontrols::LWX_Color_BottomLeft:
        case Flowcontrols::LWX_Color_BottomLeft_Channel:
        case Flowcontrols::LWX_BottomLeft_Analog_Value: show(BackView, IRColorBackLeft); break;
        case Flowcontrols::LWX_Prox_BottomRight:
        case Flowcontrols::LWX_Color_BottomRight:
        case Flowcontrols::LWX_Color_BottomRight_Channel:
        case Flowcontrols::LWX_BottomRight_Analog_Value: show(BackView, IRColorBackRight); break;
        // A kind without a part here leaves the panel unchanged.
        default: break;
    }
}
