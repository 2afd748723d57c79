/*
 * Fills the details pane from one file entry, or fades it out when there is none. InitFileDetails
 * keeps the entry, brings the group of values back and writes each value as plain text, with
 * SizeText and DateText turning raw numbers into words. A null entry ends in HideDetails, which
 * leaves the old texts in place but out of sight.
 */
#include "files/cloud/FileDetails.h"

#include <cstdio>
#include <ctime>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/MediaFileTypes.h"

FileDetails* FileDetails::instance = nullptr;

namespace {

void show(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (!text) return;
    text->set_rich_text(false);
    text->set_text(value);
}

}  // namespace

std::string FileDetails::SizeText(std::int32_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f KB", static_cast<double>(bytes) / 1000.0);
    return text;
}

std::string FileDetails::DateText(std::int64_t seconds) {
    // Zero is what media_date_seconds gives for an unreadable date, so such a file shows a blank
    // here and not a day in 1970.
    if (seconds <= 0) return {};
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%x %H:%M", &local);
    return text;
}

void FileDetails::InitFileDetails(MediaFileEntry entry) {
    fileData = std::move(entry);
    if (!fileData) {
        HideDetails();
        return;
    }
    if (valuesParent) {
        valuesParent->set_alpha(1);
        valuesParent->set_interactable(true);
    }
    const MediaFilesAttributes& attributes = fileData->mediaFileAttributes.attributes;
    // The owner shown is the signed-in user, not a field of the entry; without a user the field is
    // blanked.
    const bool has_user = UserInfo::instance && UserInfo::instance->user;
    show(ownerValue, has_user ? UserInfo::instance->user->data.attributes.name : std::string());
    show(sizeValue, SizeText(attributes.size));
    std::string extension = MediaFileTypes::ExtensionOf(attributes.file_name);
    if (!extension.empty()) extension.erase(0, 1);
    show(fileExtensionValue, extension);
    show(lastModifiedValue, DateText(attributes.updated_seconds));
    show(uploadedValue, DateText(attributes.created_seconds));
}

void FileDetails::HideDetails() {
    if (!valuesParent) return;
    valuesParent->set_alpha(0);
    valuesParent->set_interactable(false);
}
