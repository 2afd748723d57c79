#pragma once
// Messages of the controller link to the user: a phrase of the localisation tables shown on the
// editor's error panel, in the current language. "{block}" in a phrase is replaced by the name
// given. Without an error panel (tests of the link alone) the message is only logged.
#include <string>

namespace link_message {

// The texts, by phrase name (assets/Phrases/link.json holds their translations).
inline constexpr const char* resend = "Resend the program";
inline constexpr const char* empty_program = "No program to send";
inline constexpr const char* stale_program = "Program not prepared";
inline constexpr const char* not_built = "Program not built";
inline constexpr const char* reconnect = "Reconnect the board";
inline constexpr const char* lost_while_sending = "Board lost while sending";
inline constexpr const char* no_answer = "No answer from the board";
inline constexpr const char* board_lost = "Board disconnected";
inline constexpr const char* wifi_board_lost = "Board disconnected over Wi-Fi";
inline constexpr const char* wrong_network = "ConnectToCorrect";
inline constexpr const char* wifi_no_board = "No board on this network";
inline constexpr const char* usb_no_board = "No board found. Check the cable.";
inline constexpr const char* wifi_no_answer = "No board answered on this Wi-Fi network.";

void show(const char* phrase, const std::string& block = "");
// The English text of a phrase, the fallback when the tables lack it.
std::string english(const char* phrase);

}  // namespace link_message
