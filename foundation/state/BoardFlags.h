#pragma once
// The board edition flags of the editor scene. The controller-link hub holds them (it copies the
// main menu's choice when it starts) and publishes them here, so that the shared state and the
// panels below the link read them without depending on it.
class BoardFlags {
public:
    // The flags of the running hub; null while none runs.
    static const BoardFlags* Current;

    bool _isQuillan = false;
    bool _isSkarn = false;
    // KALMO sets _isKalmo and _isDorv; the blue DORV variant sets _isDorv and _blue_DORV.
    bool _isSarvento = false;
    bool _isDorv = false;
    bool _isVeka = false;
    bool _isKalmo = false;
    bool _blue_DORV = false;
};
