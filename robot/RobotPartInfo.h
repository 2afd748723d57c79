#pragma once
// Where a robot block's part sits on the Quillan robot: the robot seen from above or from behind,
// with the part marked. It lives on the info panel, so opening the panel clears the marks and
// closing it clears them again; requests while it stays open add their marks.
#include "foundation/services/LWX_Info.h"

namespace engine {
class SceneObject;
}

class RobotPartInfo final : public LWX_Info {
public:
    engine::SceneObject *TopView = nullptr, *BackView = nullptr;
    engine::SceneObject *FrontLights = nullptr, *BackLights = nullptr, *IRBack = nullptr, *IRFrontLeft = nullptr,
                        *IRFrontRight = nullptr, *Ultrasonic = nullptr, *IRColorBackLeft = nullptr, *IRColorBackRight = nullptr;

    RobotPartInfo() { instance = this; }
    void on_enable() override { Reset(); }
    void on_disable() override { Reset(); }

    void Reset();
    void Show_Info_Panel(int kind) override;
};
