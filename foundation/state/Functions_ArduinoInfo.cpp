// The Sarvento board's web page. Its address is a setting, so it can follow the maker's site; only
// a web address is handed to the desktop, never a file or a program named there.
#include <string>

#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/state/Functions.h"
#include "foundation/state/OpenWithSystem.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kAddressSetting = "Arduino_Info_Address";
constexpr const char* kDefaultAddress = "https://docs.arduino.cc/";

bool is_web_address(const std::string& address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           address.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void Functions::Open_Arduino_Info() {
    const std::string address = engine::Settings::get_string(kAddressSetting, kDefaultAddress);
    if (is_web_address(address) && open_with_system(address)) return;
    engine::Log::warning("The Sarvento page " + address + " cannot be opened");
    DynamicPopupWindow::Raise_Error(
        PhraseStore::instance().text("The web page cannot be opened.", "The web page cannot be opened."));
}
