#pragma once
// A setting shown on a block's face, so a child reads the program from the blocks: a field of the
// block's record (a delay, a speed, a colour value, an operator) with the unit of its value, on
// the face's label that it sits on. It reads the record, not the settings panel, which exists
// only while it is open; the block shows it again whenever the record may have changed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Arduino_Element;

class FaceValue : public engine::Copyable<FaceValue> {
public:
    using Reader = std::string (*)(const Arduino_Element&);

    Reader read = nullptr;
    std::string unit;  // after the value, e.g. " s" or " Hz"

    void refresh();

    void on_startup() override;
};
