#pragma once
// Firmware and screen versions against the version files of the firmware server: where the files
// are, what their lines say and which of two versions is newer.
#include <optional>
#include <string>

enum class _hardware_revision : int;
class BoardFlags;

namespace version_check {

// The setting that holds the firmware server's address ("https://host" or a bare host, which is
// reached over HTTPS). Plain HTTP is taken only for a server on this machine.
inline constexpr const char* SERVER_SETTING = "firmware_server";

// How the installed version stands against the published one.
enum class Order { Older, Equal, Newer };

// Versions are compared as dotted numbers after their "V" or "Vs" prefix ("V1.10.0" is newer than
// "V1.9.0"), trimmed and in any letter case; as text only when either is not such a number.
Order compare(const std::string& installed, const std::string& online);

// Line n (1 for the firmware, 2 for the screen module) of a version file, trimmed; nothing when
// the file has no such line or it is blank.
std::optional<std::string> line_of(const std::string& file, int n);

// The address of a file of the board's folder on the server ("version" or "fw.zip"), or nothing
// when the revision, the board or the server is unknown or the server's address is refused.
// test: the folders the development switches choose.
std::optional<std::string> address_of(_hardware_revision revision, const std::string& board, bool test,
                                      const std::string& file);
// "dorv", "veka" or "sarvento" for the edition; empty for any other.
std::string board_of(const BoardFlags& edition);

// The server address from the setting, with its scheme; nothing when unset or refused.
std::optional<std::string> server_address();
// Whether the setting names a server at all.
bool server_configured();

}  // namespace version_check
