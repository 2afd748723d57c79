#pragma once
// One run of an outside flashing tool (the serial DFU tool or the ESP32 flasher): started from an
// argument vector, never through a shell, so no port name or path can change what runs. Its
// output is read line by line on the process's worker thread; the main thread takes the lines once
// a frame. A tool that prints nothing for the silence limit (counted in frame time) is ended, so a
// hanging tool cannot hold the board's port for ever.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Process.h"

class ToolRun {
public:
    // The tool named by a path setting (default: its name, looked up on PATH), or nothing when
    // no executable file of that name is there.
    static std::optional<std::filesystem::path> locate(const std::string& setting, const std::string& name);

    // Writes the command as a shell script for the record, every argument quoted; nothing runs it.
    static void Write_Script_For_The_Record(const std::filesystem::path& script, const std::string& tool_name,
                                            const std::vector<std::string>& arguments);

    // Throws platform::IoError when the tool cannot be started.
    ToolRun(const std::filesystem::path& tool, const std::vector<std::string>& arguments, double silence_limit);

    // The lines that arrived since the last call; delta is the frame's length, which counts
    // towards the silence limit.
    std::vector<platform::Process::Line> take_lines(double delta);
    // The exit status once the tool is gone (128 + signal for a crash or an ended tool).
    std::optional<int> exit_status() const { return process_->exit_status(); }
    bool timed_out() const { return timed_out_; }
    // Ends the tool at once.
    void stop() { process_->kill(); }

private:
    std::unique_ptr<platform::Process> process_;
    double silence_limit_;
    double silent_for_ = 0;
    bool timed_out_ = false;
};
