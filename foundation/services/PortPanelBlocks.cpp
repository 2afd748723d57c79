/*
 * Defines the shared panel pointer, null until a panel sets it.
 */
#include "foundation/services/PortPanelBlocks.h"

PortPanelBlocks* PortPanelBlocks::Current = nullptr;
