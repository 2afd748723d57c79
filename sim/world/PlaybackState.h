#pragma once
// Where the simulation's playback stands; the player sets it, the keypad drives the robot only
// while it is STOPPED.
enum class PlaybackState { INACTIVE = 0, PLAYING = 1, PAUSED = 2, STOPPED = 3 };
