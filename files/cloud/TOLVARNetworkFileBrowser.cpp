/*
 * Runs the cloud file panel: it lists, filters, sorts and selects stored files, and saves,
 * uploads, renames and deletes them. Opening for a load fetches the listing or reuses the cached
 * one, builds entries from it and passes through the type dropdown and layout toggles to
 * ListLayout, which fills pooled rows. Requests run as routines whose replies come back to the
 * On... handlers; a change to the stored files ends in a fresh load. The loading panel is shown
 * when a request starts, so each way out of a request has to hide it or close the panel.
 */
#include "files/cloud/TOLVARNetworkFileBrowser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "files/FBSettingsSO.h"
#include "files/ProgramFileIO.h"
#include "files/TOLVARFileBrowser.h"
#include "files/backend/EventManager.h"
#include "files/backend/JsonText.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/FileDetails.h"
#include "files/cloud/MediaFileItem.h"
#include "files/cloud/MediaFileTypes.h"
#include "files/cloud/NameOrder.h"
#include "files/cloud/TolvarProgressPanel.h"

using namespace TolvarBackend;

TOLVARNetworkFileBrowser* TOLVARNetworkFileBrowser::instance = nullptr;
HubEvent<const MediaFileEntry&> TOLVARNetworkFileBrowser::OnFileBrowserSelectClicked("OnFileBrowserSelectClicked");
HubEvent<const std::string&> TOLVARNetworkFileBrowser::OnFileBrowserSelectLocallySelected("OnFileBrowserSelectLocallySelected");
HubEvent<> TOLVARNetworkFileBrowser::OnFileSaved("OnFileSaved");
HubEvent<> TOLVARNetworkFileBrowser::OnFileSaveCanceled("OnFileSaveCanceled");

namespace {

void show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) part->set_active(shown);
}

// A name as it goes into the stored file's name: blanks, raw or escaped, become "-", and so do
// "/" and "\", which would make the name a path.
std::string upload_name(std::string name) {
    for (char separator : {' ', '/', '\\'}) std::replace(name.begin(), name.end(), separator, '-');
    // The search goes on from the spot just replaced, as the "-" written there cannot begin
    // another "%20". "my trip%201" becomes "my-trip-1".
    for (auto at = name.find("%20"); at != std::string::npos; at = name.find("%20", at)) name.replace(at, 3, "-");
    return name;
}

// The name a rename starts from: the file's own name, else its stored name without extension.
std::string renamable_name(const MediaFilesAttributes& file) {
    return file.name.empty() ? MediaFileTypes::WithoutExtension(file.file_name) : file.name;
}

std::string without_trailing_blanks(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Stable ascending sort by key, and descending as that sort reversed as a whole.
template <class Key>
void sort_by(std::vector<MediaFileEntry>& files, Key key, bool descending) {
    // Since descending is a reversal, files with equal keys also swap their order, where a stable
    // descending sort would keep it.
    std::stable_sort(files.begin(), files.end(), [&](const MediaFileEntry& a, const MediaFileEntry& b) { return key(*a) < key(*b); });
    if (descending) std::reverse(files.begin(), files.end());
}

}  // namespace

void TOLVARNetworkFileBrowser::on_startup() {
    instance = this;
    userMediaSource = true;
    saveLocation = SaveLocation::USER;
}

void TOLVARNetworkFileBrowser::on_destroy() {
    if (instance == this) instance = nullptr;
}

void TOLVARNetworkFileBrowser::on_enable() {
    // A session the backend ended leaves nothing of it on the screen.
    subscriptions_.add(EventManager::OnSessionExpired.add([this] {
        CloseLoadPanel();
        saveData.clear();
    }));
    subscriptions_.add(EventManager::OnLogoutSuccessfully.add([this] {
        CloseLoadPanel();
        saveData.clear();
    }));
}

// on_enable subscribes again, so clearing here keeps the handlers from piling up; they also
// capture this and must not outlive the subscription.
void TOLVARNetworkFileBrowser::on_disable() { subscriptions_.clear(); }

bool TOLVARNetworkFileBrowser::CheckFileType(const std::string& fileExtension) const {
    return MediaFileTypes::CheckFileType(fileTypeSelected, fileExtension);
}

