/*
 * Keeps the first LENGTH characters from 0x20 to 0x7E; UTF-8 accented letters vanish.
 */
#include "RobotNickname.h"

namespace robot_nickname {

std::string safe(const std::string& typed) {
    std::string name;
    for (char c : typed)
        if (c >= 0x20 && c < 0x7F && name.size() < LENGTH) name += c;
    return name;
}

}  // namespace robot_nickname
