/*
 * Passes a string from an event to its registered listeners. A listener joins when enabled and
 * leaves when disabled; in between, Raise reaches its OnEventRaised, which hands the string to
 * response.
 */
#include "files/FBEvent.h"

#include <algorithm>

namespace TOLVARFileBrowser {

void FBEvent::Raise(const std::string& value) {
    // A copy: a listener that unregisters itself must not make the others be skipped.
    const auto snapshot = listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (FBEventListener* listener = it->get()) listener->OnEventRaised(value);
}

// Duplicates are kept: a listener registered twice is called twice, and one UnregisterListener
// call removes a single entry.
void FBEvent::RegisterListener(FBEventListener& listener) { listeners.emplace_back(&listener); }

void FBEvent::UnregisterListener(FBEventListener& listener) {
    auto it = std::find_if(listeners.begin(), listeners.end(), [&](const auto& ref) { return ref.get() == &listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void FBEventListener::OnEventRaised(const std::string& value) {
    // Calling an empty std::function would throw.
    if (response) response(value);
}

void FBEventListener::on_enable() {
    if (fileBrowserEvent) fileBrowserEvent->RegisterListener(*this);
}

void FBEventListener::on_disable() {
    if (fileBrowserEvent) fileBrowserEvent->UnregisterListener(*this);
}

}  // namespace TOLVARFileBrowser
