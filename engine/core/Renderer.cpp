/*
 * Appends quads and custom commands in draw order; textures 5, 5, 7, 5 give three runs.
 */
#include "core/Renderer.h"

namespace engine {

void Renderer::clear() {
    commands_.clear();
    vertices_.clear();
}

void Renderer::addQuad(unsigned texture, const Vertex (&quad)[4]) {
    const bool continuesRun =
        !commands_.empty() && commands_.back().kind == DrawCommand::Kind::Quads && commands_.back().texture == texture;
    if (continuesRun) {
        ++commands_.back().quadCount;
    } else {
        // The vertices are inserted afterwards, so the current size is the index of this quad's
        // first corner.
        commands_.push_back({DrawCommand::Kind::Quads, texture, vertices_.size(), 1, nullptr});
    }
    vertices_.insert(vertices_.end(), quad, quad + 4);
}

void Renderer::addCustomCommand(CustomCommand* command) {
    // Ends the current run, even if the next quad has the same texture.
    commands_.push_back({DrawCommand::Kind::Custom, 0, vertices_.size(), 0, command});
}

}  // namespace engine