std::vector<std::string> TOLVARNetworkFileBrowser::GetExtensionsArray() const {
    return MediaFileTypes::GetExtensionsArray(fileTypeSelected);
}

// Empty when nobody is signed in, which GetMediaResults takes as an ended session.
std::string TOLVARNetworkFileBrowser::user_id() const {
    return UserInfo::instance && UserInfo::instance->user ? UserInfo::instance->user->data.id : std::string();
}

void TOLVARNetworkFileBrowser::set_busy(bool busy) { show(loadingPanel, busy); }

// Hides the loading panel first, so callers that report an error need not do it themselves.
void TOLVARNetworkFileBrowser::show_error(const std::string& message) {
    set_busy(false);
    if (errorText) {
        errorText->set_rich_text(false);
        errorText->set_text(message);
    }
    show(errorPanel, true);
}

void TOLVARNetworkFileBrowser::show_failure(const RequestFailure& failure) {
    // An upload may fail before its first progress report, when the bar has not been started and
    // there is nothing to end.
    if (progressBarPanel && progressBarPanel->initiated) progressBarPanel->OnProgressEnd();
    if (failure.kind == RequestFailure::Kind::SessionEnded) return;  // the panel is closed already
    show_error(failure.message());
}

FailureCallback TOLVARNetworkFileBrowser::on_failure() {
    return [this](const RequestFailure& failure) { show_failure(failure); };
}

// Returns true once the errors are on the screen, so a reply handler must stop there and not treat
// the reply as a success.
bool TOLVARNetworkFileBrowser::answered_with_errors(const Values& passData) {
    const nlohmann::json reply = nlohmann::json::parse(passData.at(0), nullptr, false);
    if (!json_has_errors(reply)) return false;
    std::string details;
    for (const nlohmann::json& error : reply["errors"]) {
        // An error without a detail is shown by its title; several errors go on separate lines.
        std::string detail = json_text(error, "detail");
        if (detail.empty()) detail = json_text(error, "title");
        details += (details.empty() ? "" : "\n") + detail;
    }
    engine::Log::warning("Error Messages :: " + details);
    show_error(details);
    return true;
}

// Opens the panel in one of two ways. SAVE only fills in the name and keeps the bytes until the
// user confirms or closes. LOAD empties the old list and selection, then shows the files. The data
// and fileName arguments matter only for SAVE.
void TOLVARNetworkFileBrowser::InitFileManager(const std::string& fileType, BrowserType browserType, bool forceReload,
                                               std::vector<std::uint8_t> data, const std::string& fileName) {
    fileTypeSelected = fileType.empty() ? "ANY" : fileType;
    show(FileManagerPanel, true);
    show(errorPanel, false);
    if (fileSelectedInputfield) fileSelectedInputfield->set_read_only(true);
    browserTypeSelected = browserType;
    if (browserType == BrowserType::SAVE) {
        show(LoadPanel, false);
        show(SavePanel, true);
        if (saveFileNameInputFile) saveFileNameInputFile->set_text_without_notify(fileName);
        // For a save the type serves as the extension. OutputRoutine appends this field's text
        // straight to the name and adds no dot, so the caller has to pass one, as in ".tvl".
        if (saveFileNameExtensionInputfield) saveFileNameExtensionInputfield->set_text_without_notify(fileTypeSelected);
        saveData = std::move(data);
        return;
    }
    if (browserType != BrowserType::LOAD) return;
    show(LoadPanel, true);
    show(SavePanel, false);
    ResetContents();
    mediaFiles.clear();
    // Dropped before the request starts, so the select, rename and delete buttons are off while
    // the new list loads.
    SetSelectedMediaFileInfo(nullptr);
    // The cached listing lasts until CloseLoadPanel resets it, so without forceReload a request is
    // sent only when there is no listing to reuse.
    if (forceReload || !mediaResults) GetMediaResults();
    else GetMediaFiles();
}

