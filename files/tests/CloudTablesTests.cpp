// The cloud's pure parts: what a file is by its extension, the request addresses and which of
// them may be reached, the details' and progress texts, the list's order, the kept session file
// and the message strip's fade.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/backend/ErrorMessageHandling.h"
#include "files/backend/EventManager.h"
#include "files/backend/Helper.h"
#include "files/backend/SessionFile.h"
#include "files/backend/TolvarUserProfile.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/FileDetails.h"
#include "files/cloud/MediaFileTypes.h"
#include "files/cloud/NameOrder.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"
#include "files/cloud/TolvarProgressPanel.h"

namespace {

using namespace MediaFileTypes;
using TolvarBackend::Helper;
using Kind = TolvarBackend::RequestFailure::Kind;

// Only what follows the last dot counts, so report.final.PDF is a PDF whatever stands before it.
// ANY takes even a name without an extension, while a category the tables lack, such as an empty
// one or ".qvtd", lists nothing at all.
TEST(MediaFileTypes, CategoriesListByTheLastExtensionInAnyCase) {
    struct Case {
        const char* category;
        const char* file;
        bool listed;
    };
    const Case cases[] = {{"PDF", "report.final.PDF", true},  {"ANY", "report.final.PDF", true}, {"DOCUMENT", "report.final.PDF", false},
                          {"ANY", "README", true},            {"PDF", "README", false},          {"MAZET", "robot.qvtd", true},
                          {"MAZET", "robot.QLAN", true},      {"MAZET", "robot.tkf", false},      {"IMAGE", "a.jpeg", true},
                          {"BUILDER", "model.tvl", true},     {".qvtd", "robot.qvtd", false},     {"", "robot.qvtd", false}};
    for (const Case& c : cases) EXPECT_EQ(CheckFileType(c.category, ExtensionOf(c.file)), c.listed) << c.category << " " << c.file;
    EXPECT_EQ(GetExtensionsArray("IMAGE"), (std::vector<std::string>{"PNG", "JPEG", "JPG"}));
    // ANY answers with a single wildcard rather than the union of the other categories'
    // extensions; an unknown category gives an empty list, not the wildcard.
    EXPECT_EQ(GetExtensionsArray("ANY"), (std::vector<std::string>{"*"}));
    EXPECT_TRUE(GetExtensionsArray("nothing").empty());
    EXPECT_EQ(WithoutExtension("my robot.v2.qvtd"), "my robot.v2");
}

// Logos are matched by sprite name, so their position matters only for the fallback: an extension
// without a logo of its own takes the first entry, which is why FILE leads the list here. An
// extension whose logo has a name that the list lacks gets nullptr instead of that fallback, so
// callers must be ready for null.
TEST(MediaFileTypes, LogosAreFoundByName) {
    auto named = [](const char* name) {
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = name;
        return std::shared_ptr<const engine::ui::Sprite>(sprite);
    };
    const std::vector<std::shared_ptr<const engine::ui::Sprite>> logos{named("FILE"), named("QVTD"), named("IMAGE")};
    EXPECT_EQ(ReturnLogo(logos, ".qvta")->name, "QVTD");
    EXPECT_EQ(ReturnLogo(logos, ".qvtd")->name, "QVTD");
    EXPECT_EQ(ReturnLogo(logos, ".JPG")->name, "IMAGE");
    EXPECT_EQ(ReturnLogo(logos, ".zip")->name, "FILE") << "anything else shows the first";
    EXPECT_EQ(ReturnLogo(logos, ".mp4"), nullptr) << "a named logo the list lacks";
    EXPECT_EQ(ReturnLogo({}, ".qvtd"), nullptr);
}

TEST(MediaFileTypes, ContentTypesIgnoreCase) {
    EXPECT_EQ(ReturnMimeType(".png"), "image/png");
    EXPECT_EQ(ReturnMimeType(".PNG"), "image/png");
    EXPECT_EQ(ReturnMimeType(".xml"), "text/xml");
    for (const char* other : {".qvtd", ".qvtm", ".tvl", ".quil", ""}) EXPECT_EQ(ReturnMimeType(other), "text/plain") << other;
}

// Helper takes the server address from the settings only when Load_Settings runs, so set_base
// writes the setting and reloads at once. TearDown blanks it again so that this address does not
// carry over into a later test; the harness, being a member, outlives both calls.
class BackendAddresses : public ::testing::Test {
protected:
    void SetUp() override { set_base("http://127.0.0.1:8080"); }
    void TearDown() override { set_base(""); }
    void set_base(const std::string& base) {
        engine::Settings::set_string("base_url", base);
        Helper::Load_Settings();
    }
    testing_support::EngineHarness harness;
};

TEST_F(BackendAddresses, AreBuiltFromTheSettings) {
    EXPECT_EQ(Helper::ConstructAPIURL("login"), "http://127.0.0.1:8080/api/v1/login");
    EXPECT_EQ(Helper::ConstructBaseURL("/storage/a.png"), "http://127.0.0.1:8080/storage/a.png");
    // The first parameter is joined with a question mark and the next with an ampersand. The space
    // is escaped, but the equals sign stays, so a parameter is passed as one ready "name=value"
    // text.
    EXPECT_EQ(Helper::WithQuery("http://h/x", {"filter=a b", "page=2"}), "http://h/x?filter=a%20b&page=2");
    // The zero-width space is dropped in both forms, percent-escaped and as raw UTF-8 bytes. The
    // literal is split before "c" because a hex escape takes in every hex digit that follows, and
    // c is one.
    EXPECT_EQ(Helper::WithoutZeroWidthSpaces("http://h/a%E2%80%8Bb\xE2\x80\x8B" "c"), "http://h/abc");
    // The scheme's colon and the slashes survive; the space becomes %20 and ü becomes its two
    // UTF-8 bytes, %C3%BC.
    EXPECT_EQ(Helper::Escaped("http://h/media/2/Robot one ü.qvtd"), "http://h/media/2/Robot%20one%20%C3%BC.qvtd");
}

TEST_F(BackendAddresses, OnlyThisMachineIsReachedWithoutHttps) {
    struct Case {
        const char* url;
        std::optional<Kind> refused;
    };
    const Case cases[] = {{"http://127.0.0.1:8080/api/v1/login", std::nullopt}, {"http://localhost/x", std::nullopt},
                          {"http://127.9.9.9/x", std::nullopt},                 {"http://[::1]:9/x", std::nullopt},
                          {"https://cloud.example.org/x", std::nullopt},        {"http://cloud.example.org/x", Kind::AddressRefused},
                          {"http://127.0.0.1.example.org/x", Kind::AddressRefused}, {"http://10.0.0.1/x", Kind::AddressRefused},
                          {"ftp://127.0.0.1/x", Kind::AddressRefused},          {"file:///etc/passwd", Kind::AddressRefused}};
    for (const Case& c : cases) {
        const auto refusal = Helper::Refusal(c.url);
        // Comparing optionals lets one line catch a missing refusal, an unexpected one and one of
        // the wrong kind.
        EXPECT_EQ(refusal ? std::optional<Kind>(refusal->kind) : std::nullopt, c.refused) << c.url;
    }
    set_base("");
    ASSERT_TRUE(Helper::Refusal("https://cloud.example.org/x"));
    EXPECT_EQ(Helper::Refusal("https://cloud.example.org/x")->kind, Kind::NoServer) << "nothing goes out while no server is set";
}

TEST(CloudTexts, SizesAndPercentages) {
    // A KB is 1000 bytes here: 2500 / 1000 gives 2.50, where 1024 would give 2.44.
    EXPECT_EQ(FileDetails::SizeText(2500), "2.50 KB");
    EXPECT_EQ(FileDetails::SizeText(0), "0.00 KB");
    testing_support::EngineHarness harness;
    auto& object = engine::SceneObject::create("Progress");
    auto& panel = object.add_component<TolvarProgressPanel>();
    // Only the slider and the percent text are wired up; Init skips the title and myPanel, which
    // stay unset.
    panel.progressBarSlider = &engine::SceneObject::create("Bar", &object).add_component<engine::ui::Slider>();
    panel.percentage = &engine::SceneObject::create("Percent", &object).add_component<engine::ui::Text>();
    panel.Init("Uploading...");
    EXPECT_EQ(panel.percentage->text(), "0%");
    // Eighths are exact in binary, so these are true halves: 12.5 goes down to the even 12 and
    // 37.5 up to the even 38. Rounding halves up would show 13% for the first.
    for (const auto& [value, shown] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1.0f, "100%"}}) {
        panel.OnProgressing(value);
        EXPECT_EQ(panel.percentage->text(), shown) << value;
    }
}

