#pragma once
// The upload's progress: a title, a bar and the share done in whole percent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class TolvarProgressPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> myPanel;
    engine::Ref<engine::ui::Text> title, percentage;
    engine::Ref<engine::ui::Slider> progressBarSlider;
    bool initiated = false;

    void Init(const std::string& titleText);
    void OnProgressing(float value);
    void SetPercentage();
    void OnProgressEnd();
};
