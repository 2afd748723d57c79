/*
 * Gives a block record its reading rules, number parsing, connector sizing and startup defaults.
 * Getters pass the raw stored text through small rule functions that supply a fallback or
 * normalise it, leaving the field itself unchanged, and the numeric getters parse what those rules
 * return. At startup the record first finds its scene objects, then applies the defaults of its
 * kind. A change of the AFTER / WITH choice is stored first and then triggers a relink of the
 * program tree.
 */
#include "editor/Arduino_Element.h"

#include <algorithm>
#include <exception>

#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "engine/ui/InputField.h"
#include "editor/BlockShape.h"
#include "editor/Block_ID.h"
#include "editor/ProgramTree.h"

namespace {

bool unset(const std::string& field) { return field.empty() || field == "--"; }

// The shared invariant-number routines throw on text that is no number; the record's copies
// answer nothing instead, so a caller keeps its previous value.
template <class Parse>
auto parsed(Parse parse) -> std::optional<decltype(parse())> {
    // The return type is deduced from the callable, so one wrapper serves both the float and the
    // int parser. Anything thrown that does not derive from std::exception still escapes.
    try {
        return parse();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The port panel, looked up again only once the one found is gone: it comes after the program
// canvas in the scene, so a search for each new block would pass every block made before it.
engine::SceneObject* port_panel() {
    // Shared by all blocks. A failed search is not remembered, so the next call searches again;
    // the tag is rechecked as well, so an object that lost it is replaced.
    static engine::Ref<engine::SceneObject> found;
    if (!found || !found->compare_tag("Simulator_Ports")) found = engine::SceneObject::find_with_tag("Simulator_Ports", true);
    return found.get();
}

// Visits an object before its children and never stops early: each later match overwrites the
// earlier one, so a matching descendant wins over a matching ancestor. The caller must pass found
// as null to be able to tell that nothing matched.
void find_last_named(engine::SceneObject& object, std::string_view name, engine::SceneObject*& found) {
    if (object.name() == name) found = &object;
    for (std::size_t i = 0; i < object.child_count(); ++i) find_last_named(object.child(i), name, found);
}

std::string display_word(std::string_view english) { return Functions::Translate_Word(std::string(english)); }

}  // namespace

std::string Arduino_Element::port_rule(const std::string& field) { return unset(field) ? "NULL" : field; }

std::string Arduino_Element::tested_value_rule(const std::string& field) { return unset(field) ? "true" : field; }

// Unlike the port and tested-value rules, this one tests for empty only, so "--" passes through
// unchanged.
std::string Arduino_Element::colour_rule(const std::string& field) { return field.empty() ? "255" : field; }

std::string Arduino_Element::decimal_point_rule(const std::string& field) {
    std::string text = field;
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Only the fallback is translated; a stored state comes back exactly as it was stored.
std::string Arduino_Element::State() const { return unset(_state) ? display_word("On For Duration") : _state; }

std::string Arduino_Element::MotorStage() const {
    // "--" is not treated as unset here and is returned as it is.
    return _motorStage.empty() || _motorStage == "NULL" ? display_word("Clockwise") : _motorStage;
}

void Arduino_Element::IsExecuted(bool value) {
    _isExecuted = value;
    for (auto& outline : OutlineImages)
        if (outline) outline->set_active(value);
}

void Arduino_Element::Set_Linker() {
    // Blocks without a connector line have nothing to size.
    if (!linker) return;
    auto& line = engine::ui::rect_of(*linker);
    // Stays 0 for a block that is not WITH or has no parent, which collapses the line.
    float height = 0;
    if (_previousType == "WITH" && my_Parent) {
        // Blocks are placed by a point, so their sizes are their size deltas. A container meets
        // its neighbour with a bar, not its whole height (the line ran down into its mouth).
        const auto row = [](const engine::SceneObject& block) {
            const float size = engine::ui::rect_of(block).size_delta().y;
            const auto* record = block.get_component<Arduino_Element>();
            const BlockShape shape = record ? block_shape(record->Flowcontrol) : BlockShape::Plain;
            // Only the container shapes are capped, and std::min keeps a block smaller than the
            // bar at its own size.
            return shape == BlockShape::CBlock || shape == BlockShape::IfElse ? std::min(size, block_layout::top_bar_height)
                                                                              : size;
        };
        // Centre-to-centre distance of two touching blocks, less 26. Two plain blocks of heights
        // 80 and 60 give 40 + 30 - 26 = 44.
        height = row(object()) / 2 + row(*my_Parent) / 2 - 26;
    }
    // Most passes change no line; a resize asks for the parent's rectangle, which is dear deep
    // in a long chain.
    if (line.anchor_min() == line.anchor_max() && line.size_delta() == engine::Vec2{53, height}) return;
    // Reached when the size differs or the anchors are apart; with separate anchors the size delta
    // is not the size itself, so it could not be compared.
    line.set_size_with_current_anchors(engine::ui::Axis::Horizontal, 53);
    line.set_size_with_current_anchors(engine::ui::Axis::Vertical, height);
}

engine::SceneObject* Arduino_Element::FindTransform(engine::SceneObject& parent, std::string_view name) {
    engine::SceneObject* found = nullptr;
    find_last_named(parent, name, found);
    return found;
}

std::string Arduino_Element::ToStringCult(float value) { return Functions::ToStringCult(value); }

std::string Arduino_Element::ToStringCult(int value) { return Functions::ToStringCult(value); }

std::optional<float> Arduino_Element::FloatParse(std::string_view text) {
    return parsed([&] { return Functions::FloatParse(std::string(text)); });
}

std::optional<int> Arduino_Element::IntParse(std::string_view text) {
    return parsed([&] { return Functions::IntParse(std::string(text)); });
}

int Arduino_Element::GetLedPort() const {
    const std::string port = Ledport();
    // Also catches the "NULL" that an unset port reads as, so an unset port gives 0.
    if (port.size() != 1) return 0;
    switch (port[0]) {
        case '1': return 1;
        case '2': return 2;
        case '3': return 3;
        case '4': return 4;
        case 'A': return 5;
        case 'B': return 6;
        case 'C': return 7;
        default: return 0;
    }
}

double Arduino_Element::GetDurationTime() const {
    const std::string duration = DurationTime();
    if (duration == "Forever") return -1;
    // Decimal commas were already replaced by the getter, so a stored "1,5" arrives as "1.5" and
    // gives 1.5.
    if (auto seconds = FloatParse(duration)) return *seconds;
    // A word in place of a number must not stop the whole regeneration: it counts as no time.
    engine::Log::warning("Block " + object().name() + " has a duration that is no number: \"" + duration + "\"");
    return 0;
}

bool Arduino_Element::Check_Port(std::string_view portID) const {
    const engine::SceneObject* panel = simulator_slots_parent.get();
    // A missing panel, a missing slot and an empty slot all count as no match.
    const engine::SceneObject* port = panel ? panel->find_descendant("port" + std::string(portID)) : nullptr;
    if (!port || port->child_count() == 0) return false;
    const std::string& component = port->child(0).name();
    // Compares only the part of the component's name before "@", or the whole name without one:
    // "Led@2" matches any block whose name contains "Led".
    return object().name().find(component.substr(0, component.find('@'))) != std::string::npos;
}

void Arduino_Element::Set_Previous(const engine::ui::Dropdown& dropdown) {
    const auto& options = dropdown.options();
    // An index outside the options keeps the former choice, though the relink below still runs.
    if (dropdown.value() >= 0 && dropdown.value() < static_cast<int>(options.size()))
        PreviousType(options[dropdown.value()].text);
    if (Functions::Instance) ProgramTree::Set_Relationship(*Functions::Instance);
}

void Arduino_Element::apply_kind_defaults() {
    using K = Flowcontrols;
    // Overwrites whatever the fields held. Kinds or fields not mentioned keep their present value,
    // so Wait, for instance, leaves its duration alone.
    switch (Flowcontrol) {
        case K::If:
        case K::Else:
        case K::While:
            _previousType = "WITH";
            _is_Block_Container = true;
            _durationTime = "0";
            break;
        case K::Repeat: _is_Block_Container = true; break;
        case K::RepeatUntil:
            _previousType = "AFTER";
            _is_Block_Container = true;
            _durationTime = "0";
            break;
        case K::Start:
        case K::Function:
        case K::DigitalWrite:
        case K::AnalogWrite:
        case K::Stop:
            _previousType = "AFTER";
            _durationTime = "0";
            break;
        case K::SetVariable: _durationTime = "0"; break;
        case K::DigitalRead:
        case K::AnalogRead:
            _previousType = "WITH";
            _durationTime = "0";
            break;
        case K::Wait: _previousType = "AFTER"; break;
        case K::ColorSensor:
            _colorsensorredvalue = "244";
            _colorsensorgreenvalue = "38";
            _colorsensorbluevalue = "42";
            break;
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward:
            _durationTime = "0";
            // Stored in the display language, so the text depends on the language active at
            // startup.
            _state = display_word("On For Steps");
            show_tab("duration", false);
            break;
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft:
            _durationTime = "0";
            _state = display_word("On For Degrees");
            show_tab("duration", false);
            break;
        default: break;
    }
    loop_variable = "false";
}

// References are looked up before the defaults, and an absent port panel leaves the existing
// reference in place. The variable name is filled only when empty, so a name already present
// survives.
void Arduino_Element::on_startup() {
    if (engine::SceneObject* panel = port_panel()) simulator_slots_parent = panel;
    dragHandeler_script = get_component<Arduino_DragHandeler>();
    Scroll_Content = engine::SceneObject::find("Drop_Panel/Viewport/Drop_Content", true);
    linker = FindTransform(object(), "With-connector");
    apply_kind_defaults();
    _knob_visible = true;
    // A declaration starts with the name its panel shows first.
    if (Flowcontrol == Flowcontrols::InitVar && _variablenameset.empty()) _variablenameset = "var";
}

// Points the listed references at what the clone map gives for them, so that a copied block works
// on its own parts rather than those of its source.
void Arduino_Element::remap_references(const engine::CloneMap& map) {
    for (auto& outline : OutlineImages) outline = map.map(outline);
    Hue_RGBlock = map.map(Hue_RGBlock);
    Repeat_Program_Drd = map.map(Repeat_Program_Drd);
    block_ID_script = map.map(block_ID_script);
    previous_dropdown = map.map(previous_dropdown);
}
