#pragma once
// Opens a file, a folder or a web address with the desktop's default application: xdg-open is
// started with the target as its one argument (never through a shell). False, with a log line,
// when it cannot be started.
#include <string>

bool open_with_system(const std::string& target);
