#pragma once
// Draws what a camera sees with OpenGL into a framebuffer of the camera's picture size and reads
// the pixels back into a UI texture (rows top to bottom). Shapes are lit by the scene's lights and
// carry their materials' colours and pictures; lines are drawn in their tint. Shapes, meshes and
// pictures go to the graphics card once and again only after they change.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "SceneContents.h"
#include "engine/ui/Texture.h"

namespace engine::world {
struct Mesh;
class Picture;
}  // namespace engine::world

namespace engine::render {

class SceneRenderer {
public:
    // The drawing of this program, on the shared context; nullptr when there is no context.
    static SceneRenderer* shared();

    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws contents as camera sees them and reads the picture into out.
    void draw(const world::Camera& camera, const SceneContents& contents, ui::Texture& out);

private:
    struct GpuMesh {
        unsigned vertex_array = 0, buffer = 0;
        int vertex_count = 0;
    };
    struct GpuPicture {
        unsigned texture = 0;
        std::uint64_t revision = 0;
        std::weak_ptr<world::Picture> owner;
    };

    SceneRenderer();
    void resize_target(int width, int height);
    const GpuMesh& mesh_for(const world::MeshRenderer& renderer);
    unsigned texture_for(const std::shared_ptr<world::Picture>& picture);
    void set_lights(const SceneContents& contents);
    void forget_dropped_pictures();

    unsigned program_ = 0;
    int u_mvp_ = -1, u_model_ = -1, u_color_ = -1, u_textured_ = -1, u_painted_ = -1, u_lit_ = -1, u_ambient_ = -1,
        u_light_count_ = -1, u_light_position_ = -1, u_light_color_ = -1, u_light_cone_ = -1;
    unsigned framebuffer_ = 0, colour_buffer_ = 0, depth_buffer_ = 0;
    int target_width_ = 0, target_height_ = 0;
    GpuMesh shape_meshes_[3];
    std::map<const world::Mesh*, std::pair<std::shared_ptr<const world::Mesh>, GpuMesh>> meshes_;
    std::map<const world::Picture*, GpuPicture> pictures_;
    GpuMesh line_mesh_;

};

}  // namespace engine::render
