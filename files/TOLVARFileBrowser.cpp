/*
 * Runs the file dialog: it lists a folder, lets the user move between folders, and hands the
 * chosen path to the event of the current settings. LoadFileBrowser applies the settings and calls
 * Goto, which goes through ListFolder to Show; Show stores the listing and Fresh builds rows only
 * for the part in view. Rows are known by one index that counts folders first and files after
 * them. PrevShownAddress is the folder last listed: history, saving and the restoring of a
 * rejected address all start from it. Submit takes the selected row when loading and the typed
 * name when saving.
 */
#include "files/TOLVARFileBrowser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_set>

#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/state/OpenWithSystem.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "files/ComponentSetter.h"
#include "files/PathUtil.h"
#include "files/TransformUtil.h"

namespace fs = std::filesystem;

namespace TOLVARFileBrowser {

FileBrowser* FileBrowser::instance = nullptr;

namespace {

constexpr char kSeparator = '/';
// This text is also the lookup key for its translation, so it is passed to Phrase before FillName
// puts the folder in place of {0}.
constexpr const char* kFolderUnusable = "The folder {0} cannot be used. Choose another folder to keep your program in.";
const engine::ui::Color kFlashTint{0.9f, 0.3f, 0.3f, 1};

bool is_folder(const std::string& path) {
    // The error_code overload does not throw: a path that is missing or cannot be examined simply
    // counts as no folder.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool is_file(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool hidden(const fs::path& entry) { return entry.filename().string().starts_with('.'); }

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold in non-ASCII names.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Empty pieces are kept, so the result has at least one element: "a,,b" gives "a", "" and "b", and
// an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// A search pattern of the filter: "*.*" every file, "*.ext" files with that extension (letter
// case aside, as the desktop file pickers do), anything else an exact name.
bool matches(const std::string& pattern, const std::string& file_name) {
    if (pattern == "*.*" || pattern == "*") return true;
    if (pattern.starts_with("*.")) {
        // Dropping only the star keeps the dot: "*.txt" becomes ".txt", so "A.TXT" matches but
        // "atxt" does not. The size test also rejects a file named just ".txt".
        const std::string extension = lower(pattern.substr(1));
        return file_name.size() > extension.size() && lower(file_name).ends_with(extension);
    }
    return pattern == file_name;
}

// The background a flash tints: the picture on the input's first child.
engine::ui::Image* background_of(engine::ui::InputField& input) {
    engine::SceneObject& field = input.object();
    // Null when the input has no child or the first child has no picture; callers then skip the
    // tint.
    return field.child_count() > 0 ? field.child(0).get_component<engine::ui::Image>() : nullptr;
}

}  // namespace

std::optional<std::string> FileBrowser::GetItemInfo(int id) const {
    if (id < 0 || id >= ItemNum()) return std::nullopt;
    // With 3 folders and 2 files, indexes 0 to 2 are folders and 3 to 4 are files, so index 4
    // reads CurrentFiles[1].
    return id < DirNum() ? CurrentDirs[static_cast<std::size_t>(id)] : CurrentFiles[static_cast<std::size_t>(id - DirNum())];
}

engine::SceneObject* FileBrowser::ItemRow(int id) const {
    // Only rows now on screen are in the map, so a valid index that is scrolled out of view also
    // gives null.
    const auto it = ItemMap.find(id);
    return it == ItemMap.end() ? nullptr : it->second.get();
}

void FileBrowser::on_startup() {
    instance = this;
    wire_controls();
    if (m_AddressInput) m_AddressInput->set_text_without_notify(m_DefaultPath);
    // The message with its {0} is kept aside, because Submit overwrites the shown text with a file
    // name and would find no {0} the next time.
    if (m_AlertWindowMSG) AlertWindowBaseMSG = m_AlertWindowMSG->text();
    if (m_DeleteFolderMsg) DeleteWindowBaseMSG = m_DeleteFolderMsg->text();
    SelectingID(-1);
    copyCutFilePath("");
}

void FileBrowser::on_disable() { stop_flashes(); }

void FileBrowser::on_destroy() {
    // Another browser may have taken over the shared pointer since; its entry is left alone.
    if (instance == this) instance = nullptr;
}

// Handlers are added without clearing earlier ones, so this must run once per browser; a second
// run would make each click act twice.
void FileBrowser::wire_controls() {
    auto on_click = [](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (button) button->on_click.add(std::move(action));
    };
    if (m_AddressInput) m_AddressInput->on_end_edit.add([this](const std::string& text) { Goto(text); });
    on_click(m_BackBtn, [this] { Back(); });
    on_click(m_ForwardBtn, [this] { Forward(); });
    on_click(m_UpBtn, [this] { GotoParent(); });
    on_click(m_RefreshBtn, [this] { Refresh(); });
    on_click(m_OpenFolder, [this] { OpenFileLocation(); });
    on_click(m_QuitBtn, [this] { Close(); });
    on_click(m_CancelBtn, [this] { Close(); });
    on_click(m_SubmitBtn, [this] { Submit(); });
    // A new file type lists the folder in the address field again through Goto. When the folder
    // stays the same, no history entry is made.
    if (m_FileTypeDropDpwn) m_FileTypeDropDpwn->on_value_changed.add([this](int) { Goto(AddressPath()); });
    if (m_MainContentSR) m_MainContentSR->on_value_changed.add([this](engine::Vec2) { OnMainContentScroll(); });
    // OK runs Submit a second time; Submit sees that the question is already showing and goes on
    // to overwrite.
    on_click(m_AlertOKBtn, [this] { Submit(); });
    on_click(m_AlertCancelBtn, [this] { set_visible(m_AlertPannel, false); });
    on_click(m_NewFolderCreateBtn, [this] { CreateNewFolder(); });
    on_click(m_RenameFile, [this] { OpenRenameFilePanel(); });
    on_click(m_RenameFileBtn, [this] { RenameFile(); });
    on_click(m_DeleteFolderBtn, [this] { OpenDeletePanel(); });
    // Both fields may refer to one button, which would otherwise open the delete panel twice per
    // click.
    if (m_DeleteButton != m_DeleteFolderBtn) on_click(m_DeleteButton, [this] { OpenDeletePanel(); });
    on_click(m_DeleteFolderSubmitBtn, [this] { DeleteFileFolder(); });
    on_click(m_CopyFile, [this] { CopyFile(); });
    on_click(m_CutFile, [this] { CutFile(); });
    on_click(m_PasteFile, [this] { PasteFile(); });
    on_click(m_ShareFile, [this] { ShareFile(); });
}

// ---- Opening ----

void FileBrowser::LoadFileBrowser(std::shared_ptr<FBSettingsSO> settings) {
    if (!settings) return;
    if (auto* top = object().get_component_in_parent<TolvarCommon::CanvasForceTopSort>(true)) top->ForceToTop();
    mySettings = std::move(settings);
    InitSettings();
    const bool saving = openOptions == FileBrowserOpenOptions::SAVE;
    if (saving || openOptions == FileBrowserOpenOptions::LOAD) {
        Title(Phrase(saving ? "Save file" : "Load file"));
        if (m_SubmitBtnText) m_SubmitBtnText->set_text(Phrase(saving ? "Save" : "Load"));
        if (m_NameInput) m_NameInput->set_read_only(!saving);
        // Loading accepts only the selected entry, hence the read-only name field; saving accepts
        // a typed name. With other open options, both keep the values they had.
        m_OnlySubmitExistPath = !saving;
    }
    ToggleFileBrowserPanel(true);
    if (m_DefaultPath.empty()) m_DefaultPath = engine::Paths::persistent_data().string();
    ReloadBookMark();
    if (m_FileTypeDropDpwn) {
        if (m_FileTypeDropDpwn->options().empty()) m_FileTypeDropDpwn->add_options(std::vector<std::string>{"*.*"});
        m_FileTypeDropDpwn->refresh_shown_value();
    }
    // A remembered address is used only when the settings do not insist on the default folder, and
    // the default also stands in when none is stored.
    Goto(mySettings->startInDefaultFolder ? m_DefaultPath : engine::Settings::get_string("LastVisitedAddress", m_DefaultPath));
    // A folder that cannot be made or read (a documents folder the user may not write) lists
    // nothing: the child is told, and the dialog saves nowhere until a folder is chosen.
    if (!is_folder(PrevShownAddress)) ShowError(FillName(Phrase(kFolderUnusable), m_DefaultPath));
    InitControlPanel();
}

void FileBrowser::InitSettings() {
    FBSettingsSO& settings = *mySettings;
    settings.CheckCustomFolder();
    m_ShowLastAddressOnRestart = settings.saveLastAddress;
    openOptions = settings.openOptions;
    m_DefaultPath = settings.defaultPath;

    // The list is rebuilt at each opening; adding to the old one would repeat the marks.
    m_BookMarkList = BookMarkList{};
    for (const auto& mark : settings.bookMarkList.MarkList) m_BookMarkList.Add(mark);
    if (settings.androidAllFilesAllowed)
        m_BookMarkList.Add(std::make_shared<BookMark>("Internal Storage", SpecialMark::AndroidRoot));
    // The comparison is by exact text, so the default folder gets its own mark unless a mark
    // already has the very same path string.
    const bool default_marked = std::any_of(m_BookMarkList.MarkList.begin(), m_BookMarkList.MarkList.end(),
                                            [&](const auto& mark) { return mark->Path() == m_DefaultPath; });
    if (!default_marked) m_BookMarkList.Add(std::make_shared<BookMark>("Default", SpecialMark::Custom, m_DefaultPath));

    if (m_FileTypeDropDpwn) {
        m_FileTypeDropDpwn->clear_options();
        std::vector<engine::ui::DropdownOption> options;
        for (const std::string& pattern : split(settings.ReturnFileExtensionsString(), ','))
            options.push_back({pattern, iconItems ? iconItems->m_FileIcon : nullptr});
        m_FileTypeDropDpwn->add_options(options);
        // Set without notifying, since the change handler calls Goto and would list a folder
        // before LoadFileBrowser has chosen one.
        m_FileTypeDropDpwn->set_value_without_notify(0);
    }

    if (settings.platformSelected == FileBrowserPlatform::PC) {
        row_template_ = m_FileBaseTemp;
        set_visible(m_ShareFile, false);
    } else if (settings.platformSelected == FileBrowserPlatform::MOBILE) {
        row_template_ = m_FileBaseTempMobile;
        set_visible(m_ShareFile, true);
        set_visible(m_UpBtn, false);
        set_visible(m_OpenFolder, false);
        if (m_AddressInput) m_AddressInput->set_read_only(true);
    }
    // A missing mobile template falls back to the ordinary one.
    if (!row_template_) row_template_ = m_FileBaseTemp;
    // The template's height is the row pitch for the whole listing: it sizes the content, places
    // the rows and divides the viewport in Fresh.
    if (row_template_) FILE_BASE_HEIGHT = engine::ui::rect_of(*row_template_).size_delta().y;
}

// ---- Navigation ----

void FileBrowser::Goto(std::string path) {
    if (path == "%ios%") {
        // The phone's own file picker has no counterpart on a desktop.
        engine::Log::info("The platform file picker is not available here");
        return;
    }
    std::string target;
    if (path.empty()) {
        target = std::string(1, kSeparator);
    } else {
        target = path;
        std::replace(target.begin(), target.end(), '\\', kSeparator);
        // One slash is erased per pass until no pair is left, so "/home///me" ends as "/home/me",
        // and the next line makes it "/home/me/". This uniform form lets the history check below
        // compare folders as plain text.
        for (std::size_t at; (at = target.find("//")) != std::string::npos;) target.erase(at, 1);
        if (target.back() != kSeparator) target += kSeparator;
        // The path of a file leads to the folder that holds it.
        if (is_file(path)) {
            target = PathUtil::GetFileParentPath(path);
            if (target.back() != kSeparator) target += kSeparator;
        }
        if (!is_folder(target)) {
            engine::Log::info("path doesnt exist");
            AddressInputColoring();
            AddressPath(PrevShownAddress);
            return;
        }
    }
    // Must be read before ListFolder, because Show replaces PrevShownAddress. A failed listing
    // returns before the history is touched.
    const std::string previous = PrevShownAddress;
    if (!ListFolder(target)) return;
    // Listing the same folder again adds no step, and a previous address that is empty or gone is
    // not kept. A real move drops the forward steps, which no longer follow from here.
    if (is_folder(previous) && previous != target) {
        BackPath.push_back(previous);
        ForwardPath.clear();
    }
    RefreshHistoryButtons();
}

bool FileBrowser::ListFolder(const std::string& dirPath) {
    // Read first: a folder that cannot be listed leaves the previous listing in place.
    std::vector<std::string> dirs, files;
    std::vector<std::string> patterns;
    const std::string filter = CurrentSupportType();
    // With all types shown, the patterns of every option are gathered, up to and including "*.*",
    // after which nothing more could match. The filter "*." stands for folders only: it adds no
    // pattern, so no file is listed.
    if (m_ShowAllSupportTypes && m_FileTypeDropDpwn) {
        for (const auto& option : m_FileTypeDropDpwn->options()) {
            if (option.text == "*.") continue;
            for (const std::string& pattern : split(option.text, ',')) patterns.push_back(pattern);
            if (option.text == "*.*") break;
        }
    } else if (filter != "*.") {
        patterns = split(filter, ',');
    }
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // increment reports through error where ++ would throw. An error part way ends the loop, and
    // the whole listing then counts as failed instead of showing half a folder.
    for (fs::directory_iterator it(dirPath, error), end; !error && it != end; it.increment(error)) entries.push_back(*it);
    if (error) {
        engine::Log::warning("The folder " + dirPath + " cannot be listed: " + error.message());
        AddressInputColoring();
        // The rows still belong to the earlier folder, so the address field goes back to it.
        AddressPath(PrevShownAddress);
        ShowError(error.message());
        return false;
    }
    // The listing's own file types: no second look at each entry.
    std::vector<const fs::directory_entry*> plain_files;
    // plain_files points into entries, so entries must not grow or be reordered from here on.
    for (const fs::directory_entry& entry : entries) {
        if (hidden(entry.path())) continue;
        // A separate error per entry: one that cannot be examined is left out without failing the
        // listing.
        std::error_code type_error;
        if (entry.is_directory(type_error)) dirs.push_back(entry.path().string());
        else if (entry.is_regular_file(type_error)) plain_files.push_back(&entry);
    }
    // A file can match several patterns, such as "*.txt" and "*.*"; the set keeps it to one row.
    // Files come grouped by the first pattern they match.
    std::unordered_set<const fs::directory_entry*> listed;
    for (const std::string& pattern : patterns)
        for (const fs::directory_entry* entry : plain_files)
            if (!listed.contains(entry) && matches(pattern, entry->path().filename().string())) {
                listed.insert(entry);
                files.push_back(entry->path().string());
            }
    Show(dirPath, std::move(dirs), std::move(files));
    return true;
}

void FileBrowser::Show(const std::string& dirPath, std::vector<std::string> dirs, std::vector<std::string> files) {
    // The old rows go before the new lists arrive, as their indexes would otherwise name entries
    // of the new folder.
    ClearItems();
    CurrentDirs = std::move(dirs);
    CurrentFiles = std::move(files);
    if (m_MainContentSR && m_MainContentSR->content()) {
        const bool say_no_files = FileNum() == 0 && mySettings && !mySettings->noFilesPhrase.empty() && m_NoFilesTemp;
        auto& content = engine::ui::rect_of(*m_MainContentSR->content());
        // The content is as tall as the full listing, though few rows exist at a time, so the
        // scrollbar has the right range. Two folders and no files give three row heights, the
        // third for the note placed at twice the row height.
        content.set_size_delta({content.size_delta().x, FILE_BASE_HEIGHT * static_cast<float>(ItemNum() + (say_no_files ? 1 : 0))});
        content.set_anchored_position({content.anchored_position().x, 0});
        // Where the files would stand, the listing says why there are none.
        if (say_no_files) {
            engine::SceneObject& note = engine::SceneObject::instantiate(*m_NoFilesTemp, m_MainContentSR->content());
            note.set_active(true);
            auto& rect = engine::ui::rect_of(note);
            rect.place_at({0, FILE_BASE_HEIGHT * static_cast<float>(DirNum())}, rect.size_delta());
            if (auto* words = note.get_component<engine::ui::Text>()) words->set_text(Phrase(mySettings->noFilesPhrase));
        }
    }
    AddressPath(dirPath);
    PrevShownAddress = AddressPath();
    stop_flashes();
    // Selection and name field are emptied before the rows are built, so Fresh marks none as
    // selected. A name typed for saving is cleared by changing folder too.
    CancelSelect();
    verticalScrollValue = 0;
    Fresh(true);
}

void FileBrowser::Fresh(bool forceFresh) {
    const int count = ItemNum();
    // With a viewport of 400, rows of 50 and 30 entries, visible is 8 and start runs from 0 to 21.
    // A scroll value of 0.5 gives start 10 and end 19; the extra row covers the one cut off at the
    // edge.
    const int visible = static_cast<int>(ViewPortHeight / FILE_BASE_HEIGHT);
    const int start = static_cast<int>(std::clamp(verticalScrollValue, 0.0f, 1.0f) *
                                       static_cast<float>(std::max(0, count - visible - 1)));
    // Small scrolls that keep the same first row change nothing.
    if (start == PrevShownID && !forceFresh) return;
    const int end = std::min(start + visible + 1, count - 1);
    const int previous_end = std::min(PrevShownID + visible + 1, count - 1);
    // Scrolling down removes rows above the new range, scrolling up those below it. Rows in both
    // ranges stay, and AddItem skips them because they are still in the map. Indexes without a row
    // are ignored by RemoveItem.
    if (PrevShownID < start) {
        for (int id = std::max(PrevShownID, 0); id < start; ++id) RemoveItem(id);
    } else {
        for (int id = end + 1; id <= previous_end; ++id) RemoveItem(id);
    }
    for (int id = start; id <= end; ++id) AddItem(id, id >= DirNum(), id == _selectingID);
    PrevShownID = start;
}

void FileBrowser::OnMainContentScroll() {
    if (!m_MainContentSR) return;
    // The scroll view reports 1 at the top, while Fresh counts from 0 at the top.
    verticalScrollValue = 1 - m_MainContentSR->vertical_normalized_position();
    Fresh(false);
}

void FileBrowser::AddItem(int id, bool isFile, bool selecting) {
    const auto path = GetItemInfo(id);
    if (ItemMap.contains(id) || !path || !m_MainContentSR || !m_MainContentSR->content()) return;
    engine::SceneObject& row = CheckPool();
    // Along the top edge of the content, one row height per index (y runs down).
    ComponentSetter::RectTransform(engine::ui::rect_of(row), m_MainContentSR->content(), {0, 0}, {1, 0},
                                   {0, FILE_BASE_HEIGHT * static_cast<float>(id)}, {0, FILE_BASE_HEIGHT}, {0, 0});
    row.set_active(true);

    const fs::path entry(*path);
    std::string extension = entry.extension().string();
    // The icon lookup takes the extension without its dot and in lower case: ".TXT" is looked up
    // as "txt".
    if (!extension.empty()) extension.erase(0, 1);
    auto icon = isFile ? ReturnFileIcon(lower(extension)) : (iconItems ? iconItems->m_DirectoryIcon : nullptr);
    const std::string name = entry.filename().string();
    auto* item = row.get_component<FileBaseTemp>();
    if (!item) return;
    // A path that ends in a separator has no file name part; the full path is shown instead of an
    // empty label.
    item->Init(std::move(icon), name.empty() ? *path : name);
    engine::ui::Toggle* toggle = item->fToggle.get();
    if (!toggle) return;
    // A row from the pool still has the handlers of the entry it showed before. They go first, and
    // the state is then set silently so that drawing a selected row does not count as a click.
    toggle->on_value_changed.clear();
    toggle->set_is_on_without_notify(selecting);
    const std::string full = *path;
    // The handlers live on the row itself, so they hold a reference that turns null when the row
    // is gone.
    engine::Ref<engine::SceneObject> row_ref(&row);
    auto select = [this, id, row_ref, isFile, full] {
        if (engine::SceneObject* shown = row_ref.get()) SelectItem(id, *shown, isFile, full);
    };
    toggle->on_value_changed.add([this, select](bool on) {
        if (on) select();
        else CancelSelect();
    });
    // Clicking a row that is already on must still reach SelectItem, or the second half of a
    // double click would be missed.
    item->on_click_while_selected = select;
    ItemMap[id] = row_ref;
}

void FileBrowser::RemoveItem(int id) {
    const auto it = ItemMap.find(id);
    if (it == ItemMap.end()) return;
    // The row is moved to the pool, not destroyed, so that CheckPool can hand it out for another
    // index.
    if (engine::SceneObject* row = it->second.get(); row && m_Pool) row->set_parent(m_Pool.get(), false);
    ItemMap.erase(it);
}

engine::SceneObject& FileBrowser::CheckPool() {
    if (m_Pool && m_Pool->child_count() > 0) return m_Pool->child(0);
    // Reached only when the pool is empty. row_template_ must be set by then, which InitSettings
    // does before the first listing.
    return engine::SceneObject::instantiate(*row_template_, m_Pool.get());
}

void FileBrowser::ClearItems() {
    if (m_MainContentSR && m_MainContentSR->content()) TransformUtil::Clear(*m_MainContentSR->content());
    ItemMap.clear();
    // No range is shown any more; the next Fresh therefore starts without rows to remove.
    PrevShownID = -1;
}

void FileBrowser::RefreshHistoryButtons() {
    set_available(m_BackBtn, !BackPath.empty());
    set_available(m_ForwardBtn, !ForwardPath.empty());
    set_available(m_UpBtn, !PathUtil::GetDirectoryParentPath(PrevShownAddress).empty());
}

void FileBrowser::Back() {
    if (BackPath.empty()) return;
    // The target is copied because the entry is popped below. ListFolder is called directly, since
    // Goto would record the step as a new move and clear ForwardPath.
    const std::string target = BackPath.back();
    if (is_folder(target) && is_folder(PrevShownAddress)) {
        const std::string current = PrevShownAddress;
        // History changes only once the listing has succeeded. At C with BackPath A, B, one step
        // back lists B and leaves A in BackPath and C in ForwardPath.
        if (ListFolder(target)) {
            BackPath.pop_back();
            ForwardPath.push_back(current);
        }
    }
    RefreshHistoryButtons();
}

void FileBrowser::Forward() {
    if (ForwardPath.empty()) return;
    const std::string target = ForwardPath.back();
    if (is_folder(target) && is_folder(PrevShownAddress)) {
        // Taken before the listing, which replaces PrevShownAddress; it becomes the step that Back
        // returns to.
        const std::string current = PrevShownAddress;
        if (ListFolder(target)) {
            ForwardPath.pop_back();
            BackPath.push_back(current);
        }
    }
    RefreshHistoryButtons();
}

void FileBrowser::GotoParent() { Goto(PathUtil::GetDirectoryParentPath(PrevShownAddress)); }

void FileBrowser::Refresh() {
    // Runs the field's own end-edit handlers, so the text now in the field goes through Goto, with
    // its checks and its fallback.
    if (m_AddressInput) m_AddressInput->on_end_edit.invoke(m_AddressInput->text());
}

void FileBrowser::OpenFileLocation() { open_with_system(PrevShownAddress); }

std::string FileBrowser::CurrentSupportType() const {
    if (!m_FileTypeDropDpwn || m_FileTypeDropDpwn->options().empty()) return "*.*";
    // Clamped because the chosen value may not fit the present number of options.
    const int value = std::clamp(m_FileTypeDropDpwn->value(), 0, static_cast<int>(m_FileTypeDropDpwn->options().size()) - 1);
    return m_FileTypeDropDpwn->options()[static_cast<std::size_t>(value)].text;
}

// Answers 0 for a usable pattern, -1 for fewer than two characters, 1 when it does not begin with
// "*.", and 2 when the rest holds anything but letters and digits. So "*.txt" and "*." give 0, and
// "*.tar.gz" gives 2.
int FileBrowser::GetSupportTypeErrotID(const std::string& type) {
    if (type.size() < 2) return -1;
    if (!type.starts_with("*.")) return 1;
    const std::string rest = type.substr(2);
    if (rest == "*") return 0;
    const bool plain = std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isalnum(c); });
    return plain ? 0 : 2;
}

