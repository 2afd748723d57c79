#pragma once
// The account events, apart from the application's event hub: the login, the logout and the
// account panels tell each other through them.
#include <string>

#include "engine/core/HubEvent.h"

namespace TolvarBackend {

class EventManager {
public:
    static HubEvent<> OnLoginSuccessfully;
    static HubEvent<> OnLogoutPressed;
    static HubEvent<> OnLogoutSuccessfully;
    static HubEvent<const std::string&> OnLogoutUnsuccessfully;
    static HubEvent<const std::string&> OnErrorMessageRequest;
    static HubEvent<const std::string&> OnApplicationReceived;
    static HubEvent<> OnPointsCalculated;
    // The backend no longer takes the session's token: the session has been ended here, and the
    // login panel is offered again.
    static HubEvent<> OnSessionExpired;

    static void Raise_OnLoginSuccessfully() { OnLoginSuccessfully.raise(); }
    static void Raise_OnLogoutPressed() { OnLogoutPressed.raise(); }
    static void Raise_OnLogoutSuccessfully() { OnLogoutSuccessfully.raise(); }
    static void Raise_OnLogoutUnsuccessfully(const std::string& message) { OnLogoutUnsuccessfully.raise(message); }
    static void Raise_OnErrorMessageRequest(const std::string& message) { OnErrorMessageRequest.raise(message); }
    static void Raise_OnApplicationReceived(const std::string& xml) { OnApplicationReceived.raise(xml); }
    static void Raise_OnPointsCalculated() { OnPointsCalculated.raise(); }
    static void Raise_OnSessionExpired() { OnSessionExpired.raise(); }
};

}  // namespace TolvarBackend
