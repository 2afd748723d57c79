#pragma once
// The details of the selected stored file: owner, size, extension and its two dates.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "files/cloud/MediaFilesJSON.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class FileDetails : public engine::Component {
public:
    static FileDetails* instance;

    engine::Ref<engine::ui::CanvasGroup> valuesParent;
    engine::Ref<engine::ui::Text> ownerValue, sizeValue, fileExtensionValue, lastModifiedValue, uploadedValue;
    MediaFileEntry fileData;

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

    void InitFileDetails(MediaFileEntry entry);
    void HideDetails();

    // "2.50 KB" for 2500 bytes: thousands, two decimals.
    static std::string SizeText(std::int32_t bytes);
    // The date and time in the local short form, "" when unreadable.
    static std::string DateText(std::int64_t seconds);
};
