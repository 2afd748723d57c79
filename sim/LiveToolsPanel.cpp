/*
 * Builds the live tools panel entirely in code and wires its buttons to the simulator's shared
 * objects. The panel sits in the same column and place as the palette homes, and the Open and
 * Close handlers swap which of the two is active. Helpers make coloured boxes, captions and
 * buttons; build_live_tools lays them out in rows and attaches the behaviour. Click handlers
 * either look up the shared instance when pressed or hold a Ref that they test first, so a missing
 * target makes the click do nothing.
 */
#include "sim/LiveToolsPanel.h"

#include <array>
#include <string>

#include "foundation/state/Functions.h"
#include "foundation/localization/LocalizedText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sim/Piano_script.h"
#include "sim/Simulator_Buttons.h"
#include "sim/WhiteBalanceCommand.h"

namespace {

using engine::SceneObject;
using engine::ui::Color;

constexpr Color panel_colour = Color::rgba8(236, 241, 246);
constexpr Color button_colour = Color::rgba8(21, 101, 192);
constexpr Color record_colour = Color::rgba8(198, 40, 40);

// A virtual button of the panel: its presses are recorded while recording is on.
class RecordedButton : public engine::Copyable<RecordedButton>,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler {
public:
    // Press and release are forwarded separately, and the release also passes this object, so the
    // receiver can tell which virtual button it was.
    void on_pointer_down(engine::ui::PointerEvent&) override {
        if (Simulator_Buttons* buttons = Simulator_Buttons::Instance) buttons->Touched_Button_Down_2();
    }
    void on_pointer_up(engine::ui::PointerEvent&) override {
        if (Simulator_Buttons* buttons = Simulator_Buttons::Instance) buttons->Touched_Button_Up(&object());
    }
};

SceneObject& box(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size, Color colour) {
    SceneObject& object = engine::ui::create_ui_object(name, &parent);
    engine::ui::rect_of(object).place_at(at, size);
    object.add_component<engine::ui::Image>().set_color(colour);
    return object;
}

// Centres a phrase over its parent, using the parent's own size. The text is no raycast target,
// otherwise it would catch the presses meant for the button below it.
void caption(SceneObject& parent, const std::string& phrase, engine::Vec2 size, Color colour = Color::white()) {
    SceneObject& object = engine::ui::create_ui_object("Caption", &parent);
    engine::ui::rect_of(object).place_at({0, 0}, size);
    auto& text = object.add_component<engine::ui::Text>();
    text.set_font_size(15);
    text.set_color(colour);
    text.set_alignment(engine::ui::TextAnchor::MiddleCenter);
    text.set_raycast_target(false);
    object.add_component<LocalizedText>(phrase, phrase);
}

// Returns the Button with no listener yet; the caller adds its own to on_click.
engine::ui::Button& button(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size, Color colour,
                           const std::string& phrase) {
    SceneObject& object = box(name, parent, at, size, colour);
    caption(object, phrase, size);
    return object.add_component<engine::ui::Button>();
}

struct Key {
    const char* name;  // a "#" marks a black key
    int frequency;
    float x;
};

// White keys stand 31 apart and are 30 wide, which leaves a gap of 1 and ends the row at 217 + 30
// = 247, inside the piano's 248. A black key is 22 wide and centred on the left edge of the next
// white one: C#5 at 20 has its middle at 20 + 11 = 31, where D5 begins. Frequencies are in whole
// hertz. The order matters too, since objects are created in it.
constexpr std::array<Key, 13> keys{{
    {"C5", 523, 0},     {"D5", 587, 31},    {"E5", 659, 62},    {"F5", 698, 93},   {"G5", 784, 124},
    {"A5", 880, 155},   {"B5", 988, 186},   {"C6", 1047, 217},  {"C#5", 554, 20},  {"D#5", 622, 51},
    {"F#5", 740, 113},  {"G#5", 831, 144},  {"A#5", 932, 175},
}};

}  // namespace

