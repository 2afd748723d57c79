/*
 * Inspects the UI as it is currently laid out and returns a sentence for each usability fault:
 * controls that cannot be pressed, overlaps, covered or overflowing texts, and presses that get
 * past a modal panel. A Check object refreshes the layout, looks for a modal panel and gathers the
 * visible controls, then runs its checks over that shared list. Geometry comes from the raycast
 * targets and the draw list, while reachability is tested by asking the event system what a press
 * would hit. Objects passed as shown whole are treated as messages: they may cover controls, but
 * must themselves be uncut and uncovered.
 */
#include "ScreenCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRuntime.h"

namespace testing_support {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::Rect;

// Less than a pixel across is not on show, and edges that only touch do not overlap.
bool shows(const Rect& r) { return r.width >= 1 && r.height >= 1; }
bool meet(const Rect& a, const Rect& b) { return shows(Rect::intersection(a, b)); }

// An object counts as within itself, so callers need no separate test for equality.
bool within(const SceneObject& object, const SceneObject& ancestor) { return &object == &ancestor || object.is_child_of(ancestor); }

// Parent and child overlap by design, so the overlap checks skip such pairs.
bool related(const SceneObject& a, const SceneObject& b) { return within(a, b) || within(b, a); }

// Inside what a scroll view moves.
bool in_scroll_content(const SceneObject& object) {
    // The walk starts at the parent, and the content test keeps out a view's other children, such
    // as its scroll bars, which do not move with the content.
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (const auto* scroll = o->get_component<engine::ui::ScrollRect>(); scroll && scroll->content() && within(object, *scroll->content()))
            return true;
    return false;
}

// Takes a press: the event system sends a press to the first object up from the hit with one.
bool takes_presses(const SceneObject& object) {
    // A disabled component is passed over, so a press on its object goes on to an ancestor.
    for (engine::Component* c : object.components())
        if (c->is_active_and_enabled() &&
            (engine::component_cast<engine::ui::Selectable>(c) || engine::component_cast<engine::ui::PointerDownHandler>(c) ||
             engine::component_cast<engine::ui::PointerClickHandler>(c)))
            return true;
    return false;
}

// Null means that a press on this hit would be taken by nobody, as with a plain panel surface.
const SceneObject* press_taker(const SceneObject* hit) {
    for (const SceneObject* o = hit; o; o = o->parent())
        if (takes_presses(*o)) return o;
    return nullptr;
}

// The object's rectangle as far as the window and the masks above it let it show.
Rect visible_rect(const SceneObject& object, const Rect& window) {
    // Only masks on ancestors cut the rectangle; a mask on the object itself is not applied to it.
    // Screen rectangles are used throughout, so differently scaled parents can be intersected
    // directly.
    Rect shown = Rect::intersection(engine::ui::rect_of(object).screen_rect(), window);
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (auto* mask = o->get_component<engine::ui::RectMask>(); mask && mask->is_active_and_enabled())
            shown = Rect::intersection(shown, engine::ui::rect_of(*o).screen_rect());
    return shown;
}

// Where a text's lines are drawn in its box, as far as it is visible.
Rect lines_rect(const engine::ui::Text& text, const Rect& visible) {
    const auto& transform = engine::ui::rect_of(text.object());
    const Rect box = transform.screen_rect();
    // Line sizes are in the text's local units and the box is in screen ones: a box 100 units wide
    // that covers 200 pixels gives a scale of 2. A box without width falls back to 1 to avoid a
    // division by zero.
    const float scale = transform.rect().width > 0 ? box.width / transform.rect().width : 1;
    float widest = 0;
    for (const auto& line : text.lines()) widest = std::max(widest, line.width);
    const float width = std::min(widest * scale, box.width);
    const float height = std::min(text.line_height() * scale * static_cast<float>(text.lines().size()), box.height);
    // The alignment value is read as row * 3 + column, so 5 means row 1, column 2: middle height,
    // right edge. With words 80 wide in a box of 200, columns 0, 1 and 2 shift them by 0, 60 and
    // 120.
    const int column = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
    const Rect drawn{box.x + (box.width - width) * 0.5f * static_cast<float>(column),
                     box.y + (box.height - height) * 0.5f * static_cast<float>(row), width, height};
    return Rect::intersection(drawn, visible);
}

bool visible_item(const engine::ui::DrawItem& item) {
    // The item's alpha and its colour's alpha are multiplied: 0.1 times 0.1 is 0.01 and counts as
    // invisible. The object test comes first because the later ones follow the pointer.
    return item.object && item.object->active_in_hierarchy() && item.alpha * item.graphic->draw_color().a > 0.02f;
}

Rect item_rect(const engine::ui::DrawItem& item) { return item.clipped ? Rect::intersection(item.rect, item.clip) : item.rect; }

std::string quoted(const engine::ui::Text& text) {
    std::string words = text.plain_text();
    // Longer texts are shortened to 40 characters in the report, 37 of their own and three dots.
    if (words.size() > 40) words = words.substr(0, 37) + "...";
    return "\"" + words + "\"";
}

std::string at(Vec2 p) {
    std::ostringstream out;
    out << "(" << static_cast<int>(p.x) << ", " << static_cast<int>(p.y) << ")";
    return out.str();
}

// One inspection of one moment of the screen. The constructor gathers the facts and run() is
// called once on them, since it trims the control list and adds to the faults.
class Check {
public:
    // The order matters: the layout is refreshed before any rectangle is read, and the modal panel
    // is found before the controls, because find_controls leaves out those that the panel shuts
    // off. The vector is held by reference and must outlive the object.
    explicit Check(const std::vector<const SceneObject*>& shown_whole) : shown_whole_(shown_whole) {
        engine::ui::refresh_layout();
        window_ = {0, 0, static_cast<float>(engine::ui::Screen::width()), static_cast<float>(engine::ui::Screen::height())};
        find_modal();
        find_controls();
    }

