#pragma once
// The radio side of the Bluetooth LE link: the operations the link component calls, named as it
// calls them, and the callbacks it receives. Every operation returns at once on the main thread;
// radio work happens elsewhere and its results are read back by the queries or handed over by
// Deliver, which runs the callbacks on the caller's thread.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

class BluetoothActivity {
public:
    // Whether the computer has a radio to use: not known before the first scan request has reached
    // the system, then present or missing (no adapter, or no Bluetooth service), or switched off
    // while a board was connected on it (until a scan switches it on again).
    enum class Radio { Unknown, Present, Missing, SwitchedOff };

    struct Callbacks {
        // One notification of the connected device: the bytes it notified.
        std::function<void(std::span<const std::uint8_t>)> Notified;
        std::function<void(const std::string&)> Log_Message;
    };

    virtual ~BluetoothActivity() = default;

    virtual Radio State() const = 0;
    virtual void SetLanguage(int language) = 0;
    virtual void EnableBluetooth() = 0;
    // Starts a scan; it forgets the results of the last one.
    virtual void CallScan() = 0;
    // The results of the scan so far; an index keeps naming the same device until the next scan.
    virtual int Return_Results_Count() = 0;
    virtual std::string Return_Name(int index) = 0;
    virtual std::string Return_Address(int index) = 0;
    virtual int Return_Rssi(int index) = 0;
    virtual void stopScanning() = 0;
    // Connects to the result index; success shows only through ReturnIfPaired.
    virtual void Connect_To_Device(int index) = 0;
    // Called some seconds after a connect request: an attempt that has not completed is given up.
    virtual void CheckIfTryingToConnet() = 0;
    // True once the link is up, and still true after it dropped, until SetIsPaired.
    virtual bool ReturnIfPaired() = 0;
    // True after an established link dropped, until SetIsDisconnected.
    virtual bool ReturnIfDisconnected() = 0;
    // One write of exactly these bytes; throws IoError when there is no link to write on. A write
    // that fails later counts as a dropped link.
    virtual void SendCharacteristicBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual void SetIsDisconnected() = 0;
    virtual void SetIsPaired() = 0;
    virtual void Disconnect() = 0;

    // Runs the callbacks for everything that arrived since the last call, in arrival order.
    virtual void Deliver(const Callbacks& callbacks) = 0;
};

}  // namespace platform
