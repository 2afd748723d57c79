#pragma once
// The older generation of the Bluetooth LE link, kept beside the current one (BluetoothLeLink):
// the same protocol, replies, live readings, upload and recorded-program read-back, with the
// differences of its generation. Its start-up takes the radio and nothing more, its rows show
// only the "QVT DORV" boards by name, a connection is only noted, the heartbeat keeps quiet while
// a component is on the port panel, the configuration is built but not written, the cloud
// compile ends at its flag, and it collects the radio's log for export. It learns no board
// family, so it never builds an image itself.
#include <string>

#include "BluetoothLeLink.h"

class BT_Connect final : public BluetoothLeLink {
public:
    // This link's own; the current link's is Bluetooth_Manager::Instance.
    static BT_Connect* Instance;

    static Generation Older();

    // The link on its own object of the editor scene, with the current link's scan rows,
    // controls and lamps as its own.
    static BT_Connect& Add_Beside(const BluetoothLeLink& current);

    // The times the program was opened, as start-up counted them.
    int times = 0;
    std::string deviceFirmware;
    // The radio's log lines, collected for Export_Log.
    std::string log_Txt;

    BT_Connect();
    void on_startup() override;
    void on_destroy() override;

    void Log_From_Android(const std::string& text);
    // Writes the collected log as "log.txt" of the data folder, replacing it.
    void Export_Log();
    // The compile hand-off: the script goes to a board that runs one; an image needs the board
    // family, which this link does not know, so it is refused with a message.
    void Compile_BT(const std::string& file_name);
};
