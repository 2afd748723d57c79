/*
 * Collects the parts of one controller reply until as many bytes are in as its first part
 * announced. add checks the digits, drops a reply that is out of date, starts or extends the text,
 * and reports how it stands. An announced length of zero doubles as the sign that no reply is in
 * progress. After Complete the caller reads the text and then calls reset, or the next part would
 * be added to the finished reply.
 */
#include "BluetoothReplyAssembler.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "link/Manager.h"

namespace {

// Checked here so that a bad notification changes nothing.
std::string hex_digits(std::string_view text) {
    if (text.size() % 2 != 0) throw std::invalid_argument("odd number of hexadecimal digits");
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not a hexadecimal digit");
    return std::string(text);
}

}  // namespace

BluetoothReplyAssembler::Step BluetoothReplyAssembler::add(std::string_view command, std::string_view rest, double now) {
    const std::string digits = hex_digits(rest);
    if (notification_length_ != 0 && (command != command_ || now - started_ > STALE_AFTER)) {
        engine::Log::warning("Bluetooth: an unfinished " + command_ + " reply was dropped");
        reset();
    }
    if (notification_length_ == 0) {
        if (digits.size() < 4) throw std::invalid_argument("a first notification without its length");
        // The length is sent low byte first.
        notification_length_ = std::stoi(digits.substr(2, 2) + digits.substr(0, 2), nullptr, 16);
        // For a rest of "0300AABB" the length is 3 and the text becomes "BBAA". A continuation
        // "CC" then goes in front, giving "CCBBAA", which is three bytes and so complete.
        all_data_string_ = Manager::Reverse(digits.substr(4));
        command_ = std::string(command);
        started_ = now;
    } else {
        all_data_string_ = Manager::Reverse(digits) + all_data_string_;
    }
    const std::size_t received = all_data_string_.size() / 2;
    if (received > static_cast<std::size_t>(notification_length_)) {
        engine::Log::warning("Bluetooth: a " + command_ + " reply longer than it announced was dropped");
        reset();
        return Step::Dropped;
    }
    // A zero-length reply is complete at once; the next notification is a first one again.
    if (received == static_cast<std::size_t>(notification_length_)) return Step::Complete;
    return Step::Collecting;
}

void BluetoothReplyAssembler::reset() {
    all_data_string_.clear();
    notification_length_ = 0;
    command_.clear();
}
