/*
 * Defines the static events that the class declares, one object each for the whole program and
 * each constructed with its own member name as text; the Raise_ methods call raise on these same
 * objects.
 */
#include "files/backend/EventManager.h"

namespace TolvarBackend {

HubEvent<> EventManager::OnLoginSuccessfully("OnLoginSuccessfully");
HubEvent<> EventManager::OnLogoutPressed("OnLogoutPressed");
HubEvent<> EventManager::OnLogoutSuccessfully("OnLogoutSuccessfully");
HubEvent<const std::string&> EventManager::OnLogoutUnsuccessfully("OnLogoutUnsuccessfully");
HubEvent<const std::string&> EventManager::OnErrorMessageRequest("OnErrorMessageRequest");
HubEvent<const std::string&> EventManager::OnApplicationReceived("OnApplicationReceived");
HubEvent<> EventManager::OnPointsCalculated("OnPointsCalculated");
HubEvent<> EventManager::OnSessionExpired("OnSessionExpired");

}  // namespace TolvarBackend
