/*
 * Draws a gathered scene with OpenGL into an offscreen framebuffer and reads the pixels back into
 * a Texture for the UI. One shared instance holds the shader program, the ready-made shapes and
 * the caches of uploaded meshes and pictures. draw runs its passes in a fixed order: lit shapes,
 * outlines, lines, then labels; each relies on the GL state the one before leaves behind, so a
 * pass that changes depth, stencil or texture settings puts them back. The GL context must be
 * current throughout, which shared sees to.
 */
#include "SceneRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "GlContext.h"
#include "engine/core/Log.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"

namespace engine::render {

namespace {

// The same number is the size of the light arrays in the fragment shader; change both together, or
// set_lights sends more or fewer entries than the shader holds.
constexpr int max_lights = 4;

// The locations 0 to 3 are the attribute numbers that upload sets. The upside-down flip made in
// draw is part of mvp only, so world_position and world_normal, and with them the lighting, stay
// unflipped.
const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 uv2;
uniform mat4 mvp;
uniform mat4 model;
out vec3 world_position;
out vec3 world_normal;
out vec2 texture_coord;
out vec2 paint_coord;
void main() {
    gl_Position = mvp * vec4(position, 1.0);
    world_position = (model * vec4(position, 1.0)).xyz;
    world_normal = mat3(model) * normal;
    texture_coord = uv;
    paint_coord = uv2;
}
)";

// Lights with w = 0 shine along xyz, the others from the point xyz. A cone's w is the cosine of
// half its width round the axis xyz; lights with no cone have w = -2.
const char* fragment_source = R"(#version 330 core
in vec3 world_position;
in vec3 world_normal;
in vec2 texture_coord;
in vec2 paint_coord;
uniform vec4 color;
uniform sampler2D picture;
uniform sampler2D paint;
uniform bool textured;
uniform bool painted;
uniform bool lit;
uniform vec3 ambient;
uniform int light_count;
uniform vec4 light_position[4];
uniform vec3 light_color[4];
uniform vec4 light_cone[4];
out vec4 fragment;
void main() {
    vec4 base = color;
    if (textured) base *= texture(picture, texture_coord);
    if (painted) base.rgb *= texture(paint, paint_coord).rgb;
    if (!lit) { fragment = base; return; }
    vec3 n = normalize(world_normal);
    vec3 light = ambient;
    for (int i = 0; i < light_count; ++i) {
        vec3 to_light = light_position[i].w == 0.0 ? -light_position[i].xyz : light_position[i].xyz - world_position;
        float reach = 1.0;
        if (light_cone[i].w > -1.5)
            reach = smoothstep(light_cone[i].w, light_cone[i].w + 0.02, dot(normalize(-to_light), light_cone[i].xyz));
        light += light_color[i] * reach * max(dot(n, normalize(to_light)), 0.0);
    }
    fragment = vec4(base.rgb * min(light, vec3(1.2)), base.a);
}
)";

// One corner as it lies in the vertex buffer: ten floats, 40 bytes, which is also the stride.
// upload describes this layout to GL through offsetof, so a new field needs an attribute there and
// an input in the vertex shader.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    // Coordinates for the paint map; uv serves the main texture.
    float uv2[2];
};

void push(std::vector<Vertex>& out, Vec3 p, Vec3 n, Vec2 uv, Vec2 uv2) {
    out.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {uv2.x, uv2.y}});
}
// For shapes with a single set of coordinates: the paint map then lies exactly as the main texture
// does.
void push(std::vector<Vertex>& out, Vec3 p, Vec3 n, Vec2 uv) { push(out, p, n, uv, uv); }

// Two triangles of a face: corners a b c d counter-clockwise seen from outside.
void push_face(std::vector<Vertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    // The triangles are a b c and a c d, sharing the diagonal from a to c. All six corners carry
    // the same normal, so the face is shaded flat.
    push(out, a, n, {0, 0});
    push(out, b, n, {1, 0});
    push(out, c, n, {1, 1});
    push(out, a, n, {0, 0});
    push(out, c, n, {1, 1});
    push(out, d, n, {0, 1});
}

