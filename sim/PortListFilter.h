#pragma once
// The port filter of the blocks' Port lists: while the editor's port panel is there, each block
// panel made gets it on its Port list, so the list offers only ports that hold a matching part
// (Simulator_Slots). Panels are made when they open, so the filter is hung on each as it is made.
#include "engine/core/Component.h"
#include "engine/ui/ListenerList.h"

class PortListFilter : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;

private:
    engine::ui::ListenerId listener_ = 0;
};
