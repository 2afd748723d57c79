// The cloud compile against an FTP server over TLS on this machine: the sketch goes up, the image
// comes back checked and leaves the server only then, a file that is no image is never taken, and
// a wrong password, an untrusted certificate and an absent server each end in their own way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "EngineHarness.h"
#include "LoopbackFtpsServer.h"
#include "bluetooth/CloudCompile.h"

namespace bluetooth_test {
namespace {

constexpr const char* kImage = LoopbackFtpsServer::kImage;

// Binary mode keeps line ends as they are on disk, so the text compares byte for byte with kImage;
// a file that does not open gives an empty string.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The harness is declared before the server, so its folder exists when the server starts in it and
// the server is destroyed first. The image is a member so that a derived fixture can replace it.
class CloudCompileTest : public ::testing::Test {
protected:
    // Derived constructors have run by now, so an image they set reaches the server. A fatal
    // failure here keeps the test body from running with a null server.
    void SetUp() override {
        try {
            server = std::make_unique<LoopbackFtpsServer>(harness.root_folder(), image);
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        build = harness.root_folder() / "build";
        std::filesystem::create_directories(build);
        sketch = build / ("test_" + job + "VEKA.ino");
        std::ofstream(sketch) << "void setup() {}\nvoid loop() {}\n";
    }

    // Waits, on real time with a deadline, for the worker to finish.
    static bool finished(const CloudCompile& compile, std::chrono::seconds deadline = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (compile.state() == CloudCompile::State::Running) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
        // True says only that the state has left Running; the caller still checks which ending it
        // was.
        return true;
    }

    testing_support::EngineHarness harness;
    std::string image = kImage;
    std::unique_ptr<LoopbackFtpsServer> server;
    std::string job = CloudCompile::New_Job();
    std::filesystem::path build, sketch;
};

TEST_F(CloudCompileTest, TheImageComesBackCheckedAndIsDeletedOnTheServerOnlyThen) {
    CloudCompile compile(server->account(), sketch, job, build);
    ASSERT_TRUE(finished(compile));
    ASSERT_EQ(compile.state(), CloudCompile::State::Done) << ::testing::PrintToString(harness.logs());
    EXPECT_EQ(compile.fileNameHEX(), "test_" + job + "VEKA.hex");
    EXPECT_EQ(read(build / compile.fileNameHEX()), kImage);
    EXPECT_TRUE(std::filesystem::is_empty(server->compiled()));
    EXPECT_FALSE(std::filesystem::exists(sketch));
    // The server adds ".taken" once it has received a sketch whole, so this name shows that the
    // upload arrived.
    EXPECT_TRUE(std::filesystem::exists(server->root() / "Arduino" / "Uploaded" / (sketch.filename().string() + ".taken")));
}

TEST(CloudCompileJobs, AreOneHundredAndTwentyEightRandomBitsAndDifferEachTime) {
    const std::string a = CloudCompile::New_Job(), b = CloudCompile::New_Job();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

class CloudCompileWithoutImage : public CloudCompileTest {
protected:
    CloudCompileWithoutImage() { image = "#include <stdlib.h>\nsystem(\"...\");\n"; }
};

TEST_F(CloudCompileWithoutImage, AFileThatIsNoImageIsNeverTakenAndTheWaitEnds) {
    // Three seconds is well under the 20 that finished() allows, so the compile's own limit ends
    // the wait.
    CloudCompile compile(server->account(), sketch, job, build, std::chrono::seconds(3));
    ASSERT_TRUE(finished(compile));
    EXPECT_EQ(compile.state(), CloudCompile::State::TimedOut);
    EXPECT_FALSE(std::filesystem::exists(build / ("test_" + job + "VEKA.hex")));
    EXPECT_FALSE(std::filesystem::is_empty(server->compiled()));
}

// Each failure says what failed: the password, the certificate, or the address.
TEST_F(CloudCompileTest, AWrongPasswordAnUntrustedCertificateAndNoServerEndEachInTheirOwnWay) {
    platform::FtpClient::Account wrong_password = server->account();
    wrong_password.password = "wrong";
    platform::FtpClient::Account system_authorities = server->account();
    // Without this file nothing vouches for the server's self-signed certificate; the password is
    // still right.
    system_authorities.ca_file.clear();
    platform::FtpClient::Account nobody_there = server->account();
    nobody_there.server = "127.0.0.1:1";
    const std::pair<platform::FtpClient::Account, CloudCompile::State> cases[] = {
        {wrong_password, CloudCompile::State::SignInRefused},
        {system_authorities, CloudCompile::State::NotTrusted},
        {nobody_there, CloudCompile::State::Unreachable},
    };
    for (const auto& [account, ending] : cases) {
        CloudCompile compile(account, sketch, job, build);
        ASSERT_TRUE(finished(compile));
        EXPECT_EQ(compile.state(), ending) << account.server;
    }
    // Two of the accounts carried the right password, so a log line quoting it from either run
    // would show here.
    EXPECT_FALSE(harness.logged("a-test-password"));
}

// A record's bytes, checksum included, must add up to 0 modulo 256. The first record's bytes
// before its checksum sum to 894, 0x7E in the low byte, and 0x7E + 0x82 = 0x100; with 0x83 the sum
// is off by one. A good record without the end record is refused too, as are a line that is no
// record and an empty text.
TEST(IntelHex, RecordsMustHoldTheirChecksumsAndEnd) {
    EXPECT_TRUE(CloudCompile::Is_Intel_Hex(kImage));
    EXPECT_FALSE(CloudCompile::Is_Intel_Hex(":100000000C9434000C943E000C943E000C943E0083\n:00000001FF\n"));
    EXPECT_FALSE(CloudCompile::Is_Intel_Hex(":100000000C9434000C943E000C943E000C943E0082\n"));
    EXPECT_FALSE(CloudCompile::Is_Intel_Hex("hello\n:00000001FF\n"));
    EXPECT_FALSE(CloudCompile::Is_Intel_Hex(""));
}

}  // namespace
}  // namespace bluetooth_test