// ---- Texts ----

std::string FileBrowser::AddressPath() const { return m_AddressInput ? m_AddressInput->text() : PrevShownAddress; }

void FileBrowser::AddressPath(const std::string& path) {
    if (m_AddressInput) m_AddressInput->set_text_without_notify(path);
}

std::string FileBrowser::Title() const { return m_Title ? m_Title->text() : std::string(); }

void FileBrowser::Title(const std::string& title) {
    if (m_Title) m_Title->set_text(title);
}

std::string FileBrowser::FileName() const { return m_NameInput ? m_NameInput->text() : std::string(); }

void FileBrowser::FileName(const std::string& name) {
    if (m_NameInput) m_NameInput->set_text_without_notify(name);
}

// ---- Selection and submit ----

void FileBrowser::SelectItem(int id, engine::SceneObject& row, bool isFile, const std::string& path) {
    const engine::Ref<engine::SceneObject> clicked(&row);
    const double now = engine::Time::unscaled_time();
    // Two clicks on the same row within DOUBLE_CLICK_TIME submit a file or enter a folder.
    // Unscaled time keeps the interval independent of the time scale.
    if (LastClickTF == clicked && now - LastClickTime < DOUBLE_CLICK_TIME) {
        // The rows go with the listing that follows; this click is not the first of a pair.
        LastClickTF = nullptr;
        if (isFile) Submit();
        else Goto(path);
        return;
    }
    // The name goes into the input as well, so when saving, one click on an existing file proposes
    // its name.
    FileName(fs::path(path).filename().string());
    SelectingID(id);
    LastClickTF = clicked;
    LastClickTime = now;
    LoadPreview(path);
}

