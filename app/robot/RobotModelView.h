#pragma once
// The robot scene's 3D robot view: the robot's model on a floor of its own, mirroring what the
// real robot reports while the view is open, with the modules the port panel holds on its two
// connectors, and the control that opens and closes it.
class Inventory;
class LWX_LiveReadings;

void build_robot_model_view(LWX_LiveReadings& readings, Inventory& registry);