// Builds one listing entry without going through a server answer. The seconds are worked out from
// the same date text, so the two date fields agree, and the name doubles as the id.
MediaFilesDatum file(const char* name, const char* updated, int size) {
    MediaFilesDatum datum;
    datum.id = name;
    datum.attributes.file_name = name;
    datum.attributes.size = size;
    datum.attributes.updatedAt = updated;
    datum.attributes.updated_seconds = media_date_seconds(updated);
    return datum;
}

std::vector<std::string> order(const TOLVARNetworkFileBrowser& browser) {
    std::vector<std::string> names;
    for (const auto& entry : browser.mediaFiles) names.push_back(entry->mediaFileAttributes.attributes.file_name);
    return names;
}

// Each sort starts from the order the one before left, so the calls cannot be rearranged without
// changing the expected ties. The dates come in three written forms, with a fraction, without one,
// and with a space and no zone, so the order also rests on media_date_seconds reading them all.
TEST(CloudList, NewestFirstAndSortsAreStable) {
    testing_support::EngineHarness harness;
    auto& browser = engine::SceneObject::create("Browser").add_component<TOLVARNetworkFileBrowser>();
    browser.mediaResults = MediaFilesJSON{{file("b.qvtd", "2026-01-02T10:00:00.000000Z", 30), file("a.qvtd", "2026-01-01T10:00:00Z", 10),
                                           file("c.qvtd", "2026-01-02T10:00:00.000000Z", 20), file("d.png", "2026-01-03 09:00:00", 20)}};
    browser.GetMediaFiles();
    EXPECT_EQ(order(browser), (std::vector<std::string>{"d.png", "c.qvtd", "b.qvtd", "a.qvtd"})) << "equal dates in reverse answer order";
    // Oldest first: c and b share a date and keep the order they had, c before b.
    browser.OnSortByValueChanged(1);
    EXPECT_EQ(order(browser), (std::vector<std::string>{"a.qvtd", "c.qvtd", "b.qvtd", "d.png"})) << "stable on the current order";
    browser.OnSortByValueChanged(2);
    EXPECT_EQ(order(browser), (std::vector<std::string>{"a.qvtd", "b.qvtd", "c.qvtd", "d.png"}));
    // Largest first. With d and c both at 20, the tie comes out reversed: c stood before d in the
    // name order, and now d leads. Smallest first, the next sort, keeps d before c.
    browser.OnSortByValueChanged(3);
    EXPECT_EQ(order(browser), (std::vector<std::string>{"b.qvtd", "d.png", "c.qvtd", "a.qvtd"}));
    browser.OnSortByValueChanged(4);
    EXPECT_EQ(order(browser), (std::vector<std::string>{"a.qvtd", "d.png", "c.qvtd", "b.qvtd"}));
    browser.OnSortByValueChanged(9);
    EXPECT_EQ(order(browser), (std::vector<std::string>{"a.qvtd", "d.png", "c.qvtd", "b.qvtd"})) << "unknown orders change nothing";
}

