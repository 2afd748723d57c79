#pragma once
// A marker on a user-interface object that exists only for some board editions or platforms: when
// its object starts it shows or hides it once, by the chosen edition and the platform.
#include <string>

#include "engine/core/Component.h"

class BoardFlags;

class QVT_Version final : public engine::Copyable<QVT_Version> {
public:
    bool For_Mobile = false;
    bool For_Desktop = false;
    bool For_SARVENTO = false;
    bool For_QUILLAN = false;
    bool For_DORV = false;
    bool For_KALMO = false;
    bool For_VEKA = false;
    bool LEFT_TOOLBAR = false;
    bool Disable_For_OSX = false;

    enum class Platform { Mobile, Desktop, MacOS };
    // The platform this program runs on.
    static Platform Running_Platform();

    void on_startup() override;

    // Whether the object shows: on the platform, for the edition, an object of that name that was
    // shown or hidden in the scene.
    bool Shown(Platform platform, const BoardFlags& board, const std::string& object_name, bool shown_in_scene) const;
};
