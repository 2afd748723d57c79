/*
 * Finds boards through BlueZ, connects to one and carries its serial bytes both ways. The public
 * methods change state under mutex_ or queue a job with post, and run executes the jobs one at a
 * time, so a scan, a connect and a disconnect take effect in the order asked. Signal handlers on
 * the event thread fill results_ and notifications_, notice a lost link and wake a connect that
 * waits for the board's characteristics. Methods ending in _locked expect mutex_ to be held; post
 * locks it itself, so it must be called without it.
 */
#include "BlueZActivity.h"

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "IoError.h"

namespace platform {

namespace {

constexpr const char* kBlueZ = "org.bluez";
constexpr const char* kAdapter = "org.bluez.Adapter1";
constexpr const char* kDevice = "org.bluez.Device1";
constexpr const char* kCharacteristic = "org.bluez.GattCharacteristic1";
constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
// Limits how long one method call can hold up the worker, and with it the jobs queued behind.
constexpr auto kCallTimeout = std::chrono::seconds(10);
// How long a fresh connection may take to offer the board's characteristics.
constexpr auto kServicesTimeout = std::chrono::seconds(10);

using Properties = std::map<std::string, sdbus::Variant>;
using Interfaces = std::map<std::string, Properties>;
using ManagedObjects = std::map<sdbus::ObjectPath, Interfaces>;

// Gives nullopt both for a missing property and for one of another type. The type test comes first
// because get would throw on a mismatch.
template <class T>
std::optional<T> property(const Properties& properties, const std::string& name) {
    const auto it = properties.find(name);
    if (it == properties.end() || !it->second.containsValueOfType<T>()) return std::nullopt;
    return it->second.get<T>();
}

BlueZActivity::Seen seen_of(const Properties& properties) {
    BlueZActivity::Seen seen;
    seen.name = property<std::string>(properties, "Name");
    seen.address = property<std::string>(properties, "Address");
    // RSSI travels as a 16-bit integer on D-Bus, so it must be asked for as std::int16_t; asking
    // for int would find no match and lose the value.
    if (auto rssi = property<std::int16_t>(properties, "RSSI")) seen.rssi = *rssi;
    return seen;
}

std::string lower(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Fetches the whole object tree of the service anew and blocks until it arrives. Throws
// sdbus::Error on failure or timeout, which callers either handle or leave to run.
ManagedObjects managed_objects(sdbus::IConnection& bus) {
    ManagedObjects objects;
    sdbus::createProxy(bus, kBlueZ, "/")
        ->callMethod("GetManagedObjects").onInterface(kObjectManager).withTimeout(kCallTimeout).storeResultsTo(objects);
    return objects;
}

// For methods without arguments whose reply carries nothing of interest. It blocks, and an error
// reply or a timeout comes out as sdbus::Error.
void call(sdbus::IConnection& bus, const std::string& path, const char* interface, const char* method) {
    sdbus::createProxy(bus, kBlueZ, path)->callMethod(method).onInterface(interface).withTimeout(kCallTimeout);
}

}  // namespace

BlueZActivity::BlueZActivity() = default;

BlueZActivity::~BlueZActivity() {
    // Must be queued before stopping_ is set, because post discards everything after that.
    if (link_up_.load(std::memory_order_acquire)) post([this] { close_link(); });
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    objects_changed_.notify_all();
    // The worker empties its queue before it ends, so the last close_link still has an open bus.
    // Only after this join is the event loop stopped.
    if (worker_.joinable()) worker_.join();
    if (bus_) bus_->leaveEventLoop();
    if (events_.joinable()) events_.join();
    // The subscriptions belong to the connection and are released before it.
    matches_.clear();
    bus_.reset();
}

// ---- main thread ----

void BlueZActivity::EnableBluetooth() {
    // A refusal to power the radio throws out of the job and ends up as a log line in run.
    post([this] {
        if (!open_bus() || !find_adapter()) return;
        sdbus::createProxy(*bus_, kBlueZ, adapter_path_)->setProperty("Powered").onInterface(kAdapter).toValue(true);
    });
}

void BlueZActivity::CallScan() {
    {
        // The old results vanish at once, not when the job runs, so the count reads 0 right after
        // the call. scanning_ is set here too, since add_device_locked ignores devices without it.
        std::lock_guard lock(mutex_);
        results_.clear();
        scanning_ = true;
    }
    post([this] { start_discovery(); });
}

int BlueZActivity::Return_Results_Count() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(results_.size());
}

std::string BlueZActivity::Return_Name(int index) {
    std::lock_guard lock(mutex_);
    // Checks the index and reads the entry under one lock. With three results, indexes 0 to 2 are
    // valid; 3 or -1 gives an empty name.
    return index >= 0 && index < static_cast<int>(results_.size()) ? results_[static_cast<std::size_t>(index)].name : "";
}

std::string BlueZActivity::Return_Address(int index) {
    std::lock_guard lock(mutex_);
    return index >= 0 && index < static_cast<int>(results_.size()) ? results_[static_cast<std::size_t>(index)].address : "";
}

int BlueZActivity::Return_Rssi(int index) {
    std::lock_guard lock(mutex_);
    // An invalid index gives the same -127 as a device whose signal strength has not been reported
    // yet.
    return index >= 0 && index < static_cast<int>(results_.size()) ? results_[static_cast<std::size_t>(index)].rssi : -127;
}

void BlueZActivity::stopScanning() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call queues nothing. Clearing scanning_ freezes the result list immediately,
        // even if the worker is still busy and StopDiscovery goes out later.
        if (!scanning_) return;
        scanning_ = false;
    }
    post([this] {
        // Empty when no adapter was found, so there is no discovery to stop. The test sits inside
        // the job because adapter_path_ belongs to the worker. A path that is set also implies an
        // open bus_.
        if (adapter_path_.empty()) return;
        try {
            call(*bus_, adapter_path_, kAdapter, "StopDiscovery");
        } catch (const sdbus::Error&) {
            // Discovery had already ended.
        }
    });
}