void TOLVARNetworkFileBrowser::GetMediaResults() {
    std::string path;
    // The user's media wins when both source flags are set; with neither, nothing is requested and
    // the panel is not marked busy.
    if (userMediaSource) path = "users/" + user_id() + "/media";
    else if (applicationMediaSource) path = "applications/" + applicationID + "/media";
    else return;
    // An empty id would make the path "users//media", so this is handled as an ended session,
    // which shows no message.
    if (userMediaSource && user_id().empty()) {
        show_failure({RequestFailure::Kind::SessionEnded, ""});
        return;
    }
    // On success this is undone at the far end of the chain, in InitLayoutToggles; on an error
    // reply show_error does it.
    set_busy(true);
    start_routine(Helper::ApiRequest(ApiRequestID::GET, Helper::ConstructAPIURL(path),
                                     [this](Values values) { OnMediaReceived(std::move(values)); }, {}, true, "", std::nullopt,
                                     on_failure()));
}

void TOLVARNetworkFileBrowser::OnMediaReceived(Values passData) {
    if (answered_with_errors(passData)) return;
    // An unreadable reply leaves mediaResults empty: the list shows no files, and the next opening
    // asks the backend again.
    mediaResults = MediaFilesJSON::from_text(passData.at(0));
    GetMediaFiles();
}

// Makes a new entry for each file on each call. The selection is compared by pointer, so one from
// an earlier call would match no row; InitFileManager clears it before coming here.
void TOLVARNetworkFileBrowser::GetMediaFiles() {
    fileTypesLoaded = MediaFileTypes::Categories();
    mediaFiles.clear();
    if (mediaResults) {
        mediaFiles.reserve(mediaResults->data.size());
        for (const MediaFilesDatum& datum : mediaResults->data)
            mediaFiles.push_back(std::make_shared<MediaFileInfo>(
                MediaFileInfo{MediaFileTypes::ReturnLogo(mediaLogos, MediaFileTypes::ExtensionOf(datum.attributes.relative_url)), datum}));
    }
    sort_by(mediaFiles, [](const MediaFileInfo& file) { return file.mediaFileAttributes.attributes.updated_seconds; }, true);
    // The order dropdown says what the list shows: newest first again.
    if (sortByDropdown) {
        // Set without notifying, since the list is already in this order and
        // InitExtensionsDropdown goes on to lay it out.
        sortByDropdown->set_value_without_notify(0);
        sortByDropdown->refresh_shown_value();
    }
    InitExtensionsDropdown();
}

void TOLVARNetworkFileBrowser::InitExtensionsDropdown() {
    const auto chosen = std::find(fileTypesLoaded.begin(), fileTypesLoaded.end(), fileTypeSelected);
    // A type that is not a category falls back to index 0, and the call at the end then makes
    // "ANY" the selected type. "IMAGE" gives index 1.
    const int index = chosen == fileTypesLoaded.end() ? 0 : static_cast<int>(chosen - fileTypesLoaded.begin());
    if (fileTypesDropdown) {
        fileTypesDropdown->clear_options();
        fileTypesDropdown->add_options(fileTypesLoaded);
        fileTypesDropdown->set_value_without_notify(index);
        fileTypesDropdown->refresh_shown_value();
    }
    OnDropdownExtensionValueChanged(index);
}

void TOLVARNetworkFileBrowser::OnDropdownExtensionValueChanged(int value) {
    // A value outside the list keeps the current type, but the rows are still laid out again.
    if (value >= 0 && value < static_cast<int>(fileTypesLoaded.size())) fileTypeSelected = fileTypesLoaded[value];
    InitLayoutToggles();
}

void TOLVARNetworkFileBrowser::InitLayoutToggles() {
    // The grid needs its own toggle on and the list toggle off or absent; both on, or both off,
    // gives the list.
    if (gridViewToggle && gridViewToggle->is_on() && !(listViewToggle && listViewToggle->is_on())) ListGridLayout(true);
    else ListVerticalLayout(true);
    // The last step of a load, reached once the rows are in place.
    set_busy(false);
}

void TOLVARNetworkFileBrowser::ListVerticalLayout(bool toggleValue) {
    // Hides the grid as well as the list, so that the two contents are not on the screen together;
    // ListLayout then activates the one it fills.
    ResetContents();
    if (toggleValue && verticalItemTemplate && verticalContent) ListLayout(*verticalItemTemplate, *verticalContent);
}