// A local path is taken literally, so "100%25 robot" keeps its escape, while a web address is
// decoded and loses its query: %C3%BCber%2B1.qvtm?v=2 gives "über+1". An incomplete escape such as
// %2 stays as written, and an empty path proposes an empty name.
TEST(CloudSave, ProposesTheOpenProgramsNameAsAChildWroteIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/home/pupil/MAZET Programs/my robot.qvtd", "my robot"},
        {"/home/pupil/100%25 robot.qvtd", "100%25 robot"},
        {"http://127.0.0.1:8000/storage/media/3/Traffic%20Light.qvtd", "Traffic Light"},
        {"https://cloud.example.org/storage/media/4/%C3%BCber%2B1.qvtm?v=2", "über+1"},
        {"https://cloud.example.org/storage/media/5/broken%2.qvtm", "broken%2"},
    };
    for (const auto& [opened, proposed] : cases) EXPECT_EQ(File_Browser_Functions_Editor::Proposed_Cloud_Name(opened), proposed) << opened;
}

// Letters are compared first without accent or case, which only settle ties: "cão" comes before
// "casa" because o precedes s, yet "e" precedes "é" and "robot" precedes "Robot". In language 2 ñ
// is a letter of its own after n, so "nunca" precedes "ñu"; in language 0 it counts as n, and "ñu"
// comes first. Punctuation goes before digits and digits before letters.
TEST(CloudList, NamesSortAsTheLanguageOrdersThem) {
    struct Case {
        const char* first;
        const char* second;
        int language;
    };
    // Each pair in the order a reader of the language expects.
    const Case cases[] = {
        {"a", "Ánimo", 0},         {"Ánimo", "b", 0},       {"cão", "casa", 1},      {"ação", "acima", 1},
        {"nube", "ñu", 2},         {"nunca", "ñu", 2},      {"ñu", "oso", 2},        {"ñu", "nunca", 0},
        {"robot", "Robot", 0},     {"Robot", "robots", 0},  {"e", "é", 1},           {"É", "f", 1},
        {"my-robot", "my1robot", 0}, {"9 lives", "a", 0},   {"Zebra", "\xE6\x97\xA5", 0}, {"a\xFF", "b", 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(name_order::before(c.first, c.second, c.language)) << c.first << " < " << c.second << " in " << c.language;
        // The reverse must be false as well, and so must a name against itself below: standard
        // sorts need a strict order and may misbehave without one.
        EXPECT_FALSE(name_order::before(c.second, c.first, c.language)) << c.second << " > " << c.first << " in " << c.language;
    }
    EXPECT_FALSE(name_order::before("same", "same", 0));
}

// Neither the empty text nor ".qvtd" is a category name, and the file-type tables list nothing for
// such names; the browser therefore has to turn them into ANY when it opens, or the user would see
// an empty list.
TEST(CloudList, AnOpeningWithoutACategoryNameListsEverything) {
    testing_support::EngineHarness harness;
    auto& browser = engine::SceneObject::create("Browser").add_component<TOLVARNetworkFileBrowser>();
    browser.mediaResults = MediaFilesJSON{};
    for (const char* type : {"", ".qvtd"}) {
        browser.InitFileManager(type, TOLVARNetworkFileBrowser::BrowserType::LOAD, false, {}, "");
        EXPECT_EQ(browser.fileTypeSelected, "ANY") << type;
        // Put back so that the next opening also starts with a held, if empty, listing while
        // forceReload is false.
        browser.mediaResults = MediaFilesJSON{};
    }
}

TEST(KeptSession, IsReadOnlyFromAFileOnlyTheUserCanRead) {
    testing_support::EngineHarness harness;
    ASSERT_TRUE(SessionFile::Write({"secret-token", "7", "idp-7"}));
    struct stat info {};
    ASSERT_EQ(::stat(SessionFile::Path().c_str(), &info), 0);
    // The mask leaves out the file-type bits that st_mode also carries; what remains must be read
    // and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(SessionFile::Read());
    EXPECT_EQ(SessionFile::Read()->token, "secret-token");
    EXPECT_EQ(SessionFile::Read()->user_id, "7");
    ::chmod(SessionFile::Path().c_str(), 0644);
    // Widening the permissions costs the user the kept session: Read returns nothing and also
    // removes the file, so setting the mode back afterwards would not recover it.
    EXPECT_FALSE(SessionFile::Read()) << "a file others can read is not trusted";
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path()));
    // Checked last, so that it covers the write, the successful reads and the refused one.
    EXPECT_FALSE(harness.logged("secret-token"));
}

