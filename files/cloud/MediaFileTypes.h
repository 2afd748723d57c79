#pragma once
// What a stored file is, by its extension: the categories the cloud list filters by, the
// extensions a category offers in the file dialogs, the logo a file shows and the content type
// an upload carries.
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
struct Sprite;
}

namespace MediaFileTypes {

// "ANY", "IMAGE", "VIDEO", "DOCUMENT", "PDF", "MAZET", "BUILDER", in the order the panel offers them.
const std::vector<std::string>& Categories();
// Whether a file of that extension (with its dot, any case) is listed under the category.
bool CheckFileType(const std::string& category, const std::string& fileExtension);
// The category's extensions without dot ("*" for "ANY"); none for an unknown category.
std::vector<std::string> GetExtensionsArray(const std::string& category);
// The extension of a file name from its last dot, with the dot; empty without one.
std::string ExtensionOf(const std::string& fileName);
// The file name without its extension.
std::string WithoutExtension(const std::string& fileName);
// The logo of a file by its extension, from the named logos (the first is the generic one).
std::shared_ptr<const engine::ui::Sprite> ReturnLogo(const std::vector<std::shared_ptr<const engine::ui::Sprite>>& mediaLogos,
                                                     const std::string& extName);
std::string ReturnMimeType(const std::string& fileExtension);

}  // namespace MediaFileTypes
