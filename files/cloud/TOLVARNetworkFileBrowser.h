#pragma once
// The cloud file browser over the editor. In load mode it lists the files the backend keeps for
// the user, filtered by category and sorted, shows the selected file's details and hands the
// chosen file to its caller; the user can also rename and delete stored files there. In save mode
// it uploads the bytes its caller gave under the name the user types. It reaches the backend only
// through the request layer and its caller only through its four events. Failures show in the
// panel's error view; a session the backend ended closes the panel (the login panel comes up).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/core/HubEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "files/backend/Helper.h"
#include "files/cloud/MediaFilesJSON.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
struct Sprite;
}  // namespace ui
}  // namespace engine
class TolvarProgressPanel;
namespace TOLVARFileBrowser {
class FBSettingsSO;
}

class TOLVARNetworkFileBrowser : public engine::Component {
public:
    enum class BrowserType { NULL_TYPE = 0, LOAD = 1, SAVE = 2 };
    enum class SaveLocation { USER = 0, APPLICATION = 1 };

    static TOLVARNetworkFileBrowser* instance;

    static HubEvent<const MediaFileEntry&> OnFileBrowserSelectClicked;
    static HubEvent<const std::string&> OnFileBrowserSelectLocallySelected;
    static HubEvent<> OnFileSaved;
    static HubEvent<> OnFileSaveCanceled;

    engine::Ref<engine::SceneObject> FileManagerPanel;
    engine::Ref<engine::SceneObject> LoadPanel;
    engine::Ref<engine::SceneObject> loadingPanel;
    engine::Ref<engine::SceneObject> errorPanel;
    // Says in the error view what went wrong: plain text, never read as markup.
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<TolvarProgressPanel> progressBarPanel;
    std::vector<std::shared_ptr<const engine::ui::Sprite>> mediaLogos;
    engine::Ref<engine::SceneObject> contentParent;
    engine::Ref<engine::SceneObject> verticalContent, gridContent;
    engine::Ref<engine::SceneObject> verticalItemTemplate, gridItemTemplate;
    // The view toggles, list first.
    engine::Ref<engine::ui::Toggle> listViewToggle, gridViewToggle;
    engine::Ref<engine::ui::Button> selectButton, renameButton, deleteButton;
    engine::Ref<engine::ui::Dropdown> fileTypesDropdown;
    // The order of the list; a new listing comes newest first.
    engine::Ref<engine::ui::Dropdown> sortByDropdown;
    engine::Ref<engine::ui::InputField> fileSelectedInputfield;
    engine::Ref<engine::SceneObject> SavePanel;
    engine::Ref<engine::ui::InputField> saveFileNameExtensionInputfield;
    engine::Ref<engine::ui::InputField> saveFileNameInputFile;
    std::vector<std::uint8_t> saveData;
    engine::Ref<engine::SceneObject> DeleteFileWarningPanel;
    engine::Ref<engine::ui::Text> deleteFileSelectedText;
    // The local file dialog's records: files to upload, a local file to open instead, and where a
    // local copy of a save goes. Their receivers call UploadLocalFile, OutputRoutineLocally and
    // DownloadFile.
    std::shared_ptr<TOLVARFileBrowser::FBSettingsSO> pcLoadFileBrowserSettings, pcChooseLocallySettings, pcSaveFileBrowserSettings;
    std::string LocalDestinationPath;

    std::string MediaID;
    SaveLocation saveLocation = SaveLocation::USER;
    std::string applicationID;
    std::vector<MediaFileEntry> mediaFiles;
    std::string fileTypeSelected;
    std::optional<MediaFilesJSON> mediaResults;
    std::vector<std::string> fileTypesLoaded;
    BrowserType browserTypeSelected = BrowserType::NULL_TYPE;
    bool userMediaSource = true;
    bool applicationMediaSource = false;

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void InitFileManager(const std::string& fileType, BrowserType browserType, bool forceReload,
                         std::vector<std::uint8_t> saveData, const std::string& fileName);
    const MediaFileEntry& SelectedMediaFileInfo() const { return selected_; }
    void SetSelectedMediaFileInfo(MediaFileEntry entry);

    void OnSelectClicked();
    void CloseLoadPanel();
    void CloseSavePanel();
    void OnDropdownExtensionValueChanged(int value);
    void OnSortByValueChanged(int value);
    void OnMediaSourceChanged(bool isOn);
    void ListVerticalLayout(bool toggleValue);
    void ListGridLayout(bool toggleValue);
    void OnSaveClicked();
    void OnSaveAndDownloadClicked();
    void OnUploadMediaClicked();
    void OnChooseLocallyClicked();
    void UploadLocalFile(const std::string& path);
    void OutputRoutineLocally(const std::string& path, const std::string& destinationPath);
    // Writes the save's bytes to a local file and uploads them under its name.
    void DownloadFile(const std::string& path);
    void OnDeleteClicked();
    void DeleteFile();
    void RenameFile();

    // The file-type tables for the current category.
    bool CheckFileType(const std::string& fileExtension) const;
    std::vector<std::string> GetExtensionsArray() const;

    void GetMediaResults();
    void OnMediaReceived(TolvarBackend::Values passData);
    // Builds the list from the held listing: newest first, then laid out for the category.
    void GetMediaFiles();
    void OutputRoutine(const std::vector<std::uint8_t>& data, const std::string& fileName, const std::string& resolution);
    void OnUploadProgressBar(float progress);
    void OnUserMediaUploaded(TolvarBackend::Values passData);
    void OnFileDeleted(TolvarBackend::Values passData);
    void OnFileRenamed(TolvarBackend::Values passData);

private:
    void InitExtensionsDropdown();
    void InitLayoutToggles();
    void ListLayout(engine::SceneObject& item_template, engine::SceneObject& content);
    engine::SceneObject& CheckPool(engine::SceneObject& item_template, engine::SceneObject& content);
    void DisableContentChildren(engine::SceneObject& content);
    void ResetContents();
    void set_busy(bool busy);
    void open_local_dialog(const std::shared_ptr<TOLVARFileBrowser::FBSettingsSO>& settings, const std::string& prefix);
    // The answer had an error list, or the request failed: the busy mark goes and the error view says why.
    bool answered_with_errors(const TolvarBackend::Values& passData);
    void show_failure(const TolvarBackend::RequestFailure& failure);
    void show_error(const std::string& message);
    TolvarBackend::FailureCallback on_failure();
    std::string user_id() const;

    MediaFileEntry selected_;
    EventSubscriptions subscriptions_;
    // Per container, the next pooled child to take in this layout.
    std::size_t next_vertical_ = 0, next_grid_ = 0;
};