// Builds the six faces of a box with sides of length 1 about the origin, 36 corners in all; sized
// later stretches it to the wanted size.
std::vector<Vertex> unit_box() {
    std::vector<Vertex> v;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Places a corner on the face by two signs, taken along the next two axes in cyclic
            // order. For axis 1 (y), s runs along z and t along x.
            auto corner = [&](float s, float t) {
                float c[3];
                c[axis] = side * h;
                c[(axis + 1) % 3] = s * h;
                c[(axis + 2) % 3] = t * h;
                return Vec3{c[0], c[1], c[2]};
            };
            float n[3] = {0, 0, 0};
            n[axis] = side;
            const Vec3 normal{n[0], n[1], n[2]};
            // In cyclic order, s then t turns counter-clockwise seen from the positive side. The
            // opposite face is seen from behind, so its second and fourth corners change places to
            // keep that rule.
            if (side > 0) push_face(v, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), normal);
            else push_face(v, corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), normal);
        }
    return v;
}

constexpr float pi = 3.14159265358979f;

// A unit square in the x-y plane, its texture upright when seen from -z.
std::vector<Vertex> unit_quad() {
    std::vector<Vertex> v;
    // v is 1 at the bottom edge and 0 at the top, so the first row of an uploaded picture lies
    // along the top of the quad.
    const Vec3 n{0, 0, -1};
    push(v, {-0.5f, -0.5f, 0}, n, {0, 1});
    push(v, {0.5f, -0.5f, 0}, n, {1, 1});
    push(v, {0.5f, 0.5f, 0}, n, {1, 0});
    push(v, {-0.5f, -0.5f, 0}, n, {0, 1});
    push(v, {0.5f, 0.5f, 0}, n, {1, 0});
    push(v, {-0.5f, 0.5f, 0}, n, {0, 0});
    return v;
}

// Builds a sphere of diameter 1 from 12 rings of 20 cells, two triangles each, 1440 corners. Ring
// 0 is the pole at +y and ring 12 the one at -y; in the cells touching a pole one of the two
// triangles shrinks to nothing.
std::vector<Vertex> unit_sphere() {
    std::vector<Vertex> v;
    const int rings = 12, segments = 20;
    auto point = [&](int ring, int segment) {
        const float theta = pi * static_cast<float>(ring) / rings, phi = 2 * pi * static_cast<float>(segment) / segments;
        return Vec3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            const Vec2 uv{static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings};
            // On a sphere of radius 1 a point is its own normal, so p serves as the normal and
            // half of it as the position. All corners of a cell share one uv, which gives the cell
            // one spot of the texture.
            for (Vec3 p : {a, b, c, a, c, d}) push(v, p * 0.5f, p, uv);
        }
    return v;
}

// Builds a cylinder of height 1 and diameter 1 standing along y, from 24 segments of 12 corners
// each: six for the side, three for the top and three for the bottom.
std::vector<Vertex> unit_cylinder() {
    std::vector<Vertex> v;
    const int segments = 24;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * pi * static_cast<float>(s) / segments, a1 = 2 * pi * static_cast<float>(s + 1) / segments;
        const Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        const Vec3 b0 = n0 * 0.5f + Vec3{0, -0.5f, 0}, b1 = n1 * 0.5f + Vec3{0, -0.5f, 0};
        const Vec3 t0 = n0 * 0.5f + Vec3{0, 0.5f, 0}, t1 = n1 * 0.5f + Vec3{0, 0.5f, 0};
        // The normals point straight out from the axis and differ between the two edges of a
        // segment, so the shading runs smoothly round the side.
        for (auto [p, n] : {std::pair{b0, n0}, {t1, n1}, {b1, n1}, {b0, n0}, {t0, n0}, {t1, n1}}) push(v, p, n, {0, 0});
        // The caps repeat the rim points with their own normals, which keeps the edge between side
        // and cap sharp. Top and bottom go round in opposite order so that both face outwards.
        push(v, {0, 0.5f, 0}, {0, 1, 0}, {0.5f, 0.5f});
        push(v, t1, {0, 1, 0}, {0, 0});
        push(v, t0, {0, 1, 0}, {0, 0});
        push(v, {0, -0.5f, 0}, {0, -1, 0}, {0.5f, 0.5f});
        push(v, b0, {0, -1, 0}, {0, 0});
        push(v, b1, {0, -1, 0}, {0, 0});
    }
    return v;
}