    ScreenFaults run() {
        // Goes first because it drops controls that are not on show, and the two checks after it
        // work on what remains.
        reach_every_control();
        no_control_over_another();
        no_control_over_a_text();
        if (modal_) modal_takes_every_press();
        for (const SceneObject* object : shown_whole_) shows_whole(*object);
        return {faults_, modal_};
    }

private:
    struct Control {
        // Not owned: the scene must stay unchanged while the check runs.
        const SceneObject* object;
        Rect visible;
        int order;  // of its top-most part that takes the pointer
    };

    // The modal panel is the last target in the list that covers the whole window, and modal_
    // stays null if there is none. The walk ends before index 0, so the first target is never
    // taken for one: a full-window background at the start of the list does not count.
    void find_modal() {
        const auto& targets = engine::ui::UiRuntime::current().raycast_targets();
        for (std::size_t i = targets.size(); i-- > 1;) {
            const auto& t = targets[i];
            const Rect r = t.clipped ? Rect::intersection(t.rect, t.clip) : t.rect;
            // Half a pixel of slack absorbs rounding: in a window 1280 wide, a target from 0.4 to
            // 1279.6 still covers it. A rotated target is left out, as its rectangle need not be
            // filled.
            if (r.left() <= 0.5f && r.top() <= 0.5f && r.right() >= window_.right() - 0.5f && r.bottom() >= window_.bottom() - 0.5f &&
                !t.rotated) {
                modal_ = t.object;
                modal_order_ = t.order;
                const auto children = t.object->children();
                // Bare means no active direct child. The panel's content then has to be looked for
                // beside it, which belongs_to_modal does.
                modal_is_bare_ = std::none_of(children.begin(), children.end(), [](const SceneObject* c) { return c->active_in_hierarchy(); });
                return;
            }
        }
    }

    // The object that draws it as a layer of its own: its root canvas or a canvas between that sorts by itself.
    const SceneObject* drawing_layer(const SceneObject& object) {
        // Answers are remembered because find_controls asks for the same ancestors again for each
        // target. The recursion ends at an object without a parent, which is its own layer.
        if (auto known = layers_.find(&object); known != layers_.end()) return known->second;
        const auto* canvas = object.get_component<engine::ui::Canvas>();
        const SceneObject* layer = (canvas && canvas->is_active_and_enabled() && canvas->sorts_separately()) || !object.parent()
                                       ? &object
                                       : drawing_layer(*object.parent());
        layers_[&object] = layer;
        return layer;
    }

    // What belongs to the modal panel: its subtree, or for a bare shade (an open dropdown's blocker,
    // a pop-up's shade) what is drawn above it on the same canvas.
    bool belongs_to_modal(const SceneObject& object, int order) const {
        // Needs a non-null modal_, which callers test first. For a bare shade of order 10, a
        // sibling's button at order 12 belongs to the panel and one at order 8 does not.
        return within(object, *modal_) || (modal_is_bare_ && order > modal_order_ && modal_->parent() && within(object, *modal_->parent()));
    }

