// The static instance fields of the links the shared state routes requests to, and the link state.
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/services/LinkState.h"
#include "foundation/services/USBsend.h"
#include "foundation/services/WIFISend.h"

USBsend* USBsend::Instance = nullptr;
WIFISend* WIFISend::Instance = nullptr;
Bluetooth_Manager* Bluetooth_Manager::Instance = nullptr;
int Bluetooth_Manager::Device_Connected_Type_BT = -1;
std::function<void()> Bluetooth_Manager::RobotSendProgram;
bool LinkState::ESP32ControllerConnected = false;
std::string LinkState::ConfigurationString;
int LinkState::RJs_Connected = 0;
Connection_Status LinkState::connectionStatus = Connection_Status::NOT_CONNECTED;
bool LinkState::IsSimulatorOpen = false;