// Flat normals: each triangle gets its own three corners.
std::vector<Vertex> mesh_vertices(const world::Mesh& mesh) {
    std::vector<Vertex> v;
    v.reserve(mesh.triangles.size());
    // Coordinates are used only when there is one for each position; otherwise the corners get
    // zeros, so an incomplete list is never indexed.
    const bool has_uvs = mesh.uvs.size() == mesh.positions.size();
    const bool has_uvs2 = mesh.second_uvs().size() == mesh.positions.size();
    // Indices left over after the last full group of three are ignored. The indices are not
    // checked here and must lie within positions.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int idx[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
        const Vec3 a = mesh.positions[idx[0]], b = mesh.positions[idx[1]], c = mesh.positions[idx[2]];
        // The cross product is perpendicular to the triangle, on the side given by its winding:
        // corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0), the reverse order (0,-1,0), which the
        // flip below turns up again.
        Vec3 n = Vec3::cross(b - a, c - a);
        // A triangle with no area has a zero cross product; dividing by its length would put NaN
        // into the normal.
        if (n.length() > 0) n = n / n.length();
        // Lit from whichever side faces up or toward the camera: the floor's winding varies.
        if (n.y < 0) n = -n;
        for (int k : idx)
            push(v, mesh.positions[k], n, has_uvs ? mesh.uvs[k] : Vec2{}, has_uvs2 ? mesh.second_uvs()[k] : Vec2{});
    }
    return v;
}

unsigned compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Room for 1023 characters and the closing zero; a longer message is cut.
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::error(std::string("3D shader does not compile: ") + text);
    }
    return shader;
}

// Fills the buffer and records the layout of Vertex in the vertex array. The vertex array has to
// be bound first, because the attribute settings are stored in the one that is bound; afterwards,
// binding it is all a draw call needs. It is left bound, which the line pass in draw makes use of.
// Calling this again replaces the old contents, whatever their size.
void upload(GLuint vertex_array, GLuint buffer, const std::vector<Vertex>& vertices, GLenum usage) {
    glBindVertexArray(vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv2)));
}

// Makes only the two names; the buffer has no storage until upload is called.
void make_mesh(unsigned& vertex_array, unsigned& buffer) {
    glGenVertexArrays(1, &vertex_array);
    glGenBuffers(1, &buffer);
}

