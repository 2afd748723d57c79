#pragma once
// The program as a whole: quitting, frame rate, what kind of machine it runs on.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Platform { LinuxDesktop };

class Application {
public:
    // Asks the quit filters; when none refuses, on_quit runs everywhere and the main loop ends.
    static bool quit();
    static int add_quit_filter(std::function<bool()> allow);
    static void remove_quit_filter(int id);

    static int target_frame_rate();
    static void set_target_frame_rate(int fps);

    static Platform platform() { return Platform::LinuxDesktop; }
    static bool is_mobile() { return false; }
    static std::string version();
    // Arguments of the command line after the program name.
    static const std::vector<std::string>& arguments();
    static void set_arguments(std::vector<std::string> args);
};

}  // namespace engine