    bool in_shown_whole(const SceneObject& object) const {
        return std::any_of(shown_whole_.begin(), shown_whole_.end(),
                           [&](const SceneObject* s) { return s->active_in_hierarchy() && within(object, *s); });
    }

    void find_controls() {
        // The top-most part of each object that takes the pointer, in the object's own drawing
        // layer (an open dropdown's list is a layer of its own, above the dropdown).
        std::map<const SceneObject*, int> top;
        // Each target raises the order of its ancestors too: a button drawn at 5 with a label
        // target at 6 is recorded as 6, so that its own label does not count as lying above it.
        for (const auto& t : engine::ui::UiRuntime::current().raycast_targets()) {
            const SceneObject* layer = drawing_layer(*t.object);
            for (const SceneObject* o = t.object; o; o = o->parent()) {
                // Leaving the layer ends the walk, or an open list would lend its high order to
                // the control that opened it.
                if (o != t.object && drawing_layer(*o) != layer) break;
                auto [it, added] = top.emplace(o, t.order);
                if (!added) it->second = std::max(it->second, t.order);
            }
        }
        engine::ui::CanvasGroup::Effects effects;
        std::vector<const SceneObject*> stack;
        // An explicit stack walks the scene from its roots. An inactive object is dropped before
        // its children are pushed, so its whole subtree is skipped.
        for (const SceneObject* root : SceneObject::roots()) stack.push_back(root);
        while (!stack.empty()) {
            const SceneObject* object = stack.back();
            stack.pop_back();
            if (!object->active_in_hierarchy()) continue;
            for (const SceneObject* child : object->children()) stack.push_back(child);
            // The modal surface may itself take presses, for instance to close on a click, but it
            // is not a control to be checked against the others.
            if (object == modal_ || !takes_presses(*object) || !engine::ui::rect_transform(*object)) continue;
            if (!effects.on(*object).blocks_raycasts) continue;
            const Rect visible = visible_rect(*object, window_);
            if (!shows(visible)) continue;
            const auto found = top.find(object);
            // With no pointer target in its layer the control gets -1; it stays in the list so
            // that reach_every_control can report it.
            const int order = found == top.end() ? -1 : found->second;
            if (modal_ && !belongs_to_modal(*object, order)) {
                // A control outside the panel and below it is rightly shut off and is dropped
                // silently; one drawn above it could still be pressed, which is a fault.
                if (order > modal_order_)
                    fault(object->path() + " stays live over the modal panel " + modal_->path());
                continue;
            }
            controls_.push_back({object, visible, order});
        }
    }

    // A press at the centre reaches the control. One that no press reaches anywhere on it, and
    // that lies under the surface of a panel everywhere (a floating window over it), is not on
    // show: it is left out of the checks that follow.
    void reach_every_control() {
        auto& events = engine::ui::EventSystem::current();
        // The hit may be a child such as a label, so the press is first traced up to its taker. A
        // taker inside the control counts as reaching it.
        const auto reaches = [&events](const Control& control, Vec2 p) {
            const auto hits = events.raycast_all(p);
            const SceneObject* taker = press_taker(hits.empty() ? nullptr : hits.front().object);
            return taker && within(*taker, *control.object);
        };
        const auto under_a_panel = [this](const Control& control, Vec2 p) { return panel_over(p, control.order, control.object); };
        std::vector<Control> on_show;
        for (const Control& control : controls_) {
            const Vec2 centre = control.visible.center();
            if (reaches(control, centre)) {
                on_show.push_back(control);
                continue;
            }
            bool wholly_under = true;
            // Nine points at 10, 50 and 90 per cent stand for the whole area: a control at x 100
            // and 200 wide is tried at 120, 200 and 280. One point that a press reaches, or that
            // no panel covers, is enough to keep it from counting as wholly under.
            for (float fx : {0.1f, 0.5f, 0.9f})
                for (float fy : {0.1f, 0.5f, 0.9f}) {
                    const Vec2 p{control.visible.x + control.visible.width * fx, control.visible.y + control.visible.height * fy};
                    wholly_under = wholly_under && !reaches(control, p) && under_a_panel(control, p);
                }
            // What a scroll view holds (the program's blocks) scrolls out from under a panel, and a
            // message shows above every control while it is up.
            const bool scrolls_out = in_scroll_content(*control.object) && under_a_panel(control, centre);
            const auto hits = events.raycast_all(centre);
            const bool under_a_message = !hits.empty() && in_shown_whole(*hits.front().object);
            // These three cases are no faults, and the control also leaves the list, so it is not
            // reported again as overlapping what covers it.
            if (wholly_under || scrolls_out || under_a_message) continue;
            if (hits.empty())
                fault(control.object->path() + " cannot be pressed: nothing of it takes the pointer at its centre " + at(centre));
            else if (const SceneObject* taker = press_taker(hits.front().object))
                fault(control.object->path() + " is covered at its centre " + at(centre) + " by " + taker->path());
            else
                fault(control.object->path() + " is covered at its centre " + at(centre) + " by " + hits.front().object->path());
            // A control with a fault stays in the list, since it is on show and its overlaps still
            // matter.
            on_show.push_back(control);
        }
        controls_ = std::move(on_show);
    }