void FileBrowser::CancelSelect() {
    FileName("");
    SelectingID(-1);
    SetNoPreview();
}

void FileBrowser::Submit() {
    if (m_OnlySubmitExistPath) {
        // When loading, only the selected row counts, not the text of the name field. A selected
        // folder is the answer only under the filter "*."; otherwise it is entered.
        if (const auto path = GetItemInfo(_selectingID)) {
            if (is_file(*path)) SubmitPath(*path);
            else if (is_folder(*path)) {
                if (CurrentSupportType() == "*.") SubmitPath(*path);
                else Goto(*path);
            } else {
                // The entry has been removed or changed since it was listed.
                AddressInputColoring();
            }
        } else {
            NameInputColoring();
        }
        set_visible(m_AlertPannel, false);
        return;
    }
    // Never a name alone, which would land in the program's working folder.
    if (!is_folder(PrevShownAddress)) {
        ShowError(FillName(Phrase(kFolderUnusable), AddressPath()));
        set_visible(m_AlertPannel, false);
        return;
    }
    const std::string name = FileName();
    // The only characters a Linux file name cannot hold, and names that are folders already.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos || name == "." ||
        name == "..") {
        NameInputColoring();
        set_visible(m_AlertPannel, false);
        return;
    }
    std::string path = PathUtil::CombinePaths({PrevShownAddress, name});
    const std::string filter = CurrentSupportType();
    if (filter != "*.*" && filter != "*.") {
        // For "*.txt" the part from the last dot is ".txt", so "prog" becomes "prog.txt" and
        // "prog.txt" stays. Without a dot, min turns npos into the length, and the empty extension
        // adds nothing.
        const std::string extension = filter.substr(std::min(filter.rfind('.'), filter.size()));
        if (!path.ends_with(extension)) path += extension;
    }
    // The first Submit on an existing file only asks and returns. The OK button submits again with
    // the question open, and that second pass writes the path through.
    const bool alert_showing = m_AlertPannel && m_AlertPannel->active_self();
    if (is_file(path) && !alert_showing) {
        if (m_AlertWindowMSG) m_AlertWindowMSG->set_text(FillName(AlertWindowBaseMSG, fs::path(path).filename().string()));
        set_visible(m_AlertPannel, true);
        return;
    }
    // Checked after the extension is added, since the completed name may be that of a folder.
    if (is_folder(path)) {
        NameInputColoring();
        set_visible(m_AlertPannel, false);
        return;
    }
    SubmitPath(path);
    set_visible(m_AlertPannel, false);
}

