#pragma once
// Where the drag of a port-panel block began, as reported when the drag ends.
enum class BeginDragState : int { InInventory = 0, InSlot = 1, Null = 2 };
