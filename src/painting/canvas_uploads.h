#pragma once
#include <vector>

namespace velmora {

class Engine;
class RenderTexturePainter;

// The painters of a running game: once a frame, after every behaviour, tween and routine has
// painted, each one on screen brings its shown picture up to date and uploads just the changed part;
// then a band of a hidden layer's start is made.
class CanvasUploads {
public:
    static CanvasUploads& of(Engine& engine);
    void add(RenderTexturePainter* painter);
    void remove(RenderTexturePainter* painter);
    void presentAll();
    // A hidden layer's canvas and picture are made a band a frame, one layer after another.
    void prepareLater(RenderTexturePainter* painter);
    void prepareNext();

private:
    bool hooked_ = false;
    std::vector<RenderTexturePainter*> painters_;
    std::vector<RenderTexturePainter*> preparing_;
};

}  // namespace velmora
