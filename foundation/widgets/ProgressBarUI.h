#pragma once
// A progress bar: a background, a filled image whose fill amount shows the progress, and the
// percentage beside it. The colours are applied when it starts and on OnApplyUIChanges.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TolvarCommon {

class ProgressBarUI : public engine::Component {
public:
    engine::ui::Color bgColor = engine::ui::Color::white();
    engine::ui::Color sliderColor = engine::ui::Color::white();
    engine::ui::Color fontColor = engine::ui::Color::black();
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Image> sliderImage;
    engine::Ref<engine::ui::Text> percentageValueText;

    void on_first_frame() override { OnApplyUIChanges(); }
    void OnApplyUIChanges();
    // p from 0 to 100; shown as "42.5%" (a "." in every regional setting).
    void SetPercentage(float p);
};

}  // namespace TolvarCommon
