#include "QVT_Version.h"

#include "BoardFlags.h"
#include "engine/core/SceneObject.h"

QVT_Version::Platform QVT_Version::Running_Platform() {
#if defined(__APPLE__)
    return Platform::MacOS;
#elif defined(__ANDROID__)
    return Platform::Mobile;
#else
    return Platform::Desktop;
#endif
}

void QVT_Version::on_startup() {
    const BoardFlags board = BoardFlags::Current ? *BoardFlags::Current : BoardFlags{};
    object().set_active(Shown(Running_Platform(), board, object().name(), object().active_self()));
}

bool QVT_Version::Shown(Platform platform, const BoardFlags& board, const std::string& object_name,
                        bool shown_in_scene) const {
    if (platform == Platform::MacOS && Disable_For_OSX) return false;
    // macOS is a desktop too.
    if (!(platform == Platform::Mobile ? For_Mobile : For_Desktop)) return false;
    bool shown = shown_in_scene;
    // Each later rule overrides an earlier one.
    if (board._isSarvento) shown = For_SARVENTO;
    if (board._isQuillan) shown = For_QUILLAN;
    if (board._isDorv) {
        // A Kalmo board is a Dorv board with more: Dorv objects show, except the left toolbar's and blocks.
        if (board._isKalmo)
            shown = For_KALMO || (For_DORV && !LEFT_TOOLBAR && object_name.find("Block") == std::string::npos);
        else shown = For_DORV;
    }
    if (board._isVeka) shown = For_VEKA;
    return shown;
}
