#pragma once
// A robot's new name travels in a line command ("NI:" + name): a line end would start another
// command, and the robot keeps 20 plain characters (its who-am-I name field).
#include <cstddef>
#include <string>

namespace robot_nickname {

inline constexpr std::size_t LENGTH = 20;

std::string safe(const std::string& typed);

}  // namespace robot_nickname
