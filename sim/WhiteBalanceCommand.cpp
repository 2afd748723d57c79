/*
 * A click sends one white-balance request over the active link, if any.
 */
#include "sim/WhiteBalanceCommand.h"

#include "link/Constants.h"
#include "link/ControllerLink.h"

void WhiteBalanceCommand::Balance_Click() {
    if (ControllerLink* link = ControllerLink::Active()) link->Requests().send(Constants::BALANCE_COLOUR_SENSOR_WHITE);
}
