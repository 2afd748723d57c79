#pragma once
// Shared static helpers: web and file loads, calls at the end of the frame or after a delay, path
// helpers, and the folder and file operations of the file dialog. The file operations report their
// outcome as a text the caller shows: exactly "success", or the reason it failed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace TolvarCommon {

class Util {
public:
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using ImageCallback = std::function<void(std::shared_ptr<const engine::ui::Sprite>)>;
    using PictureCallback = std::function<void(std::shared_ptr<const engine::ui::Texture>)>;

    // Routines: hand them to a component's start_routine.
    // Downloads the text; an empty address does nothing at all. A connection error or an HTTP
    // error status logs a line starting "NetworkError: " and calls back with nothing.
    static engine::Routine LoadTextFromURL(std::string URL, TextCallback callback);
    // Downloads and decodes a PNG or JPEG picture; the same failures as LoadTextFromURL, and a
    // picture that cannot be decoded also calls back with nothing.
    static engine::Routine LoadImageFromURL(std::string URL, ImageCallback callback);
    // The downloaded picture, or nothing on any failure; logs only what cannot be decoded.
    static engine::Routine GetRemoteTexture(std::string url, PictureCallback callback);
    static engine::Routine WaitToExecute(std::function<void()> callback);
    static engine::Routine WaitSecondsToExecute(std::function<void()> callback, float seconds);

    // Reads the whole file (UTF-8, or the encoding its byte-order mark names) and calls back at once;
    // an empty or missing path returns without calling back. An unreadable file throws.
    static void LoadTextFromPath(const std::string& path, const TextCallback& callback);
    // Decodes the PNG or JPEG file and calls back at once with a sprite of the whole picture; an
    // empty or missing path returns without calling back. An unreadable picture throws.
    static void LoadImageFromPath(const std::string& path, const ImageCallback& callback);

    static std::string GetFullPathWithoutExtension(const std::string& path);
    static bool ContainsAny(const std::string& text, const std::vector<std::string>& parts);

    static std::string CreateFolder(const std::string& path);
    static std::string DeleteFileOrDirectory(const std::string& path);
    // A cut onto another file system copies, then deletes the source.
    static std::string PasteFile(const std::string& sourcePath, const std::string& destinationPath, bool isCut);

    static std::string GetDeviceName();
    static bool IsTouchDevice();
    // Whether the pointer is over an element of the user interface.
    static bool IsOverUI();

    static constexpr const char* kSuccess = "success";
};

}  // namespace TolvarCommon
