#pragma once
// One row of the file dialog's list: an icon, a label and the toggle that selects it. A click on a
// row that is already selected reports itself, so a second click can open what the first selected.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine::ui

namespace TOLVARFileBrowser {

class FileBaseTemp : public engine::Copyable<FileBaseTemp>,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerClickHandler {
public:
    engine::Ref<engine::ui::Image> fIcon;
    engine::Ref<engine::ui::Text> fText;
    engine::Ref<engine::ui::Toggle> fToggle;
    // Called by a click on the row while it is selected (its toggle stays on).
    std::function<void()> on_click_while_selected;

    void Init(std::shared_ptr<const engine::ui::Sprite> icon, const std::string& text);

    void on_startup() override;
    void on_disable() override;
    void on_pointer_down(engine::ui::PointerEvent& event) override;
    void on_pointer_click(engine::ui::PointerEvent& event) override;
    void remap_references(const engine::CloneMap& map) override;

private:
    bool selected_at_press_ = false;
};

// The dialog's pictures: a generic file, a folder, and one per file extension (lower case, no dot).
struct FBItems {
    std::shared_ptr<const engine::ui::Sprite> m_FileIcon;
    std::shared_ptr<const engine::ui::Sprite> m_DirectoryIcon;
    std::vector<std::pair<std::string, std::shared_ptr<const engine::ui::Sprite>>> icons;
};

}  // namespace TOLVARFileBrowser
