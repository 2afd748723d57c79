#include "foundation/widgets/AnimatedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace {

// The length of the UTF-8 character that starts with this byte, so accented letters are typed whole.
std::size_t character_length(unsigned char first) {
    if (first >= 0xF0) return 4;
    if (first >= 0xE0) return 3;
    if (first >= 0xC0) return 2;
    return 1;
}

}  // namespace

void AnimatedText::on_startup() {
    if (!textComp) textComp = get_component<engine::ui::Text>();
    if (!textComp) return;
    textComp->set_text("");
    start_routine(type_again_and_again());
}

engine::Routine AnimatedText::type_again_and_again() {
    for (;;) {
        const std::string letters = message;
        // With nothing to type the loop would never wait and the frame would never end.
        if (letters.empty()) {
            co_await engine::next_frame();
            continue;
        }
        std::string shown;
        for (std::size_t at = 0; at < letters.size();) {
            const std::size_t length = character_length(static_cast<unsigned char>(letters[at]));
            shown += letters.substr(at, length);
            at += length;
            if (textComp) textComp->set_text(shown);
            co_await engine::next_frame();
            co_await engine::wait_seconds(letterPaused);
        }
        if (textComp) textComp->set_text("");
    }
}

void AnimatedText::remap_references(const engine::CloneMap& map) { textComp = map.map(textComp); }
