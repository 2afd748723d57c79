/*
 * Gives the tests a BlueZ of their own: a private message bus, a python-dbusmock process on it
 * that plays org.bluez, and a connection through which a test shapes the adapter, devices and
 * serial service. The constructor points DBUS_SYSTEM_BUS_ADDRESS at the private bus, so code that
 * opens the system bus afterwards meets the mock; the destructor puts the old value back. Writes
 * by the program arrive as signals on the connection's event loop thread and wait in a locked list
 * for take_writes, while notify sends bytes the other way.
 */
#include "MockBlueZ.h"

#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/BlueZActivity.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace bluetooth_test {

namespace {

constexpr const char* kBlueZ = "org.bluez";
// The interface dbusmock offers for building objects by hand; its bluez5 template has a separate
// one, org.bluez.Mock, for adapters and devices.
constexpr const char* kMock = "org.freedesktop.DBus.Mock";
constexpr const char* kAdapter = "hci0";
constexpr auto kStartDeadline = std::chrono::seconds(15);

using Properties = std::map<std::string, sdbus::Variant>;
using Method = sdbus::Struct<std::string, std::string, std::string, std::string>;

// Waits, on real time with a deadline, for an outside process to come up.
template <class Condition>
bool within_deadline(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + kStartDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

// An inherited bus address is left out, because with two entries of one name it would be unclear
// which the child reads.
std::vector<std::string> environment_with(const std::string& entry) {
    std::vector<std::string> environment{entry};
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("DBUS_SYSTEM_BUS_ADDRESS=", 0) != 0) environment.emplace_back(*variable);
    return environment;
}

void add_object(sdbus::IConnection& bus, const std::string& path, const std::string& interface, const Properties& properties,
                const std::vector<Method>& methods) {
    sdbus::createProxy(bus, kBlueZ, "/")
        ->callMethod("AddObject").onInterface(kMock).withArguments(path, interface, properties, methods);
}

}  // namespace

