/*
 * Answers questions about a file from its extension alone, using fixed tables that are built on
 * first use. Category checks and dialog extensions share one table, while logos and content types
 * have their own rules. Extensions are brought to one case before they are compared, so callers
 * may pass them as the file name spells them.
 */
#include "files/cloud/MediaFileTypes.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/ui/Sprite.h"

namespace MediaFileTypes {
namespace {

std::string upper(std::string text) {
    // The cast matters for bytes above 127, as in UTF-8 names: toupper is undefined for a negative
    // char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Per category: the extensions it lists and the order the file dialogs offer them in.
struct Category {
    // Kept in upper case and with the dot, the form CheckFileType compares in; the offered ones
    // have no dot.
    std::vector<std::string> listed;
    std::vector<std::string> offered;
};

const std::map<std::string, Category>& table() {
    static const std::map<std::string, Category> categories{
        {"ANY", {{}, {"*"}}},
        {"IMAGE", {{".PNG", ".JPG", ".JPEG"}, {"PNG", "JPEG", "JPG"}}},
        {"VIDEO", {{".MP4", ".AVI"}, {"MP4", "AVI"}}},
        {"DOCUMENT", {{".DOC", ".DOCX", ".TXT", ".XML"}, {"DOC", "DOCX", "TXT", "XML"}}},
        {"PDF", {{".PDF"}, {"PDF"}}},
        {"MAZET", {{".QLAN", ".QVTR", ".QVTM", ".QVTA", ".QVTD"}, {"QLAN", "QVTM", "QVTR", "QVTD", "QVTA"}}},
        {"BUILDER", {{".TVL"}, {"TVL"}}},
    };
    return categories;
}

}  // namespace

const std::vector<std::string>& Categories() {
    // A list apart from the table, because a map would give its keys in alphabetical order. "ANY"
    // must stay first: the panel falls back to index 0 for a type it does not find.
    static const std::vector<std::string> names{"ANY", "IMAGE", "VIDEO", "DOCUMENT", "PDF", "MAZET", "BUILDER"};
    return names;
}

bool CheckFileType(const std::string& category, const std::string& fileExtension) {
    // Answered before the lookup because the table lists no extensions for "ANY"; files without an
    // extension pass here too.
    if (category == "ANY") return true;
    const auto found = table().find(category);
    if (found == table().end()) return false;
    const auto& listed = found->second.listed;
    return std::find(listed.begin(), listed.end(), upper(fileExtension)) != listed.end();
}

std::vector<std::string> GetExtensionsArray(const std::string& category) {
    const auto found = table().find(category);
    return found == table().end() ? std::vector<std::string>{} : found->second.offered;
}

std::string ExtensionOf(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    const auto slash = fileName.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension, while
    // "v1.2/a.txt" gives ".txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return fileName.substr(dot);
}

std::string WithoutExtension(const std::string& fileName) {
    // Only the last extension goes: "a.tar.gz" becomes "a.tar".
    return fileName.substr(0, fileName.size() - ExtensionOf(fileName).size());
}

std::shared_ptr<const engine::ui::Sprite> ReturnLogo(const std::vector<std::shared_ptr<const engine::ui::Sprite>>& mediaLogos,
                                                     const std::string& extName) {
    if (mediaLogos.empty()) return nullptr;
    std::string extension = extName;
    extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
    extension = upper(extension);
    static const std::map<std::string, std::string> logo_names{
        {"QVTR", "QVTR"}, {"QVTM", "QVTM"}, {"QLAN", "QLAN"}, {"QVTA", "QVTD"}, {"QVTD", "QVTD"},
        {"PNG", "IMAGE"}, {"JPG", "IMAGE"}, {"JPEG", "IMAGE"}, {"MP4", "VIDEO"}, {"AVI", "VIDEO"}};
    const auto name = logo_names.find(extension);
    // An extension outside the map gets the first logo. A mapped one whose logo is not in the list
    // gives null instead, and the row then shows its defaultSprite.
    if (name == logo_names.end()) return mediaLogos.front();
    for (const auto& logo : mediaLogos)
        if (logo && logo->name == name->second) return logo;
    return nullptr;
}

std::string ReturnMimeType(const std::string& fileExtension) {
    // Any case: photo.PNG is as much a picture as photo.png.
    const std::string extension = lower(fileExtension);
    if (extension == ".png") return "image/png";
    if (extension == ".xml") return "text/xml";
    return "text/plain";
}

}  // namespace MediaFileTypes
