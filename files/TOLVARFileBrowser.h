#pragma once
// The in-app file dialog: one folder at a time with bookmarks, an address bar with history, a
// filter, the list of sub-folders and matching files, a name field, the item operations (new
// folder, rename, delete, copy, cut, paste) and a preview. It never acts on the chosen path: a
// submit raises the settings record's event with it, and whatever listens to the record acts.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "files/FBSettingsSO.h"
#include "files/FileBaseTemp.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace TOLVARFileBrowser {

class FileBrowser : public engine::Component {
public:
    static FileBrowser* instance;

    // ---- Controls, set when the dialog is built ----
    engine::Ref<engine::SceneObject> m_FileBrowserPanel;
    engine::Ref<engine::ui::Text> m_Title, m_SubmitBtnText;
    engine::Ref<engine::ui::InputField> m_AddressInput, m_NameInput;
    engine::Ref<engine::ui::Button> m_BackBtn, m_ForwardBtn, m_UpBtn, m_RefreshBtn, m_OpenFolder, m_QuitBtn,
        m_CancelBtn, m_SubmitBtn;
    engine::Ref<engine::ui::Dropdown> m_FileTypeDropDpwn;
    engine::Ref<engine::ui::ScrollRect> m_MainContentSR;
    engine::Ref<engine::SceneObject> m_AlertPannel;
    engine::Ref<engine::ui::Text> m_AlertWindowMSG;
    engine::Ref<engine::ui::Button> m_AlertOKBtn, m_AlertCancelBtn;
    engine::Ref<engine::SceneObject> m_NavPanel, m_PreviewPanel;
    engine::Ref<engine::ui::Toggle> m_showNavPanelToggle, m_showPreviewPanelToggle;
    engine::Ref<engine::SceneObject> m_BookMarkTemp, m_Pool;
    engine::Ref<engine::SceneObject> m_FileBaseTemp, m_FileBaseTempMobile;
    // A row of words (a Text) put under the folders of a listing that has no file to show.
    engine::Ref<engine::SceneObject> m_NoFilesTemp;
    std::shared_ptr<FBItems> iconItems;
    // Item operations.
    engine::Ref<engine::SceneObject> m_NewFolderPanel, m_RenameFilePanel, m_DeleteFolderPanel;
    engine::Ref<engine::ui::InputField> m_NewFolderInputfield, m_RenameFileInputfield;
    engine::Ref<engine::ui::Button> m_NewFolderCreateBtn, m_RenameFile, m_RenameFileBtn, m_DeleteFolderBtn,
        m_DeleteFolderSubmitBtn, m_DeleteButton, m_CopyFile, m_CutFile, m_PasteFile, m_ShareFile;
    engine::Ref<engine::ui::Text> m_DeleteFolderMsg;
    // Preview.
    engine::Ref<engine::ui::Image> m_PreviewImage;
    engine::Ref<engine::ui::ScrollRect> m_TextPreview;
    engine::Ref<engine::ui::Text> m_TextPreviewText;
    engine::Ref<engine::SceneObject> m_NoPreviewText;

    // Raised when the dialog closes without a result.
    std::vector<std::function<void()>> m_OnCancel;

    // ---- State ----
    std::shared_ptr<FBSettingsSO> mySettings;
    FileBrowserOpenOptions openOptions = FileBrowserOpenOptions::NULL_;
    bool m_ShowLastAddressOnRestart = true;
    bool m_OnlySubmitExistPath = true;
    bool m_ShowAllSupportTypes = true;
    BookMarkList m_BookMarkList;
    std::vector<std::string> CurrentDirs, CurrentFiles;
    std::vector<std::string> BackPath, ForwardPath;
    std::string PrevShownAddress;
    int PrevShownID = -1;
    float FILE_BASE_HEIGHT = 25;
    static constexpr double DOUBLE_CLICK_TIME = 0.4;
    static constexpr float ViewPortHeight = 306;
    float verticalScrollValue = 0;
    std::string AlertWindowBaseMSG, DeleteWindowBaseMSG;
    bool isCut = false;