    // Something drawn above `order` at the point is a panel's own surface, no control's part nor a
    // word (a floating window there), above any part of `mine`.
    bool panel_over(Vec2 p, int order, const SceneObject* mine) const {
        for (const auto& hit : engine::ui::EventSystem::current().raycast_all(p)) {
            // Hits are taken from the top down, so the first one at or below `order` ends the
            // search. Meeting a part of `mine` ends it as well; null means that there is nothing
            // to exempt.
            if (hit.order <= order || (mine && within(*hit.object, *mine))) return false;
            // A surface must be nearly opaque, above 0.9 alpha, to hide what is under it; a hit
            // that fails the test is passed over and the next one down is tried.
            if (!press_taker(hit.object) && !dynamic_cast<const engine::ui::Text*>(hit.graphic) && hit.graphic->draw_color().a > 0.9f)
                return true;
        }
        return false;
    }

    void no_control_over_another() {
        // Starting j after i compares each pair once, so an overlap is reported once and not from
        // both sides.
        for (std::size_t i = 0; i < controls_.size(); ++i)
            for (std::size_t j = i + 1; j < controls_.size(); ++j) {
                const Control& a = controls_[i];
                const Control& b = controls_[j];
                if (related(*a.object, *b.object) || !meet(a.visible, b.visible)) continue;
                // A message's own controls stand above every other while it is up.
                if (in_shown_whole(*a.object) != in_shown_whole(*b.object)) continue;
                const Control& over = a.order > b.order ? a : b;
                const Control& under = a.order > b.order ? b : a;
                fault(over.object->path() + " lies over " + under.object->path());
            }
    }

    // A control draws over a text when something visible of it meets the text's words: a clear
    // control laid over a picture to take its presses (a palette cell's block) draws nothing there.
    void no_control_over_a_text() {
        // Points into controls_, which must not grow or shrink while this check runs.
        std::map<const SceneObject*, const Control*> owner;
        for (const Control& control : controls_) owner[control.object] = &control;
        // The nearest control up the tree owns a drawn item, so a button's label or icon counts as
        // the button drawing there.
        const auto control_of = [&owner](const SceneObject* object) -> const Control* {
            for (const SceneObject* o = object; o; o = o->parent())
                if (auto found = owner.find(o); found != owner.end()) return found->second;
            return nullptr;
        };
        const auto& items = engine::ui::draw_list();
        std::vector<std::pair<const engine::ui::DrawItem*, const Control*>> drawn;
        for (const auto& item : items)
            if (visible_item(item))
                if (const Control* control = control_of(item.object)) drawn.emplace_back(&item, control);
        std::set<std::pair<const SceneObject*, const SceneObject*>> told;
        for (const auto& item : items) {
            const auto* text = dynamic_cast<const engine::ui::Text*>(item.graphic);
            if (!text || !visible_item(item) || text->plain_text().empty()) continue;
            // Texts outside the modal panel and below it are passed over, as the panel is meant to
            // cover them.
            if (modal_ && !belongs_to_modal(*item.object, item.order) && item.order < modal_order_) continue;
            const Rect words = lines_rect(*text, Rect::intersection(item_rect(item), window_));
            // Words under a floating window are not on show.
            if (!shows(words) || panel_over(words.center(), item.order, nullptr)) continue;
            for (const auto& [over, control] : drawn) {
                // Both rectangles must meet the words: the item's shows that something is drawn
                // there, the control's that this lies in its visible area. The insert comes last
                // so that a pair is remembered only once it is a real fault, and then told once
                // however many items overlap.
                if (over->order <= item.order || related(*control->object, *item.object) || in_shown_whole(*control->object) ||
                    !meet(item_rect(*over), words) ||
                    !meet(control->visible, words) || !told.insert({control->object, item.object}).second)
                    continue;
                fault(control->object->path() + " is drawn over the text " + quoted(*text) + " of " + item.object->path());
            }
        }
    }

