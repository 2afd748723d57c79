#pragma once
// The splash scene: after 2 s the next scene (the main menu) loads.
#include "engine/core/Component.h"

class SplashScreenIntro : public engine::Component {
public:
    void on_startup() override;
};
