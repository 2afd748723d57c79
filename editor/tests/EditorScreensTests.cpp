// The editor as a teacher meets it, in English and Spanish, at the usual window size and at the
// least one: a program holding every block kind the board offers with the settings on the
// faces, a settings panel opened at the right edge, and the palette in every category. Every
// text reads against what is behind it, and each view is written as a PNG (into
// ZZ_SCREENSHOT_DIR when set) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

#include "EditorGestures.h"
#include "TextContrast.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "editor/BlockLook.h"
#include "editor/BlockTemplate.h"
#include "editor/PaletteBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"
#include "testing/Screenshot.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
namespace ui = engine::ui;

namespace {

struct ScreenCase {
    int language;
    int width;
    int height;
};

class EditorScreens : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        ui::Screen::set_size(GetParam().width, GetParam().height);
        ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
        PhraseStore::instance().clear();
        engine::Settings::set_int("lang", GetParam().language);
        PhraseStore::instance().ensure_loaded();
    }
    void TearDown() override {
        PhraseStore::instance().clear();
        ui::TextMeasurer::set_current(nullptr);
        ui::Screen::set_size(ui::Screen::default_width, ui::Screen::default_height);
    }

    void look(const std::string& view) {
        for (const auto& shown : testing_support::text_contrasts())
            EXPECT_GE(shown.ratio, 4.5f) << view << ": \"" << shown.words << "\" is hard to read at " << shown.path;
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) /
                          ("editor-" + view + "-" + std::to_string(GetParam().language) + "-" +
                           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png");
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    // Moves the program so that screen point `from` goes to `to`.
    static void move_program(engine::Vec2 from, engine::Vec2 to) {
        SceneObject& content = *Functions::Instance->Drop_Content_Panel;
        SceneObject& area = *content.parent();
        const float per_pixel = ui::rect_of(area).rect().width / ui::rect_of(area).screen_rect().width;
        const engine::Vec2 by = (to - from) * per_pixel;
        content.transform().translate({by.x, by.y, 0});
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
};

TEST_P(EditorScreens, EveryBlockKindWithItsSettingsAnOpenPanelAndEveryPaletteCategory) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    const PaletteChoice choice = PaletteChoice::of_running_editor();

    std::vector<std::string> endless;
    const auto ends_program = [&endless](const SceneObject& block) {
        const std::string name = block.name().substr(0, block.name().find('#'));
        return std::find(endless.begin(), endless.end(), name) != endless.end();
    };
    // Every statement in a chain; every value plugged into a wait: conditions into "Wait until",
    // numbers into "Wait".
    SceneObject* tail = &editor.start();
    const ui::Rect area = ui::rect_of(*Functions::Instance->Drop_Content_Panel->parent()).screen_rect();
    // The end of the program stays in view, where a block can be dropped after it.
    const auto keep_in_view = [&](const SceneObject& block) {
        harness.frames(1);
        const ui::Rect at = ui::rect_of(block).screen_rect();
        if (at.bottom() > area.bottom() - 200) move_program({at.x, at.y}, {at.x, area.y + 60});
        harness.frames(1);
    };
    const auto in_program = [&](const SceneObject& block) {
        for (const SceneObject* o = &block; o; o = o->parent())
            if (o == &editor.start()) return true;
        return false;
    };
    const auto append = [&](const std::string& name) -> SceneObject& {
        keep_in_view(*tail);
        SceneObject& made = editor.drop_new(name, EditorGestures::slot_of(*tail, SlotType::TYPE_10));
        editor.settle();
        EXPECT_TRUE(in_program(made)) << name;
        tail = &made;
        return made;
    };
    for (const BlockTemplate& descriptor : block_templates()) {
        if (!choice.offers(descriptor) || descriptor.kind == Flowcontrols::Start || !editor.cell(std::string(descriptor.name)))
            continue;
        const bool has_next = std::any_of(descriptor.slots.begin(), descriptor.slots.end(),
                                          [](const SlotDescriptor& slot) { return slot.type == SlotType::TYPE_10; });
        if (descriptor.block_type == Block_Type::Plugable && descriptor.tag == "BlockF" && !has_next) {
            endless.emplace_back(descriptor.name);
        } else if (descriptor.block_type == Block_Type::Plugable && descriptor.tag == "BlockF") {
            append(std::string(descriptor.name));
        } else if (descriptor.block_type == Block_Type::Slottable) {
            const bool number = descriptor.tag == "BlockNum";
            SceneObject& wait = append(number ? "Wait-Block" : "WaitUntil-Block");
            editor.drop_new(std::string(descriptor.name),
                            EditorGestures::slot_of(wait, number ? SlotType::TYPE_30 : SlotType::TYPE_20));
            editor.settle();
        }
    }
    // What has no next block ends the program, each inside the one before.
    for (const std::string& name : endless) {
        keep_in_view(*tail);
        SceneObject& made = editor.drop_new(name, EditorGestures::slot_of(*tail, tail == &editor.start() || !ends_program(*tail)
                                                                                   ? SlotType::TYPE_10
                                                                                   : SlotType::TYPE_11));
        editor.settle();
        tail = &made;
    }
    // The program a screen at a time, from its head down.
    harness.frames(1);
    const ui::Rect head = ui::rect_of(editor.start()).screen_rect();
    move_program({head.x, head.y}, {area.x + 40, area.y + 80});
    for (int page = 0; page < 6; ++page) {
        harness.frames(2);
        look("program-" + std::to_string(page));
        move_program({area.x, area.bottom() - 40}, {area.x, area.y + 40});
    }

    // A panel opened at the right edge: the canvas scrolls to show it whole.
    SceneObject* led = EditorGestures::held(EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    ASSERT_NE(led, nullptr);
    harness.frames(1);
    const ui::Rect block = ui::rect_of(*led).screen_rect();
    move_program({block.right(), block.y}, {area.right() - 40, area.y + 200});
    harness.frames(2);
    if (SceneObject* shrink = led->find_child("Shrink_Button"); shrink->active_self()) {
        editor.pointer().click(ui::rect_of(*shrink).screen_rect().center());
        harness.frames(2);
    }
    editor.pointer().click(ui::rect_of(*led->find_child("Expand_Button")).screen_rect().center());
    harness.frames(2);
    look("panel-at-the-right-edge");

    // The palette in every category.
    for (int c = 0; c < block_category_count; ++c) {
        const std::string category(category_title(static_cast<BlockCategory>(c)));
        editor.pointer().click("Editor_Canvas/Palette/Blocks/" + category + "_Tab");
        harness.step(0.3);
        look("palette-" + category);
        // Every block's words stand whole in the palette, in every language.
        ui::refresh_layout();
        const SceneObject& strip = harness.require("Editor_Canvas/Palette/Blocks/Viewport");
        const ui::Rect room = ui::rect_of(strip).screen_rect();
        for (const auto* words : strip.get_components_in_children<ui::Text>())
            if (words->object().name() == "Label" && words->object().active_in_hierarchy())
                EXPECT_LE(ui::rect_of(words->object()).screen_rect().right(), room.right() + 0.5f)
                    << category << ": \"" << words->plain_text() << "\" is cut at the palette's edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorScreens,
                         ::testing::Values(ScreenCase{0, 1280, 800}, ScreenCase{2, 1280, 800}, ScreenCase{0, 1024, 640},
                                           ScreenCase{2, 1024, 640}),
                         [](const auto& info) {
                             return std::string(info.param.language == 0 ? "English_" : "Spanish_") +
                                    std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
