/*
 * Drives the editor's cloud panels for the tests, against a test backend that runs beside the
 * editor. SetUp points the program at the backend and adds one account before the editor is built;
 * TearDown takes the editor down before the address is removed. Most helpers reach the panels
 * through part, which turns a short path into a scene object, and act by clicks or by setting
 * fields. Answers from the backend arrive after a varying number of frames, so a test follows an
 * action with wait_for before it checks the result.
 */
#include "CloudEditorFixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "foundation/services/File_Browser_Functions.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/TOLVARFileBrowser.h"
#include "files/backend/Helper.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/MediaFileItem.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"

using testing_support::EditorBoard;
using testing_support::EditorGestures;

namespace {

const unsigned char png_bytes[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7B, 0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0x00, 0x04, 0xFF, 0x01, 0x07, 0x00, 0x01, 0xFF, 0xE2, 0x23, 0x9E, 0x59, 0x00, 0x00,
    0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

// The length is given because the bytes contain zeros, at which a string built from the pointer
// alone would end.
const std::string tiny_png(reinterpret_cast<const char*>(png_bytes), sizeof png_bytes);

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CloudEditor::CloudEditor(Refusals refusals) : backend(refusals) {}

void CloudEditor::SetUp() {
    use_server(backend.base_url());
    // The account's id is kept, since the backend's paths for a user's files contain it.
    pupil = backend.add_account("pupil@example.org", "Pupil", "password1");
    editor = std::make_unique<EditorGestures>(harness, EditorBoard::Dorv);
    harness.frames(2);
}

void CloudEditor::TearDown() {
    editor.reset();
    use_server("");
}

void CloudEditor::restart() {
    // The old editor is destroyed before the new one is built; assigning alone would build the
    // second while the first still stood. The harness stays, so settings and a kept session
    // outlast the restart.
    editor.reset();
    editor = std::make_unique<EditorGestures>(harness, EditorBoard::Dorv);
    harness.frames(2);
}

void CloudEditor::use_server(const std::string& address) {
    // An empty address deletes the key instead of storing an empty one. The settings are then
    // loaded again, so that the change reaches the backend helper.
    if (address.empty()) engine::Settings::delete_key("base_url");
    else engine::Settings::set_string("base_url", address);
    TolvarBackend::Helper::Load_Settings();
}

// Runs frames until the condition holds or 20 seconds of real time have passed. The condition is
// called again for the result, so it must bear being asked repeatedly.
bool CloudEditor::wait_for(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < limit) harness.frames(1);
    return condition();
}

engine::SceneObject& CloudEditor::part(const std::string& path) {
    // A leading slash means a path from the scene's root: "/Drop_Panel/Viewport" becomes
    // "Drop_Panel/Viewport", while "LoginPanel/Card" becomes "Cloud_Panels/LoginPanel/Card".
    return harness.require(path.starts_with("/") ? path.substr(1) : "Cloud_Panels/" + path);
}

bool CloudEditor::shown(const std::string& path) { return part(path).active_in_hierarchy(); }

void CloudEditor::press(const std::string& path) {
    // A hidden part fails the test and is not clicked, but the assertion leaves this helper only,
    // so the caller runs on.
    ASSERT_TRUE(shown(path)) << path << " is hidden";
    editor->pointer().click(path.starts_with("/") ? path.substr(1) : "Cloud_Panels/" + path);
    harness.frames(2);
}

void CloudEditor::fill(const std::string& path, const std::string& text) { part(path).get_component<engine::ui::InputField>()->set_text(text); }

std::string CloudEditor::text_of(const std::string& path) {
    // Input fields are tried first; a part without one must have a Text.
    if (auto* field = part(path).get_component<engine::ui::InputField>()) return field->text();
    return part(path).get_component<engine::ui::Text>()->text();
}

void CloudEditor::menu(const std::string& command) {
    press("/Drop_Panel/Viewport/Cloud_Button");
    press("Cloud_Menu/" + command);
}

void CloudEditor::open_from_cloud() {
    menu("Cloud_Open");
    // The question comes up only for some programs, so it is answered when it is there; No goes on
    // without saving.
    if (shown("/Editor_Prompts/Save_From_Open")) press("/Editor_Prompts/Save_From_Open/Card/No");
}

void CloudEditor::log_in(const std::string& password, bool remember) {
    menu("Login_Button");
    submit_login(password, remember);
}

// Apart from log_in so that a test can try again while the login panel is already open, as after a
// refused login.
void CloudEditor::submit_login(const std::string& password, bool remember) {
    fill("LoginPanel/Card/Email", "pupil@example.org");
    fill("LoginPanel/Card/Password", password);
    part("LoginPanel/Card/Remember").get_component<engine::ui::Toggle>()->set_is_on(remember);
    press("LoginPanel/Card/Login");
}

bool CloudEditor::logged_in() { return UserInfo::logged_in(); }

File_Browser_Functions_Editor& CloudEditor::files() {
    // The cast is not checked at run time, so an editor must be open.
    return *static_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
}

TOLVARNetworkFileBrowser& CloudEditor::browser() { return *TOLVARNetworkFileBrowser::instance; }

MediaFileItem* CloudEditor::row(const std::string& title) {
    for (engine::SceneObject* child : part("FileManagerPanel/Card/LoadPanel/List/Viewport/Content/VerticalContent").children()) {
        auto* item = child->get_component<MediaFileItem>();
        // Inactive rows are passed over, so a title still held by a row that is switched off is
        // not found.
        if (child->active_self() && item && item->titleText && item->titleText->text() == title) return item;
    }
    return nullptr;
}

void CloudEditor::add_wait_block() {
    // Follows the chain from the start block through each TYPE_10 slot until one holds nothing, so
    // the new block lands at the end of the program.
    engine::SceneObject* last = &editor->start();
    while (engine::SceneObject* next = EditorGestures::held(EditorGestures::slot_of(*last, SlotType::TYPE_10))) last = next;
    editor->drop_new("Wait-Block", EditorGestures::slot_of(*last, SlotType::TYPE_10));
    editor->settle();
}

std::filesystem::path CloudEditor::name_in_file_dialog(const std::string& name) {
    auto& dialog = *TOLVARFileBrowser::FileBrowser::instance;
    // Read before Submit, which may close the dialog. The folder is returned without the file
    // name, which the caller has to add.
    const std::filesystem::path folder = dialog.AddressPath();
    dialog.FileName(name);
    dialog.Submit();
    harness.frames(2);
    return folder;
}

std::string CloudEditor::strip_message() { return text_of("Account_Message/Message"); }

std::string CloudEditor::editor_message() { return text_of("/Editor_Panels/Error_Message_Panel/Message"); }
