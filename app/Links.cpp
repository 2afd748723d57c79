// The static instance fields of the links the shell routes requests to.
#include "app/Bluetooth_Manager.h"
#include "app/Dataset.h"
#include "app/USBsend.h"
#include "app/WIFISend.h"

USBsend* USBsend::Instance = nullptr;
WIFISend* WIFISend::Instance = nullptr;
Bluetooth_Manager* Bluetooth_Manager::Instance = nullptr;
bool Dataset::ESP32ControllerConnected = false;
