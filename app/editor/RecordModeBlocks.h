#pragma once
// The program canvas as the keypad's record mode changes it: the blocks of recorded presses are
// made by the program-file loader, each below the last block under Start, as a received
// recording's are.
#include "engine/core/Component.h"
#include "link/Membrane_Buttons.h"

class RecordModeBlocks : public engine::Component, public RecordCanvas {
public:
    void Destroy_AllBlocks() override;
    void Create_Blocks(const std::vector<record_mode::KeyBlock>& blocks) override;
};
