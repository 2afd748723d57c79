/*
 * Loads text and pictures from the web or from disk, defers callbacks, and carries out the create,
 * delete and paste operations of the file dialog. The web routines poll their request once a frame
 * and call back when it is done, while the path loaders call back before they return. Downloaded
 * pictures go through decode_picture, and whole_picture wraps a texture where a sprite is wanted.
 * The file operations gather std::error_code values and turn them into kSuccess or a message.
 */
#include "foundation/state/Util.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/PictureLoader.h"
#include "engine/ui/EventSystem.h"
#include "platform/HttpClient.h"

namespace fs = std::filesystem;

namespace TolvarCommon {

namespace {

// Turns UTF-16 text (with its byte-order mark already removed) into UTF-8.
std::string utf16_to_utf8(const std::string& bytes, bool big_endian) {
    // Each pass reads one two-byte unit; an odd byte at the end is dropped.
    std::string out;
    auto unit_at = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit_at(i);
        // A high surrogate needs a whole second unit after it, so the i + 3 test keeps unit_at
        // inside the text.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit_at(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of 2 then skips the low surrogate, which would otherwise be encoded again
                // by itself.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: the top bits 0x03 go into the lead byte and the low six bits
            // 0x29 into the second.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC, from the bit groups 0x2, 0x02 and 0x2C.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string decode_text(const std::string& bytes) {
    // The mark must stand at the very start; it is cut off, three bytes for UTF-8 and two for
    // UTF-16. Bytes without a mark are returned unchanged.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
    if (bytes.rfind("\xFF\xFE", 0) == 0) return utf16_to_utf8(bytes.substr(2), false);
    if (bytes.rfind("\xFE\xFF", 0) == 0) return utf16_to_utf8(bytes.substr(2), true);
    return bytes;
}

// The picture decoder reads files, so the downloaded bytes pass through a file of the temporary folder.
std::shared_ptr<engine::ui::Texture> decode_picture(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    // The process id keeps the files of two running programs apart, and the counter those of
    // successive downloads in one program.
    static unsigned counter = 0;
    const fs::path file = engine::Paths::temporary() / ("download-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    {
        // The end of this block closes the stream, so the bytes are flushed before the decoder
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string error;
    auto picture = engine::render::PictureLoader::read(file, &error);
    // The file is removed whether or not decoding worked, and a failed removal does not cost the
    // caller the picture.
    std::error_code ignored;
    fs::remove(file, ignored);
    if (!picture) engine::Log::warning("The picture from " + source + " cannot be read: " + error);
    return picture;
}

std::shared_ptr<const engine::ui::Sprite> whole_picture(std::shared_ptr<engine::ui::Texture> picture, const std::string& name) {
    // A null texture passes through as a null sprite, so a failed decode needs no check by
    // LoadImageFromURL.
    if (!picture) return nullptr;
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = std::move(picture);
    sprite->name = name;
    return sprite;
}

std::string missing_path_message() { return std::make_error_code(std::errc::no_such_file_or_directory).message(); }

// A rename cannot cross file systems; there the entry is copied and the source deleted once the
// copy is whole. A copy that fails takes back what it wrote and leaves the source as it was.
std::error_code move_entry(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::rename(source, destination, error);
    // Success returns here too, since an empty error also differs from cross_device_link.
    if (error != std::errc::cross_device_link) return error;
    error.clear();
    std::error_code ignored;
    // This must be noted before the copy, because afterwards the destination may exist either way.
    // The cleanup then deletes only what was not there before; symlink_status counts even a
    // dangling link as existing.
    const bool existed = fs::symlink_status(destination, ignored).type() != fs::file_type::not_found;
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        if (!existed) fs::remove_all(destination, ignored);
        return error;
    }
    // If the source cannot be deleted, the error is reported and the finished copy stays.
    fs::remove_all(source, error);
    return error;
}

}  // namespace

// The parameters of these routines are taken by value because the coroutine outlives the call;
// references could dangle once it is suspended.
engine::Routine Util::LoadTextFromURL(std::string URL, TextCallback callback) {
    if (URL.empty()) co_return;
    auto request = platform::HttpClient::get(URL);
    while (!request->done()) co_await engine::next_frame();
    if (!request->succeeded()) {
        // An error page is not the text that was asked for.
        engine::Log::warning("NetworkError: " + request->error());
        callback(std::nullopt);
        co_return;
    }
    callback(request->body_text());
}

engine::Routine Util::LoadImageFromURL(std::string URL, ImageCallback callback) {
    if (URL.empty()) co_return;
    auto request = platform::HttpClient::get(URL);
    while (!request->done()) co_await engine::next_frame();
    if (!request->succeeded()) {
        // An error page is not the picture that was asked for.
        engine::Log::warning("NetworkError: " + request->error());
        callback(nullptr);
        co_return;
    }
    callback(whole_picture(decode_picture(request->body(), URL), URL));
}

engine::Routine Util::GetRemoteTexture(std::string url, PictureCallback callback) {
    auto request = platform::HttpClient::get(url);
    while (!request->done()) co_await engine::next_frame();
    // A failed request still calls back, with null, so the caller always learns that the wait is
    // over.
    callback(request->succeeded() ? decode_picture(request->body(), url) : nullptr);
}

engine::Routine Util::WaitToExecute(std::function<void()> callback) {
    co_await engine::end_of_frame();
    callback();
}

engine::Routine Util::WaitSecondsToExecute(std::function<void()> callback, float seconds) {
    co_await engine::wait_seconds(seconds);
    callback();
}

void Util::LoadTextFromPath(const std::string& path, const TextCallback& callback) {
    if (path.empty() || !fs::exists(path)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    callback(decode_text(bytes));
}

void Util::LoadImageFromPath(const std::string& path, const ImageCallback& callback) {
    if (path.empty() || !fs::exists(path)) return;
    std::string error;
    auto picture = engine::render::PictureLoader::read(path, &error);
    if (!picture) throw std::runtime_error("Cannot read the picture " + path + ": " + error);
    // The sprite is named after the file without folder or extension, "pics/robot.png" giving
    // "robot"; a downloaded one carries its whole address.
    callback(whole_picture(std::move(picture), fs::path(path).stem().string()));
}

std::string Util::GetFullPathWithoutExtension(const std::string& path) {
    const fs::path p(path);
    // Only the last extension goes: "dir/a.tar.gz" gives "dir/a.tar".
    return (p.parent_path() / p.stem()).string();
}

bool Util::ContainsAny(const std::string& text, const std::vector<std::string>& parts) {
    // An empty part is found in every text, and an empty list gives false.
    for (const auto& part : parts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

std::string Util::CreateFolder(const std::string& path) {
    static const std::vector<std::string> invalid{"\\", "/", ":", "*", "?", "\"", "<", ">", "|"};
    // Only the last component is checked, since the path before it needs its separators.
    if (ContainsAny(fs::path(path).filename().string(), invalid)) return "Name contains invalid characters.";
    std::error_code error;
    if (fs::is_directory(path, error)) return "That folder exists already.";
    // A folder that does not exist yet is the expected case, so that error is let through; others,
    // such as a denied parent, end the call.
    if (error && error != std::errc::no_such_file_or_directory) return error.message();
    error.clear();
    fs::create_directories(path, error);
    return error ? error.message() : kSuccess;
}

std::string Util::DeleteFileOrDirectory(const std::string& path) {
    std::error_code error;
    // The status of a link itself is read, not its target's, so deleting a link to a folder
    // removes the link and leaves the folder's contents alone.
    const fs::file_status status = fs::symlink_status(path, error);
    // This comes first because fs::remove does not treat a missing path as an error and would lead
    // to "success".
    if (status.type() == fs::file_type::not_found) return missing_path_message();
    if (error) return error.message();
    if (fs::is_directory(status)) fs::remove_all(path, error);
    else fs::remove(path, error);
    return error ? error.message() : kSuccess;
}

std::string Util::PasteFile(const std::string& sourcePath, const std::string& destinationPath, bool isCut) {
    const fs::path requested(destinationPath);
    fs::path destination = requested;
    // A cut pasted onto itself keeps its name; numbering it would find the source in the way and
    // rename a.txt to a(1).txt.
    if (!(isCut && destinationPath == sourcePath)) {
        // Each candidate is built from the requested name: a.txt, a(1).txt, a(2).txt ...
        const fs::path directory = requested.parent_path();
        const std::string name = requested.stem().string();
        const std::string extension = requested.extension().string();
        // With a.txt and a(1).txt present, the pass with n = 2 yields a(2).txt and the loop ends
        // there, as no regular file has that name.
        for (int n = 1; fs::is_regular_file(destination); ++n)
            destination = directory / (name + "(" + std::to_string(n) + ")" + extension);
    }
    std::error_code error;
    // A cut can move a whole folder, while copy_file takes a single file and reports an error for
    // a folder or an existing destination.
    if (isCut) error = move_entry(sourcePath, destination);
    else fs::copy_file(sourcePath, destination, fs::copy_options::none, error);
    return error ? error.message() : kSuccess;
}

std::string Util::GetDeviceName() {
    utsname machine{};
    // The result reads like "Linux x86_64", the system name and the machine type.
    if (uname(&machine) != 0) return "Linux";
    return std::string(machine.sysname) + " " + machine.machine;
}

bool Util::IsTouchDevice() { return engine::Application::is_mobile(); }

bool Util::IsOverUI() {
    const auto* events = engine::ui::EventSystem::current_or_null();
    return events && events->is_pointer_over_ui();
}

}  // namespace TolvarCommon