void BlueZActivity::Connect_To_Device(int index) {
    std::string path;
    {
        std::lock_guard lock(mutex_);
        if (index < 0 || index >= static_cast<int>(results_.size())) {
            log_locked("No scan result " + std::to_string(index) + " to connect to");
            return;
        }
        // Allows one attempt or link at a time. connecting_ covers the time from this request
        // until the worker finishes, link_up_ the time after.
        if (connecting_ || link_up_.load(std::memory_order_acquire)) {
            log_locked("A connection is already being made");
            return;
        }
        // The path is copied now, since a new scan could clear results_ before the job runs.
        path = results_[static_cast<std::size_t>(index)].path;
        connecting_ = true;
        // Clears a withdrawal left from an earlier attempt, which would otherwise end this one at
        // its first wait.
        give_up_ = false;
    }
    post([this, path] { connect(path); });
}

void BlueZActivity::CheckIfTryingToConnet() {
    {
        std::lock_guard lock(mutex_);
        if (!connecting_) return;
        give_up_ = true;
    }
    // Wakes connect if it is waiting for characteristics, so it need not sit out its deadline.
    objects_changed_.notify_all();
}

bool BlueZActivity::ReturnIfPaired() {
    std::lock_guard lock(mutex_);
    return paired_;
}

bool BlueZActivity::ReturnIfDisconnected() {
    std::lock_guard lock(mutex_);
    return disconnected_;
}

void BlueZActivity::SendCharacteristicBytes(std::span<const std::uint8_t> bytes) {
    if (!link_up_.load(std::memory_order_acquire)) throw IoError("No Bluetooth link to write on", true);
    // The span may point to memory the caller reuses, so the job owns a copy. write tests the link
    // again because it can drop while the job is queued.
    post([this, data = std::vector<std::uint8_t>(bytes.begin(), bytes.end())]() mutable { write(std::move(data)); });
}

