#pragma once
// Alpha and interaction switches for a whole subtree. Nested groups multiply their alpha and
// combine their switches unless a group ignores the groups above it.
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Copyable<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);
    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    bool blocks_raycasts() const { return blocks_raycasts_; }
    void set_blocks_raycasts(bool on);
    bool ignore_parent_groups() const { return ignore_parent_groups_; }
    void set_ignore_parent_groups(bool on);

    void on_enable() override;
    void on_disable() override;

    // What the groups on and above object allow (enabled groups only).
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocks_raycasts = true;
    };
    static Effect effect_on(const SceneObject& object);

    // The effects on many objects while the hierarchy and the groups stand still. An object's
    // effect is its parent's with its own groups added, so each walk up ends at the first object
    // worked out before: the effects on a whole subtree cost one walk to the root, not one each.
    class Effects {
    public:
        Effect on(const SceneObject& object);

    private:
        std::unordered_map<const SceneObject*, Effect> known_;
        std::vector<std::pair<const SceneObject*, Effect>> path_;
    };

private:
    // What the enabled groups on this one object allow; stops: one of them ignores those above.
    static Effect own_effect(const SceneObject& object, bool& stops);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

}  // namespace engine::ui
