// The desktop build with Debian's real Arduino builder and the controller library the program
// ships, a fake controller on a pty taking the upload. Skipped where the builder is not installed.
#include "DesktopBuildFixture.h"

namespace build_test {
namespace {

using testing_support::block;
using testing_support::FakeController;

// Takes block programs through sketch generation, a real compile and the upload to a fake
// controller. The fixture goes on only if an executable builder and the AVR boards file are both
// present; it then selects the real builder, opens the editor and connects. Each test lays out
// blocks, generates the sketch, starts the compile and runs frames until Building() is false. Only
// then are the error view, the image file and the bytes the controller took compared.
bool builder_installed() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin"})
        if (::access((fs::path(folder) / "arduino-builder").c_str(), X_OK) == 0)
            return fs::exists("/usr/share/arduino/hardware/arduino/avr/boards.txt");
    return false;
}

testing_support::BlockDescription led(const std::string& port) {
    // The port is captured by copy, so the setter does not depend on the caller's temporary
    // string.
    return block("Led-Block").with([port](Arduino_Element& e) {
        e.Ledport(port);
        e.Generalport(port);
    });
}

testing_support::BlockDescription motor(const std::string& port) {
    return block("Motor-Block").with([port](Arduino_Element& e) {
        e.Motorport(port);
        e.Generalport(port);
    });
}

class RealBuilder : public DesktopBuildFixture {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so neither the editor nor the connection is set up
        // and the test body does not run.
        if (!builder_installed()) GTEST_SKIP() << "arduino-builder is not installed (apt-get install arduino-builder arduino-core-avr)";
        tools.use_real_builder();
        editor(usb_test::Edition::Dorv, FakeController::zorvino());
        ASSERT_TRUE(connect());
    }
};

TEST_F(RealBuilder, ASketchBuildsIntoAFreshImageThatIsUploaded) {
    tree->program({motor("A"), led("1"),
                   block("REPEAT-Block").body({led("2")})});
    generate();
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return !desktop->Building(); }, 100));
    ASSERT_FALSE(error_shown()) << build_error();
    // The end of the build is not the end of the upload, so the controller's side gets a wait of
    // its own.
    ASSERT_TRUE(run_until([this] { return fake(0).upload_complete(); }, 20));
    const std::string image = read_file(DesktopBuild::Image_File());
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image.front(), ':');
    // The upload carries the HEX file's text as it stands, colons and line ends included, so the
    // bytes are compared with the file and not with decoded data.
    EXPECT_EQ(fake(0).uploaded(), std::vector<std::uint8_t>(image.begin(), image.end()));
}

TEST_F(RealBuilder, ABrokenSketchShowsTheBuildersErrorNamesTheBlockAndUploadsNothing) {
    // Two functions of one name: the second definition in the sketch, the first root's, fails.
    auto first = tree->root(block("Function-Block").with([](Arduino_Element& e) { e.FunctionName("blink"); }),
                            {led("1")});
    tree->root(block("Function-Block").with([](Arduino_Element& e) { e.FunctionName("blink"); }),
               {led("2")});
    generate();
    desktop->Compile_Code("usbTest");
    ASSERT_TRUE(run_until([this] { return !desktop->Building(); }, 110));
    EXPECT_TRUE(error_shown());
    EXPECT_NE(build_error().find("redefinition"), std::string::npos) << build_error();
    // The builder reports a place in the sketch; the message must lead back to the block of the
    // root whose definition came second.
    EXPECT_NE(build_error().find("Check the block \"" + first[0]->name() + "\""), std::string::npos) << build_error();
    EXPECT_FALSE(fs::exists(DesktopBuild::Image_File()));
    // Runs on for a while after the failed build, so that an upload starting late would still be
    // seen by the two checks below.
    harness.step(2);
    EXPECT_EQ(fake(0).count(0x39), 0u);
    EXPECT_TRUE(fake(0).uploaded().empty());
}

}  // namespace
}  // namespace build_test
