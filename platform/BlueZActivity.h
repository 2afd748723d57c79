#pragma once
// The Bluetooth LE radio on Linux: BlueZ on the system bus, reached through sdbus-c++. The boards
// speak a serial line over one GATT service (the common "UART over BLE" layout): the program
// writes to one characteristic and the board notifies on the other.
//
// Nothing touches the bus until the first request. One worker thread then owns every blocking
// call (power, discovery, connect, writes) in the order the requests came; the bus's own event
// thread receives the signals (devices found, properties changed, notifications). Both hand their
// results to the main thread through state guarded by one mutex, which Deliver and the queries
// read; no D-Bus call is ever made on the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BluetoothActivity.h"

namespace sdbus {
class IConnection;
class Message;
}  // namespace sdbus

namespace platform {

class BlueZActivity final : public BluetoothActivity {
public:
    static constexpr const char* kServiceUuid = "6e400001-b5a3-f393-e0a9-e50e24dcca9e";
    // The program writes here...
    static constexpr const char* kWriteUuid = "6e400002-b5a3-f393-e0a9-e50e24dcca9e";
    // ...and the board notifies here.
    static constexpr const char* kNotifyUuid = "6e400003-b5a3-f393-e0a9-e50e24dcca9e";

    // What a signal or a listing told of a device.
    struct Seen {
        std::optional<std::string> name, address;
        std::optional<int> rssi;
    };

    BlueZActivity();
    ~BlueZActivity() override;
    BlueZActivity(const BlueZActivity&) = delete;
    BlueZActivity& operator=(const BlueZActivity&) = delete;

    Radio State() const override { return radio_.load(std::memory_order_acquire); }
    void SetLanguage(int) override {}
    void EnableBluetooth() override;
    void CallScan() override;
    int Return_Results_Count() override;
    std::string Return_Name(int index) override;
    std::string Return_Address(int index) override;
    int Return_Rssi(int index) override;
    void stopScanning() override;
    void Connect_To_Device(int index) override;
    void CheckIfTryingToConnet() override;
    bool ReturnIfPaired() override;
    bool ReturnIfDisconnected() override;
    void SendCharacteristicBytes(std::span<const std::uint8_t> bytes) override;
    void SetIsDisconnected() override;
    void SetIsPaired() override;
    void Disconnect() override;
    void Deliver(const Callbacks& callbacks) override;

private:
    struct Device {
        std::string path, name, address;
        int rssi = -127;
    };

    // Worker side.
    void run();
    void post(std::function<void()> job);
    bool open_bus();
    bool find_adapter();
    void start_discovery();
    void add_device(const std::string& path);
    void connect(std::string path);
    bool find_characteristics(const std::string& device_path);
    void write(std::vector<std::uint8_t> bytes);
    void close_link();
    // Event-thread side.
    void on_objects_signal(sdbus::Message& message);
    void on_properties_changed(sdbus::Message& message);
    // Under mutex_.
    void add_device_locked(const std::string& path, const Seen& seen);
    void link_dropped_locked(const std::string& why);
    void log_locked(std::string text);

    std::atomic<Radio> radio_{Radio::Unknown};
    std::atomic<bool> link_up_{false};

    // Worker and its queue.
    std::thread worker_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;

    // The bus's signals arrive on this thread.
    std::thread events_;
    // Owned by the worker once opened.
    std::unique_ptr<sdbus::IConnection> bus_;
    // The signal subscriptions (sdbus::Slot).
    std::vector<std::unique_ptr<void, std::function<void(void*)>>> matches_;
    std::string adapter_path_;

    // Shared with the main thread and the event thread.
    std::mutex mutex_;
    std::condition_variable objects_changed_;
    bool scanning_ = false;
    std::vector<Device> results_;
    bool connecting_ = false;
    // The connect request is withdrawn or timed out: a connection still being made is dropped.
    bool give_up_ = false;
    // Counts object and property changes, so the connect step can wait for the board's service.
    std::uint64_t objects_generation_ = 0;
    std::string device_path_, write_path_, notify_path_;
    bool paired_ = false;
    bool disconnected_ = false;
    std::deque<std::vector<std::uint8_t>> notifications_;
    std::deque<std::string> logs_;
};

}  // namespace platform
