// Containers nested in each other stay apart on screen: each level is shaded apart from the one
// around it, the line that joins a container to the block above stays at its bar, and a container
// fits what it holds as it changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "EditorGestures.h"
#include "editor/Scroll_Content.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"
#include "testing/Screenshot.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

// Drops blocks into one another through editor gestures on the Dorv board, then compares the
// colours and screen rectangles that result. put() drops a new block into a slot of its host and
// settles the editor before returning, so the tests read finished layout. SetUp() fixes the screen
// size and installs a measurer over the fixture's own fonts before the first drop, because widths
// depend on both; TearDown() undoes these static settings for the tests that follow.
class NestedContainers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
    }
    void TearDown() override {
        // Clearing the measurer keeps later tests in the same process from measuring text with
        // this fixture's fonts.
        engine::ui::TextMeasurer::set_current(nullptr);
        engine::ui::Screen::set_size(engine::ui::Screen::default_width, engine::ui::Screen::default_height);
    }

    SceneObject& put(const char* name, const SceneObject& host, SlotType slot) {
        SceneObject& made = editor.drop_new(name, EditorGestures::slot_of(host, slot));
        editor.settle();
        return made;
    }

    static engine::ui::Color top_colour(const SceneObject& container) {
        return container.find_child("Top_Picture")->get_component<engine::ui::Image>()->color();
    }
    static float width(const SceneObject& block) { return engine::ui::rect_of(block).screen_rect().width; }
    void save(const char* name) {
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        // Without the environment variable the picture lands in the harness's root folder, so the
        // test also runs with no setup.
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) / name;
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    // The fixture's members are built in this order before SetUp() runs and destroyed in reverse.
    // The harness must stay above editor, whose initialiser takes it.
    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
    EditorGestures editor{harness, EditorBoard::Dorv};
};

}  // namespace

// The nesting is Repeat, then If, then Wait inside the If. The If-else goes into the If's TYPE_10
// slot, so it follows the If at the same level and holds the inner Repeat.
TEST_F(NestedContainers, EachLevelIsShadedApartFromTheOneAroundIt) {
    SceneObject& repeat = put("REPEAT-Block", editor.start(), S::TYPE_10);
    SceneObject& condition = put("IF-Block", repeat, S::TYPE_11);
    SceneObject& wait = put("Wait-Block", condition, S::TYPE_11);
    SceneObject& choice = put("IFELSE-Block", condition, S::TYPE_10);
    SceneObject& inner = put("REPEAT-Block", choice, S::TYPE_11);
    put("Led-Block", inner, S::TYPE_11);
    put("Wait-Block", choice, S::TYPE_12);

    EXPECT_NE(top_colour(repeat), top_colour(condition)) << "an If inside a Repeat";
    // Two parents up is the enclosing container, since a slot object stands between. Half a unit
    // is allowed for rounding.
    for (const SceneObject* held : {&condition, &wait, &inner})
        EXPECT_LE(engine::ui::rect_of(*held).screen_rect().right(),
                  engine::ui::rect_of(*held->parent()->parent()).screen_rect().right() + 0.5f)
            << held->name() << " stands inside its container";
    EXPECT_NE(wait.get_component<engine::ui::Image>()->color(), top_colour(condition)) << "a Wait inside an If";
    EXPECT_EQ(top_colour(choice), top_colour(condition)) << "blocks one after the other keep one shade";
    EXPECT_NE(top_colour(inner), top_colour(choice));
    // Level three takes the shade of level one again: the shades alternate with depth, so only
    // neighbouring levels must differ.
    EXPECT_EQ(top_colour(inner), top_colour(repeat));

    // The line that says the If-else starts with the If joins their bars; it does not run down
    // into the If-else's mouth.
    const SceneObject* line = choice.find_child("With-connector");
    // Stops the test here when the line is absent or hidden, because its rectangle is read next.
    ASSERT_TRUE(line && line->active_in_hierarchy());
    const auto drawn = engine::ui::rect_of(*line).screen_rect();
    const auto bar = engine::ui::rect_of(*choice.find_child("Top_Picture")).screen_rect();
    EXPECT_LE(drawn.bottom(), bar.bottom()) << "the line ends inside the top bar";

    // Taken out of its place, a block is drawn as one at the top of a program.
    editor.drop_in_bin(inner);
    editor.settle();
    EXPECT_EQ(wait.get_component<engine::ui::Image>()->color(), top_colour(repeat));

    save("nested-containers.png");
}

TEST_F(NestedContainers, AnOuterRepeatWidensWithWhatItHoldsAndShrinksBackWhenItLeaves) {
    SceneObject& repeat = put("REPEAT-Block", editor.start(), S::TYPE_10);
    // Measured while the Repeat is still empty; the last check compares against this number.
    const float alone = width(repeat);
    SceneObject& condition = put("IF-Block", repeat, S::TYPE_11);
    SceneObject& compare = put("ArithmeticCheck-Block", condition, S::TYPE_20);
    put("Ultrasonic-Block", compare, S::TYPE_20);
    put("Number-Block", compare, S::TYPE_21);
    EXPECT_GT(width(condition), alone) << "the If took its comparison";
    const auto outer = engine::ui::rect_of(repeat).screen_rect(), inner = engine::ui::rect_of(condition).screen_rect();
    EXPECT_GE(outer.right(), inner.right()) << "the Repeat holds the wider If";
    // Both pictures must be as wide as the block itself. If one kept its old width, the container
    // would be drawn with a step in its edge.
    for (const char* part : {"Top_Picture", "Body_Picture"})
        EXPECT_FLOAT_EQ(width(*repeat.find_child(part)), outer.width) << part;
    save("nested-container-widened.png");

    editor.drop_in_bin(condition);
    editor.settle();
    // Shrinking a little is not enough: the width must return to the one measured before the If
    // went in.
    EXPECT_FLOAT_EQ(width(repeat), alone);
}
