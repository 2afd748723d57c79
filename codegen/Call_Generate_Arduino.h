#pragma once
// Placed on block input fields: ending an edit regenerates the program.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Generate_Arduino_Code;

class Call_Generate_Arduino : public engine::Copyable<Call_Generate_Arduino> {
public:
    engine::Ref<Generate_Arduino_Code> ard;

    void CallArduinoCode();
    void on_startup() override;

private:
    void find_trigger();
};
