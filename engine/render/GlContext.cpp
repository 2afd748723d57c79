/*
 * Opens an OpenGL context through EGL without a window and shares one for the whole process. The
 * steps build on each other: display, configuration, context, a pbuffer where one is needed, then
 * making it current. A step that fails logs a warning and gives nullptr, while the Egl holder,
 * owned from the start, releases whatever was already made.
 */
#include "GlContext.h"

#define EGL_EGLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {

// The display doubles as the mark that EGL was initialised, because open_display() returns only
// initialised displays.
struct GlContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        // EGL puts off destroying a context or surface that is still current, so both are unbound
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
    }
};

namespace {

// Matches whole words of the space-separated list, so a name that is only the start of a longer
// extension name does not count.
bool has_extension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

// Mesa's surfaceless platform needs no display server; the default display is the fallback.
EGLDisplay open_display(bool& surfaceless) {
    // Asked without a display, EGL lists its client extensions, or gives null if it cannot;
    // has_extension() takes null as no.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    surfaceless = false;
    if (has_extension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
            surfaceless = true;
            return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

// The static is initialised once, so a nullptr is kept too and a failed start is not tried again.
GlContext* GlContext::shared() {
    // Kept for the life of the process: ending it at exit would unload the GL driver while what it
    // holds is still allocated, and the system frees it all at exit anyway.
    static GlContext* const context = create().release();
    return context;
}

std::unique_ptr<GlContext> GlContext::create() {
    auto egl = std::make_unique<Egl>();
    bool surfaceless = false;
    egl->display = open_display(surfaceless);
    if (egl->display == EGL_NO_DISPLAY) {
        Log::warning("3D views stay empty: no EGL display");
        return nullptr;
    }
    // Without a pbuffer to make, the surface type mask is 0, which rules out no configuration.
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE, surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                        EGL_DEPTH_SIZE, 24, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // OpenGL has to be bound before eglCreateContext(), as EGL's default API is OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(egl->display, config_attributes, &config, 1, &found) || found < 1) {
        Log::warning("3D views stay empty: EGL offers no OpenGL configuration");
        return nullptr;
    }
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                         EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    egl->context = eglCreateContext(egl->display, config, EGL_NO_CONTEXT, context_attributes);
    if (egl->context == EGL_NO_CONTEXT) {
        Log::warning("3D views stay empty: no OpenGL 3.3 core context");
        return nullptr;
    }
    // In the surfaceless case the surface stays EGL_NO_SURFACE, and make_current() binds the
    // context without one.
    if (!surfaceless) {
        const EGLint pbuffer_attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        egl->surface = eglCreatePbufferSurface(egl->display, config, pbuffer_attributes);
    }
    auto context = std::unique_ptr<GlContext>(new GlContext(std::move(egl)));
    if (!context->make_current()) {
        Log::warning("3D views stay empty: the OpenGL context cannot be made current");
        return nullptr;
    }
    // glGetString() needs a current context and may return null, which a std::string cannot be
    // built from.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context->renderer_name_ = name ? name : "";
    Log::info("3D views draw with " + context->renderer_name_);
    return context;
}

GlContext::GlContext(std::unique_ptr<Egl> egl) : egl_(std::move(egl)) {}

GlContext::~GlContext() = default;

bool GlContext::make_current() {
    // Skips the switch when the calling thread already has this context.
    if (eglGetCurrentContext() == egl_->context) return true;
    return eglMakeCurrent(egl_->display, egl_->surface, egl_->surface, egl_->context) == EGL_TRUE;
}

}  // namespace engine::render
