/*
 * Checks which addresses PrivacyPolicy hands to xdg-open and what it logs when it refuses one or
 * cannot start the launcher. The fixture puts a fake launcher at the front of PATH, then loads a
 * scene that creates the component; TearDown restores PATH. A test calls OpenURL and then polls
 * the journal that the fake writes, or searches the harness's log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "EngineHarness.h"
#include "app/mainmenu/PrivacyPolicy.h"
#include "engine/core/SceneObject.h"

namespace {

namespace fs = std::filesystem;

// A fake xdg-open first on PATH: it writes each call's arguments, one a line, into a journal.
class PrivacyLink : public ::testing::Test {
protected:
    void SetUp() override {
        tools_ = harness.root_folder() / "bin";
        fs::create_directories(tools_);
        const fs::path fake = tools_ / "xdg-open";
        // The extra argument "end" closes every call with a line of its own, which is what
        // journal_after counts. A test address must therefore not end in "end" itself.
        std::ofstream(fake) << "#!/bin/sh\n"
                            << "printf '%s\\n' \"$@\" end >> '" << journal().string() << "'\n";
        fs::permissions(fake, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        saved_path_ = path ? path : "";
        setenv("PATH", (tools_.string() + ":" + saved_path_).c_str(), 1);
        harness.register_scene(0, "MainMenu", [this] { policy = &engine::SceneObject::create("Privacy").add_component<PrivacyPolicy>(); });
        harness.load(0);
    }
    void TearDown() override { setenv("PATH", saved_path_.c_str(), 1); }

    fs::path journal() const { return tools_ / "journal"; }
    // The journal once it holds `calls` finished calls; the fake ends at once, the limit stops a hang.
    std::string journal_after(int calls) const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string text;
        for (;;) {
            std::ifstream in(journal());
            std::stringstream all;
            all << in.rdbuf();
            text = all.str();
            int ends = 0;
            // Stepping on by 4, the length of "end" and its newline, counts each mark once.
            for (std::size_t at = 0; (at = text.find("end\n", at)) != std::string::npos; at += 4) ++ends;
            // At the limit the text so far is returned, so the caller's comparison fails and
            // prints it.
            if (ends >= calls || std::chrono::steady_clock::now() > limit) return text;
            std::this_thread::yield();
        }
    }

    testing_support::EngineHarness harness;
    PrivacyPolicy* policy = nullptr;
    fs::path tools_;
    std::string saved_path_;
};

TEST_F(PrivacyLink, WebAddressesGoToTheBrowserAsOneArgument) {
    // The second address has an upper-case scheme, spaces and a semicolon; split or run by a
    // shell, it would not arrive as one line.
    const std::string addresses[] = {"https://example.org/privacy?lang=de&x=1", "HTTP://example.org/a b; rm -rf ~"};
    std::string expected;
    for (int calls = 1; const auto& url : addresses) {
        policy->OpenURL(url);
        // The journal is never emptied, so the second round expects both calls.
        expected += url + "\nend\n";
        EXPECT_EQ(journal_after(calls++), expected);
    }
}

TEST_F(PrivacyLink, OtherAddressesAreRefusedAndLogged) {
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https:/one-slash", "mailto:a@b.c"};
    for (const char* url : refused) {
        policy->OpenURL(url);
        EXPECT_TRUE(harness.logged("Only web addresses are opened in the browser, not \"" + std::string(url) + "\""))
            << url;
    }
    policy->openIt("https://example.org/ignored");  // does nothing, by design
    policy->OpenURL("https://example.org/last");
    EXPECT_EQ(journal_after(1), "https://example.org/last\nend\n") << "only the last address was opened";
}

TEST_F(PrivacyLink, NoBrowserLauncherIsLoggedNotFatal) {
    // PATH now names a single folder, and not the one that holds the fake.
    setenv("PATH", (harness.root_folder() / "empty").c_str(), 1);
    policy->OpenURL("https://example.org/privacy");
    EXPECT_TRUE(harness.logged("The default application cannot be started: Cannot start xdg-open"));
}

}  // namespace
