#pragma once
// The pointer of an open window on SDL: confined to the window by a mouse grab, its pictures
// made into colour cursors once each and kept until the window closes.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "SvgPicture.h"
#include "engine/ui/CursorService.h"

namespace engine::render {

class WindowCursor : public ui::CursorService {
public:
    explicit WindowCursor(SDL_Window* window) : window_(window) {}
    // Lets the pointer go and puts the system's picture back before the cursors are freed.
    ~WindowCursor() override;
    WindowCursor(const WindowCursor&) = delete;
    WindowCursor& operator=(const WindowCursor&) = delete;

    void confine(bool on) override;
    void show_picture(const ui::Sprite& picture, Vec2 hot_spot) override;
    void show_default() override;

private:
    // The picture as a cursor, made the first time it is asked for; nullptr when it cannot be.
    SDL_Cursor* cursor_for(const ui::Sprite& picture, Vec2 hot_spot);

    SDL_Window* window_;
    SvgPictures svgs_;
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };
    std::unordered_map<std::string, std::unique_ptr<SDL_Cursor, CursorDeleter>> cursors_;
};

}  // namespace engine::render
