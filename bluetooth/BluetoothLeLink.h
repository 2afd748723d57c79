#pragma once
// The Bluetooth LE link to a controller board. The radio work is the activity's (BlueZ on this
// computer); this component drives it: the scan and its result rows, the connect request, the
// pairing state followed once a frame, the steps that make a fresh link usable, the command
// strings, the heartbeat and the live-readings poll, the replies reassembled from notifications,
// and the program upload (header, "GO", 16 characters every 0.05 s, end marker). The older
// generation of the link (BT_Connect) is this one with its Generation record.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BluetoothReplyAssembler.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/BluetoothActivity.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class CloudCompile;

struct Result_Item {
    std::string Name;
    std::string Address;
    int Rssi = 0;
};

class BluetoothLeLink : public Bluetooth_Manager {
public:
    // Where the older generation of this link (BT_Connect) behaves otherwise; everything else the
    // two share. The current link has every step.
    struct Generation {
        // A scan powers the radio and shows the scan panels; the scan control shows its busy mark.
        bool scan_shows_panels = true;
        // Rows show name, address and signal bars for the edition's boards; otherwise only the
        // name, for boards named "QVT DORV".
        bool rows_show_details = true;
        // The tapped row's name gives the board family.
        bool detects_board_kind = true;
        // A fresh link is set up (controls, revision request, configuration); otherwise it is only noted.
        bool follows_connection = true;
        // The heartbeat keeps quiet while a component is on the port panel.
        bool heartbeat_yields_to_slots = false;
        // The Quillan robot's packets go to the robot's layer and it takes none of the board's requests.
        bool knows_quillan = true;
        // The configuration is written this long after the request, or only built when not writes_configuration.
        double configuration_delay = 1.0;
        bool writes_configuration = true;
        // The busy indication is hidden when live readings are checked again.
        bool hides_loading = true;
        // The cloud compile's image, and the script on boards that run one, are uploaded.
        bool uploads_cloud_result = true;
        // The upload's progress bar follows the chunks.
        bool shows_upload_progress = true;
        // A lost link also resets the editor's connection state and tells its listeners.
        bool announces_disconnection = true;
    };

    static constexpr double SCAN_LIMIT = 12.0;
    static constexpr double SCAN_REFRESH = 0.1;
    static constexpr double CONNECT_CHECK = 10.0;
    static constexpr double HEARTBEAT_FIRST = 0.5;
    static constexpr double HEARTBEAT_PERIOD = 2.0;
    static constexpr double READINGS_PERIOD = 0.2;
    static constexpr double CALIBRATION_TIMEOUT = 30.0;
    static constexpr double CHUNK_PERIOD = 0.05;
    static constexpr std::size_t CHUNK_SIZE = 16;
    // How long an upload waits for the board's "GO" before it tells the user.
    static constexpr double GO_TIMEOUT = 10.0;
    static constexpr const char* unavailable_phrase = "Bluetooth is not available on this computer.";
    static constexpr const char* radio_off_phrase =
        "Bluetooth was switched off on this computer, so the board was disconnected. Switch it on and connect again.";
    static constexpr const char* non_ascii_phrase =
        "The program holds letters the board cannot store. Use plain letters in names and texts.";
    static constexpr const char* cloud_timeout_phrase = "The cloud compiler sent no program in time. Try again later.";
    static constexpr const char* cloud_unreachable_phrase =
        "The cloud compiler cannot be reached. Check the internet connection and the compiler's settings.";
    static constexpr const char* cloud_sign_in_phrase =
        "The cloud compiler refused the user name or password. Check them in the settings.";
    static constexpr const char* cloud_not_trusted_phrase =
        "The cloud compiler's certificate was refused, so nothing was sent. Check the compiler's address and certificate settings.";
    static constexpr const char* cloud_refused_phrase =
        "The cloud compiler did not take the program. Try again later.";

    static BluetoothLeLink* Current() { return dynamic_cast<BluetoothLeLink*>(Instance); }

    // The radio; the scene's start-up makes the one on BlueZ.
    std::unique_ptr<platform::BluetoothActivity> functions;

    // Scene.
    engine::Ref<engine::ui::Image> GreenOn, RedOn;
    engine::Ref<engine::SceneObject> connect_Button, send_Button, receive_Button;
    // Shown while connected when a cloud compiler is set up.
    engine::Ref<engine::SceneObject> send_Button_Cloud;
    // Scan and stop; the scan control's child 0 is its busy mark, child 1 its idle label.
    engine::Ref<engine::ui::Button> Scan_Btn, Stop_Scan_Btn;
    // Parent of the fixed result rows: child 0 name, child 1 address, child 2 five signal bars.
    engine::Ref<engine::SceneObject> results_content;
    // The scan panel's line for what the radio says ("Bluetooth is not available...").
    engine::Ref<engine::ui::Text> scan_status;