    void modal_takes_every_press() {
        auto& events = engine::ui::EventSystem::current();
        std::set<const SceneObject*> told;
        constexpr float step = 16;
        // Samples the window every 16 pixels, starting at 8: a window of 800 by 600 gives 50
        // columns and 37 rows, or 1850 presses. A gap narrower than the step can fall between the
        // points.
        for (float y = step / 2; y < window_.bottom(); y += step)
            for (float x = step / 2; x < window_.right(); x += step) {
                const auto hits = events.raycast_all({x, y});
                if (hits.empty()) continue;
                const engine::ui::RaycastHit& hit = hits.front();
                // Looks at the top-most hit itself and not at its press taker, so a plain picture
                // above the panel is reported as well.
                if (belongs_to_modal(*hit.object, hit.order) || in_shown_whole(*hit.object)) continue;
                // A large object is hit at many points; the set keeps it to one sentence, with the
                // first point found.
                if (told.insert(hit.object).second)
                    fault("a press at " + at({x, y}) + " reaches " + hit.object->path() + " beside the modal panel " + modal_->path());
            }
    }

    void shows_whole(const SceneObject& object) {
        if (!object.active_in_hierarchy()) return;
        const Rect whole = engine::ui::rect_of(object).screen_rect();
        // An object wholly outside the window, such as a message waiting off-screen, is left
        // unchecked and not called cut.
        if (!meet(whole, window_)) return;
        if (Rect::intersection(whole, window_) != whole) fault(object.path() + " is cut by the window's edge");
        for (const auto* text : object.get_components_in_children<engine::ui::Text>()) {
            if (!text->object().active_in_hierarchy() || text->plain_text().empty()) continue;
            const Rect box = engine::ui::rect_of(text->object()).rect();
            float widest = 0;
            for (const auto& line : text->lines()) widest = std::max(widest, line.width);
            // Box and lines are both in local units here, so no scale is needed. Half a unit of
            // slack is allowed: in a box 100 wide a line of 100.4 fits and one of 100.6 does not.
            if (widest > box.width + 0.5f || text->line_height() * static_cast<float>(text->lines().size()) > box.height + 0.5f)
                fault("the text " + quoted(*text) + " of " + object.path() + " does not fit its box");
        }
        const auto& items = engine::ui::draw_list();
        // Takes the order of the object's first visible item in the draw list. Anything foreign
        // with a higher order that meets the rectangle is reported, even if it falls between two
        // of the object's own parts: with parts at 4 and 9, a stranger at 6 counts.
        int first = -1;
        for (const auto& item : items)
            if (visible_item(item) && within(*item.object, object)) {
                first = item.order;
                break;
            }
        // Nothing visible was drawn for the object, so there is nothing that could be covered.
        if (first < 0) return;
        std::set<const SceneObject*> told;
        for (const auto& item : items)
            if (item.order > first && visible_item(item) && !within(*item.object, object) && meet(item_rect(item), whole) &&
                told.insert(item.object).second)
                fault(item.object->path() + " is drawn over " + object.path());
    }

    void fault(std::string sentence) { faults_.push_back(std::move(sentence)); }

    const std::vector<const SceneObject*>& shown_whole_;
    Rect window_;
    // Null while no modal panel has been found; the order and the bare flag below mean something
    // only when it is set.
    const SceneObject* modal_ = nullptr;
    int modal_order_ = 0;
    bool modal_is_bare_ = false;
    std::vector<Control> controls_;
    std::map<const SceneObject*, const SceneObject*> layers_;
    std::vector<std::string> faults_;
};

}  // namespace

// The temporary Check lives until the end of this expression, so its reference to the argument
// stays valid.
ScreenFaults screen_faults(const std::vector<const SceneObject*>& shown_whole) { return Check(shown_whole).run(); }

::testing::AssertionResult screen_is_usable(const std::string& where, const std::vector<const SceneObject*>& shown_whole) {
    const ScreenFaults found = screen_faults(shown_whole);
    if (found.faults.empty()) return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure() << where << ":";
    // Lists the faults one to a line under the name of the place, so a single failed assertion
    // shows them together.
    for (const std::string& sentence : found.faults) result << "\n  " << sentence;
    return result;
}

}  // namespace testing_support