void set_color(int location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// Stretches along the object's own axes before placing it: with size.x = 2, a box corner at x =
// 0.5 moves to 1 and is then turned and moved by placement.
world::Mat4 sized(const world::Mat4& placement, Vec3 size) {
    world::Mat4 scale;
    scale.at(0, 0) = size.x;
    scale.at(1, 1) = size.y;
    scale.at(2, 2) = size.z;
    return placement * scale;
}

// The ready-made shapes are of unit size and take their real size from the renderer. A triangle
// mesh already holds its own measures, so size is not applied to it.
world::Mat4 model_of(const SceneContents::Shape& shape) {
    const world::MeshRenderer& r = *shape.renderer;
    return r.shape == world::MeshShape::Triangles ? shape.placement : sized(shape.placement, r.size);
}

// The length in the world of one local unit along that axis, which is the scale the matrix applies
// to it.
float column_length(const world::Mat4& m, int column) {
    return std::sqrt(m.at(0, column) * m.at(0, column) + m.at(1, column) * m.at(1, column) + m.at(2, column) * m.at(2, column));
}

// The shape grown by width scene units on every side, about its centre.
world::Mat4 inflated(const SceneContents::Shape& shape, float width) {
    const world::MeshRenderer& r = *shape.renderer;
    // Bounds in the shape's own coordinates: half a unit each way for the ready-made shapes,
    // measured from the positions for a mesh. A mesh is measured anew on each call.
    Vec3 low{-0.5f, -0.5f, -0.5f}, high{0.5f, 0.5f, 0.5f};
    if (r.shape == world::MeshShape::Triangles && r.mesh && !r.mesh->positions.empty()) {
        low = high = r.mesh->positions.front();
        for (Vec3 p : r.mesh->positions) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    const world::Mat4 model = model_of(shape);
    const Vec3 centre = (low + high) * 0.5f;
    world::Mat4 grow;
    const float lows[3] = {low.x, low.y, low.z}, highs[3] = {high.x, high.y, high.z}, centres[3] = {centre.x, centre.y, centre.z};
    for (int axis = 0; axis < 3; ++axis) {
        // The thickness is wanted in scene units but the growing happens in local ones, so the
        // extent is first measured in the world.
        const float extent = (highs[axis] - lows[axis]) * column_length(model, axis);
        // For an extent of 2 and a width of 0.1, k is 1 + 0.2 / 2 = 1.1: the shape becomes 2.2
        // long, 0.1 more at each end. A flat axis keeps its size, which avoids dividing by zero.
        const float k = extent > 1e-6f ? 1 + 2 * width / extent : 1;
        grow.at(axis, axis) = k;
        // Scaling alone would move a shape whose centre is not at the origin. This shift cancels
        // that: centre * k + centre * (1 - k) is the centre again.
        grow.at(axis, 3) = centres[axis] * (1 - k);
    }
    return model * grow;
}

}  // namespace

// The renderer is made on the first call and kept. When there is no context then, the nullptr is
// kept as well and later calls do not try again, so callers must check the result.
SceneRenderer* SceneRenderer::shared() {
    static std::unique_ptr<SceneRenderer> renderer = [] {
        GlContext* context = GlContext::shared();
        return context ? std::unique_ptr<SceneRenderer>(new SceneRenderer()) : nullptr;
    }();
    // Done on every call, since GL calls go to whichever context is current and other code may
    // have switched it in between.
    if (renderer) GlContext::shared()->make_current();
    return renderer.get();
}

SceneRenderer::SceneRenderer() {
    program_ = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source), fs = compile(GL_FRAGMENT_SHADER, fragment_source);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here; GL keeps it until the program lets go
    // of it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    u_mvp_ = glGetUniformLocation(program_, "mvp");
    u_model_ = glGetUniformLocation(program_, "model");
    u_color_ = glGetUniformLocation(program_, "color");
    u_textured_ = glGetUniformLocation(program_, "textured");
    u_painted_ = glGetUniformLocation(program_, "painted");
    // glUniform1i writes to the program in use, so this comes before the sampler units are set.
    // The units stay stored in the program: 0 for the main texture, 1 for the paint map.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glUniform1i(glGetUniformLocation(program_, "paint"), 1);
    u_lit_ = glGetUniformLocation(program_, "lit");
    u_ambient_ = glGetUniformLocation(program_, "ambient");
    u_light_count_ = glGetUniformLocation(program_, "light_count");
    u_light_position_ = glGetUniformLocation(program_, "light_position");
    u_light_color_ = glGetUniformLocation(program_, "light_color");
    u_light_cone_ = glGetUniformLocation(program_, "light_cone");

    // The order box, sphere, cylinder is the one mesh_for relies on when it picks by index.
    const std::vector<Vertex> shapes[3] = {unit_box(), unit_sphere(), unit_cylinder()};
    for (int i = 0; i < 3; ++i) {
        make_mesh(shape_meshes_[i].vertex_array, shape_meshes_[i].buffer);
        upload(shape_meshes_[i].vertex_array, shape_meshes_[i].buffer, shapes[i], GL_STATIC_DRAW);
        shape_meshes_[i].vertex_count = static_cast<int>(shapes[i].size());
    }
    // Gets no contents yet: draw fills it afresh with the lines of each picture.
    make_mesh(line_mesh_.vertex_array, line_mesh_.buffer);
    const std::vector<Vertex> quad = unit_quad();
    make_mesh(quad_mesh_.vertex_array, quad_mesh_.buffer);
    upload(quad_mesh_.vertex_array, quad_mesh_.buffer, quad, GL_STATIC_DRAW);
    quad_mesh_.vertex_count = static_cast<int>(quad.size());
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_buffer_);
    glGenRenderbuffers(1, &depth_buffer_);
}

