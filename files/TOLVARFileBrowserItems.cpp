// The file dialog's item operations (new folder, rename, delete, copy, cut, paste) and its preview.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <utility>

#include "foundation/localization/PhraseStore.h"
#include "foundation/state/Util.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "files/TOLVARFileBrowser.h"

namespace fs = std::filesystem;
using TolvarCommon::Util;

namespace TOLVARFileBrowser {

namespace {

std::string lower_extension(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

bool ReturnIfImage(const std::string& extension) {
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

bool ReturnIfMazetOrText(const std::string& extension) {
    for (const char* kind : {".txt", ".tkf", ".qvtm", ".qvtd", ".qvta", ".qlan", ".qvtr"})
        if (extension == kind) return true;
    return false;
}

// The board a program file is for, by its extension; nullptr for other files.
const char* board_of_program(const std::string& extension) {
    static constexpr std::pair<const char*, const char*> boards[] = {
        {".qvtm", "DORV"}, {".qvtr", "VEKA"}, {".qvtd", "Sarvento"}, {".qvta", "Sarvento, Arduino mode"}, {".qlan", "Quillan robot"}};
    for (const auto& [kind, board] : boards)
        if (extension == kind) return board;
    return nullptr;
}

}  // namespace

std::string FileBrowser::selected_path() const { return GetItemInfo(_selectingID).value_or(""); }

void FileBrowser::SelectingID(int id) {
    _selectingID = id;
    const bool selected = id >= 0;
    std::error_code error;
    const fs::file_status status = selected ? fs::status(selected_path(), error) : fs::file_status{};
    if (selected && error) {
        engine::Log::warning("The entry " + selected_path() + " cannot be read: " + error.message());
        return;
    }
    const bool file = selected && fs::is_regular_file(status);
    // A folder can be renamed, moved and deleted, but not copied or shared.
    const bool entry = file || (selected && fs::is_directory(status));
    set_available(m_ShareFile, file);
    set_available(m_CopyFile, file);
    set_available(m_CutFile, entry);
    set_available(m_RenameFile, entry);
    set_available(m_DeleteFolderBtn, entry);
    set_available(m_DeleteButton, entry);
}

void FileBrowser::copyCutFilePath(std::string path) {
    _copyFilePath = std::move(path);
    set_available(m_PasteFile, !_copyFilePath.empty());
}

void FileBrowser::CreateNewFolder() {
    if (!m_NewFolderInputfield || m_NewFolderInputfield->text().empty()) return;
    const std::string result = Util::CreateFolder(AddressPath() + m_NewFolderInputfield->text());
    if (result != Util::kSuccess) return ShowError(result);
    m_NewFolderInputfield->set_text_without_notify("");
    set_visible(m_NewFolderPanel, false);
    Refresh();
}

void FileBrowser::OpenRenameFilePanel() {
    const std::string source = selected_path();
    if (source.empty()) return;
    set_visible(m_RenameFilePanel, true);
    if (m_RenameFileInputfield) m_RenameFileInputfield->set_text_without_notify(fs::path(source).stem().string());
}

void FileBrowser::RenameFile() {
    const std::string source = selected_path();
    if (source.empty() || !m_RenameFileInputfield) return;
    const std::string name = m_RenameFileInputfield->text();
    if (name.empty()) return;
    if (name.find('/') != std::string::npos) return ShowError(Phrase("Name contains invalid characters."));
    const std::string destination = AddressPath() + name + fs::path(source).extension().string();
    std::error_code error;
    if (destination != source && fs::exists(fs::symlink_status(destination, error)))
        return ShowError(Phrase("That name exists already."));
    if (destination != source) {
        const std::string result = Util::PasteFile(source, destination, true);
        if (result != Util::kSuccess) return ShowError(result);
    }
    set_visible(m_RenameFilePanel, false);
    Refresh();
}

void FileBrowser::OpenDeletePanel() {
    const std::string path = selected_path();
    if (path.empty()) return;
    if (m_DeleteFolderMsg) m_DeleteFolderMsg->set_text(FillName(DeleteWindowBaseMSG, fs::path(path).filename().string()));
    set_visible(m_DeleteFolderPanel, true);
}

void FileBrowser::DeleteFileFolder() {
    const std::string path = selected_path();
    if (path.empty()) return;
    const std::string result = Util::DeleteFileOrDirectory(path);
    if (result != Util::kSuccess) return ShowError(result);
    set_visible(m_DeleteFolderPanel, false);
    Refresh();
}

void FileBrowser::CopyFile() {
    const std::string path = selected_path();
    if (path.empty()) return;
    copyCutFilePath(path);
    isCut = false;
}

void FileBrowser::CutFile() {
    const std::string path = selected_path();
    if (path.empty()) return;
    copyCutFilePath(path);
    isCut = true;
}

void FileBrowser::PasteFile() {
    if (_copyFilePath.empty()) return;
    const std::string destination = AddressPath() + fs::path(_copyFilePath).filename().string();
    const std::string result = Util::PasteFile(_copyFilePath, destination, isCut);
    if (result != Util::kSuccess) return ShowError(result);
    copyCutFilePath("");
    Refresh();
}

void FileBrowser::ShareFile() {
    // A desktop has no share sheet; the control is hidden there.
    engine::Log::info("Sharing is not available here");
}

std::shared_ptr<const engine::ui::Sprite> FileBrowser::ReturnFileIcon(const std::string& extension) const {
    if (!iconItems) return nullptr;
    for (const auto& [name, sprite] : iconItems->icons)
        if (name == extension) return sprite;
    return iconItems->m_FileIcon;
}

// ---- Preview ----

void FileBrowser::LoadPreview(const std::string& path) {
    const std::string extension = lower_extension(path);
    try {
        if (ReturnIfImage(extension)) {
            Util::LoadImageFromPath(path, [this](auto image) { SetPreviewImage(std::move(image)); });
        } else if (const char* board = board_of_program(extension)) {
            // What a teacher looks for: the program's name and its board, not the program text.
            SetPreviewText(fs::path(path).stem().string() + "\n\n" + PhraseStore::instance().text(board, board));
        } else if (ReturnIfMazetOrText(extension)) {
            Util::LoadTextFromPath(path, [this](std::optional<std::string> text) { SetPreviewText(text.value_or("")); });
        } else if (mySettings && mySettings->checkForSameNameImagePreview) {
            const std::string base = Util::GetFullPathWithoutExtension(path);
            for (const char* picture : {".png", ".jpeg", ".jpg"}) {
                std::error_code error;
                if (!fs::is_regular_file(base + picture, error)) continue;
                Util::LoadImageFromPath(base + picture, [this](auto image) { SetPreviewImage(std::move(image)); });
                break;
            }
        } else {
            SetNoPreview();
        }
    } catch (const std::exception& failure) {
        engine::Log::warning(std::string("No preview: ") + failure.what());
        SetNoPreview();
    }
}

void FileBrowser::SetPreviewImage(std::shared_ptr<const engine::ui::Sprite> image) {
    if (_selectingID < 0) return SetNoPreview();
    set_visible(m_NoPreviewText, false);
    set_visible(m_TextPreview, false);
    if (!m_PreviewImage) return;
    m_PreviewImage->object().set_active(true);
    m_PreviewImage->set_type(engine::ui::ImageType::Simple);
    m_PreviewImage->set_sprite(std::move(image));
}

void FileBrowser::SetPreviewText(const std::string& text) {
    if (_selectingID < 0) return SetNoPreview();
    set_visible(m_NoPreviewText, false);
    set_visible(m_PreviewImage, false);
    if (m_TextPreviewText) m_TextPreviewText->set_text(text);
    start_routine(Util::WaitToExecute([this] { ScrollReset(); }));
}

void FileBrowser::ScrollReset() {
    if (m_TextPreview) {
        m_TextPreview->object().set_active(true);
        m_TextPreview->set_normalized_position({0, 1});
    }
    if (_selectingID < 0) SetNoPreview();
}

void FileBrowser::SetNoPreview() {
    set_visible(m_PreviewImage, false);
    set_visible(m_TextPreview, false);
    set_visible(m_NoPreviewText, true);
}

}  // namespace TOLVARFileBrowser
