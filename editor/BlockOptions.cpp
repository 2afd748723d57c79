/*
 * Builds the option lists for a block kind, mostly through Functions::Translate_Word; the order of
 * the words fixes the option numbers.
 */
#include "editor/BlockOptions.h"

#include <initializer_list>

#include "foundation/state/Functions.h"

namespace {

std::vector<std::string> translated(std::initializer_list<const char*> english) {
    std::vector<std::string> words;
    for (const char* word : english) words.push_back(Functions::Translate_Word(word));
    return words;
}

}  // namespace

std::vector<std::string> state_options(Flowcontrols kind) {
    using K = Flowcontrols;
    // The listed moves and turns have one option more, so Off is index 3 there and 2 in the
    // default list.
    switch (kind) {
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward: return translated({"On For Steps", "On For Duration", "On Forever", "Off"});
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft: return translated({"On For Degrees", "On For Duration", "On Forever", "Off"});
        default: return translated({"On For Duration", "On Forever", "Off"});
    }
}

std::vector<std::string> direction_options(Flowcontrols kind) {
    // Servo360 keeps these words untranslated in every language.
    if (kind == Flowcontrols::Servo360) return {"CLOCKWISE", "ANTICLOCKWISE"};
    return translated({"Clockwise", "Anticlockwise"});
}