void FileBrowser::SubmitPath(const std::string& path) {
    // The receiver gets the path while the dialog is still open; the rows and the panel go
    // afterwards.
    TriggerSubmitEvents(path);
    ClearItems();
    ToggleFileBrowserPanel(false);
}

void FileBrowser::TriggerSubmitEvents(const std::string& path) {
    if (mySettings) mySettings->RaiseMyEvent(path);
}

void FileBrowser::ToggleFileBrowserPanel(bool show) {
    set_visible(m_FileBrowserPanel, show);
    if (show) return;
    // Both submitting and cancelling hide the panel here, so either way the address is remembered
    // for the next opening.
    if (m_ShowLastAddressOnRestart) {
        engine::Settings::set_string("LastVisitedAddress", AddressPath());
        engine::Settings::save();
    }
    stop_flashes();
}

void FileBrowser::Close() {
    ToggleFileBrowserPanel(false);
    ClearItems();
    // Cancel handlers run after the panel is hidden. SubmitPath does not call them, so a dialog
    // ends in either the submit event or these.
    for (const auto& handler : m_OnCancel) handler();
}

// ---- Bookmarks and side panels ----

void FileBrowser::ReloadBookMark() {
    if (!m_NavPanel || !m_BookMarkTemp) return;
    TransformUtil::Clear(*m_NavPanel);
    const auto& mark_rect = engine::ui::rect_of(*m_BookMarkTemp);
    for (std::size_t i = 0; i < m_BookMarkList.Count(); ++i) {
        const BookMark& mark = m_BookMarkList.Item(i);
        engine::SceneObject& copy = engine::SceneObject::instantiate(*m_BookMarkTemp, nullptr);
        copy.set_name(mark.Label);
        // One under the other from the top-left corner of the column.
        ComponentSetter::RectTransform(engine::ui::rect_of(copy), m_NavPanel.get(), {0, 0}, {0, 0},
                                       {0, static_cast<float>(i) * (mark_rect.size_delta().y + 8)}, mark_rect.size_delta(),
                                       {0, 0});
        copy.set_active(true);
        if (engine::SceneObject* text = copy.find_child("Text"))
            if (auto* label = text->get_component<engine::ui::Text>()) label->set_text(Phrase(mark.Label));
        if (auto* button = copy.get_component<engine::ui::Button>()) {
            // The path is copied into the handler, because InitSettings replaces the bookmark list
            // and a reference to the mark would dangle.
            const std::string target = mark.Path();
            button->on_click.add([this, target] { Goto(target); });
        }
    }
}

