#include "foundation/state/Inventory.h"

Inventory* Inventory::Instance = nullptr;

// The field is cleared as soon as the object goes, so a reloaded scene starts its own.
void Inventory::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// A scene holds exactly one; the last one started takes the field.
void Inventory::on_startup() { Instance = this; }