void TOLVARNetworkFileBrowser::ListGridLayout(bool toggleValue) {
    ResetContents();
    if (toggleValue && gridItemTemplate && gridContent) ListLayout(*gridItemTemplate, *gridContent);
}

void TOLVARNetworkFileBrowser::ResetContents() {
    show(verticalContent, false);
    show(gridContent, false);
    // Back to the top of the list.
    if (contentParent) {
        engine::ui::RectTransform& place = engine::ui::rect_of(*contentParent);
        // Only the vertical offset is reset; the horizontal one keeps its value.
        place.set_anchored_position({place.anchored_position().x, 0});
    }
}

void TOLVARNetworkFileBrowser::ListLayout(engine::SceneObject& item_template, engine::SceneObject& content) {
    // Switching off the old rows' toggles below can clear selected_ through MediaFileItem, so the
    // entry is held here to be chosen again.
    const MediaFileEntry remembered = selected_;
    content.set_active(true);
    DisableContentChildren(content);
    for (const MediaFileEntry& entry : mediaFiles) {
        // Judged by the stored file name, not by the title shown, which a rename may have left
        // without an extension.
        if (!CheckFileType(MediaFileTypes::ExtensionOf(entry->mediaFileAttributes.attributes.file_name))) continue;
        engine::SceneObject& item_object = CheckPool(item_template, content);
        MediaFileItem* item = item_object.get_component<MediaFileItem>();
        if (!item) continue;
        // Set before Init and before the toggle is touched, because the row's handler does nothing
        // without a panel.
        item->tolvarFileBrowser = this;
        item->Init(entry);
        // Selects the file again through its own row. If the type filter has left it out, no row
        // matches and nothing is selected again here.
        if (entry == remembered && item->toggle) item->toggle->set_is_on(true);
    }
}

// Hands out a free row, and makes one only when the pool has run out. With three pooled rows and
// five files, the first three calls reuse children and the last two instantiate. The caller must
// activate the row, which Init does. Each content has its own cursor, so one layout walks its
// children once.
engine::SceneObject& TOLVARNetworkFileBrowser::CheckPool(engine::SceneObject& item_template, engine::SceneObject& content) {
    // Every child before the cursor is in use in this layout; the ones after it were deactivated.
    std::size_t& next = &content == verticalContent.get() ? next_vertical_ : next_grid_;
    while (next < content.child_count()) {
        engine::SceneObject& child = content.child(next++);
        if (!child.active_self()) return child;
    }
    engine::SceneObject& made = engine::SceneObject::instantiate(item_template, &content);
    // The new row is the last child, so moving the cursor to the count marks it as taken.
    next = content.child_count();
    return made;
}

// Frees the rows for reuse and must run before CheckPool in each layout: it deactivates the
// children and sets the cursor back to 0. Toggles are switched off first, so a reused row does not
// start out selected.
void TOLVARNetworkFileBrowser::DisableContentChildren(engine::SceneObject& content) {
    for (engine::SceneObject* child : content.children()) {
        if (auto* toggle = child->get_component<engine::ui::Toggle>(); toggle && toggle->is_on()) toggle->set_is_on(false);
        child->set_active(false);
    }
    (&content == verticalContent.get() ? next_vertical_ : next_grid_) = 0;
}

// The place where the selection changes, so that the name field, the details and the buttons
// follow it together. Null clears the selection, locks the field and switches the buttons off.
void TOLVARNetworkFileBrowser::SetSelectedMediaFileInfo(MediaFileEntry entry) {
    selected_ = std::move(entry);
    const bool has = static_cast<bool>(selected_);
    if (fileSelectedInputfield) {
        fileSelectedInputfield->set_text_without_notify(has ? renamable_name(selected_->mediaFileAttributes.attributes) : std::string());
        // The name is typed over for a rename; without a file there is nothing to rename.
        fileSelectedInputfield->set_read_only(!has);
    }
    if (FileDetails::instance) FileDetails::instance->InitFileDetails(selected_);
    for (auto* control : {&selectButton, &renameButton, &deleteButton})
        if (*control) (*control)->set_interactable(has);
}

