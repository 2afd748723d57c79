/*
 * Fills the three version labels and returns the same texts: the program's version comes from the
 * stored settings, the board's two from the link hub.
 */
#include "app/editor/DeviceVersionPanel.h"

#include "foundation/state/Functions.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"

namespace {

// Searches from the start again after each erase until no mark is left, so "V1.2" without "V"
// gives "1.2". The mark must not be empty: an empty one is found every time and the loop would not
// end.
std::string without(std::string text, const std::string& mark) {
    if (text == "N/A") return text;
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
    return text;
}

std::string software_version() {
    return engine::Settings::has_key("SoftwareVersion") ? engine::Settings::get_string("SoftwareVersion") : "N/A";
}

}  // namespace

void DeviceVersionPanel::on_startup() {
    if (softVerTxt) softVerTxt->set_text(software_version());
}

DeviceVersions DeviceVersionPanel::show_device_versions() {
    DeviceVersions versions{software_version(), "N/A", "N/A"};
    const Functions* state = Functions::Instance;
    // One link of the three is enough.
    const bool linked = state && (state->isConnected_USB() || state->isConnected_BT() || state->isConnected_WIFI());
    if (linked && Manager::Instance) {
        versions.firmware = without(Manager::Instance->fw_version_string, "V");
        versions.screen = without(Manager::Instance->screen_version_string, "Vs");
    }
    // A label that was not set is skipped, but its version is still returned.
    if (softVerTxt) softVerTxt->set_text(versions.software);
    if (FirmVerTxt) FirmVerTxt->set_text(versions.firmware);
    if (ScreenVerTxt) ScreenVerTxt->set_text(versions.screen);
    return versions;
}
