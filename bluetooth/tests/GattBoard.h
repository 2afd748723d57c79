#pragma once
// The board behind the mock's serial service: the fake controller answers every request (the
// command byte and its data, as the link writes them), and its replies go back as notifications
// of at most notification_size bytes (the first with the command and the payload's length, each
// continuation with the command again). An upload header switches it to taking the program: it
// answers "GO", collects the chunks until the end marker and answers "OK".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeController.h"
#include "MockBlueZ.h"
#include "link/HexText.h"

namespace bluetooth_test {

class GattBoard {
public:
    explicit GattBoard(MockBlueZ& mock) : mock_(mock), controller_(testing_support::FakeController::unwired()) {}

    testing_support::FakeController& controller() { return *controller_; }

    std::size_t notification_size = 20;
    // Sent once, right after the first piece of the next reply that takes several.
    std::optional<std::vector<std::uint8_t>> slip_in;
    bool answer_go = true;

    // Every write seen, in order, and the upload's parts.
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<std::uint8_t> header;
    std::vector<std::vector<std::uint8_t>> chunks;
    std::vector<std::uint8_t> end_marker;

    // Answers what was written since the last call.
    void poll() {
        for (std::vector<std::uint8_t>& write : mock_.take_writes()) {
            writes.push_back(write);
            take(write);
        }
    }

    std::size_t requests(const std::string& hex) const {
        std::size_t n = 0;
        for (const auto& write : writes)
            if (HexText::from_bytes(write) == hex) ++n;
        return n;
    }

    // Notifications sent so far, and how many the last reply took.
    std::size_t sent = 0;
    std::size_t last_reply_pieces = 0;
    void send(const std::vector<std::uint8_t>& bytes) {
        mock_.notify(bytes);
        ++sent;
    }

private:
    static bool is_header(const std::vector<std::uint8_t>& write) {
        return write.size() == 8 && std::string(write.begin() + 2, write.end()) == "SKETCH";
    }

    void take(const std::vector<std::uint8_t>& write) {
        if (uploading_) {
            const std::string text(write.begin(), write.end());
            if (text == (header[0] == 0xFF ? "X1" : "1")) {
                uploading_ = false;
                end_marker = write;
                send({'O', 'K'});
            } else {
                chunks.push_back(write);
            }
            return;
        }
        if (is_header(write)) {
            header = write;
            chunks.clear();
            end_marker.clear();
            uploading_ = true;
            if (answer_go) send({'G', 'O'});
            return;
        }
        if (write.empty()) return;
        for (const auto& reply : controller_->answer_request(write[0], std::span(write).subspan(1))) notify_reply(reply);
    }

    void notify_reply(const testing_support::FakeController::Frame& reply) {
        const std::size_t length = reply.data.size();
        std::vector<std::uint8_t> piece{reply.command, static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8)};
        std::size_t at = 0;
        bool first = true;
        last_reply_pieces = 0;
        for (;;) {
            while (piece.size() < notification_size && at < length) piece.push_back(reply.data[at++]);
            send(piece);
            ++last_reply_pieces;
            if (first && at < length && slip_in) {
                send(*slip_in);
                slip_in.reset();
            }
            first = false;
            if (at >= length) return;
            piece = {reply.command};
        }
    }

    MockBlueZ& mock_;
    std::unique_ptr<testing_support::FakeController> controller_;
    bool uploading_ = false;
};

}  // namespace bluetooth_test
