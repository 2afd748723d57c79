/*
 * Turns the backend's JSON text into plain structs, so that the panel can filter and sort without
 * touching JSON again. Each record's dates are kept as text and also converted once to seconds. A
 * text that is no JSON object is told apart from a listing without files.
 */
#include "files/cloud/MediaFilesJSON.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "files/backend/JsonText.h"

std::int64_t media_date_seconds(const std::string& text) {
    std::tm when{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3 &&
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3)
        return 0;
    // tm counts years from 1900 and months from 0, so 2026-01 is stored as 126 and 0.
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // timegm reads the fields as UTC, so the computer's time zone does not shift the result;
    // DateText turns it into local time.
    return static_cast<std::int64_t>(timegm(&when));
}

std::optional<MediaFilesJSON> MediaFilesJSON::from_text(const std::string& text) {
    // With exceptions switched off, a malformed text gives a discarded value, which the object
    // check below turns into nullopt.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    MediaFilesJSON listing;
    const nlohmann::json& data = json_member(document, "data");
    // An object without a data array counts as an empty listing, not as a failure.
    if (!data.is_array()) return listing;
    listing.data.reserve(data.size());
    for (const nlohmann::json& record : data) {
        MediaFilesDatum datum;
        datum.type = json_text(record, "type");
        datum.id = json_text(record, "id");
        const nlohmann::json& attributes = json_member(record, "attributes");
        MediaFilesAttributes& into = datum.attributes;
        into.name = json_text(attributes, "name");
        into.file_name = json_text(attributes, "file_name");
        into.mime_type = json_text(attributes, "mime_type");
        into.url = json_text(attributes, "url");
        into.relative_url = json_text(attributes, "relative_url");
        into.size = json_int(attributes, "size");
        into.createdAt = json_text(attributes, "createdAt");
        into.updatedAt = json_text(attributes, "updatedAt");
        into.created_seconds = media_date_seconds(into.createdAt);
        into.updated_seconds = media_date_seconds(into.updatedAt);
        listing.data.push_back(std::move(datum));
    }
    return listing;
}
