#include "DesktopBuild.h"

#include <ctime>
#include <fstream>
#include <utility>

#include "BuilderCommand.h"
#include "BuilderOutput.h"
#include "DatedSketch.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "robot/Dataset.h"
#include "foundation/services/ESP32UIManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "foundation/services/USBsend.h"
#include "foundation/services/WIFISend.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "link/ControllerLink.h"
#include "link/LinkMessage.h"
#include "link/Manager.h"
#include "platform/IoError.h"

namespace fs = std::filesystem;

DesktopBuild* DesktopBuild::Instance = nullptr;

namespace {

// On the Sarvento board in Arduino mode the board takes the plain sketch; everywhere else the
// timed one.
bool plain_sketch() {
    const Manager* hub = Manager::Instance;
    return hub && hub->_isSarvento && Functions::Instance && Functions::Instance->Arduino_Mode();
}

const std::string* sketch_file_text() {
    if (plain_sketch()) return Arduino_Mode_Code::instance ? &Arduino_Mode_Code::instance->sketch_file_text() : nullptr;
    return Program::instance ? &Program::instance->sketch_file_text() : nullptr;
}

// The board is reached over Bluetooth alone: USB and Wi-Fi come first when they are up.
bool over_bluetooth() {
    const Functions* shared = Functions::Instance;
    return shared && shared->isConnected_BT() && !shared->isConnected_USB() && !shared->isConnected_WIFI() &&
           Bluetooth_Manager::Instance;
}

Arduino_Element* block_of_builder_error(const std::string& line) {
    if (plain_sketch()) return Arduino_Mode_Code::instance ? Arduino_Mode_Code::instance->block_of_builder_error(line) : nullptr;
    return Program::instance ? Program::instance->block_of_builder_error(line) : nullptr;
}

std::string phrase(const char* name, const std::string& english) {
    PhraseStore& phrases = PhraseStore::instance();
    phrases.ensure_loaded();
    return phrases.text(name, english);
}

std::string replaced(std::string text, const std::string& field, const std::string& value) {
    if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
    return text;
}

void write_text_file(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw fs::filesystem_error("Cannot write the file", file, std::make_error_code(std::errc::io_error));
}

void set_active(engine::SceneObject* object, bool active) {
    if (object) object->set_active(active);
}

}  // namespace

fs::path DesktopBuild::Sketch_File() {
    return engine::Paths::documents() / "MAZET Programs" / kSketchName / (std::string(kSketchName) + ".ino");
}
fs::path DesktopBuild::Build_Folder() { return engine::Paths::persistent_data() / "Build"; }
fs::path DesktopBuild::Image_File() { return Build_Folder() / (std::string(kSketchName) + ".ino.hex"); }
fs::path DesktopBuild::Script_File() { return engine::Paths::persistent_data() / "MAZET Programs" / "compiler.sh"; }
fs::path DesktopBuild::Libraries_Folder() { return engine::Paths::streaming_assets() / "arduino"; }

DesktopBuild::~DesktopBuild() = default;

void DesktopBuild::on_startup() { Instance = this; }

void DesktopBuild::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void DesktopBuild::on_frame() {
    std::erase_if(openers_, [](const std::unique_ptr<platform::Process>& opener) { return !opener->running(); });
}

void DesktopBuild::Compile_Code(const std::string& fromWhere) {
    if (building_) {
        engine::Log::info("A build is running; the one asked for by " + fromWhere + " waits for the next send");
        return;
    }
    // An ESP32 controller runs the generated script itself: no sketch is built for it.
    if (Dataset::ESP32ControllerConnected) {
        if (ESP32UIManager::instance) ESP32UIManager::instance->SendVYNProgram();
        return;
    }
    Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance;
    const std::string* text = sketch_file_text();
    if (!generator || !text) {
        link_message::show(link_message::empty_program);
        return;
    }
    // The check flashes every block that keeps the program from being built.
    if (!generator->check_for_errors()) return;
    // The readings pause on the link the program goes to; the Wi-Fi entry has paused its own.
    if (Functions* shared = Functions::Instance; shared && !wifi_build_) {
        if (shared->isConnected_USB() && USBsend::Instance) USBsend::Instance->Stop_Live_Readings(true);
        else if (shared->isConnected_WIFI() && WIFISend::Instance) WIFISend::Instance->Stop_Live_Readings(true);
        else if (shared->isConnected_BT() && Bluetooth_Manager::Instance) Bluetooth_Manager::Instance->Stop_Live_Readings();
    }
    try {
        write_text_file(Sketch_File(), *text);
    } catch (const fs::filesystem_error& e) {
        fail(phrase("Sketch not written", "The program could not be saved for the builder.") + "\n\n" + e.what());
        show_error(compiling_error_msg);
        return;
    }
    Create_Arduino_Bat_File_Compile(kSketchName, Sketch_File(), Sketch_File().parent_path());
}