SceneRenderer::~SceneRenderer() = default;

// Gives the colour and depth buffers new storage when the size changes, and leaves them alone
// otherwise. The early return binds nothing, so draw binds the framebuffer itself afterwards.
void SceneRenderer::resize_target(int width, int height) {
    if (width == target_width_ && height == target_height_) return;
    target_width_ = width;
    target_height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, colour_buffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_buffer_);
    // Depth and stencil share one buffer. The stencil's 8 bits are what limits draw_outlines to
    // marks up to 255.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_buffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_buffer_);
}

// Picks a ready-made shape, or uploads a triangle mesh on its first use and finds it by its
// address after that. renderer.mesh must not be null for Triangles, which draw_shape checks first.
const SceneRenderer::GpuMesh& SceneRenderer::mesh_for(const world::MeshRenderer& renderer) {
    switch (renderer.shape) {
    case world::MeshShape::Box: return shape_meshes_[0];
    case world::MeshShape::Sphere: return shape_meshes_[1];
    case world::MeshShape::Cylinder: return shape_meshes_[2];
    case world::MeshShape::Triangles: break;
    }
    auto& entry = meshes_[renderer.mesh.get()];
    if (!entry.first) {
        // Sharing ownership keeps the mesh alive as long as its entry, so its address cannot come
        // to stand for another mesh. The upload happens only once per mesh object.
        entry.first = renderer.mesh;
        make_mesh(entry.second.vertex_array, entry.second.buffer);
        const auto vertices = mesh_vertices(*renderer.mesh);
        upload(entry.second.vertex_array, entry.second.buffer, vertices, GL_STATIC_DRAW);
        entry.second.vertex_count = static_cast<int>(vertices.size());
    }
    return entry.second;
}

// Returns the picture's texture, uploading its pixels only when they are new or have changed. The
// texture is left bound to the active texture unit, so the caller chooses the unit beforehand.
unsigned SceneRenderer::texture_for(const std::shared_ptr<world::Picture>& picture) {
    GpuPicture& gpu = pictures_[picture.get()];
    // The weak reference does not keep the picture alive, but shows whether the entry still
    // belongs to it and not to an earlier picture at the same address.
    if (gpu.owner.lock() != picture) {
        // A new picture, or a new one at the address of one that is gone.
        if (!gpu.texture) glGenTextures(1, &gpu.texture);
        gpu.owner = picture;
        // Any value other than the current revision forces the upload below: for a picture at
        // revision 7 this stores 8, the two differ, and 7 is stored with the upload.
        gpu.revision = picture->revision() + 1;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.revision != picture->revision()) {
        gpu.revision = picture->revision();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->rgba());
        // No mipmaps are made, and GL's default minifying filter expects them; without this line
        // the texture would be incomplete and not show its picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return gpu.texture;
}

// Frees the textures whose pictures no longer exist. draw calls it at its end, while the context
// is still current, as glDeleteTextures needs.
void SceneRenderer::forget_dropped_pictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();)
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // erase gives the next entry, so the loop steps forward itself only when nothing was
            // removed.
            it = pictures_.erase(it);
        } else {
            ++it;
        }
}