void BlueZActivity::SetIsDisconnected() {
    std::lock_guard lock(mutex_);
    disconnected_ = false;
}

void BlueZActivity::SetIsPaired() {
    std::lock_guard lock(mutex_);
    paired_ = false;
}

void BlueZActivity::Disconnect() {
    {
        std::lock_guard lock(mutex_);
        // Set without looking at connecting_: a waiting connect ends early, and close_link, queued
        // behind it, then finds either a finished link to close or nothing to do.
        give_up_ = true;
    }
    objects_changed_.notify_all();
    post([this] { close_link(); });
}

void BlueZActivity::Deliver(const Callbacks& callbacks) {
    std::deque<std::vector<std::uint8_t>> notifications;
    std::deque<std::string> logs;
    {
        // Swapping empties both queues in one short lock. The callbacks run after it is released,
        // so they can call the queries or send bytes without locking mutex_ twice. Log lines go
        // out before notifications; each queue keeps its own order.
        std::lock_guard lock(mutex_);
        notifications.swap(notifications_);
        logs.swap(logs_);
    }
    for (const std::string& line : logs)
        if (callbacks.Log_Message) callbacks.Log_Message(line);
    for (const std::vector<std::uint8_t>& bytes : notifications)
        if (callbacks.Notified) callbacks.Notified(bytes);
}

// ---- worker ----

void BlueZActivity::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // Once stopping, new jobs are dropped silently, including any the event thread still asks
        // for.
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // The worker starts with the first job. Doing this under mutex_ keeps two posting threads
        // from both starting one.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BlueZActivity::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Requests made before the end still run (a last disconnect).
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // The wait ended with no job, so stopping_ must be set. Testing the queue rather than
        // stopping_ is what lets the remaining jobs finish.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Jobs lock mutex_ themselves and may block for seconds, so it is not held while one runs.
        lock.unlock();
        std::string failure;
        // An exception leaving the thread function would end the program. Caught here, it costs
        // only the failed job, and the next one runs as usual.
        try {
            job();
        } catch (const sdbus::Error& e) {
            failure = "Bluetooth: " + e.getName() + ": " + e.getMessage();
        } catch (const std::exception& e) {
            failure = std::string("Bluetooth: ") + e.what();
        }
        lock.lock();
        if (!failure.empty()) log_locked(failure);
    }
}

bool BlueZActivity::open_bus() {
    // Later jobs reuse the connection. After a failed opening bus_ is empty again, so the next
    // scan or power request tries afresh.
    if (bus_) return true;
    try {
        bus_ = sdbus::createSystemBusConnection();
        matches_.push_back(bus_->addMatch("type='signal',sender='org.bluez',interface='org.freedesktop.DBus.ObjectManager'",
                                          [this](sdbus::Message& message) { on_objects_signal(message); }));
        matches_.push_back(bus_->addMatch(
            "type='signal',sender='org.bluez',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'",
            [this](sdbus::Message& message) { on_properties_changed(message); }));
        // Our own thread rather than the library's, so that a bus that goes away ends the link
        // instead of the program.
        events_ = std::thread([this] {
            try {
                bus_->enterEventLoop();
            } catch (const sdbus::Error& e) {
                std::lock_guard lock(mutex_);
                link_dropped_locked("Bluetooth: the system bus went away: " + e.getMessage());
            }
        });
        return true;
    } catch (const sdbus::Error& e) {
        matches_.clear();
        bus_.reset();
        radio_.store(Radio::Missing, std::memory_order_release);
        std::lock_guard lock(mutex_);
        log_locked("Bluetooth: no system bus: " + e.getMessage());
        return false;
    }
}

