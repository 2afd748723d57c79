/*
 * Defines the editor's shared static state: no instance, no pending action, no opened file.
 */
#include "app/Functions.h"

Functions* Functions::Instance = nullptr;
int Functions::Save_State = 0;
std::string Functions::Opened_File_Path;
