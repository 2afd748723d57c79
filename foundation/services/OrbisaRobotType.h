#pragma once
// The simulator robot chosen on the command line.
enum class OrbisaRobotType : int { Null = 0, QuilLan = 1, Lifton = 2, QuilLanWriter = 3 };
