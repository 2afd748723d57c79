#pragma once
// Puts a controller reply back together from the notifications it came in: the first carries the
// command byte, the payload's length (two bytes, low first) and the first payload bytes; each
// continuation the command byte again and more payload. The payload collects as hexadecimal text
// with its byte order reversed, last byte first, the convention the reply decoders read.
//
// A reply that cannot complete is not kept: a first notification of another command, or one that
// arrives more than STALE_AFTER seconds after the reply began, starts afresh, and a reply that
// grows past its announced length is dropped, so one lost or foreign notification never swallows
// the replies after it.
#include <string>
#include <string_view>

class BluetoothReplyAssembler {
public:
    static constexpr double STALE_AFTER = 1.0;

    enum class Step { Collecting, Complete, Dropped };

    // One notification of a known command, split into its command (two digits) and the rest; now
    // is the clock's time. Throws std::invalid_argument on digits that are no hexadecimal bytes.
    Step add(std::string_view command, std::string_view rest, double now);
    void reset();

    // The payload so far, last byte first (the whole payload once Complete).
    const std::string& all_data_string() const { return all_data_string_; }
    // Payload bytes the reply in progress announced; 0: none in progress.
    int notification_length() const { return notification_length_; }

private:
    std::string all_data_string_;
    int notification_length_ = 0;
    std::string command_;
    double started_ = 0;
};