MockBlueZ::MockBlueZ() {
    if (!std::filesystem::exists(kInterpreter))
        throw std::runtime_error(std::string(kInterpreter) + " is missing: run scripts/install-deps.sh");
    // Tried in a process of its own first, so that a missing module gives a clear message and not
    // just a mock that never appears.
    platform::Process check(kInterpreter, {"-c", "import dbusmock"}, {.capture_output = true});
    if (!within_deadline([&] { return check.exit_status().has_value(); }) || *check.exit_status() != 0)
        throw std::runtime_error(std::string("The module dbusmock is missing for ") + kInterpreter +
                                 " (Debian's python3-dbusmock): run scripts/install-deps.sh");

    // Without forking, the daemon stays the child that daemon_ holds. The session configuration
    // lets an ordinary user own the name org.bluez, which the system one would refuse.
    daemon_ = std::make_unique<platform::Process>("dbus-daemon", std::vector<std::string>{"--session", "--nofork", "--print-address"},
                                                  platform::Process::Options{.capture_output = true});
    std::string address;
    if (!within_deadline([&] {
            for (const platform::Process::Line& line : daemon_->take_lines())
                if (line.stream == platform::Process::Stream::Output && !line.text.empty()) address = line.text;
            return !address.empty() || !daemon_->running();
        }) || address.empty())
        throw std::runtime_error("dbus-daemon did not start (Debian's dbus): run scripts/install-deps.sh");

    // An address that was unset differs from one that was empty, so the flag records whether there
    // is anything to put back.
    if (const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) {
        had_address_ = true;
        previous_address_ = previous;
    }
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    mock_ = std::make_unique<platform::Process>(
        kInterpreter, std::vector<std::string>{"-m", "dbusmock", "--system", "-t", "bluez5"},
        platform::Process::Options{.capture_output = true, .environment = environment_with("DBUS_SYSTEM_BUS_ADDRESS=" + address)});

    // This reads DBUS_SYSTEM_BUS_ADDRESS, so it must follow the setenv above, or it would reach
    // the machine's real bus.
    bus_ = sdbus::createSystemBusConnection();
    auto daemon = sdbus::createProxy(*bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    // A running process is not yet a ready one: calls to org.bluez have nobody to answer them
    // until the mock owns that name.
    if (!within_deadline([&] {
            bool owned = false;
            daemon->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(std::string(kBlueZ)).storeResultsTo(owned);
            return owned || !mock_->running();
        }) || !mock_->running())
        throw std::runtime_error("The BlueZ mock did not start");
    bus_->enterEventLoopAsync();
}

MockBlueZ::~MockBlueZ() {
    // The loop stops first, so the signal handler no longer runs on this object while its members
    // go. The match is dropped before the connection it belongs to, and the mock before the bus it
    // talks on.
    if (bus_) bus_->leaveEventLoop();
    writes_match_.reset();
    bus_.reset();
    mock_.reset();
    daemon_.reset();
    if (had_address_) ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previous_address_.c_str(), 1);
    else ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

void MockBlueZ::add_adapter() {
    std::string path;
    sdbus::createProxy(*bus_, kBlueZ, "/")
        ->callMethod("AddAdapter").onInterface("org.bluez.Mock").withArguments(std::string(kAdapter), std::string("zuzadozo-test"))
        .storeResultsTo(path);
}

void MockBlueZ::power_off_adapter() {
    sdbus::createProxy(*bus_, kBlueZ, std::string("/org/bluez/") + kAdapter)->setProperty("Powered").onInterface("org.bluez.Adapter1").toValue(false);
}

std::string MockBlueZ::add_device(const std::string& address, const std::string& name, int rssi) {
    std::string path;
    sdbus::createProxy(*bus_, kBlueZ, "/")
        ->callMethod("AddDevice").onInterface("org.bluez.Mock").withArguments(std::string(kAdapter), address, name)
        .storeResultsTo(path);
    // BlueZ declares RSSI as a 16-bit signed integer, and D-Bus types must match exactly, so a
    // plain int will not do.
    sdbus::createProxy(*bus_, kBlueZ, path)->setProperty("RSSI").onInterface("org.bluez.Device1").toValue(static_cast<std::int16_t>(rssi));
    return path;
}

// The service is removed only when it sits below this device. The slash added to the path keeps
// "/a/dev_1" from matching "/a/dev_10/service0010/char0011"; with no service added the write path
// is empty and nothing more happens.
void MockBlueZ::remove_device(const std::string& path) {
    sdbus::createProxy(*bus_, kBlueZ, std::string("/org/bluez/") + kAdapter)
        ->callMethod("RemoveDevice").onInterface("org.bluez.Adapter1").withArguments(sdbus::ObjectPath(path));
    // As BlueZ does, the device's service goes with it.
    if (write_path_.rfind(path + "/", 0) != 0) return;
    const std::string service = write_path_.substr(0, write_path_.rfind('/'));
    for (const std::string& object : {write_path_, notify_path_, service})
        sdbus::createProxy(*bus_, kBlueZ, "/")->callMethod("RemoveObject").onInterface(kMock).withArguments(object);
}

void MockBlueZ::add_serial_service(const std::string& device_path) {
    const std::string service = device_path + "/service0010";
    write_path_ = service + "/char0011";
    notify_path_ = service + "/char0013";
    add_object(*bus_, service, "org.bluez.GattService1",
               {{"UUID", sdbus::Variant(std::string(platform::BlueZActivity::kServiceUuid))},
                {"Primary", sdbus::Variant(true)},
                {"Device", sdbus::Variant(sdbus::ObjectPath(device_path))}},
               {});
    // Each entry holds a name, the input and output signatures and the code to run. With no code
    // the mock only reports the call; "aya{sv}" is the bytes followed by a dictionary of options.
    const std::vector<Method> methods = {Method("WriteValue", "aya{sv}", "", ""), Method("StartNotify", "", "", ""),
                                         Method("StopNotify", "", "", "")};
    auto characteristic = [&](const std::string& path, const char* uuid, std::vector<std::string> flags) {
        add_object(*bus_, path, "org.bluez.GattCharacteristic1",
                   {{"UUID", sdbus::Variant(std::string(uuid))},
                    {"Service", sdbus::Variant(sdbus::ObjectPath(service))},
                    {"Value", sdbus::Variant(std::vector<std::uint8_t>{})},
                    {"Flags", sdbus::Variant(flags)},
                    {"Notifying", sdbus::Variant(false)}},
                   methods);
    };
    characteristic(write_path_, platform::BlueZActivity::kWriteUuid, {"write", "write-without-response"});
    characteristic(notify_path_, platform::BlueZActivity::kNotifyUuid, {"notify"});
    // The mock sends MethodCalled for the calls it receives; the path in the rule narrows this to
    // the write characteristic.
    writes_match_ = bus_->addMatch("type='signal',interface='org.freedesktop.DBus.Mock',member='MethodCalled',path='" + write_path_ + "'",
                                   [this](sdbus::Message& message) {
                                       std::string method;
                                       std::vector<sdbus::Variant> arguments;
                                       message >> method >> arguments;
                                       if (method != "WriteValue" || arguments.empty()) return;
                                       // This runs on the event loop's thread while the test takes
                                       // the writes on its own.
                                       std::lock_guard lock(mutex_);
                                       writes_.push_back(arguments[0].get<std::vector<std::uint8_t>>());
                                   });
}

std::vector<std::vector<std::uint8_t>> MockBlueZ::take_writes() {
    std::lock_guard lock(mutex_);
    // Copying and clearing under one lock means a write arriving meanwhile is neither lost nor
    // returned twice.
    std::vector<std::vector<std::uint8_t>> writes(writes_.begin(), writes_.end());
    writes_.clear();
    return writes;
}

// Setting Value makes the mock emit PropertiesChanged, the signal by which BlueZ passes
// notifications to a client. The path is empty until add_serial_service has run, so that must come
// first.
void MockBlueZ::notify(std::span<const std::uint8_t> bytes) {
    sdbus::createProxy(*bus_, kBlueZ, notify_path_)
        ->setProperty("Value").onInterface("org.bluez.GattCharacteristic1").toValue(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace bluetooth_test
