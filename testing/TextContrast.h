#pragma once
// How well each shown text stands out from what is really drawn behind it. The UI is drawn in
// memory with every text hidden, then with every text black and with every text white: the
// pixels inside a text's shown rectangle that either changes are its letters, and the hidden
// drawing at those pixels is its backdrop, pictures and all. Texts that something dims or covers
// (a dialog and its shade over the screen behind) are left out, and so are the greyed words of a
// control that is switched off.
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace testing_support {

// The contrast ratio of two colours as the web's accessibility guidelines define it (1 to 21).
float contrast_ratio(engine::ui::Color a, engine::ui::Color b);

struct TextContrast {
    std::string words;
    std::string path;           // of the text's object
    engine::ui::Color darkest;  // backdrop pixels under its letters
    engine::ui::Color lightest;
    float ratio;  // the text's colour against the worse of the two
};

// Every active, non-empty text whose letters show undimmed on the screen.
std::vector<TextContrast> text_contrasts();

}  // namespace testing_support
