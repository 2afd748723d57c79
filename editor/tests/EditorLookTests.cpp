// The editor of every board with a small program, drawn with the real fonts at the reset zoom
// and zoomed in: every text reads against what is drawn behind it, block words stay on their
// blocks, and each view is written as a PNG (into ZZ_SCREENSHOT_DIR when set) to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "TextContrast.h"
#include "editor/Scroll_Content.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"
#include "testing/Screenshot.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

struct BoardCase {
    const char* name;
    EditorBoard board;
};

class EditorLook : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
    }
    void TearDown() override {
        engine::ui::TextMeasurer::set_current(nullptr);
        engine::ui::Screen::set_size(engine::ui::Screen::default_width, engine::ui::Screen::default_height);
    }

    // The first of the templates that the board's palette offers, or an empty name.
    static std::string offered(const EditorGestures& editor, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (editor.cell(name)) return name;
        return {};
    }

    // Start, an output, a count loop around a motor, an if-else on a sensor with a block in
    // each body, a wait until a distance is compared with a number, and a wait: whatever of it
    // the board offers.
    // Returns the last block of the main chain.
    static SceneObject& build_program(EditorGestures& editor) {
        SceneObject* tail = &editor.start();
        const auto append = [&](const std::string& name) -> SceneObject* {
            if (name.empty()) return nullptr;
            SceneObject& made = editor.drop_new(name, EditorGestures::slot_of(*tail, S::TYPE_10));
            editor.settle();
            tail = &made;
            return &made;
        };
        append(offered(editor, {"Led-Block", "LWX_FrontLights-Block"}));
        if (SceneObject* loop = append(offered(editor, {"REPEAT-Block", "RepeatArduino-Block"}))) {
            editor.drop_new("Number-Block", EditorGestures::slot_of(*loop, S::TYPE_20));
            editor.settle();
            if (auto motor = offered(editor, {"Motor-Block", "LWX_Motor-Block"}); !motor.empty()) {
                editor.drop_new(motor, EditorGestures::slot_of(*loop, S::TYPE_11));
                editor.settle();
            }
        }
        if (SceneObject* choice = append(offered(editor, {"IFELSE-Block"}))) {
            if (auto sensor = offered(editor, {"IRLine-Block", "SimpleTouch-Block", "LWX_Prox_FrontLeft-Block"});
                !sensor.empty()) {
                editor.drop_new(sensor, EditorGestures::slot_of(*choice, S::TYPE_20));
                editor.settle();
            }
            if (auto sound = offered(editor, {"Buzzer-Block", "LWX_Speaker-Block"}); !sound.empty()) {
                editor.drop_new(sound, EditorGestures::slot_of(*choice, S::TYPE_11));
                editor.settle();
            }
            if (auto wait = offered(editor, {"Wait-Block"}); !wait.empty()) {
                editor.drop_new(wait, EditorGestures::slot_of(*choice, S::TYPE_12));
                editor.settle();
            }
        }
        if (SceneObject* wait = append(offered(editor, {"WaitUntil-Block"}))) {
            // A comparison of a distance with a number.
            if (auto compare = offered(editor, {"ArithmeticCheck-Block"}); !compare.empty()) {
                SceneObject& check = editor.drop_new(compare, EditorGestures::slot_of(*wait, S::TYPE_20));
                editor.settle();
                if (auto distance = offered(editor, {"Ultrasonic-Block", "LWX_Ultrasonic-Block"}); !distance.empty()) {
                    editor.drop_new(distance, EditorGestures::slot_of(check, S::TYPE_20));
                    editor.settle();
                }
                editor.drop_new("Number-Block", EditorGestures::slot_of(check, S::TYPE_21));
                editor.settle();
            }
        }
        append(offered(editor, {"Wait-Block"}));
        return *tail;
    }

    void expect_readable_and_saved(const std::string& view) {
        for (const auto& shown : testing_support::text_contrasts())
            EXPECT_GE(shown.ratio, 4.5f) << view << ": \"" << shown.words << "\" is hard to read at " << shown.path;
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) / ("editor-look-" + view + ".png");
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    // The settings panel and its buttons, and the Start block's repeat choice, stand beside a block.
    static bool beside_the_block(const engine::ui::Text& text) {
        for (const SceneObject* o = &text.object(); o; o = o->parent())
            if (o->name() == "Properties" || o->name() == "Expand_Button" || o->name() == "Shrink_Button" ||
                o->name() == "Repeat_Program_Drd")
                return true;
        return false;
    }

    // Every word on a block of the program lies inside the block.
    static void expect_words_on_their_blocks(const SceneObject& canvas, const std::string& view) {
        engine::ui::refresh_layout();
        for (auto* text : canvas.get_components_in_children<engine::ui::Text>()) {
            if (!text->object().active_in_hierarchy() || text->plain_text().empty() || beside_the_block(*text)) continue;
            const SceneObject* block = &text->object();
            while (block->parent() && block->parent() != &canvas && !block->get_component<Scroll_Content>() &&
                   block->tag().rfind("Block", 0) != 0)
                block = block->parent();
            const auto words = engine::ui::rect_of(text->object()).screen_rect();
            const auto lines = text->lines();
            float widest = 0;
            for (const auto& line : lines) widest = std::max(widest, line.width);
            const auto around = engine::ui::rect_of(*block).screen_rect();
            const float scale = words.width / std::max(engine::ui::rect_of(text->object()).rect().width, 1.0f);
            EXPECT_LE(words.x + widest * scale, around.right() + 0.5f)
                << view << ": \"" << text->plain_text() << "\" runs off " << block->path();
            EXPECT_GE(words.x, around.x - 0.5f) << view << ": \"" << text->plain_text() << "\" at " << block->path();
        }
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
};

