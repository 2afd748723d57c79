/*
 * Defines the shared pointer to the exporter, initially null.
 */
#include "app/shared/DataLoggerExport.h"

DataLoggerExport* DataLoggerExport::Instance = nullptr;
