#pragma once
// One row of the cloud list: the file's logo, or its thumbnail for a picture, and its name. Its
// toggle selects the file in the panel. A reused row keeps its last thumbnail and shows it again
// without a download while it shows the same file.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "files/cloud/MediaFilesJSON.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine::ui
class TOLVARNetworkFileBrowser;

class MediaFileItem : public engine::Copyable<MediaFileItem> {
public:
    engine::Ref<TOLVARNetworkFileBrowser> tolvarFileBrowser;
    engine::Ref<engine::ui::Image> logoImage;
    std::shared_ptr<const engine::ui::Sprite> imageThumbnail;
    // The file name from the backend: shown as plain text, never read as markup.
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Toggle> toggle;
    MediaFileEntry mediaFileInfo;
    std::shared_ptr<const engine::ui::Sprite> defaultSprite;

    void on_startup() override;
    void remap_references(const engine::CloneMap& map) override;

    void Init(MediaFileEntry entry);
    void OnMediaFileToggleSelected(bool toggleValue);
    engine::Routine DownloadThumbnail(std::string path);

private:
    engine::RoutineHandle downloading_ = 0;
};
