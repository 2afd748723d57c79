/*
 * Feeds pointer input to small scenes and checks which objects receive which events, and in what
 * order. Most input goes through the driver; the drag and drop test talks to the event system
 * directly so that it can choose where each frame falls. Recorders on the objects write into one
 * journal shared by the whole test, so the order between different objects can be compared too.
 * Reading the journal empties it, and each comparison therefore covers only what happened since
 * the last reading. The raycast and button tests need no journal: they ask the event system
 * directly or count listener calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "UiDriver.h"
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

using namespace ui_test;
using ui::PointerButton;
using ui::PointerEvent;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Whatever is neither left nor right is reported as middle.
const char* button_name(PointerButton b) {
    return b == PointerButton::Left ? "left" : b == PointerButton::Right ? "right" : "middle";
}

// Writes every pointer event it gets into a shared journal as "object:event".
class PointerRecorder : public engine::Copyable<PointerRecorder>,
                        public ui::PointerEnterHandler,
                        public ui::PointerExitHandler,
                        public ui::PointerDownHandler,
                        public ui::PointerUpHandler,
                        public ui::PointerClickHandler,
                        public ui::BeginDragHandler,
                        public ui::DragHandler,
                        public ui::EndDragHandler,
                        public ui::DropHandler,
                        public ui::ScrollHandler {
public:
    // With moves set, the recorder also shifts its object by each drag delta, so the object
    // follows the pointer. The journal is held by shared pointer, which lets several recorders
    // write to the same one.
    explicit PointerRecorder(Journal journal, bool moves = false) : journal_(std::move(journal)), moves_(moves) {}
    // One entry per drag event. Drags are kept here and not in the journal, so journal comparisons
    // show only where a drag begins and ends, however many moves lie between.
    std::vector<Vec2> drag_deltas;

    void on_pointer_enter(PointerEvent&) override { note("enter"); }
    void on_pointer_exit(PointerEvent&) override { note("exit"); }
    void on_pointer_down(PointerEvent& e) override { note(std::string("down ") + button_name(e.button)); }
    void on_pointer_up(PointerEvent& e) override { note(std::string("up ") + button_name(e.button)); }
    void on_pointer_click(PointerEvent& e) override { note(std::string("click ") + button_name(e.button)); }
    void on_begin_drag(PointerEvent&) override { note("begin drag"); }
    void on_drag(PointerEvent& e) override {
        drag_deltas.push_back(e.delta);
        if (moves_) {
            // Only x and y follow the pointer; the depth stays as it was.
            engine::Vec3 p = object().transform().world_position();
            object().transform().set_world_position({p.x + e.delta.x, p.y + e.delta.y, p.z});
        }
    }
    void on_end_drag(PointerEvent&) override { note("end drag"); }
    // The dragged object may be null, and the entry then reads "drop of nothing".
    void on_drop(PointerEvent& e) override { note("drop of " + (e.pointer_drag ? e.pointer_drag->name() : "nothing")); }
    void on_scroll(PointerEvent& e) override {
        // A stream prints a whole number without decimals, so a wheel step of 2 reads "scroll 2";
        // std::to_string would give "2.000000" and the comparison would fail.
        std::ostringstream s;
        s << "scroll " << e.scroll_delta.y;
        note(s.str());
    }

private:
    void note(const std::string& what) { journal_->push_back(object().name() + ":" + what); }
    Journal journal_;
    bool moves_;
};

class PointerEventTest : public ::testing::Test {
protected:
    // Must stay above the driver, which is built from it: members are initialised in the order
    // they are declared.
    testing_support::EngineHarness harness;
    testing_support::UiDriver driver{harness};
    Journal journal = std::make_shared<std::vector<std::string>>();

    // Returns the entries since the last call and empties the journal. The vector is copied before
    // the clear, so the result stays intact.
    std::vector<std::string> take() {
        auto out = *journal;
        journal->clear();
        return out;
    }
};

// The point (70, 70) lies inside Back, Front, Ghost and Cover at once. Ghost is no raycast target
// and Cover sits in a group that lets rays through, which leaves Front as the topmost hit.
TEST_F(PointerEventTest, RaycastPicksTheTopMostTargetAndSkipsNonTargetsAndBlockedGroups) {
    SceneObject& canvas = make_canvas();
    SceneObject& back = make_panel("Back", canvas, {0, 0}, {200, 200});
    SceneObject& front = make_panel("Front", canvas, {50, 50}, {100, 100});
    SceneObject& ghost = make_panel("Ghost", canvas, {60, 60}, {50, 50});
    ghost.get_component<ui::Image>()->set_raycast_target(false);
    SceneObject& shielded = make_placed_rect("Shielded", canvas, {0, 0}, {300, 300});
    make_panel("Cover", shielded, {0, 0}, {300, 300});
    shielded.add_component<ui::CanvasGroup>().set_blocks_raycasts(false);
    // The second argument sorts this canvas above the first one, so Overlay wins at (145, 145)
    // over everything in the other canvas.
    SceneObject& on_top = make_canvas("OnTop", 1);
    make_panel("Overlay", on_top, {140, 140}, {20, 20});

    auto& events = ui::EventSystem::current();
    EXPECT_EQ(events.raycast({70, 70}), &front);  // Ghost is drawn above but takes no hits
    EXPECT_EQ(events.raycast({10, 10}), &back);
    EXPECT_EQ(events.raycast({250, 250}), nullptr);  // only the blocked group is there
    EXPECT_EQ(events.raycast({145, 145})->name(), "Overlay");  // a later-sorted canvas wins
    // Hits come topmost first, with a higher order meaning nearer the viewer. Overlay spans 140 to
    // 160 and Front 50 to 150, so (145, 145) is in both, and in Back as well.
    auto all = events.raycast_all({145, 145});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].object, &front);
    EXPECT_EQ(all[2].object, &back);
    EXPECT_GT(all[0].order, all[1].order);

    // Cover now takes hits, and as the last thing drawn in its canvas it hides Front.
    shielded.get_component<ui::CanvasGroup>()->set_blocks_raycasts(true);
    EXPECT_EQ(events.raycast({70, 70})->name(), "Cover");
    shielded.set_active(false);
    front.set_sibling_index(0);  // now below Back
    // No frame runs between the change of order and the raycast, so the layout is refreshed by
    // hand.
    ui::refresh_layout();
    EXPECT_EQ(events.raycast({70, 70}), &back);
}

TEST_F(PointerEventTest, ClickGoesToThePressedObjectAndBubblesFromChildrenWithoutHandlers) {
    SceneObject& canvas = make_canvas();
    SceneObject& card = make_panel("Card", canvas, {0, 0}, {200, 200});
    card.add_component<PointerRecorder>(journal);
    make_panel("Label", card, {10, 10}, {50, 20});  // no handlers: events go to Card
    SceneObject& other = make_panel("Other", canvas, {300, 0}, {100, 100});
    other.add_component<PointerRecorder>(journal);
    harness.frames(1);

    // (20, 20) is on Label, which spans 10 to 60 across and 10 to 30 down, so all four events have
    // to climb to Card.
    driver.click(Vec2{20, 20});
    EXPECT_EQ(take(), (std::vector<std::string>{"Card:enter", "Card:down left", "Card:up left", "Card:click left"}));

    // The pointer is already over Card, so this click brings no second enter.
    driver.click(Vec2{20, 20}, PointerButton::Right);
    EXPECT_EQ(take(), (std::vector<std::string>{"Card:down right", "Card:up right", "Card:click right"}));

    // Dragged away and released over another object: a drop there, and no click anywhere.
    driver.move({20, 20});
    // Up and end drag still go to Card, where the button went down, although the pointer is over
    // Other by then. Other gets only the enter and the drop.
    driver.press();
    driver.move({350, 50});
    driver.release();
    EXPECT_EQ(take(), (std::vector<std::string>{"Card:down left", "Card:exit", "Other:enter", "Card:begin drag",
                                                "Card:up left", "Other:drop of Card", "Card:end drag"}));
}

TEST_F(PointerEventTest, DragAndDropReachTheirHandlersInOrderWithDeltas) {
    SceneObject& canvas = make_canvas();
    SceneObject& block = make_panel("Block", canvas, {0, 0}, {50, 50});
    auto& dragged = block.add_component<PointerRecorder>(journal, true);
    SceneObject& bin = make_panel("Bin", canvas, {200, 0}, {100, 100});
    bin.add_component<PointerRecorder>(journal);
    // Lid covers the top 20 pixels of Bin and has no handlers. The drag ends at y 10, on Lid, so
    // the enter and the drop have to climb to Bin.
    make_panel("Lid", bin, {0, 0}, {100, 20});
    // While dragged, the block lets rays through so the drop finds what lies under it.
    block.add_component<ui::CanvasGroup>();
    harness.frames(1);

    auto& events = ui::EventSystem::current();
    events.pointer_moved({25, 25});
    events.button_down(PointerButton::Left);
    harness.frames(1);
    events.pointer_moved({30, 25});  // 5 pixels: under the threshold, no drag yet
    harness.frames(1);
    EXPECT_TRUE(dragged.drag_deltas.empty());
    // From here rays pass through Block, so the next move reports an exit from it even though it
    // is still being dragged.
    block.get_component<ui::CanvasGroup>()->set_blocks_raycasts(false);
    // One frame per move gives each move its own delta. Only the last position, x 230, lies over
    // Bin, which starts at 200.
    for (float x : {60.f, 120.f, 180.f, 230.f}) {
        events.pointer_moved({x, 10});
        harness.frames(1);
    }
    ASSERT_EQ(dragged.drag_deltas.size(), 4u);
    // Measured from the previous position (30, 25) to (60, 10), not from the press at (25, 25):
    // the 5 pixels moved before the drag began are in no delta.
    EXPECT_EQ(dragged.drag_deltas[0], (Vec2{30, -15}));
    EXPECT_EQ(dragged.drag_deltas[3], (Vec2{50, 0}));
    // The pointer record tells the movement of the last frame.
    EXPECT_EQ(events.mouse_pointer()->delta, (Vec2{50, 0}));
    // The press position keeps the place where the button went down, whatever the pointer did
    // since.
    EXPECT_EQ(events.mouse_pointer()->press_position, (Vec2{25, 25}));
    events.button_up(PointerButton::Left);
    harness.frames(1);

    // Hover changes of a move come before the drag it starts.
    EXPECT_EQ(take(), (std::vector<std::string>{"Block:enter", "Block:down left", "Block:exit", "Block:begin drag",
                                                "Bin:enter", "Block:up left", "Bin:drop of Block", "Block:end drag"}));
    // The block followed the pointer from where the drag began: 200 pixels right, 15 up.
    EXPECT_NEAR(ui::rect_of(block).screen_rect().x, 200, 1e-3f);
    // The deltas add up to 30 + 60 + 60 + 50 = 200 across and -15 down. Measured from the press,
    // the block would have gone 205 across.
    EXPECT_NEAR(ui::rect_of(block).screen_rect().y, -15, 1e-3f);
}

TEST_F(PointerEventTest, WheelScrollsTheObjectUnderThePointer) {
    SceneObject& canvas = make_canvas();
    SceneObject& list = make_panel("List", canvas, {0, 0}, {100, 100});
    list.add_component<PointerRecorder>(journal);
    make_panel("Row", list, {0, 0}, {100, 20});
    harness.frames(1);
    // The pointer is over Row, which has no handlers, so the wheel event climbs to List. The
    // driver brings the pointer there first, hence the enter.
    driver.scroll(Vec2{50, 10}, {0, 2});
    EXPECT_EQ(take(), (std::vector<std::string>{"List:enter", "List:scroll 2"}));
    EXPECT_TRUE(ui::EventSystem::current().is_pointer_over_ui());
    driver.move({500, 500});
    EXPECT_FALSE(ui::EventSystem::current().is_pointer_over_ui());
}

TEST_F(PointerEventTest, ButtonListenersCanBeRemovedAndAThrowingOneDoesNotStopTheOthers) {
    SceneObject& canvas = make_canvas();
    SceneObject& object = make_panel("Ok", canvas, {0, 0}, {100, 40});
    auto& button = object.add_component<ui::Button>();
    int first = 0, second = 0;
    ui::ListenerId id = button.on_click.add([&] { ++first; });
    // Stands between the two counting listeners, so the second count rises only if the call
    // carries on after the exception.
    button.on_click.add([] { throw std::runtime_error("broken handler"); });
    button.on_click.add([&] { ++second; });
    harness.frames(1);

    driver.click("Canvas/Ok");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(harness.logged("broken handler"));

    // Only the first listener goes. The throwing one stays, and the last one must still run after
    // it.
    button.on_click.remove(id);
    driver.click("Canvas/Ok");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    button.set_interactable(false);
    driver.click("Canvas/Ok");
    EXPECT_EQ(second, 2);
    button.set_interactable(true);
    // The button's own switch is on again here, so it is the group alone that keeps the click from
    // arriving.
    object.add_component<ui::CanvasGroup>().set_interactable(false);
    driver.click("Canvas/Ok");
    EXPECT_EQ(second, 2);
}

TEST_F(PointerEventTest, ACopiedButtonStartsWithoutListenersAndPointsIntoItsOwnCopy) {
    SceneObject& canvas = make_canvas();
    SceneObject& original = make_placed_rect("Template", canvas, {0, 0}, {100, 40});
    SceneObject& face = make_panel("Face", original, {0, 0}, {100, 40});
    auto& button = original.add_component<ui::Button>();
    // The target is a child of the button's object, so a copied button that kept the old pointer
    // would tint the face of the original.
    button.set_target_graphic(face.get_component<ui::Image>());
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });

    SceneObject& copy = SceneObject::instantiate(original, &canvas);
    auto* copied = copy.get_component<ui::Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->on_click.empty());
    EXPECT_EQ(copied->target_graphic(), copy.find_child("Face")->get_component<ui::Image>());
    // Presses the copy without any pointer input. The count belongs to the original's listener and
    // must stay at 0.
    copied->press();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
