// The Bluetooth upload: an 8-byte header naming the kind of file, the board's "GO", the file's text
// in 16-character chunks every 0.05 s, and the end marker.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "BluetoothLeLink.h"
#include "CloudCompile.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "link/LinkMessage.h"
#include "link/LinkPanels.h"
#include "link/Manager.h"
#include "platform/IoError.h"

namespace {

void show_sending_panel() {
    if (Inventory* inventory = Inventory::Instance) link_panels::set_active(inventory->Sending_Panel, true);
}

}  // namespace

// Arduino mode is tested together with ORVAN and before TUSKOS, so a TUSKOS board in that mode
// gets an image and not a script. Any other revision gives None, which Send_Program answers with
// the reconnect message.
BluetoothLeLink::FileKind BluetoothLeLink::kind_of_upload() {
    const bool arduino_mode = Functions::Instance && Functions::Instance->Arduino_Mode();
    const _hardware_revision revision = Manager::HARDWARE_VERSION;
    if (revision == _hardware_revision::ORVAN || arduino_mode) return FileKind::Image;
    if (revision == _hardware_revision::TUSKOS) return FileKind::Script;
    return FileKind::None;
}

// Hands the work to whichever callback is set: the robot's sender when that robot is selected,
// otherwise the desktop build. With no callback set nothing happens.
void BluetoothLeLink::Compile_BT(const std::string& file_name) {
    if (BoardFlags::Current && BoardFlags::Current->_isQuillan) {
        if (RobotSendProgram) RobotSendProgram();
        return;
    }
    if (desktopBuild) desktopBuild(file_name);
}

// Puts the image under the name Send_Program(0) reads. A script upload skips the copy, because its
// text comes from send.txt and not from the build.
void BluetoothLeLink::Upload_Built_Program(const std::filesystem::path& image) {
    if (kind_of_upload() == FileKind::Image) {
        ensure_build_folder();
        std::error_code error;
        // The error_code form reports a failed copy as a value, so it can end the upload with a
        // message instead of an exception.
        std::filesystem::copy_file(image, buildPath / "tmp.cpp.hex", std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            engine::Log::warning("Bluetooth: the built program could not be taken: " + error.message());
            end_upload(link_message::not_built);
            return;
        }
    }
    // Must be false before the header goes out: Get_Notifications takes a GO only while it is, and
    // the GO time-out tests it too.
    isAnythingUploading = false;
    Send_Program(0, "");
}

void BluetoothLeLink::ensure_build_folder() {
    // The older link has none until its first compile: its files go to the data folder's.
    if (buildPath.empty()) buildPath = engine::Paths::persistent_data() / "build";
    std::error_code error;
    std::filesystem::create_directories(buildPath, error);
}

