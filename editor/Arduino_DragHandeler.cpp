#include "editor/Arduino_DragHandeler.h"

#include "editor/Block_ID.h"

void Arduino_DragHandeler::on_startup() { block_ID_script = get_component<Block_ID>(); }
