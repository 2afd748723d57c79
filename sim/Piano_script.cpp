/*
 * Turns pointer events on a piano key into tone commands and key colours. Press and release set
 * the one held flag that all keys share, so a key entered while it is set plays at once, and a key
 * entered without it only takes the hover colour.
 */
#include "sim/Piano_script.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "link/Constants.h"
#include "link/ControllerLink.h"

namespace {

using engine::ui::Color;

constexpr Color held_colour = Color::rgba8(109, 167, 112);
constexpr Color hover_colour = Color::rgba8(163, 255, 168);

// Through the connected link with its own address; without one nothing goes out.
void send_note(const std::string& data) {
    if (ControllerLink* link = ControllerLink::Active()) link->Requests().send(Constants::PLAY_NOTE, data);
}

}  // namespace

std::string Piano_script::Note_Data(int frequency) {
    // Room for twelve hex digits and the terminator. A frequency of 440 gives 01B800000000; the
    // mask keeps four digits, so larger values lose their upper bits.
    char data[13];
    std::snprintf(data, sizeof data, "%04X00000000", static_cast<unsigned>(frequency) & 0xFFFF);
    return data;
}

void Piano_script::play() {
    send_note(Note_Data(frequency));
    if (img) img->set_color(held_colour);
}

void Piano_script::silence() { send_note("000000000000"); }

// A key whose object name contains # goes back to black, the others to white.
void Piano_script::colour_released() {
    if (img) img->set_color(object().name().find('#') != std::string::npos ? Color::black() : Color::white());
}

void Piano_script::on_pointer_down(engine::ui::PointerEvent&) {
    play();
    pressed = true;
}

void Piano_script::on_pointer_enter(engine::ui::PointerEvent&) {
    if (pressed) play();
    else if (img) img->set_color(hover_colour);
}

void Piano_script::on_pointer_exit(engine::ui::PointerEvent&) {
    // Hovering without a press sent nothing, so there is nothing to silence.
    if (pressed) silence();
    colour_released();
}

void Piano_script::on_pointer_up(engine::ui::PointerEvent&) {
    silence();
    pressed = false;
    colour_released();
}