// Looks the adapter up again on each call, because it can be plugged in or removed between
// requests. The map is sorted by path, so with adapters at .../hci0 and .../hci1 the first is
// taken.
bool BlueZActivity::find_adapter() {
    std::string found;
    try {
        for (const auto& [path, interfaces] : managed_objects(*bus_))
            if (interfaces.contains(kAdapter)) {
                found = path;
                break;
            }
    } catch (const sdbus::Error& e) {
        std::lock_guard lock(mutex_);
        log_locked("Bluetooth: the Bluetooth service does not answer: " + e.getMessage());
    }
    // Stored even when empty, so a path from an earlier lookup does not outlive its adapter. A
    // service that does not answer counts as Missing too.
    adapter_path_ = found;
    radio_.store(found.empty() ? Radio::Missing : Radio::Present, std::memory_order_release);
    return !found.empty();
}

void BlueZActivity::start_discovery() {
    if (!open_bus() || !find_adapter()) return;
    try {
        // Only low-energy devices: the boards advertise nothing else.
        sdbus::createProxy(*bus_, kBlueZ, adapter_path_)
            ->callMethod("SetDiscoveryFilter").onInterface(kAdapter)
            .withArguments(Properties{{"Transport", sdbus::Variant(std::string("le"))}}).withTimeout(kCallTimeout);
    } catch (const sdbus::Error&) {
        // An older service without filters lists every device; the names sort them out.
    }
    try {
        call(*bus_, adapter_path_, kAdapter, "StartDiscovery");
    } catch (const sdbus::Error& e) {
        // InProgress means discovery is already running, which is what was wanted. Other errors go
        // on to run, which logs them.
        if (e.getName() != "org.bluez.Error.InProgress") throw;
    }
    // Devices the service already knows and has heard lately carry a signal strength.
    const ManagedObjects objects = managed_objects(*bus_);
    std::lock_guard lock(mutex_);
    // InterfacesAdded announces new objects only, so devices the service already holds have to be
    // taken from this listing. It is fetched before locking, as the call can block.
    for (const auto& [path, interfaces] : objects)
        if (const auto device = interfaces.find(kDevice); device != interfaces.end() && device->second.contains("RSSI"))
            add_device_locked(path, seen_of(device->second));
}

// Used when a signal brought a signal strength for a device not in results_. If the object is gone
// by now, the call throws and run logs it.
void BlueZActivity::add_device(const std::string& path) {
    Properties properties;
    sdbus::createProxy(*bus_, kBlueZ, path)
        ->callMethod("GetAll").onInterface("org.freedesktop.DBus.Properties").withArguments(std::string(kDevice))
        .withTimeout(kCallTimeout).storeResultsTo(properties);
    std::lock_guard lock(mutex_);
    add_device_locked(path, seen_of(properties));
}

void BlueZActivity::add_device_locked(const std::string& path, const Seen& seen) {
    // The scan can end while a listing or GetAll is under way; its late results are dropped here.
    if (!scanning_) return;
    auto it = std::find_if(results_.begin(), results_.end(), [&](const Device& d) { return d.path == path; });
    if (it == results_.end()) {
        // New entries go only at the end and none is removed during a scan, which keeps the
        // indexes handed out valid.
        results_.push_back({path, "", "", -127});
        it = std::prev(results_.end());
    }
    // Fields that were not reported keep their value: a signal with only RSSI -60 changes the
    // strength and leaves name and address alone.
    if (seen.name) it->name = *seen.name;
    if (seen.address) it->address = *seen.address;
    if (seen.rssi) it->rssi = *seen.rssi;
}