void TOLVARNetworkFileBrowser::OnSelectClicked() {
    if (!selected_) return;
    // The event passes the entry by reference. This copy keeps it the same for every listener,
    // even if one of them changes the selection.
    const MediaFileEntry chosen = selected_;
    OnFileBrowserSelectClicked.raise(chosen);
    CloseLoadPanel();
}

void TOLVARNetworkFileBrowser::CloseLoadPanel() {
    // Dropping the listing makes the next opening fetch it again, so changes made elsewhere show
    // up.
    mediaResults.reset();
    if (verticalContent) DisableContentChildren(*verticalContent);
    if (gridContent) DisableContentChildren(*gridContent);
    ResetContents();
    show(FileManagerPanel, false);
    show(errorPanel, false);
    show(DeleteFileWarningPanel, false);
    set_busy(false);
}

// This is the cancel path: it drops the bytes and raises OnFileSaveCanceled. A finished save
// closes through CloseLoadPanel instead, which raises no cancel.
void TOLVARNetworkFileBrowser::CloseSavePanel() {
    saveData.clear();
    OnFileSaveCanceled.raise();
    show(FileManagerPanel, false);
    show(errorPanel, false);
    set_busy(false);
}

// Sorts mediaFiles in place, then lays the rows out again. The values are the dropdown's
// positions: 0 newest first, 1 oldest first, 2 by name, 3 largest first, 4 smallest first. Another
// value keeps the order.
void TOLVARNetworkFileBrowser::OnSortByValueChanged(int value) {
    using Info = MediaFileInfo;
    auto updated = [](const Info& file) { return file.mediaFileAttributes.attributes.updated_seconds; };
    auto size = [](const Info& file) { return file.mediaFileAttributes.attributes.size; };
    switch (value) {
        case 0: sort_by(mediaFiles, updated, true); break;
        case 1: sort_by(mediaFiles, updated, false); break;
        case 2: {
            // By the names the list shows, as the child's language orders them.
            const int language = PhraseStore::current_language();
            std::stable_sort(mediaFiles.begin(), mediaFiles.end(), [language](const MediaFileEntry& a, const MediaFileEntry& b) {
                return name_order::before(a->mediaFileAttributes.attributes.title(), b->mediaFileAttributes.attributes.title(), language);
            });
            break;
        }
        case 3: sort_by(mediaFiles, size, true); break;
        case 4: sort_by(mediaFiles, size, false); break;
        default: break;
    }
    InitLayoutToggles();
}

void TOLVARNetworkFileBrowser::OnMediaSourceChanged(bool isOn) {
    // Also how the list is refreshed after an upload, a deletion or a rename: the reload is forced
    // because the cached listing no longer matches the backend.
    if (isOn) InitFileManager(fileTypeSelected, BrowserType::LOAD, true, {}, "");
    if (userMediaSource) saveLocation = SaveLocation::USER;
    else if (applicationMediaSource) saveLocation = SaveLocation::APPLICATION;
}

void TOLVARNetworkFileBrowser::OnSaveClicked() {
    const std::string name = without_trailing_blanks(saveFileNameInputFile ? saveFileNameInputFile->text() : "");
    // A name of blanks alone has been trimmed to nothing and sends no request.
    if (name.empty()) return;
    set_busy(true);
    show(errorPanel, false);
    // Puts the name as it will be stored into the field. OutputRoutine cleans it once more, which
    // changes nothing, as no blank, slash or "%20" is left.
    const std::string shown = upload_name(name);
    if (saveFileNameInputFile) saveFileNameInputFile->set_text_without_notify(shown);
    OutputRoutine(saveData, shown, saveFileNameExtensionInputfield ? saveFileNameExtensionInputfield->text() : "");
}

