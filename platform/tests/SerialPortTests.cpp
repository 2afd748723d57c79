/*
 * Opens platform::SerialPort on the slave side of a pseudo-terminal and plays the board from the
 * master side. The fixture opens the port before each of its tests, so bytes written on one side
 * can be compared with those read on the other. Further tests cover hang-up, closing and
 * reopening, writes from two threads, a port that is already held, and names or speeds that cannot
 * be opened. Failures are expected as platform::IoError.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "PtyPair.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_support::PtyPair;

class SerialPortOnPty : public ::testing::Test {
protected:
    void SetUp() override { port.open(pty.slave_path(), 115200); }
    // Declared before the port, so the port is destroyed first, while the terminal pair still
    // exists.
    PtyPair pty;
    platform::SerialPort port;
};

TEST_F(SerialPortOnPty, WritesAndReadsRawBytes) {
    // Bytes a cooked line would change: CR, NL, the interrupt and end-of-file characters, 0xFF.
    const Bytes bytes{0x2A, 0x0D, 0x0A, 0x03, 0x04, 0x11, 0x13, 0xFF, 0x00};
    // 0x11 and 0x13 are the flow-control characters, which a terminal with software flow control
    // would act on instead of passing through.
    port.write(bytes);
    EXPECT_EQ(pty.read_master(), bytes);

    pty.write_master(bytes);
    std::uint8_t buffer[50];
    EXPECT_EQ(port.read_some(buffer), bytes.size());
    EXPECT_EQ(Bytes(buffer, buffer + bytes.size()), bytes);
}

TEST_F(SerialPortOnPty, ReadReturnsAtOnceWhenNothingWaits) {
    std::uint8_t buffer[50];
    EXPECT_EQ(port.read_some(buffer), 0u);
}

TEST_F(SerialPortOnPty, ReadTakesAtMostTheBuffer) {
    const Bytes many(120, 0x55);
    pty.write_master(many);
    std::uint8_t buffer[50];
    // The 120 waiting bytes come out as 50, 50 and 20, so what does not fit the buffer stays for
    // the next read.
    EXPECT_EQ(port.read_some(buffer), 50u);
    EXPECT_EQ(port.read_some(buffer), 50u);
    EXPECT_EQ(port.read_some(buffer), 20u);
}

TEST_F(SerialPortOnPty, HangUpIsReportedAsThePeerGone) {
    pty.hang_up();
    std::uint8_t buffer[8];
    // Written out as try and catch because the test also looks into the exception, which
    // EXPECT_THROW does not allow.
    try {
        port.read_some(buffer);
        FAIL() << "read after hang-up succeeded";
    } catch (const platform::IoError& e) {
        EXPECT_TRUE(e.peer_gone());
    }
    const Bytes one{1};
    EXPECT_THROW(port.write(one), platform::IoError);
}

TEST_F(SerialPortOnPty, ClosedPortRefusesWork) {
    port.close();
    EXPECT_FALSE(port.is_open());
    std::uint8_t buffer[8];
    EXPECT_THROW(port.read_some(buffer), platform::IoError);
    port.open(pty.slave_path());  // and opens again
    EXPECT_TRUE(port.is_open());
}

TEST_F(SerialPortOnPty, WritesFromTwoThreadsDoNotInterleave) {
    // Two writers of 300 blocks of 64 bytes give 38400 bytes in total.
    constexpr std::size_t kBlock = 64, kBlocks = 300;
    auto writer = [&](std::uint8_t fill) {
        const Bytes block(kBlock, fill);
        for (std::size_t i = 0; i < kBlocks; ++i) port.write(block);
    };
    std::thread a(writer, 'A'), b(writer, 'B');
    Bytes got;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Reading has to go on while the writers run: a pseudo-terminal buffers a limited amount, so
    // joining first could leave both writers waiting for room.
    while (got.size() < 2 * kBlock * kBlocks && std::chrono::steady_clock::now() < limit) {
        const Bytes chunk = pty.read_master();
        got.insert(got.end(), chunk.begin(), chunk.end());
        std::this_thread::yield();
    }
    a.join();
    b.join();
    ASSERT_EQ(got.size(), 2 * kBlock * kBlocks);
    // Blocks may arrive in either order, but each 64-byte stretch must repeat its first byte; a
    // write split by the other thread would mix A and B within one.
    for (std::size_t at = 0; at < got.size(); at += kBlock)
        for (std::size_t i = 1; i < kBlock; ++i) ASSERT_EQ(got[at + i], got[at]) << "block at " << at;
}

// A port another object holds is not opened, by its own name or another: nothing reaches the
// board; once the holder closes it, it opens.
TEST_F(SerialPortOnPty, APortHeldOpenIsNotOpenedAgainUntilItsHolderClosesIt) {
    const auto other_name = std::filesystem::temp_directory_path() / ("zz-held-" + std::to_string(::getpid()));
    // Clears a link left by an earlier run, since create_symlink fails when the name exists.
    std::filesystem::remove(other_name);
    std::filesystem::create_symlink(pty.slave_path(), other_name);
    for (const std::string& name : {pty.slave_path(), other_name.string()}) {
        platform::SerialPort second;
        EXPECT_THROW(second.open(name), platform::IoError) << name;
        EXPECT_FALSE(second.is_open());
    }
    // The refused attempts must not have sent anything to the other side.
    EXPECT_TRUE(pty.read_master().empty());
    port.write(Bytes{0x2A});
    EXPECT_EQ(pty.read_master(), Bytes{0x2A}) << "the holder's port is as it was";

    port.close();
    platform::SerialPort second;
    EXPECT_NO_THROW(second.open(other_name.string()));
    EXPECT_TRUE(second.is_open());
    std::filesystem::remove(other_name);
}

TEST(SerialPort, OpenFailuresAreReported) {
    platform::SerialPort port;
    EXPECT_THROW(port.open("/nonexistent/ttyUSB9"), platform::IoError);
    const auto file = std::filesystem::temp_directory_path() / "zz-not-a-tty";
    std::ofstream(file) << "x";
    // A regular file exists and can be opened, but it is no terminal, so open has to refuse it.
    EXPECT_THROW(port.open(file.string()), platform::IoError);
    std::filesystem::remove(file);
    PtyPair pty;
    // The device is good here; 12345 is not a standard baud rate, so the speed alone makes open
    // fail.
    EXPECT_THROW(port.open(pty.slave_path(), 12345), platform::IoError);
    EXPECT_FALSE(port.is_open());
}

}  // namespace