// Runs as one worker job in three stages: connect the device, wait until both characteristics are
// listed, then switch notifications on. Only after the last is the link announced.
void BlueZActivity::connect(std::string path) {
    try {
        call(*bus_, path, kDevice, "Connect");
    } catch (const sdbus::Error& e) {
        if (e.getName() != "org.bluez.Error.AlreadyConnected") {
            std::lock_guard lock(mutex_);
            connecting_ = false;
            log_locked("Bluetooth: the board did not connect: " + e.getMessage());
            return;
        }
    }
    // One fixed deadline for all rounds of the loop, so a stream of unrelated changes cannot
    // prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + kServicesTimeout;
    for (;;) {
        std::uint64_t seen;
        {
            std::lock_guard lock(mutex_);
            // The count is taken before the listing. If it reads 7 and a characteristic appears
            // just after the listing, the count is 8 by the time of the wait, which then returns
            // at once. Taken after the listing, that change would be missed.
            seen = objects_generation_;
        }
        if (find_characteristics(path)) break;
        std::unique_lock lock(mutex_);
        const bool changed = objects_changed_.wait_until(lock, deadline, [&] {
            return stopping_ || give_up_ || objects_generation_ != seen;
        });
        // changed is false only when the deadline passed with nothing new. The device is then
        // disconnected, since BlueZ may hold the connection open although no link was announced.
        if (!changed || stopping_ || give_up_) {
            connecting_ = false;
            log_locked("Bluetooth: the board offers no serial service; the connection is given up");
            lock.unlock();
            try {
                call(*bus_, path, kDevice, "Disconnect");
            } catch (const sdbus::Error&) {
            }
            return;
        }
    }
    std::string notify_path;
    {
        std::lock_guard lock(mutex_);
        notify_path = notify_path_;
    }
    call(*bus_, notify_path, kCharacteristic, "StartNotify");
    std::lock_guard lock(mutex_);
    device_path_ = path;
    connecting_ = false;
    paired_ = true;
    disconnected_ = false;
    // Set last, when paths and flags are in place, because SendCharacteristicBytes accepts writes
    // as soon as it reads true.
    link_up_.store(true, std::memory_order_release);
}

// Succeeds only when both characteristics are present; with just one listed so far it stores
// nothing and connect waits for the next change.
bool BlueZActivity::find_characteristics(const std::string& device_path) {
    std::string write_path, notify_path;
    for (const auto& [path, interfaces] : managed_objects(*bus_)) {
        // Objects of a device lie below its path. The added "/" keeps a device path from matching
        // another that merely begins with the same text.
        if (path.rfind(device_path + "/", 0) != 0) continue;
        const auto characteristic = interfaces.find(kCharacteristic);
        if (characteristic == interfaces.end()) continue;
        // The constants are in lower case, so the reported UUID is brought to lower case before
        // comparing.
        const std::string uuid = lower(property<std::string>(characteristic->second, "UUID").value_or(""));
        if (uuid == kWriteUuid) write_path = path;
        if (uuid == kNotifyUuid) notify_path = path;
    }
    if (write_path.empty() || notify_path.empty()) return false;
    std::lock_guard lock(mutex_);
    write_path_ = write_path;
    notify_path_ = notify_path;
    return true;
}

void BlueZActivity::write(std::vector<std::uint8_t> bytes) {
    std::string path;
    {
        std::lock_guard lock(mutex_);
        // Writes asked for before the link dropped go nowhere.
        if (!link_up_.load(std::memory_order_acquire)) return;
        path = write_path_;
    }
    try {
        sdbus::createProxy(*bus_, kBlueZ, path)
            ->callMethod("WriteValue").onInterface(kCharacteristic).withArguments(bytes, Properties{}).withTimeout(kCallTimeout);
    } catch (const sdbus::Error& e) {
        std::lock_guard lock(mutex_);
        // A failed write is treated as a lost link, so the writes still queued are skipped by the
        // test above.
        link_dropped_locked("Bluetooth: a write failed: " + e.getMessage());
    }
}