TEST_P(EditorLook, AProgramReadsWellAtTheResetZoomAndZoomedIn) {
    EditorGestures editor(harness, GetParam().board);
    SceneObject& last = build_program(editor);
    const std::string board = GetParam().name;
    expect_words_on_their_blocks(editor.canvas(), board);
    expect_readable_and_saved(board + "-0.22");

    // A block held over the end of the program lights the place it would go.
    const std::string next = offered(editor, {"Wait-Block", "Delay-Block", "Led-Block"});
    ASSERT_FALSE(next.empty());
    editor.show_in_palette(next);
    SceneObject& slot = EditorGestures::slot_of(last, S::TYPE_10);
    auto& pointer = editor.pointer();
    const engine::Vec2 from = EditorGestures::grab_point(editor.waiting(next));
    const engine::Vec2 to = EditorGestures::top_left(slot) + engine::Vec2{10, 6};
    pointer.move(from);
    pointer.press();
    for (int i = 1; i <= 8; ++i) pointer.move(from + (to - from) * (static_cast<float>(i) / 8));
    harness.frames(4);
    const auto* glow = slot.child(0).get_component<engine::ui::Image>();
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->color().a, 1) << "the slot lights up";
    ASSERT_TRUE(glow->sprite());
    EXPECT_EQ(glow->sprite()->name, "slot-statement-lit.svg");
    expect_readable_and_saved(board + "-0.22-dragging");
    pointer.release();
    editor.settle();

    // Zoomed in with the head of the program where it was.
    const engine::Vec2 head = EditorGestures::top_left(editor.start());
    auto& zoom = *editor.canvas().get_component<Scroll_Content>();
    for (int step = 0; step < 18; ++step) zoom.Zoom_In();
    const engine::Vec2 moved = EditorGestures::top_left(editor.start()) - head;
    auto& canvas = editor.canvas().transform();
    canvas.set_local_position(canvas.local_position() - engine::Vec3{moved.x, moved.y, 0});
    harness.frames(2);
    expect_readable_and_saved(board + "-0.40");
}

INSTANTIATE_TEST_SUITE_P(Boards, EditorLook,
                         ::testing::Values(BoardCase{"DORV", EditorBoard::Dorv}, BoardCase{"VEKA", EditorBoard::Veka},
                                           BoardCase{"Sarvento", EditorBoard::Sarvento},
                                           BoardCase{"SarventoArduino", EditorBoard::SarventoArduino},
                                           BoardCase{"KALMO", EditorBoard::Kalmo},
                                           BoardCase{"BlueDORV", EditorBoard::BlueDorv},
                                           BoardCase{"Quillan", EditorBoard::Quillan}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
