#pragma once
// Closes its sliding panel when the user clicks (any mouse button) outside the panel and its
// background, while it is open: the click that opens it does not close it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class Disable_Animation : public engine::Copyable<Disable_Animation> {
public:
    engine::Ref<engine::SceneObject> Background;

    void on_frame() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    bool open_last_frame_ = false;
};