// Packs the lights into the arrays of the fragment shader. Ambient lights are summed into one
// colour and take no slot; the others fill the slots in the order gathered. The program must
// already be in use.
void SceneRenderer::set_lights(const SceneContents& contents) {
    Vec3 ambient{0, 0, 0};
    float positions[max_lights * 4] = {};
    float colours[max_lights * 3] = {};
    float cones[max_lights * 4] = {};
    int count = 0;
    for (const auto& lamp : contents.lamps) {
        const Color c = lamp.color;
        const float k = lamp.intensity;
        if (lamp.light->kind == world::LightKind::Ambient) {
            ambient += Vec3{c.r, c.g, c.b} * k;
            continue;
        }
        // Lights past the fourth are left out, but the loop goes on, because an ambient light may
        // still follow.
        if (count == max_lights) continue;
        const bool directional = lamp.light->kind == world::LightKind::Directional;
        const Vec3 p = directional ? lamp.direction : lamp.position;
        std::copy_n(&p.x, 3, &positions[count * 4]);
        positions[count * 4 + 3] = directional ? 0.0f : 1.0f;
        colours[count * 3] = c.r * k;
        colours[count * 3 + 1] = c.g * k;
        colours[count * 3 + 2] = c.b * k;
        const bool spot = lamp.light->kind == world::LightKind::Spot;
        std::copy_n(&lamp.direction.x, 3, &cones[count * 4]);
        // The shader compares cosines, and the angle is the full width of the cone. For 60 degrees
        // this is cos 30 = 0.866, and the light fades in from there to 0.886, just inside the
        // edge.
        cones[count * 4 + 3] = spot ? std::cos(lamp.spot_angle * 0.5f * 3.14159265f / 180) : -2.0f;
        ++count;
    }
    // A scene without lights is still seen: soft light from above and behind the viewer.
    if (count == 0 && contents.lamps.empty()) {
        // Used only when there is no lamp at all, so a scene with nothing but ambient light keeps
        // its own mood. A floor facing up gets 0.45 + 0.65 * 0.86, about 1.01, and so shows nearly
        // its own colour.
        ambient = {0.45f, 0.45f, 0.45f};
        const float down[4] = {0.3f, -1.0f, 0.5f, 0};
        std::copy_n(down, 4, positions);
        colours[0] = colours[1] = colours[2] = 0.65f;
        cones[3] = -2.0f;
        count = 1;
    }
    glUniform3f(u_ambient_, ambient.x, ambient.y, ambient.z);
    glUniform1i(u_light_count_, count);
    glUniform4fv(u_light_position_, max_lights, positions);
    glUniform3fv(u_light_color_, max_lights, colours);
    glUniform4fv(u_light_cone_, max_lights, cones);
}

