#include <gtest/gtest.h>
#include "ScriptRun.h"
