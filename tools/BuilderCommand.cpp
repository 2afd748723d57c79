/*
 * Turns a device type and a few paths into the builder's argument vector, renders such a vector as
 * one line of shell text, and stores text in an owner-only file. An unknown device type gives an
 * empty board name, which becomes an empty vector and then an empty script, so callers test for
 * emptiness instead of catching an error. File trouble is reported by an exception.
 */
#include "BuilderCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace build_tools {

std::string board_of(int device_type) {
    switch (device_type) {
        case 0: return "arduino:avr:pro:cpu=8MHzatmega328";
        case 1: return "arduino:avr:uno";
        default: return {};
    }
}

std::vector<std::string> builder_arguments(const BuilderInputs& inputs) {
    const std::string board = board_of(inputs.device_type);
    if (board.empty()) return {};
    // -logger=machine: the builder reports its progress in lines the compiling panel can show.
    return {"-compile",
            "-logger=machine",
            "-hardware",
            "/usr/share/arduino/hardware",
            "-hardware",
            "/usr/share/arduino-builder",
            "-tools",
            "/usr/bin",
            "-libraries",
            inputs.libraries.string(),
            "-fqbn",
            board,
            "-build-path",
            inputs.build_folder.string(),
            // Debian's compiler lacks the constant the C library's headers of the core expect.
            "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__",
            inputs.sketch.string()};
}

std::string shell_quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"' || c == '$' || c == '`') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string compiler_script(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    std::string line = shell_quoted(kBuilderProgram);
    for (const std::string& argument : arguments) {
        line += ' ';
        // The leading dash alone decides: "-fqbn" stays bare, while a board name or a path is
        // quoted. An option that carries its value, such as "-prefs=...", is therefore written
        // without quotes too.
        line += argument.starts_with('-') ? argument : shell_quoted(argument);
    }
    return line + " \n";
}

void write_private_file(const fs::path& file, std::string_view text) {
    auto fail = [&](const char* what) {
        throw fs::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
    };
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // The process id keeps two running programs from sharing one name.
    const fs::path temporary = file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()));
    ::unlink(temporary.c_str());
    // O_EXCL refuses a name that already exists, a symbolic link included, so the text goes into a
    // newly created file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    if (fd < 0) fail("Cannot create the file");
    // write may take fewer bytes than asked: if 100 of 250 are taken, the next pass offers the
    // remaining 150 from offset 100.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            fail("Cannot write the file");
        }
        written += static_cast<std::size_t>(n);
    }
    // The mode given to open is narrowed by the umask; the owner must keep all three rights.
    if (::fchmod(fd, 0700) != 0 || ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fail("Cannot write the file");
    }
    ::close(fd);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        fail("Cannot replace the file");
    }
}

}  // namespace build_tools