void FileBrowser::InitControlPanel() {
    auto side_panel = [](const engine::Ref<engine::SceneObject>& panel, const engine::Ref<engine::ui::Toggle>& toggle,
                         const char* key) {
        // The stored choice defaults to 1, so a panel never switched before is shown.
        const bool shown = engine::Settings::get_int(key, 1) == 1;
        set_visible(panel, shown);
        if (!toggle) return;
        toggle->object().set_active(true);
        // This runs at every opening; without the clear, the handlers would pile up on the toggle.
        toggle->on_value_changed.clear();
        toggle->set_is_on_without_notify(shown);
        // key is captured as a bare pointer, so callers must pass a string that outlives the
        // toggle, as the literals below do.
        toggle->on_value_changed.add([panel, key](bool on) {
            set_visible(panel, on);
            engine::Settings::set_int(key, on ? 1 : 0);
            engine::Settings::save();
        });
    };
    if (mySettings && mySettings->showNavPanel) {
        side_panel(m_NavPanel, m_showNavPanelToggle, "NavPanel");
    } else {
        // Settings that forbid the panel hide its toggle as well, and the user's stored choice
        // stays untouched.
        set_visible(m_NavPanel, false);
        if (m_showNavPanelToggle) m_showNavPanelToggle->object().set_active(false);
    }
    side_panel(m_PreviewPanel, m_showPreviewPanelToggle, "PreviewPanel");
}

