/*
 * Exercises the settings store through its static interface: typed values are set, saved, reloaded
 * and read back, with a fallback where a read cannot succeed. Each test makes an EngineHarness
 * before it touches the store, and the corruption test looks in that harness's data folder for the
 * file kept aside. Reloading discards what is only in memory, so a value set after the save tells
 * a real read of the file from leftover state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineHarness.h"
#include "engine/core/Settings.h"

using engine::Settings;
using testing_support::EngineHarness;
namespace fs = std::filesystem;

namespace {

TEST(Settings, ValuesSurviveSaveAndReload) {
    EngineHarness h;
    Settings::set_int("lang", 2);
    Settings::set_float("volume", 0.5f);
    Settings::set_string("email", "ana@example.org");
    EXPECT_TRUE(Settings::save());
    Settings::set_int("lang", 9);  // not saved
    Settings::reload();
    EXPECT_EQ(Settings::get_int("lang"), 2);
    EXPECT_FLOAT_EQ(Settings::get_float("volume"), 0.5f);
    EXPECT_EQ(Settings::get_string("email"), "ana@example.org");
    EXPECT_FALSE(fs::exists(Settings::file_path().string() + ".tmp")) << "the temporary file is renamed";
}

TEST(Settings, MissingKeysAndWrongTypesGiveTheFallback) {
    EngineHarness h;
    EXPECT_FALSE(Settings::has_key("Arduino_Mode"));
    EXPECT_EQ(Settings::get_int("Arduino_Mode", 7), 7);
    Settings::set_string("Arduino_Mode", "yes");
    EXPECT_TRUE(Settings::has_key("Arduino_Mode"));
    // The key exists but holds a string, so an integer read gives the fallback 7 and does not
    // convert.
    EXPECT_EQ(Settings::get_int("Arduino_Mode", 7), 7);
    Settings::delete_key("Arduino_Mode");
    EXPECT_FALSE(Settings::has_key("Arduino_Mode"));
}

TEST(Settings, ACorruptFileGivesDefaultsAndIsKeptAside) {
    EngineHarness h;
    {
        // The inner block closes the stream, so the text is on disk before the reload reads it.
        std::ofstream out(Settings::file_path());
        out << "{ \"lang\": 1, broken";
    }
    Settings::reload();
    // The fallback -1 differs from the 1 in the broken text, so a half-parsed value would show
    // here.
    EXPECT_EQ(Settings::get_int("lang", -1), -1);
    EXPECT_TRUE(h.logged("could not be read"));
    int kept = 0;
    for (auto& e : fs::directory_iterator(h.data_folder()))
        if (e.path().filename().string().find("settings.json.corrupt-") == 0) {
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{ \"lang\": 1, broken");
            ++kept;
        }
    EXPECT_EQ(kept, 1);
    // A corrupt file must not block later saves.
    Settings::set_int("lang", 1);
    EXPECT_TRUE(Settings::save());
    Settings::reload();
    EXPECT_EQ(Settings::get_int("lang"), 1);
}

}  // namespace