// Sends the bytes as a form upload, for saves and picked local files alike. resolution is the
// extension with its dot: "trip 1" and ".tvl" are stored as "trip-1.tvl". The bytes are copied
// into the form before the routine starts, so the caller's buffer may go away at once, as the
// local one in UploadLocalFile does.
void TOLVARNetworkFileBrowser::OutputRoutine(const std::vector<std::uint8_t>& data, const std::string& fileName,
                                             const std::string& resolution) {
    platform::HttpFormPart part{"file_upload[]", std::string(data.begin(), data.end()), upload_name(fileName) + resolution,
                                MediaFileTypes::ReturnMimeType(resolution)};
    Form form;
    std::string path = "user-save-asset";
    if (saveLocation == SaveLocation::APPLICATION) {
        // The application path takes a single file under a name without brackets and states its
        // application. With a MediaID of "12" the path is "application-save-asset/12".
        part.name = "file_upload";
        form.push_back(std::move(part));
        form.push_back({"application_id", applicationID, "", ""});
        path = "application-save-asset" + (MediaID.empty() ? "" : "/" + MediaID);
    } else {
        form.push_back(std::move(part));
    }
    start_routine(Helper::ApiRequestForm(std::move(form), Helper::ConstructAPIURL(path),
                                         [this](Values values) { OnUserMediaUploaded(std::move(values)); }, {},
                                         [this](float progress) { OnUploadProgressBar(progress); }, on_failure()));
}

void TOLVARNetworkFileBrowser::OnUploadProgressBar(float progress) {
    if (!progressBarPanel) return;
    // Started by the first report, so an upload that fails before it shows no bar.
    if (!progressBarPanel->initiated) progressBarPanel->Init(PhraseStore::instance().text("Uploading...", "Uploading..."));
    progressBarPanel->OnProgressing(progress);
}

void TOLVARNetworkFileBrowser::OnUserMediaUploaded(Values passData) {
    if (progressBarPanel) progressBarPanel->OnProgressEnd();
    if (answered_with_errors(passData)) return;
    set_busy(false);
    // After a save the panel closes before OnFileSaved is raised, so listeners find it shut. An
    // upload from the load view keeps it open and reloads the list.
    if (browserTypeSelected == BrowserType::SAVE) {
        CloseLoadPanel();
        OnFileSaved.raise();
    } else {
        OnMediaSourceChanged(true);
    }
}

// Only asks: it opens the warning with the file's title, and the request is sent by DeleteFile.
void TOLVARNetworkFileBrowser::OnDeleteClicked() {
    if (!selected_) return;
    show(DeleteFileWarningPanel, true);
    if (deleteFileSelectedText) {
        deleteFileSelectedText->set_rich_text(false);
        deleteFileSelectedText->set_text(selected_->mediaFileAttributes.attributes.title());
    }
}

void TOLVARNetworkFileBrowser::DeleteFile() {
    if (!selected_) return;
    set_busy(true);
    start_routine(Helper::ApiRequest(ApiRequestID::DELETE, Helper::ConstructAPIURL("media/" + selected_->mediaFileAttributes.id),
                                     [this](Values values) { OnFileDeleted(std::move(values)); }, {}, true, "", std::nullopt,
                                     [this](const RequestFailure& failure) {
                                         // The shared failure handler does not know the warning
                                         // panel, so it is closed here before the error is shown.
                                         show(DeleteFileWarningPanel, false);
                                         show_failure(failure);
                                     }));
}

void TOLVARNetworkFileBrowser::OnFileDeleted(Values passData) {
    set_busy(false);
    show(DeleteFileWarningPanel, false);
    if (answered_with_errors(passData)) return;
    OnMediaSourceChanged(true);
}

void TOLVARNetworkFileBrowser::RenameFile() {
    const std::string name = without_trailing_blanks(fileSelectedInputfield ? fileSelectedInputfield->text() : "");
    // Without a file or with a blank name nothing is sent, and the file keeps its name.
    if (!selected_ || name.empty()) return;
    set_busy(true);
    // The change is sent as a form whose _method field names the method wanted, "put".
    start_routine(Helper::ApiRequestForm({{"_method", "put", "", ""}, {"name", name, "", ""}},
                                         Helper::ConstructAPIURL("media/" + selected_->mediaFileAttributes.id),
                                         [this](Values values) { OnFileRenamed(std::move(values)); }, {}, {}, on_failure()));
}

void TOLVARNetworkFileBrowser::OnFileRenamed(Values passData) {
    set_busy(false);
    show(DeleteFileWarningPanel, false);
    if (answered_with_errors(passData)) return;
    OnMediaSourceChanged(true);
}

