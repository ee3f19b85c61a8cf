#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Vertex {
    float x, y;  // window pixels, origin lower left
    float u, v;  // texture coordinates 0..1, v down from the top of the texture
    std::uint8_t r, g, b, a;
};

// A function run by the renderer in draw order, between the quads queued before and
// after it (the game's scissor switches use this). A device may run it more than once a
// frame (once more for each part of the output it redraws), so it only sets state.
struct CustomCommand {
    std::function<void()> func;
    float globalZOrder = 0;
    void init(float globalZ) { globalZOrder = globalZ; }
};

// One entry of the frame's draw list: a run of quads of one texture, or a custom command.
struct DrawCommand {
    enum class Kind { Quads, Custom } kind;
    unsigned texture = 0;         // Quads: texture handle
    std::size_t firstVertex = 0;  // Quads: 4 vertices per quad in `vertices`
    std::size_t quadCount = 0;
    CustomCommand* custom = nullptr;
};

// The frame's draw list, filled by the scene traversal and then handed to the device.
// Storage is reused from frame to frame: no allocation in the steady state.
class Renderer {
public:
    void clear();
    // Corners in the order bottom-left, bottom-right, top-right, top-left (as drawn, before
    // any flip); consecutive quads of one texture join one command.
    void addQuad(unsigned texture, const Vertex (&quad)[4]);
    void addCustomCommand(CustomCommand* command);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
