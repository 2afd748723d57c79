#pragma once
// The backend's listing of stored files (a JSON:API document) and one entry of the cloud list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
struct Sprite;
}

struct MediaFilesAttributes {
    std::string name;
    std::string file_name;
    std::string mime_type;
    std::string url;
    std::string relative_url;
    std::int32_t size = 0;
    std::string createdAt;
    std::string updatedAt;
    // The two dates as seconds since 1970 (0 when unreadable): the sort keys.
    std::int64_t created_seconds = 0;
    std::int64_t updated_seconds = 0;
    // What the list shows for the file: its name when it has one (a rename sets it), else the
    // stored file name.
    const std::string& title() const { return name.empty() ? file_name : name; }
};

struct MediaFilesDatum {
    std::string type;
    std::string id;
    MediaFilesAttributes attributes;
};

struct MediaFilesJSON {
    std::vector<MediaFilesDatum> data;
    // nullopt for a text that is not a JSON object; members it lacks read as empty.
    static std::optional<MediaFilesJSON> from_text(const std::string& text);
};

// Seconds since 1970 of an ISO date and time ("2026-01-05T10:20:30.000000Z"), 0 when unreadable.
std::int64_t media_date_seconds(const std::string& text);

// One entry of the cloud list; the panel keeps its selection by identity.
struct MediaFileInfo {
    std::shared_ptr<const engine::ui::Sprite> logoSprite;
    MediaFilesDatum mediaFileAttributes;
};
using MediaFileEntry = std::shared_ptr<MediaFileInfo>;
