/*
 * Describes a scene tree as nested JSON. dumpRunningScene fetches the scene and the frame
 * transform from the director, dumpSceneJson sets up the writer on a string, and writeNode appends
 * one node and calls itself for the children. The output therefore nests like the tree, and the
 * recursion goes as deep as the tree does.
 */
#include "runtime/SceneDump.h"

#include "core/Director.h"
#include "core/Label.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "runtime/JsonWriter.h"

namespace engine {

namespace {

// The frame name wins over the file name; with neither, no picture field is written.
void writePicture(JsonWriter& json, const Sprite& sprite) {
    if (!sprite.getFrameName().empty()) {
        json.field("frame", sprite.getFrameName());
    } else if (!sprite.getFileName().empty()) {
        json.field("file", sprite.getFileName());
    }
}

void writeNode(JsonWriter& json, const Node& node, const FrameTransform& frame) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    json.beginObject().field("type", node.getTypeName()).field("name", node.getName());
    // A node that is both a Label and a Sprite is described by its text and not by a picture;
    // flipX below still reads its Sprite side.
    if (sprite && !label) {
        writePicture(json, *sprite);
    }
    if (label) {
        json.field("text", label->getString());
    }
    // pos is the node's position as the node reports it, while world is its anchor's world
    // position mapped to the window by the frame transform.
    const Vec2 pos = node.getPosition();
    const Vec2 world = frame.toWindow(node.getWorldAnchorPosition());
    const Vec2 anchor = node.getAnchorPoint();
    const Size size = node.getContentSize();
    json.pair("pos", pos.x, pos.y)
        .pair("world", world.x, world.y)
        .pair("anchor", anchor.x, anchor.y)
        .pair("scale", node.getScaleX(), node.getScaleY())
        .field("rot", node.getRotation())
        .field("opacity", static_cast<int>(node.getOpacity()))
        .field("visible", node.isVisible())
        .field("flipX", sprite != nullptr && sprite->isFlippedX())
        .field("z", node.getLocalZOrder())
        .field("actions", node.getNumberOfRunningActions())
        .pair("size", size.width, size.height);
    json.key("children").beginArray();
    // Nothing is sorted here: children follow the order of getChildren. A leaf still gets an empty
    // array, so the key is present on each node.
    for (const Node* child : node.getChildren()) {
        writeNode(json, *child, frame);
    }
    json.endArray().endObject();
}

}  // namespace

std::string dumpSceneJson(const Node& root, const FrameTransform& frame) {
    std::string out;
    JsonWriter json(out);
    writeNode(json, root, frame);
    return out;
}

std::string dumpRunningScene() {
    const Director& director = Director::instance();
    const Scene* scene = director.getRunningScene();
    // Without a running scene the result is the JSON literal null, so a reader can still parse it.
    return scene ? dumpSceneJson(*scene, director.getFrameTransform()) : "null";
}

}  // namespace engine
