#pragma once
// The event a settings record raises with the chosen path, and the listener components that pass
// it on to the action wired to them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace TOLVARFileBrowser {

class FBEventListener;

class FBEvent {
public:
    // From the last registered listener to the first, so one may unregister while it is called.
    void Raise(const std::string& value);
    void RegisterListener(FBEventListener& listener);
    void UnregisterListener(FBEventListener& listener);

    std::vector<engine::Ref<FBEventListener>> listeners;
};

class FBEventListener : public engine::Component {
public:
    std::shared_ptr<FBEvent> fileBrowserEvent;
    std::function<void(const std::string&)> response;

    void OnEventRaised(const std::string& value);
    void on_enable() override;
    void on_disable() override;
};

}  // namespace TOLVARFileBrowser