TEST(Profile, RoleRowsAreReusedAtTheNextOpening) {
    testing_support::EngineHarness harness;
    auto& info = engine::SceneObject::create("UserInfo").add_component<UserInfo>();
    auto& panel = engine::SceneObject::create("Profile");
    // Kept inactive until open_with has filled in the user, so that the rows are built by an
    // opening and from the names just set.
    panel.set_active(false);
    auto& profile = panel.add_component<TolvarUserProfile>();
    auto& roles = engine::SceneObject::create("Roles", &panel);
    profile.rolesContent = &roles;
    auto& templates = engine::SceneObject::create("Templates");
    auto& row = engine::SceneObject::create("Role", &templates);
    engine::SceneObject::create("Name", &row).add_component<engine::ui::InputField>();
    templates.set_active(false);
    profile.roleRowTemplate = &row;
    auto open_with = [&](std::vector<std::string> names) {
        UserInfoJSON user;
        for (const std::string& name : names) user.data.attributes.roles.push_back({0, name, "", "", "", ""});
        info.user = user;
        panel.set_active(true);
        harness.frames(1);
    };
    // Rows left over from a longer list remain as inactive children, so only the active ones count
    // as shown.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (engine::SceneObject* child : roles.children())
            if (child->active_self()) texts.push_back(child->get_component_in_children<engine::ui::InputField>(true)->text());
        return texts;
    };
    open_with({"student", "teacher", "admin"});
    EXPECT_EQ(shown(), (std::vector<std::string>{"student", "teacher", "admin"}));
    // Closed first, since the next open_with needs a real change from inactive to active to count
    // as an opening.
    panel.set_active(false);
    // Two names after three: the first two rows take new texts, the third is hidden, and the child
    // count stays at 3.
    open_with({"guest", "pupil"});
    EXPECT_EQ(shown(), (std::vector<std::string>{"guest", "pupil"}));
    EXPECT_EQ(roles.child_count(), 3u) << "rows are reused, never destroyed";
}