// Prepares the upload but sends only the header. The chunks wait in bytes_packets until
// Get_Notifications sees GO and starts chunk_stream. Each failure on the way leaves through
// end_upload, so the panel and the flag never outlive it.
void BluetoothLeLink::Send_Program(int fromWhere, const std::string& filenameHex) {
    // Keeps heartbeat requests from landing between the bytes of the file.
    cancel_invoke("Check_if_USB_connected");
    engine::Log::info("Sending Program");
    stop_routine(stream_);
    sending = true;
    bytes_packets.clear();
    bytes_packets_length = 0;
    count = 0;
    loaded_size = 0;
    show_sending_panel();

    const FileKind kind = kind_of_upload();
    if (kind == FileKind::None) {
        end_upload(link_message::reconnect);
        return;
    }
    std::filesystem::path file;
    // A script always comes from send.txt, whatever the arguments say. For an image, 0 means the
    // copied build and 1 a named file in the build folder; any other number, or a name with a
    // folder part, leaves the path empty and is refused below.
    if (kind == FileKind::Script) file = engine::Paths::persistent_data() / "send.txt";
    else if (fromWhere == 0) file = buildPath / "tmp.cpp.hex";
    else if (fromWhere == 1 && CloudCompile::Is_Bare_File_Name(filenameHex)) file = buildPath / filenameHex;
    if (file.empty()) {
        engine::Log::warning("Bluetooth: the image name \"" + filenameHex + "\" is no file of the build folder");
        end_upload(link_message::not_built);
        return;
    }
    // Binary mode keeps line ends as they are in the file, so what is sent matches it byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    // A missing file and an empty one end the same way, so at least one chunk exists from here on.
    if (!in || text.empty()) {
        engine::Log::warning("Bluetooth: nothing to upload in " + file.string());
        end_upload(link_message::not_built);
        return;
    }
    // The board stores what it receives byte for byte: a letter outside ASCII would arrive broken.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; })) {
        end_upload(non_ascii_phrase);
        return;
    }
    // The last chunk may be shorter: a text of 40 characters gives chunks of 16, 16 and 8.
    for (std::size_t at = 0; at < text.size(); at += CHUNK_SIZE) {
        const std::string chunk = text.substr(at, CHUNK_SIZE);
        bytes_packets.emplace_back(chunk.begin(), chunk.end());
    }
    bytes_packets_length = static_cast<int>(bytes_packets.size());
    // The 2 extra steps keep the bar short of full while chunks are going out: with 3 chunks the
    // size is 5, and after the last chunk the bar stands at 3/5. They also keep the divisor in
    // chunk_stream above zero.
    sending_bar_size = bytes_packets_length + 2;
    // Only the first byte tells the board which kind follows; the other seven are the same for
    // both.
    const std::uint8_t first = kind == FileKind::Image ? 0xFF : 0xFE;
    const std::uint8_t header[8] = {first, 0xFF, 'S', 'K', 'E', 'T', 'C', 'H'};
    try {
        SendBytes(header);
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Bluetooth: ") + e.what());
        end_upload(link_message::lost_while_sending);
        return;
    }
    // The board answers "GO" when it is ready; one that never does leaves no panel up for ever.
    invoke("GO_Timeout", GO_TIMEOUT, [this] {
        // Tests the state again when the time is up, so a stopped upload or one already streaming
        // is left alone.
        if (sending && !isAnythingUploading) end_upload(link_message::no_answer);
    });
}

// Sends one chunk per period and ends with the marker. Its position is the member count, which
// Send_Program sets to zero, so a new upload starts from the first chunk.
engine::Routine BluetoothLeLink::chunk_stream() {
    while (sending && count < bytes_packets_length) {
        co_await engine::wait_seconds(CHUNK_PERIOD);
        // Stop_Sending may have run during the wait.
        if (!sending) co_return;
        try {
            SendBytes(bytes_packets[static_cast<std::size_t>(count)]);
        } catch (const platform::IoError& e) {
            engine::Log::info(std::string("Bluetooth: ") + e.what());
            // end_upload stops stream_, which is this very routine, so it returns at once
            // afterwards.
            end_upload(link_message::lost_while_sending);
            co_return;
        }
        ++count;
        loaded_size = static_cast<float>(count) / static_cast<float>(sending_bar_size);
    }
    if (sending) Send_X1();
}

// The marker tells the board that the file is complete, and its form depends on the kind of file.
// A failed write is logged, and the upload ends here either way.
void BluetoothLeLink::Send_X1() {
    const std::string marker = kind_of_upload() == FileKind::Image ? "X1" : kind_of_upload() == FileKind::Script ? "1" : "";
    try {
        SendBytes(std::span(reinterpret_cast<const std::uint8_t*>(marker.data()), marker.size()));
        engine::Log::info(std::to_string(marker.size()) + " x1 sending");
    } catch (const platform::IoError& e) {
        engine::Log::info(std::string("Bluetooth: ") + e.what());
    }
    end_upload(nullptr);
}

void BluetoothLeLink::Stop_Sending() { end_upload(nullptr); }

// The common way out of an upload, finished, stopped or failed. It cancels the time-out and the
// stream before it clears sending, then resets the bar and hides the panel.
void BluetoothLeLink::end_upload(const char* message) {
    cancel_invoke("GO_Timeout");
    stop_routine(stream_);
    sending = false;
    loaded_size = 0;
    if (Inventory* inventory = Inventory::Instance; inventory && inventory->Sending_Panel) {
        if (auto* bar = inventory->Sending_Panel->get_component_in_children<TolvarCommon::ProgressBarUI>(true)) bar->SetPercentage(0);
        inventory->Sending_Panel->set_active(false);
    }
    // A null message means there is nothing to tell the user, and the readings check below is not
    // run either.
    if (!message) return;
    link_message::show(message);
    // The heartbeat an upload paused comes back while the link stays.
    if (isConnected) Check_Allow_Live_Readings();
}