// Renders contents at the camera's pixel size into out, replacing what it held. Materials are read
// from the renderers and not from the gathered looks, so the gathered components must still exist.
void SceneRenderer::draw(const world::Camera& camera, const SceneContents& contents, ui::Texture& out) {
    const int width = std::max(camera.pixel_width, 1), height = std::max(camera.pixel_height, 1);
    resize_target(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    const Color bg = camera.background;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClearStencil(0);
    // glClear obeys the write masks, so the outline and label passes have to turn depth writing on
    // again or the old depths would survive here.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The picture stays opaque: blending mixes the colours and leaves the cleared alpha of 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUseProgram(program_);
    set_lights(contents);
    glUniform1i(u_lit_, 1);
    glActiveTexture(GL_TEXTURE0);

    // Drawn upside down, so the card's rows (bottom first) read back in the UI's order (top first).
    world::Mat4 flip;
    // At a height of 100, a point at y = 0.9 goes to -0.9, which is row 5 from the bottom and so
    // row 5 of what is read back. The mirroring also reverses the winding of every triangle on
    // screen, which matters if face culling is ever turned on.
    flip.at(1, 1) = -1;
    const world::Mat4 view_projection = flip * camera.view_projection();
    for (const auto& shape : contents.shapes) {
        const world::MeshRenderer& r = *shape.renderer;
        if (r.shape == world::MeshShape::Triangles && !r.mesh) continue;
        const world::Material* material = r.shared_material.get();
        const Color colour = material ? material->color : Color::white();
        // An invisible shape is skipped altogether; drawn, it would still write its depth and hide
        // what lies behind it.
        if (colour.a <= 0) continue;
        const world::Mat4 model = model_of(shape);
        set_color(u_color_, colour);
        const bool textured = material && material->main_texture;
        glUniform1i(u_textured_, textured ? 1 : 0);
        if (textured) texture_for(material->main_texture);
        const bool painted = material && material->paint_map;
        glUniform1i(u_painted_, painted ? 1 : 0);
        if (painted) {
            // texture_for binds to the active unit, so the paint map needs unit 1 selected first.
            // Unit 0 is restored because the next main texture and the labels expect it.
            glActiveTexture(GL_TEXTURE1);
            texture_for(material->paint_map);
            glActiveTexture(GL_TEXTURE0);
        }
        draw_shape(r, model, view_projection);
    }

    // Outlines, lines and labels show their plain colours, so lighting and both textures are
    // switched off for the passes that follow.
    glUniform1i(u_lit_, 0);
    glUniform1i(u_textured_, 0);
    glUniform1i(u_painted_, 0);
    draw_outlines(contents, view_projection);

    // Lines over everything but hidden by what stands in front of them, in their tint.
    glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, view_projection.m.data());
    // The ends of the lines were put into world space when gathered, so the model matrix is the
    // identity.
    glUniformMatrix4fv(u_model_, 1, GL_FALSE, world::Mat4{}.m.data());
    std::vector<Vertex> line_vertices;
    line_vertices.reserve(contents.lines.size() * 2);
    for (const auto& line : contents.lines) {
        push(line_vertices, line.from, {0, 1, 0}, {});
        push(line_vertices, line.to, {0, 1, 0}, {});
    }
    // All lines go up in one buffer, and upload leaves its vertex array bound for the draw calls
    // below.
    if (!line_vertices.empty()) upload(line_mesh_.vertex_array, line_mesh_.buffer, line_vertices, GL_STREAM_DRAW);
    for (std::size_t i = 0; i < contents.lines.size(); ++i) {
        const auto& material = contents.lines[i].line->material;
        const Color tint = material ? material->tint_color : Color::white();
        // A skipped line still has its two vertices in the buffer, so line i starts at vertex i *
        // 2 whatever was skipped before it.
        if (tint.a <= 0) continue;
        set_color(u_color_, tint);
        glDrawArrays(GL_LINES, static_cast<GLint>(i * 2), 2);
    }
    draw_labels(contents, view_projection);

    out.width = width;
    out.height = height;
    // Holds because the target is cleared to alpha 1 and the blending leaves alpha as it is.
    out.opaque = true;
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads from the framebuffer bound above, so it has to come before the unbinding. It also
    // waits until the card has finished drawing.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    forget_dropped_pictures();
    labels_.end_draw();
}

void SceneRenderer::draw_shape(const world::MeshRenderer& renderer, const world::Mat4& model, const world::Mat4& view_projection) {
    // draw_outlines passes its shapes on unchecked, and mesh_for would follow the null mesh.
    if (renderer.shape == world::MeshShape::Triangles && !renderer.mesh) return;
    const world::Mat4 mvp = view_projection * model;
    glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(u_model_, 1, GL_FALSE, model.m.data());
    const GpuMesh& mesh = mesh_for(renderer);
    glBindVertexArray(mesh.vertex_array);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertex_count);
}

