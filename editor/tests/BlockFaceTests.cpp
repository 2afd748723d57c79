// A child reads the program from the blocks: a block's face shows the settings of its panel with
// their units, follows every change (typed, or filled from a loaded program) and gives the place
// to a plugged value block. The panel, once opened at the right edge of the program area, shows
// whole there with words a child reads at the usual window size.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
namespace ui = engine::ui;

namespace {

class BlockFace : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Screen::set_size(1280, 800);
        ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
    }
    void TearDown() override {
        ui::TextMeasurer::set_current(nullptr);
        ui::Screen::set_size(ui::Screen::default_width, ui::Screen::default_height);
    }

    // The settings a block's face shows, in slot order.
    static std::vector<std::string> face(const SceneObject& block) {
        std::vector<std::string> shown;
        for (auto* text : block.get_components_in_children<ui::Text>())
            if (text->object().name() == "Setting" && text->object().active_in_hierarchy()) shown.push_back(text->text());
        return shown;
    }
    static BlockProperties& panel(const SceneObject& block) {
        return *block.get_component<Block_ID>()->open_panel();
    }
    static void type_into(ui::InputField& field, const std::string& text) {
        field.set_text(text);
        field.on_end_edit.invoke(field.text());
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
};

TEST_F(BlockFace, ShowsThePanelsSettingsWithTheirUnitsAndFollowsThem) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    struct Case {
        const char* template_name;
        std::vector<std::string> new_block;
        std::function<void(BlockProperties&)> edit;
        std::vector<std::string> edited;
    };
    const Case cases[] = {
        {"Led-Block", {"0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Delay_Inputfield, "2"); }, {"2 s", "1 s"}},
        {"Buzzer-Block", {"200 Hz", "0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "523"); },
         {"523 Hz", "0 s", "1 s"}},
        {"Servo180-Block", {"180\u00B0", "0 s", "1 s"}, [](BlockProperties& p) { type_into(*p.Angle_Inputfield, "90"); },
         {"90\u00B0", "0 s", "1 s"}},
        {"Wait-Block", {"1 s"}, [](BlockProperties& p) { type_into(*p.Time_Inputfield, "2.5"); }, {"2.5 s"}},
        {"REPEAT-Block", {"10\u00D7"}, [](BlockProperties& p) { type_into(*p.RepeatTimes_Inputfield, "3"); }, {"3\u00D7"}},
    };
    SceneObject* tail = &editor.start();
    for (const Case& c : cases) {
        SceneObject& block = editor.drop_new(c.template_name, EditorGestures::slot_of(*tail, SlotType::TYPE_10));
        editor.settle();
        EXPECT_EQ(face(block), c.new_block) << c.template_name;
        c.edit(panel(block));
        EXPECT_EQ(face(block), c.edited) << c.template_name;
        tail = &block;
        if (SceneObject* bottom = block.find_child("Bottom")) tail = bottom;
    }
}

TEST_F(BlockFace, FollowsALoadedProgramAndMakesWayForAPluggedBlock) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    auto& record = *led.get_component<Arduino_Element>();
    record.IdleTime("4");
    record.DurationTime("0.5");
    led.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(face(led), (std::vector<std::string>{"4 s", "0.5 s"}));

    editor.drop_new("Number-Block", EditorGestures::slot_of(led, SlotType::TYPE_31));
    editor.settle();
    EXPECT_EQ(face(led), std::vector<std::string>{"4 s"}) << "the plugged number stands for the duration";
}

TEST_F(BlockFace, APanelOpenedAtTheRightEdgeShowsWholeWithWordsOfTwelvePixels) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    SceneObject& area = *Functions::Instance->Drop_Content_Panel->parent();
    // The program moved so the block and its open button end at the right edge of the program area.
    const ui::Rect room = ui::rect_of(area).screen_rect();
    SceneObject& content = *Functions::Instance->Drop_Content_Panel;
    const float per_pixel = ui::rect_of(area).rect().width / room.width;
    content.transform().translate({(room.right() - 40 - ui::rect_of(led).screen_rect().right()) * per_pixel, 0, 0});
    harness.frames(2);
    SceneObject& opener = *led.find_child("Shrink_Button");
    if (opener.active_self()) {
        editor.pointer().click(ui::rect_of(opener).screen_rect().center());
        harness.frames(2);
    }
    SceneObject& expand = *led.find_child("Expand_Button");
    ASSERT_TRUE(expand.active_self());
    editor.pointer().click(ui::rect_of(expand).screen_rect().center());
    harness.frames(2);
    SceneObject& strip = *led.get_component<Block_ID>()->Properties;
    ASSERT_TRUE(strip.active_in_hierarchy());
    ui::refresh_layout();
    const ui::Rect shown_room = ui::rect_of(area).screen_rect();
    int texts = 0;
    for (auto* text : strip.get_components_in_children<ui::Text>()) {
        if (!text->object().active_in_hierarchy() || text->plain_text().empty()) continue;
        const auto& rect = ui::rect_of(text->object());
        const float scale = rect.screen_rect().height / rect.rect().height;
        EXPECT_GE(static_cast<float>(text->shown_font_size()) * scale, 12.0f) << "\"" << text->plain_text() << "\"";
        const ui::Rect r = rect.screen_rect();
        EXPECT_TRUE(r.x >= shown_room.x - 0.5f && r.right() <= shown_room.right() + 0.5f && r.bottom() <= shown_room.bottom() + 0.5f)
            << "\"" << text->plain_text() << "\" is outside the program area";
        ++texts;
    }
    EXPECT_GE(texts, 5) << "the names of the LED's tabs and its values";
}

}  // namespace