    int DirNum() const { return static_cast<int>(CurrentDirs.size()); }
    int FileNum() const { return static_cast<int>(CurrentFiles.size()); }
    int ItemNum() const { return DirNum() + FileNum(); }
    // The full path of item id (folders first); nothing outside the items.
    std::optional<std::string> GetItemInfo(int id) const;
    // The row built for item id, or nullptr.
    engine::SceneObject* ItemRow(int id) const;

    // ---- Opening, navigation, submit ----
    void LoadFileBrowser(std::shared_ptr<FBSettingsSO> settings);
    void Goto(std::string path);
    std::string AddressPath() const;
    void AddressPath(const std::string& path);
    const std::string& DefaultPath() const { return m_DefaultPath; }
    void DefaultPath(std::string path) { m_DefaultPath = std::move(path); }
    std::string Title() const;
    void Title(const std::string& title);
    std::string FileName() const;
    void FileName(const std::string& name);
    std::string CurrentSupportType() const;
    void Close();
    void Refresh();
    void Back();
    void Forward();
    void GotoParent();
    void Submit();
    void SelectItem(int id, engine::SceneObject& row, bool isFile, const std::string& path);
    void CancelSelect();
    void OnMainContentScroll();
    void ToggleFileBrowserPanel(bool show);
    // Opens the shown folder in the system's file manager.
    void OpenFileLocation();
    static int GetSupportTypeErrotID(const std::string& type);

    // ---- Item operations and preview ----
    int SelectingID() const { return _selectingID; }
    void SelectingID(int id);
    const std::string& copyCutFilePath() const { return _copyFilePath; }
    void copyCutFilePath(std::string path);
    void CreateNewFolder();
    void OpenRenameFilePanel();
    void RenameFile();
    void OpenDeletePanel();
    void DeleteFileFolder();
    void CopyFile();
    void CutFile();
    void PasteFile();
    // A desktop has no share sheet: the share control stays hidden there.
    void ShareFile();
    void LoadPreview(const std::string& path);
    void SetPreviewImage(std::shared_ptr<const engine::ui::Sprite> image);
    void SetPreviewText(const std::string& text);
    void ScrollReset();
    void SetNoPreview();
    // The dialog's picture for an extension ("png", no dot, lower case), else the file picture.
    std::shared_ptr<const engine::ui::Sprite> ReturnFileIcon(const std::string& extension) const;

    void on_startup() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void InitSettings();
    // Lists the folder; false (reported) when it cannot be read, the previous listing stays.
    bool ListFolder(const std::string& dirPath);
    void Show(const std::string& dirPath, std::vector<std::string> dirs, std::vector<std::string> files);
    void Fresh(bool forceFresh);
    void AddItem(int id, bool isFile, bool selecting);
    void RemoveItem(int id);
    engine::SceneObject& CheckPool();
    void ClearItems();
    void TriggerSubmitEvents(const std::string& path);
    void SubmitPath(const std::string& path);
    void RefreshHistoryButtons();
    void ReloadBookMark();
    void InitControlPanel();
    void AddressInputColoring();
    void NameInputColoring();
    void flash(engine::ui::InputField& input, const std::string& routine_name);
    void stop_flashes();
    // The "Error!" pop-up with the failed operation's message.
    static void ShowError(const std::string& message);
    // The phrase in the current language (its name is its English text).
    static std::string Phrase(const std::string& name);
    // base with its "{0}" replaced by name.
    static std::string FillName(std::string base, const std::string& name);
    std::string selected_path() const;
    static void set_available(const engine::Ref<engine::ui::Button>& button, bool on);
    // Shows or hides a control (an object, or the object of a component) when it is there.
    template <class T>
    static void set_visible(const engine::Ref<T>& part, bool on) {
        if (!part) return;
        if constexpr (std::is_same_v<T, engine::SceneObject>) part->set_active(on);
        else part->object().set_active(on);
    }
    void wire_controls();

    std::string m_DefaultPath;
    int _selectingID = -1;
    std::string _copyFilePath;
    engine::Ref<engine::SceneObject> LastClickTF;
    double LastClickTime = std::numeric_limits<double>::lowest();
    std::map<int, engine::Ref<engine::SceneObject>> ItemMap;
    engine::Ref<engine::SceneObject> row_template_;
};

}  // namespace TOLVARFileBrowser
