#pragma once
// The robot info panel: a picture of the robot with the part a block uses marked. The robot
// subsystem implements it in its component, which sets instance when it starts; while none runs,
// instance is null and the info action of a block shows nothing.
#include "engine/core/Component.h"

class LWX_Info : public engine::Component {
public:
    static inline LWX_Info* instance = nullptr;

    // An info component made but never started goes without on_destroy: it lets go of instance
    // when it is deleted all the same.
    ~LWX_Info() override { forget(); }
    void on_destroy() override { forget(); }

    // kind: a Flowcontrols value.
    virtual void Show_Info_Panel(int kind) = 0;

private:
    void forget() {
        if (instance == this) instance = nullptr;
    }
};