// ---- Flashing inputs ----

void FileBrowser::AddressInputColoring() {
    if (m_AddressInput) flash(*m_AddressInput, "AddressInputColoring");
}

void FileBrowser::NameInputColoring() {
    if (m_NameInput) flash(*m_NameInput, "NameInputColoring");
}

void FileBrowser::flash(engine::ui::InputField& input, const std::string& routine_name) {
    engine::ui::Image* background = background_of(input);
    if (!background) return;
    background->set_color(kFlashTint);
    // An earlier flash of the same input is stopped first, so that only one routine fades the
    // picture.
    cancel_invoke(routine_name);
    const engine::Ref<engine::ui::Image> tinted(background);
    invoke_repeating(routine_name, 0.04, 0.04, [this, tinted, routine_name] {
        engine::ui::Image* image = tinted.get();
        if (!image) return cancel_invoke(routine_name);
        const engine::ui::Color c = image->color();
        // Each tick covers a tenth of the remaining way, which would never quite reach white, so
        // the fade is cut off here. From 0.3, blue passes 0.99 after 41 ticks of 0.04 seconds,
        // about 1.6 seconds.
        if (c.b > 0.99f) {
            image->set_color(engine::ui::Color::white());
            cancel_invoke(routine_name);
            return;
        }
        const auto toward_white = [](float v) { return v + (1 - v) * 0.1f; };
        image->set_color({toward_white(c.r), toward_white(c.g), toward_white(c.b), toward_white(c.a)});
    });
}

void FileBrowser::stop_flashes() {
    cancel_invoke("AddressInputColoring");
    cancel_invoke("NameInputColoring");
    // Stopping the routine alone would leave the background half tinted, so both inputs are set to
    // white at once.
    for (const auto& input : {m_AddressInput, m_NameInput})
        if (input)
            if (engine::ui::Image* background = background_of(*input)) background->set_color(engine::ui::Color::white());
}

void FileBrowser::ShowError(const std::string& message) { DynamicPopupWindow::Raise_Error(Phrase(message)); }

void FileBrowser::set_available(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->set_interactable(on);
}

// The phrase serves as its own key and is also passed as the second argument.
std::string FileBrowser::Phrase(const std::string& name) { return PhraseStore::instance().text(name, name); }

std::string FileBrowser::FillName(std::string base, const std::string& name) {
    // Only the first {0} is replaced, and a text without one comes back unchanged. The base is a
    // copy, so the caller's template keeps its placeholder.
    if (const auto at = base.find("{0}"); at != std::string::npos) base.replace(at, 3, name);
    return base;
}

}  // namespace TOLVARFileBrowser
