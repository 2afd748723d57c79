/*
 * Holds the shared pointer, null until the editor's component starts.
 */
#include "foundation/services/File_Browser_Functions.h"

File_Browser_Functions* File_Browser_Functions::Instance = nullptr;