// Each outlined object marks where its shapes are in the stencil, then draws them grown by the
// band's width where they are not: what is left is the band. Over everything, so a marked part
// behind another still shows where it is.
void SceneRenderer::draw_outlines(const SceneContents& contents, const world::Mat4& view_projection) {
    if (contents.outlines.empty()) return;
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    // The lines drawn next are tested against the depth of the scene, so the grown shapes must
    // leave no trace in it.
    glDepthMask(GL_FALSE);
    // Only a pixel that passes the stencil test gets the mark; one that fails keeps the value it
    // has.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Each object has its own mark, so the stencil need not be cleared between objects, and an
    // earlier object's mark does not keep a later band from being drawn. 0 is the cleared value
    // and is never used as a mark.
    int mark = 0;
    for (const auto& outlined : contents.outlines) {
        if (outlined.color.a <= 0 || outlined.shapes.empty()) continue;
        // The stencil holds 8 bits: after mark 255 it is cleared and counting starts again at 1,
        // or the new marks would meet old ones of the same value.
        if (++mark > 255) {
            glClear(GL_STENCIL_BUFFER_BIT);
            mark = 1;
        }
        // The first pass is only for the stencil; with colour writing off, the object keeps its
        // look from the scene.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, mark, 0xFF);
        for (const auto& shape : outlined.shapes) draw_shape(*shape.renderer, model_of(shape), view_projection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Each band pixel marks itself too, so where the grown shapes overlap the colour is laid once.
        glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
        set_color(u_color_, outlined.color);
        for (const auto& shape : outlined.shapes) draw_shape(*shape.renderer, inflated(shape, outlined.width), view_projection);
    }
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Each text is a quad as tall as its line height, as wide as the text, centred on its object, on
// its plate when it has one. Over everything, farthest first, so nearer labels lie on top.
void SceneRenderer::draw_labels(const SceneContents& contents, const world::Mat4& view_projection) {
    if (contents.labels.empty()) return;
    std::vector<std::pair<float, const SceneContents::Label*>> order;
    order.reserve(contents.labels.size());
    for (const auto& label : contents.labels) {
        const Vec3 at{label.placement.at(0, 3), label.placement.at(1, 3), label.placement.at(2, 3)};
        // How far ahead of the camera: the view looks along its +z.
        order.emplace_back(contents.view.transform_point(at).z, &label);
    }
    // Stable, so labels at the same depth keep the order they were gathered in and do not change
    // places from one picture to the next.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Bound once for all the quads below, since plate and text use the same unit square.
    glBindVertexArray(quad_mesh_.vertex_array);
    auto quad = [&](const world::Mat4& placement, float width, float height) {
        const world::Mat4 model = sized(placement, {width, height, 1});
        const world::Mat4 mvp = view_projection * model;
        glUniformMatrix4fv(u_mvp_, 1, GL_FALSE, mvp.m.data());
        glUniformMatrix4fv(u_model_, 1, GL_FALSE, model.m.data());
        glDrawArrays(GL_TRIANGLES, 0, quad_mesh_.vertex_count);
    };
    for (const auto& [depth, label] : order) {
        // No texture is bound in this loop, so the text quad relies on get leaving the text's
        // texture bound to unit 0.
        const LabelTextures::Entry* texture = labels_.get(label->text);
        // A height of zero would be divided by in the width below.
        if (!texture || texture->height <= 0) continue;
        const float height = label->line_height;
        // Keeps the proportions of the rendered text: a texture of 200 by 40 with a line height of
        // 0.5 gives a width of 2.5.
        const float width = height * static_cast<float>(texture->width) / static_cast<float>(texture->height);
        if (label->background.a > 0) {
            glUniform1i(u_textured_, 0);
            set_color(u_color_, label->background);
            // The plate reaches 0.15 of the height past the text on either side; in that example
            // it is 2.65 wide. With the depth test off the drawing order decides, so the plate
            // comes before the text.
            quad(label->placement, width + height * 0.3f, height);
        }
        glUniform1i(u_textured_, 1);
        set_color(u_color_, label->color);
        quad(label->placement, width, height);
    }
    glUniform1i(u_textured_, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