void BlueZActivity::close_link() {
    std::string device, notify;
    {
        std::lock_guard lock(mutex_);
        // Cleared before the device is told to disconnect, so the resulting signal is not taken
        // for a dropped link and disconnected_ is not raised. The paths are taken away in the same
        // lock.
        link_up_.store(false, std::memory_order_release);
        device.swap(device_path_);
        notify.swap(notify_path_);
        write_path_.clear();
    }
    // device_path_ survives a dropped link, so a later Disconnect still tells the service; a
    // second one finds it empty and stops here.
    if (device.empty() || !bus_) return;
    try {
        call(*bus_, notify, kCharacteristic, "StopNotify");
    } catch (const sdbus::Error&) {
        // The board may be gone already.
    }
    try {
        call(*bus_, device, kDevice, "Disconnect");
    } catch (const sdbus::Error&) {
    }
}

// ---- bus event thread ----

void BlueZActivity::on_objects_signal(sdbus::Message& message) {
    sdbus::ObjectPath path;
    // The values must be read in the order the signal carries them: the object path, then the
    // interfaces, whose form depends on the signal's name.
    message >> path;
    std::lock_guard lock(mutex_);
    if (message.getMemberName() == "InterfacesAdded") {
        Interfaces interfaces;
        message >> interfaces;
        if (const auto device = interfaces.find(kDevice); device != interfaces.end())
            add_device_locked(path, seen_of(device->second));
    } else if (message.getMemberName() == "InterfacesRemoved") {
        std::vector<std::string> interfaces;
        message >> interfaces;
        const bool device = std::find(interfaces.begin(), interfaces.end(), kDevice) != interfaces.end();
        if (device && path == device_path_) link_dropped_locked("Bluetooth: the board went away");
    }
    // Counts every object signal, not just those about devices, because characteristics appear
    // this way and connect waits for them.
    ++objects_generation_;
    objects_changed_.notify_all();
}

void BlueZActivity::on_properties_changed(sdbus::Message& message) {
    std::string interface;
    Properties changed;
    message >> interface >> changed;
    // The signal's body names the interface and the changed values only; the object concerned is
    // in the message header.
    const std::string path = message.getPath();
    std::unique_lock lock(mutex_);
    // An optional without a value never equals false, so a change that leaves out Powered does not
    // match. The prefix test finds the radio's own device: /org/bluez/hci1 matches a device below
    // /org/bluez/hci1/ but not one below /org/bluez/hci10/.
    if (interface == kAdapter && device_path_.rfind(path + "/", 0) == 0 && property<bool>(changed, "Powered") == false) {
        // The radio the board is connected through was switched off: the board is gone with it.
        radio_.store(Radio::SwitchedOff, std::memory_order_release);
        link_dropped_locked("Bluetooth: the radio was switched off");
    } else if (interface == kCharacteristic && path == notify_path_ && link_up_.load(std::memory_order_acquire)) {
        // Other changes of the characteristic carry no Value and are passed over.
        if (auto value = property<std::vector<std::uint8_t>>(changed, "Value")) notifications_.push_back(std::move(*value));
    } else if (interface == kDevice) {
        if (path == device_path_ && property<bool>(changed, "Connected") == false) {
            link_dropped_locked("Bluetooth: the board disconnected");
        } else if (scanning_ && changed.contains("RSSI")) {
            const bool known = std::any_of(results_.begin(), results_.end(), [&](const Device& d) { return d.path == path; });
            if (known) {
                add_device_locked(path, seen_of(changed));
            } else {
                // A device heard again from an earlier scan: its name and address are asked for.
                lock.unlock();
                // GetAll blocks, and waiting for it here would hold up all further signals, so the
                // worker asks.
                post([this, path] { add_device(path); });
            }
        }
        ++objects_generation_;
        objects_changed_.notify_all();
    }
}

void BlueZActivity::link_dropped_locked(const std::string& why) {
    // One loss can show up several times, as a failed write, a Connected change and a removed
    // object. The exchange lets the first through and ignores the rest, as well as any that follow
    // close_link.
    if (!link_up_.exchange(false, std::memory_order_acq_rel)) return;
    if (paired_) disconnected_ = true;
    log_locked(why);
}

void BlueZActivity::log_locked(std::string text) { logs_.push_back(std::move(text)); }

}  // namespace platform
