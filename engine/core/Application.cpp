/*
 * Gives the program one static front: quitting and its filters are passed to the current Engine,
 * while the frame rate and arguments are kept here, outside any engine.
 */
#include "Application.h"

#include "Engine.h"

#ifndef ZZ_VERSION
// Used only when the build defines no version of its own.
#define ZZ_VERSION "0.1.0"
#endif

namespace engine {
namespace {
int frame_rate = 60;
std::vector<std::string> command_line;
}  // namespace

bool Application::quit() { return Engine::current().request_quit(); }
int Application::add_quit_filter(std::function<bool()> allow) { return Engine::current().add_quit_filter(std::move(allow)); }
void Application::remove_quit_filter(int id) { Engine::current().remove_quit_filter(id); }
int Application::target_frame_rate() { return frame_rate; }
void Application::set_target_frame_rate(int fps) { frame_rate = fps; }
std::string Application::version() { return ZZ_VERSION; }
const std::vector<std::string>& Application::arguments() { return command_line; }
void Application::set_arguments(std::vector<std::string> args) { command_line = std::move(args); }

}  // namespace engine