void DesktopBuild::Compile_Code_WIFI() {
    if (building_) {
        engine::Log::info("A build is running; the one asked for over Wi-Fi waits for the next send");
        return;
    }
    if (WIFISend::Instance) WIFISend::Instance->Stop_Live_Readings(true);
    wifi_build_ = true;
    Compile_Code("wifi");
    wifi_build_ = false;
}

void DesktopBuild::Create_Arduino_Bat_File_Compile(const std::string&, const fs::path& inofilepath, const fs::path&) {
    // The Wi-Fi boards all carry the board of device type 1; over Bluetooth the board family comes
    // from the name of the device the user tapped.
    const bool wifi = std::exchange(wifi_build_, false);
    link_address_ = wifi ? LinkRequests::ADDRESS_WIFI : LinkRequests::ADDRESS_USB;
    const int device_type = wifi                ? 1
                            : over_bluetooth()  ? Bluetooth_Manager::Device_Connected_Type_BT
                            : Manager::Instance ? Manager::Instance->Device_Connected_Type
                                                : -1;
    std::vector<std::string> arguments =
        build_tools::builder_arguments({device_type, Libraries_Folder(), Build_Folder(), inofilepath});
    try {
        fs::create_directories(Build_Folder());
        fs::create_directories(Script_File().parent_path());
        build_tools::write_private_file(Script_File(), build_tools::compiler_script(arguments));
    } catch (const fs::filesystem_error& e) {
        fail(phrase("Sketch not written", "The program could not be saved for the builder.") + "\n\n" + e.what());
        show_error(compiling_error_msg);
        return;
    }
    building_ = true;
    start_routine(runCommand_Compile_OSX(std::move(arguments)));
}

engine::Routine DesktopBuild::runCommand_Compile_OSX(std::vector<std::string> arguments) {
    show_compiling_panel(true);
    const bool arduino_mode = Functions::Instance && Functions::Instance->Arduino_Mode();
    const _hardware_revision revision = Manager::HARDWARE_VERSION;
    compiling_error = false;
    compiling_error_msg.clear();
    if (revision == _hardware_revision::TUSKOS && !arduino_mode) {
        // The board runs the script, which the link sends as it is.
        compiled = true;
    } else if ((revision == _hardware_revision::NULL_ && !arduino_mode) || arguments.empty()) {
        // Which image the board takes depends on a model it has not reported.
        show_compiling_panel(false);
        building_ = false;
        link_message::show(link_message::reconnect);
        ControllerLink::Give_Back(link_address_);
        co_return;
    } else {
        compiled = false;
        start_builder(arguments);
    }
    co_await Close_Panel1();
}

void DesktopBuild::start_builder(const std::vector<std::string>& arguments) {
    // An image left from an earlier build must never pass for this one's.
    std::error_code error;
    fs::remove(Image_File(), error);
    if (fs::exists(Image_File(), error)) {
        fail(phrase("Program not compiled", "The program could not be built.") + "\n\n" +
             "The old program image cannot be removed: " + Image_File().string());
        return;
    }
    progress_ = 0;
    builder_lines_.clear();
    try {
        builder_ = std::make_unique<platform::Process>(build_tools::kBuilderProgram, arguments,
                                                       platform::Process::Options{.capture_output = true});
    } catch (const platform::IoError& e) {
        fail(phrase("Builder not started", "The Arduino builder could not be started. Is it installed?") + "\n\n" + e.what());
    }
}

void DesktopBuild::poll_builder() {
    if (!builder_) return;
    for (platform::Process::Line& line : builder_->take_lines()) {
        if (const std::optional<float> percent = build_tools::progress_of(line.text)) progress_ = *percent;
        else builder_lines_.push_back(std::move(line));
    }
    show_compiling_panel(true);
    if (const std::optional<int> status = builder_->exit_status()) {
        // Every line is in by the time the status is.
        for (platform::Process::Line& line : builder_->take_lines()) builder_lines_.push_back(std::move(line));
        builder_.reset();
        builder_ended(*status);
    }
}

