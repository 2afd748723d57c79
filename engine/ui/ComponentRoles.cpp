#include "ComponentRoles.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "ContentSizeFitter.h"
#include "Graphic.h"
#include "LayoutGroup.h"
#include "RectMask.h"
#include "RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::ui {
namespace {

// Answers per class, by the address of its type information: a program has a few dozen
// classes, so a short list searched in order beats hashing. Two addresses for one class (as
// libraries may give) only mean the answer is worked out twice.
template <class Value>
class PerClass {
public:
    template <class Object, class Work>
    Value get(const Object& object, Work work) {
        const std::type_info* type = &typeid(object);
        for (const auto& [known, value] : answers_)
            if (known == type) return value;
        Value value = work(object);
        answers_.emplace_back(type, value);
        return value;
    }

private:
    std::vector<std::pair<const std::type_info*, Value>> answers_;
};

std::uint8_t work_out_roles(const Component& c) {
    std::uint8_t roles = 0;
    if (dynamic_cast<const Canvas*>(&c)) roles |= ComponentRoles::canvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) roles |= ComponentRoles::canvas_group;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) roles |= ComponentRoles::content_size_fitter;
    if (dynamic_cast<const LayoutGroup*>(&c)) roles |= ComponentRoles::layout_group;
    if (dynamic_cast<const Graphic*>(&c)) roles |= ComponentRoles::graphic;
    if (dynamic_cast<const RectMask*>(&c)) roles |= ComponentRoles::rect_mask;
    return roles;
}

}  // namespace

std::uint8_t ComponentRoles::of(const Component& component) {
    thread_local PerClass<std::uint8_t> roles;
    return roles.get(component, work_out_roles);
}

RectTransform* ComponentRoles::rect_transform(Transform& transform) {
    thread_local PerClass<bool> is_rect;
    bool rect = is_rect.get(transform, [](const Transform& t) { return dynamic_cast<const RectTransform*>(&t) != nullptr; });
    return rect ? static_cast<RectTransform*>(&transform) : nullptr;
}

}  // namespace engine::ui