void build_live_tools(SceneObject& column, SceneObject& homes, Simulator_Buttons& buttons) {
    // The panel takes over the position of the homes, so opening it looks like a change of page
    // within the column.
    const engine::Vec2 home_place = engine::ui::rect_of(homes).anchored_position();
    SceneObject& panel = box("Live_Tools", column, home_place, {260, 240}, panel_colour);
    // Starts hidden, matching the homes being shown; the two handlers at the end keep exactly one
    // of them switched on per click.
    panel.set_active(false);

    SceneObject& piano = engine::ui::create_ui_object("Piano", &panel);
    engine::ui::rect_of(piano).place_at({6, 8}, {248, 96});
    // White keys first, so the black ones lie over them.
    for (const Key& key : keys) {
        const bool black = std::string(key.name).find('#') != std::string::npos;
        SceneObject& object = box(key.name, piano, {key.x, 0}, black ? engine::Vec2{22, 58} : engine::Vec2{30, 96},
                                  black ? Color::black() : Color::white());
        auto& script = object.add_component<Piano_script>();
        script.frequency = key.frequency;
        // The script gets the image that box has just added, so the key's picture and its
        // behaviour share one object.
        script.img = object.get_component<engine::ui::Image>();
    }

    auto& balance_object = box("White_Balance", panel, {6, 112}, {122, 36}, button_colour);
    caption(balance_object, "White balance", {122, 36});
    auto& balance = balance_object.add_component<WhiteBalanceCommand>();
    engine::Ref<WhiteBalanceCommand> balance_ref(&balance);
    balance_object.add_component<engine::ui::Button>().on_click.add([balance_ref] {
        if (balance_ref) balance_ref->Balance_Click();
    });

    // The board says what is plugged into its ports, and the panel takes that set-up.
    button("Read_Ports", panel, {132, 112}, {122, 36}, button_colour, "Read ports").on_click.add([] {
        if (Functions* shared = Functions::Instance) shared->Get_Auto_Config();
    });

    // Recording: the light is lit while presses of Buzzer and Idle become blocks.
    auto& record = button("Record", panel, {6, 156}, {80, 36}, record_colour, "Record");
    SceneObject& light = box("Program_Led", panel, {92, 168}, {12, 12}, Color::rgba8(150, 160, 170));
    // The light belongs to this panel, but Simulator_Buttons gets its animator here and can drive
    // it from then on.
    buttons.Program_Led = &light.add_component<engine::ui::PanelAnimator>();
    engine::Ref<Simulator_Buttons> owner(&buttons);
    engine::Ref<engine::ui::Image> light_image(light.get_component<engine::ui::Image>());
    record.on_click.add([owner, light_image] {
        if (!owner) return;
        // Recording runs first, and only then is IsRecording read, so the light shows the state
        // after the click. The grey used when it is off equals the light's starting colour.
        owner->Recording();
        if (light_image) light_image->set_color(owner->IsRecording ? record_colour : Color::rgba8(150, 160, 170));
    });
    // The two buttons fill the rest of the row: 110 + 70 = 180, a gap of 4, then 184 + 70 = 254,
    // the same right edge as the rows above.
    for (const auto& [name, x] : {std::pair{"Buzzer", 110.0f}, std::pair{"Idle", 184.0f}}) {
        SceneObject& virtual_button = box(name, panel, {x, 156}, {70, 36}, button_colour);
        caption(virtual_button, name, {70, 36});
        virtual_button.add_component<RecordedButton>();
    }

    auto& close = button("Close", panel, {6, 200}, {248, 32}, Color::rgba8(96, 125, 139), "Close");
    // Both swap handlers copy these Refs, so they stay usable after this function has returned.
    engine::Ref<SceneObject> panel_ref(&panel), homes_ref(&homes);
    close.on_click.add([panel_ref, homes_ref] {
        if (panel_ref) panel_ref->set_active(false);
        if (homes_ref) homes_ref->set_active(true);
    });

    // The opening button takes the free place beside the last palette home.
    auto& open = button("Open_Live_Tools", homes, {132, 200}, {124, 36}, button_colour, "Piano");
    open.on_click.add([panel_ref, homes_ref] {
        if (homes_ref) homes_ref->set_active(false);
        if (panel_ref) panel_ref->set_active(true);
    });
}