    // Link state.
    bool allow = false;
    bool isPaired = false;
    bool pairedIsDone = false;
    bool isDisconnected = false;
    bool isConnected = false;
    bool is_scanning = false;
    bool running_readings = false;
    std::vector<Result_Item> results;
    std::filesystem::path buildPath;

    // Upload state.
    bool isAnythingUploading = false;
    bool sending = false;
    std::vector<std::vector<std::uint8_t>> bytes_packets;
    int bytes_packets_length = 0;
    int count = 0;
    int sending_bar_size = 0;
    float loaded_size = 0;
    // The image the cloud compile fetched.
    std::string fileNameHEX;

    // Requests.
    engine::Ref<engine::SceneObject> _global_port_calibrated;
    std::string port_hex;
    bool _asked_from_input_block = false;
    engine::Ref<engine::ui::Image> _input_block_img;

    const BluetoothReplyAssembler& Reassembly() const { return assembler_; }

    // Set once the cloud compile is over (the older link's only trace of it).
    bool compiling_Done_Cloud = false;

    BluetoothLeLink();
    ~BluetoothLeLink() override;
    void on_startup() override;
    void on_frame() override;
    void on_destroy() override;

    // Scan and connection.
    void CallScan();
    void Stop_Scan();
    void ConnectToIt(engine::SceneObject& row);
    void Connect_To_Device(engine::SceneObject& row);
    void Device_Connected();
    void Device_Connected_FollowUp();
    void Device_Disconnected();
    void CloseConnection() override;

    // Writes.
    void Send_hex_Via_BT(const std::string& hex) override;
    // One write of these bytes; throws platform::IoError when there is no link.
    void SendBytes(std::span<const std::uint8_t> bytes);

    // Requests and periodic work.
    void Send_Configuration() override;
    void Send_Configuration_Invoked();
    void Invoke_check_allow_live_readings();
    void Check_Allow_Live_Readings();
    void Start_Live_Readings() override;
    void Stop_Live_Readings() override;
    void Stop_Live_Readings_No_Clear() override;
    void Read_Ports();
    void Calibrate_IR_Sensors(engine::SceneObject& port) override;
    void Calibrate_Magnetometer_Sensors() override;
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override;
    void Make_Btn_Interactable();
    void Cancel_Make_Btn_Interactable();
    void Send_IR_Threshold(const std::string& value, const std::string& port);
    void Get_ColourSensor_RGB(bool asked, engine::ui::Image* image) override;
    void Receive_Auto_Configuration() override;
    void Receive_Program() override;
    void Play_Sarvento_Program() override;
    void Stop_Sarvento_Program() override;

    // Replies.
    void Get_Notifications(const std::string& text);

    // Upload.
    // The desktop build of the sketch, which hands its image back (Upload_Built_Program).
    std::function<void(const std::string& file_name)> desktopBuild;
    // The link's upload action: a robot's program goes through the robot's own layer at once;
    // a board's sketch is built first.
    void Compile_BT(const std::string& file_name);
    void Upload_Built_Program(const std::filesystem::path& image) override;
    // fromWhere 0: the built image (tmp.cpp.hex) or the script; 1: the image fetched by name.
    void Send_Program(int fromWhere, const std::string& filenameHex);
    void Send_X1();
    // The cloud compile, then the upload of its image (the script needs none).
    void Compile_Cloud_BT();
    void Stop_Sending() override;

protected:
    explicit BluetoothLeLink(Generation generation);
    // What the link's variant does otherwise.
    const Generation generation_;

    // The Quillan robot is on this link and the link knows it.
    bool robot_link() const;
    // The start-up steps both generations take: reply reader, "timesOpened", the radio, its language.
    void start_radio();
    void heartbeat();
    void ensure_build_folder();
    void end_upload(const char* message);
    BluetoothReplyAssembler assembler_;

    // What the board takes by its revision and the mode: a compiled image, the script, or nothing.
    enum class FileKind { Image, Script, None };
    static FileKind kind_of_upload();

private:

    void refresh_results();
    void follow_pairing();
    // The scan control busy and the stop control live, or the other way round.
    void show_scanning(bool scanning);
    engine::Routine Read_Simulator_Sensors();
    engine::Routine chunk_stream();
    void run_reply(const std::string& command);
    void hardware_revision(const std::string& text);
    void ir_calibration_result();
    void follow_cloud_compile();
    // The cloud compile is over: the image (or the script) goes to the board, or only the flag is set.
    void cloud_compile_done();
    engine::RoutineHandle poll_{}, stream_{};
    std::unique_ptr<CloudCompile> cloud_;
};