void TOLVARNetworkFileBrowser::open_local_dialog(const std::shared_ptr<TOLVARFileBrowser::FBSettingsSO>& settings,
                                                 const std::string& prefix) {
    if (!settings || !TOLVARFileBrowser::FileBrowser::instance) return;
    // The settings object is kept between openings, so the extensions of the last type are removed
    // first. "IMAGE" with the prefix "*." gives "*.png", "*.jpeg" and "*.jpg"; "ANY" gives "*.*".
    settings->fileExtensions.clear();
    for (std::string extension : GetExtensionsArray()) {
        std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
        settings->fileExtensions.push_back(prefix + (extension == "*" ? "*" : extension));
    }
    TOLVARFileBrowser::FileBrowser::instance->LoadFileBrowser(settings);
}

void TOLVARNetworkFileBrowser::OnUploadMediaClicked() {
    // An id left from before would be added to the path of an application upload.
    MediaID.clear();
    open_local_dialog(pcLoadFileBrowserSettings, "*.");
}

void TOLVARNetworkFileBrowser::OnChooseLocallyClicked() { open_local_dialog(pcChooseLocallySettings, "*."); }

void TOLVARNetworkFileBrowser::UploadLocalFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        show_error(PhraseStore::instance().text("Cloud_File_Unreadable", "That file cannot be read."));
        return;
    }
    // Reads the whole file into memory, byte for byte because of the binary mode.
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path file(path);
    set_busy(true);
    show(errorPanel, false);
    // stem and extension split at the last dot, and the extension keeps it, as OutputRoutine
    // expects: "a.b.png" gives "a.b" and ".png".
    OutputRoutine(data, file.stem().string(), file.extension().string());
}

// Reports a file on this computer as the choice. With a destination folder the file is copied
// there first and the copy's path is reported; with an empty one the path is passed on as it came.
void TOLVARNetworkFileBrowser::OutputRoutineLocally(const std::string& path, const std::string& destinationPath) {
    std::string chosen = path;
    if (!destinationPath.empty()) {
        std::error_code error;
        // The result is not checked here: copy_file sets error anew and fails if the folder could
        // not be made.
        std::filesystem::create_directories(destinationPath, error);
        const std::filesystem::path copy = std::filesystem::path(destinationPath) / std::filesystem::path(path).filename();
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            show_error(PhraseStore::instance().text("Cloud_File_Unreadable", "That file cannot be read."));
            return;
        }
        chosen = copy.string();
    }
    OnFileBrowserSelectLocallySelected.raise(chosen);
    CloseLoadPanel();
}

void TOLVARNetworkFileBrowser::OnSaveAndDownloadClicked() {
    const std::string name = without_trailing_blanks(saveFileNameInputFile ? saveFileNameInputFile->text() : "");
    if (name.empty()) return;
    if (saveFileNameInputFile) saveFileNameInputFile->set_text_without_notify(upload_name(name));
    // The dialog asks where the copy goes; the save is reported once its upload has gone through.
    if (!pcSaveFileBrowserSettings || !TOLVARFileBrowser::FileBrowser::instance) return;
    const std::string extension = saveFileNameExtensionInputfield ? saveFileNameExtensionInputfield->text() : "";
    // Limits the dialog to the extension being saved: ".tvl" becomes "*.tvl".
    pcSaveFileBrowserSettings->fileExtensions = {"*" + extension};
    TOLVARFileBrowser::FileBrowser::instance->LoadFileBrowser(pcSaveFileBrowserSettings);
}

// Uploads the bytes held for the save under the name chosen in the dialog, and writes the same
// bytes to that path. The two steps are independent: if the local copy fails, the upload already
// started goes on.
void TOLVARNetworkFileBrowser::DownloadFile(const std::string& path) {
    const std::filesystem::path file(path);
    std::string name = without_trailing_blanks(file.stem().string());
    std::replace(name.begin(), name.end(), ' ', '-');
    set_busy(true);
    show(errorPanel, false);
    OutputRoutine(saveData, name, file.extension().string());
    const std::string_view bytes(reinterpret_cast<const char*>(saveData.data()), saveData.size());
    // A true result means that the write failed. show_error then also hides the loading panel,
    // though the upload may still be running.
    if (program_files::replace_file(path, bytes))
        show_error(PhraseStore::instance().text("Cloud_Copy_Not_Written", "The copy on this computer could not be written."));
}
