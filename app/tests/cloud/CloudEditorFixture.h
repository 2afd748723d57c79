#pragma once
// The real editor scene of the DORV board with its account and cloud panels, against the cloud
// test backend on loopback, driven with the mouse; and what the tests of those panels look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CloudTestBackend.h"
#include "EditorGestures.h"
#include "EngineHarness.h"

class File_Browser_Functions_Editor;
class MediaFileItem;
class TOLVARNetworkFileBrowser;

class CloudEditor : public ::testing::Test {
public:
    using Refusals = testing_support::CloudTestBackend::Refusals;

protected:
    explicit CloudEditor(Refusals refusals = Refusals::With4xx);
    void SetUp() override;
    void TearDown() override;

    // The editor scene opened again, as at the next start of the program.
    void restart();
    // Points the setting "base_url" at address.
    void use_server(const std::string& address);
    // Steps frames until the condition holds; the backend answers at once, the limit only stops a hang.
    bool wait_for(const std::function<bool()>& condition);
    engine::SceneObject& part(const std::string& path);
    bool shown(const std::string& path);
    // Presses the control of the cloud panels at that path, or of the editor with "/" first.
    void press(const std::string& path);
    void fill(const std::string& path, const std::string& text);
    std::string text_of(const std::string& path);
    void menu(const std::string& command);
    // "Open from the cloud", answering "No" when it asks to save the program first.
    void open_from_cloud();
    void log_in(const std::string& password, bool remember);
    // On the login panel, open already.
    void submit_login(const std::string& password, bool remember);
    bool logged_in();
    File_Browser_Functions_Editor& files();
    TOLVARNetworkFileBrowser& browser();
    // The list's shown row of the file the child sees under that title, or nullptr.
    MediaFileItem* row(const std::string& title);
    // Adds a Wait block at the end of the chain under Start.
    void add_wait_block();
    // Names a file in the folder the local file dialog shows, the way a child does; returns its folder.
    std::filesystem::path name_in_file_dialog(const std::string& name);
    // The account message strip's text and the editor's message strip's text.
    std::string strip_message();
    std::string editor_message();

    testing_support::EngineHarness harness;
    testing_support::CloudTestBackend backend;
    std::unique_ptr<testing_support::EditorGestures> editor;
    std::string pupil;
};

// A 2 x 1 PNG picture.
extern const std::string tiny_png;
std::string read_file(const std::filesystem::path& path);
