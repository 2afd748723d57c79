/*
 * Defines the shared pointer to the port panel's blocks, initially null.
 */
#include "app/shared/PortPanelBlocks.h"

PortPanelBlocks* PortPanelBlocks::Current = nullptr;
