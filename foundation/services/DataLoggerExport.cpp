/*
 * Holds the shared pointer, null until a download component sets it.
 */
#include "foundation/services/DataLoggerExport.h"

DataLoggerExport* DataLoggerExport::Instance = nullptr;