// Times the strip across two messages, the second arriving 1.0 after the first, while the first is
// still fully visible.
TEST(AccountMessages, ANewMessageStartsTheFadeAgain) {
    testing_support::EngineHarness harness;
    auto& strip = engine::SceneObject::create("Strip");
    auto& group = strip.add_component<engine::ui::CanvasGroup>();
    // Starts invisible, so an alpha of 1 further down can only come from a message.
    group.set_alpha(0);
    auto& messages = strip.add_component<ErrorMessageHandling>();
    messages.myCanvasGroup = &group;
    messages.textBox = &engine::SceneObject::create("Text", &strip).add_component<engine::ui::Text>();
    harness.frames(1);
    TolvarBackend::EventManager::Raise_OnErrorMessageRequest("first <b>one</b>");
    harness.step(1.0);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    TolvarBackend::EventManager::Raise_OnErrorMessageRequest("second");
    EXPECT_EQ(messages.textBox->text(), "second");
    // With markup off, tags such as those in the first message are shown as plain characters.
    EXPECT_FALSE(messages.textBox->rich_text());
    // This is 3.2 after the second message but 4.2 after the first. The last check finds a message
    // gone at the age of 4.2, so a fade still running from the first message would show here as an
    // alpha below 1.
    harness.step(3.2);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "the second message stays its full time; alpha never passes 1";
    harness.step(1.0);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

}  // namespace
