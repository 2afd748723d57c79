/*
 * Passes the radio calls on to the wrapped radio and counts two kinds of traffic on the way:
 * writes as they go out, and notifications as Deliver hands them to the program. A test can
 * compare these totals with what the other end has seen or sent to know that nothing is still
 * under way.
 */
#pragma once
// A Bluetooth radio wrapped for a test, counted: the writes the program asked for and the
// notifications handed in, so a test can wait until both sides of the link have caught up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/BluetoothActivity.h"

namespace bluetooth_test {

class CountingActivity final : public platform::BluetoothActivity {
public:
    explicit CountingActivity(std::unique_ptr<platform::BluetoothActivity> radio) : radio_(std::move(radio)) {}
    // Plain numbers without a lock: read them on the thread that sends and delivers.
    std::size_t writes = 0, notifications = 0;

    Radio State() const override { return radio_->State(); }
    void SetLanguage(int language) override { radio_->SetLanguage(language); }
    void EnableBluetooth() override { radio_->EnableBluetooth(); }
    void CallScan() override { radio_->CallScan(); }
    int Return_Results_Count() override { return radio_->Return_Results_Count(); }
    std::string Return_Name(int index) override { return radio_->Return_Name(index); }
    std::string Return_Address(int index) override { return radio_->Return_Address(index); }
    int Return_Rssi(int index) override { return radio_->Return_Rssi(index); }
    void stopScanning() override { radio_->stopScanning(); }
    void Connect_To_Device(int index) override { radio_->Connect_To_Device(index); }
    void CheckIfTryingToConnet() override { radio_->CheckIfTryingToConnet(); }
    bool ReturnIfPaired() override { return radio_->ReturnIfPaired(); }
    bool ReturnIfDisconnected() override { return radio_->ReturnIfDisconnected(); }
    void SendCharacteristicBytes(std::span<const std::uint8_t> bytes) override {
        radio_->SendCharacteristicBytes(bytes);
        // Counted after the call, so a write that throws is not counted.
        ++writes;
    }
    void SetIsDisconnected() override { radio_->SetIsDisconnected(); }
    void SetIsPaired() override { radio_->SetIsPaired(); }
    void Disconnect() override { radio_->Disconnect(); }
    void Deliver(const Callbacks& callbacks) override {
        // The lambda refers to the caller's callbacks, so it must not be used after this call
        // returns. It counts first, so the program's handler already finds its own notification in
        // the total; log messages pass through uncounted.
        radio_->Deliver({.Notified = [&](std::span<const std::uint8_t> bytes) {
                             ++notifications;
                             callbacks.Notified(bytes);
                         },
                         .Log_Message = callbacks.Log_Message});
    }

private:
    std::unique_ptr<platform::BluetoothActivity> radio_;
};

}  // namespace bluetooth_test
