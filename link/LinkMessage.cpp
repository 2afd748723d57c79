/*
 * Turns a phrase name into the text the user sees. show asks the phrase store for the current
 * language, with the English text from the table here as fallback, fills in the block name, then
 * logs the result and puts it on the error panel if there is one.
 */
#include "LinkMessage.h"

#include <map>

#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"

namespace link_message {

namespace {
// Built at the first call and shared afterwards. The std::less<> comparison lets find take a plain
// character pointer without making a string first.
const std::map<std::string, std::string, std::less<>>& english_texts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {resend, "Error \n\n Resend the program!"},
        {empty_program, "There is no program to send yet. Add some blocks first."},
        {stale_program, "The program could not be prepared. Check the block {block}."},
        {not_built, "The program has not been built for the board yet."},
        {reconnect, "The board did not say which model it is. Reconnect the board."},
        {lost_while_sending, "The board was disconnected while sending. Connect it and send again."},
        {no_answer, "The board did not answer. Resend the program!"},
        {board_lost, "The board was disconnected."},
        {wifi_board_lost, "The board connected over Wi-Fi was disconnected."},
        {wrong_network, "Error! Please connect to the correct network."},
        {wifi_no_board, "No board answered on this Wi-Fi network. Join the board's own network and connect again."},
    };
    return texts;
}
}  // namespace

std::string english(const char* phrase) {
    auto it = english_texts().find(phrase);
    // A phrase missing from the table is its own text, as with usb_no_board, whose name is already
    // a full sentence.
    return it == english_texts().end() ? phrase : it->second;
}

void show(const char* phrase, const std::string& block) {
    PhraseStore& phrases = PhraseStore::instance();
    // The tables have to be loaded before the lookup on the next line.
    phrases.ensure_loaded();
    std::string text = phrases.text(phrase, english(phrase));
    // 7 is the length of "{block}". The name goes in with quotes around it, so Loop reads as
    // "Loop"; one marker is replaced, and a text without it stays as it is.
    if (const auto at = text.find("{block}"); at != std::string::npos) text.replace(at, 7, "\"" + block + "\"");
    engine::Log::warning("Link message: " + text);
    if (Panel_Animation* panels = Panel_Animation::Instance) panels->Set_Error_Message_Text(text);
}

}  // namespace link_message