void DesktopBuild::builder_ended(int status) {
    std::error_code error;
    const bool image = fs::is_regular_file(Image_File(), error) && fs::file_size(Image_File(), error) > 0;
    if (status == 0 && image) {
        compiled = true;
        return;
    }
    std::vector<std::string> lines = build_tools::failure_lines(builder_lines_, kMaxErrorLines);
    const Arduino_Element* block = nullptr;
    for (const std::string& line : lines)
        if ((block = block_of_builder_error(line))) break;
    std::string text = block ? replaced(phrase("Program not compiled in block",
                                               "The program could not be built. Check the block {block}."),
                                        "{block}", "\"" + block->object().name() + "\"")
                             : phrase("Program not compiled", "The program could not be built.");
    if (lines.empty())
        lines.push_back(status != 0 ? "The builder stopped with code " + std::to_string(status) + "."
                                    : "The builder made no program image.");
    text += "\n";
    for (const std::string& line : lines) text += "\n" + line;
    fail(text);
}

void DesktopBuild::fail(const std::string& text) {
    compiling_error = true;
    compiling_error_msg = text;
    compiled = true;
}

engine::Routine DesktopBuild::Close_Panel1() {
    while (!compiled) {
        co_await engine::next_frame();
        poll_builder();
    }
    show_compiling_panel(false);
    building_ = false;
    builder_lines_.clear();
    if (compiling_error) {
        show_error(compiling_error_msg);
        // Nothing goes to the board: its link takes up what it did before the send.
        ControllerLink::Give_Back(link_address_);
        co_return;
    }
    if (over_bluetooth()) {
        Bluetooth_Manager::Instance->Upload_Built_Program(Image_File());
        co_return;
    }
    ControllerLink* link = ControllerLink::At(link_address_);
    if (!link) {
        // The board went away during the build: nothing could take the program.
        link_message::show(link_message::board_lost);
        co_return;
    }
    if (Manager* hub = Manager::Instance) hub->hex_image_path = Image_File();
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Sending_Panel.get(), true);
    link->Requests().Send_is_Anything_Uploading();
}

void DesktopBuild::show_error(const std::string& text) {
    engine::Log::warning("Build: " + text);
    Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance;
    engine::ui::PanelAnimator* panel = generator ? generator->Error_Message_Handling.get() : nullptr;
    if (!panel) return;
    if (panel->object().child_count() > 1)
        if (auto* label = panel->object().child(1).get_component<engine::ui::Text>()) label->set_text(text);
    panel->object().set_active(true);
    Functions::Play_Open_Panel(*panel);
}

void DesktopBuild::show_compiling_panel(bool visible) {
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* panel = inventory ? inventory->Compiling_Panel.get() : nullptr;
    if (!panel) return;
    panel->set_active(visible);
    if (auto* bar = panel->get_component_in_children<TolvarCommon::ProgressBarUI>(true)) bar->SetPercentage(progress_);
}

void DesktopBuild::Open_Code_In_Arduino() {
    const Arduino_Mode_Code* code = Arduino_Mode_Code::instance;
    if (!code) return;
    // One reading of the clock names both the folder and the file.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    try {
        const fs::path folder =
            build_tools::create_unused_folder(engine::Paths::documents() / "MAZET Programs", build_tools::dated_sketch_name(local));
        write_text_file(folder / (folder.filename().string() + ".ino"), code->sketch_file_text());
        dated_folder_ = folder;
    } catch (const fs::filesystem_error& e) {
        show_error(phrase("Sketch not written", "The program could not be saved for the builder.") + "\n\n" + e.what());
        return;
    }
    OpenInMacFileBrowser(dated_folder_);
}

void DesktopBuild::OpenInMacFileBrowser(const fs::path& path) {
    std::error_code error;
    const fs::path folder = fs::is_directory(path, error) ? path : path.parent_path();
    try {
        openers_.push_back(std::make_unique<platform::Process>("xdg-open", std::vector<std::string>{folder.string()}));
    } catch (const platform::IoError& e) {
        // The file is written; without a file browser the user finds it in the documents folder.
        engine::Log::info(std::string("The file browser could not be started: ") + e.what());
    }
}
