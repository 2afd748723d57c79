#pragma once
// An OpenGL 3.3 core context through EGL with no window of its own: surfaceless where the driver
// offers it, a small pbuffer otherwise. It works under a desktop, under Xvfb and with no display at
// all; the 3D views draw into framebuffers of their own and read the pixels back.
#include <memory>
#include <string>

namespace engine::render {

class GlContext {
public:
    // The context of this program, made on first use; nullptr when no EGL driver gives one (logged
    // once, and the 3D views then stay empty).
    static GlContext* shared();

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Makes it the current context of the calling thread (the main thread: everything draws there).
    bool make_current();
    const std::string& renderer_name() const { return renderer_name_; }

private:
    struct Egl;
    explicit GlContext(std::unique_ptr<Egl> egl);
    static std::unique_ptr<GlContext> create();

    std::unique_ptr<Egl> egl_;
    std::string renderer_name_;
};

}  // namespace engine::render
