#pragma once
// The drag-and-drop behaviour of a block. Relinking visits every object that carries one.
#include "engine/core/Component.h"

class Arduino_DragHandeler : public engine::Copyable<Arduino_DragHandeler> {};
