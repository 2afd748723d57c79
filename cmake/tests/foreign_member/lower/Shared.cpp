/*
 * Defines Shared's static counter, zero at start, and two empty members.
 */
#include "lower/Shared.h"

int Shared::count = 0;
void Shared::own() {}
void Shared::Part::own_part() {}
