/*
 * These tests load small scenes from JSON and check that the painting behaviours come up from
 * their fields, or that a wrong scene is refused with a telling message. The later tests follow
 * layers that start hidden, whose canvas and picture are made ahead of time and must end up right
 * however they are shown. Their measure is a second layer, made on the spot from the same fields
 * and compared pixel by pixel. Loading, changing fields, showing and running a frame happen in
 * that order, because the picture is read only after the frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting/register_painting.h"
#include "painting_fixture.h"
#include "platform/render/image.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

class PainterSceneTest : public PaintingTest {
protected:
    // The painting classes have to be in the registry before a scene names them in its behaviours.
    void prepare(Engine& e) override { registerPainting(e.registry()); }
    // Builds a scene with a tool and one layer that carries painter, checker and controller.
    // painterFields goes inside the braces of the painter's fields, so it has no outer braces or
    // trailing comma. Text in more follows the last behaviour and has to begin with a comma.
    static std::string layer(const std::string& painterFields, const std::string& more = "") {
        return R"({"name": "Test", "objects": [{"name": "Tool"}, {"name": "dirt", "behaviours": [
            {"class": "RenderTexturePainter", "fields": {)" + painterFields + R"(}}, {"class": "PaintCompleteChecker",
            "fields": {"checkData": {"gridSize": [16, 16], "checkPoints": [[0, 0], [0.16, 0]]}}}, {"class": "EarseController",
            "fields": {"offsetObj": "Tool"}})" + more + "]}]}";
    }
    // The pixels in which a shown layer differs from one made now from the scene's fields (and its
    // source), with `then` done to it.
    int differences(RenderTexturePainter& shown, bool eraser, const std::function<void(RenderTexturePainter&)>& then) {
        // The fresh layer is active from the start and gets its fields before Init, so it never
        // goes through the hidden path. The eraser flag is passed in because a test may have
        // switched the shown layer's mode by now, and the scene's own value is wanted.
        SceneObject* o = engine().create("fresh");
        auto* fresh = o->add<RenderTexturePainter>();
        fresh->paintType = shown.paintType;
        fresh->m_isEraser = eraser;
        fresh->useVectorGraphic = false;
        fresh->penTex = shown.penTex;
        fresh->m_sourceTex = shown.m_sourceTex;
        fresh->useSourceTexSize = shown.useSourceTexSize;
        fresh->m_canvasWidth = shown.m_canvasWidth;
        fresh->m_canvasHeight = shown.m_canvasHeight;
        fresh->Init();
        then(*fresh);
        // Composes the picture at once, so the comparison needs no frame, which could also change
        // the layer being compared.
        fresh->present();
        const Image& a = *shown.picture();
        const Image& b = *fresh->picture();
        // Sizes that differ give -1, which keeps the loop from reading past the smaller picture
        // and can't be mistaken for the 0 of equal pictures.
        int differ = a.width() == b.width() && a.height() == b.height() ? 0 : -1;
        for (int y = 0; differ >= 0 && y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.row(y)[x] != b.row(y)[x];
        o->destroy();
        return differ;
    }
};

TEST_F(PainterSceneTest, AScenePaintsALayerWithItsPenAndCheckData) {
    // loadPiece returns the fault it found, so an empty string means the scene was accepted.
    ASSERT_EQ(loadPiece(layer(R"("paintType": "Scribble", "m_isEraser": true, "useVectorGraphic": false, "penTex": "brush",
        "m_sourceTex": "dirt", "isAutoInit": true, "m_SortingOrder": 4)")), "");
    engine().runFrames(1);
    auto* p = engine().find("dirt")->get<RenderTexturePainter>();
    ASSERT_TRUE(p->isInited());
    EXPECT_EQ(p->renderTexture()->width(), 256) << "the canvas takes the source's size";
    EXPECT_EQ(p->object().get<SpriteRenderer>()->order, 4);
    EXPECT_EQ(p->renderTexture()->alphaAt(128, 128), 1);
    // The two points come from the scene's own checkData, so no picture has to be scanned for
    // them.
    EXPECT_EQ(engine().find("dirt")->get<PaintCompleteChecker>()->totalCount(), 2);
}

TEST_F(PainterSceneTest, TheCheckerFindsWhatAPainterLacks) {
    // Each case breaks one thing and looks for a part of the message, so the wording around it may
    // change without failing the test.
    const struct {
        std::string fields, fault;
    } cases[] = {
        {R"("useVectorGraphic": false, "m_sourceTex": "dirt")", "penTex: a stamped painter needs a pen"},
        {R"("penTex": "brush")", "m_sourceTex: a scribble layer shows a source picture"},
        {R"("m_SortingLayerName": "Front", "m_sourceTex": "dirt")", "is no sorting layer"},
        {R"("paintType": 7, "m_sourceTex": "dirt")", "expected a paint type"},
        {R"("m_canvasWidth": 1, "useSourceTexSize": false, "m_sourceTex": "dirt")", "at least 2"},
    };
    for (const auto& c : cases) {
        const std::string fault = loadPiece(layer(c.fields));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        // The refusal is expected here, so its failures are taken before the next scene is loaded.
        takeFailures();
    }
    // A controller with no painter on its object must be refused with a message that names the
    // class it needs.
    const std::string fault = loadPiece(R"({"name": "Test", "objects": [{"name": "dirt", "behaviours": [
        {"class": "EarseController"}]}]})");
    EXPECT_NE(fault.find("RenderTexturePainter"), std::string::npos) << fault;
    takeFailures();
}

// A layer that starts hidden is made after the scene loads and shown later: it shows what a layer
// made when it is shown would, takes fields changed in between, and catches up on what changed
// while it was hidden.
TEST_F(PainterSceneTest, AHiddenLayerShowsWhatItsFieldsMakeWhenItIsShown) {
    for (const bool eraser : {true, false})
        for (const bool newSource : {false, true}) {
            ASSERT_EQ(loadPiece(R"({"name": "Test", "objects": [{"name": "dirt", "active": false, "behaviours": [
                {"class": "RenderTexturePainter", "fields": {"paintType": "Scribble", "useVectorGraphic": false,
                "penTex": "brush", "m_sourceTex": "dirt", "isAutoInit": true, "m_isEraser": )" +
                                     std::string(eraser ? "true" : "false") + "}}]}]}"),
                      "");
            // This frame passes while the layer is hidden, so work on it may already have begun
            // from the old fields when the source changes below.
            engine().runFrames(1);
            SceneObject* layer = engine().find("dirt");
            auto* p = layer->get<RenderTexturePainter>();
            // The new source differs in size as well as in colour and alpha, so anything made from
            // the 256 px picture has to be made again at 200 × 120.
            if (newSource) p->m_sourceTex = filled(200, 120, 0x80FF2040u, "foam");
            layer->setActive(true);
            engine().runFrames(1);
            ASSERT_TRUE(p->isInited());
            EXPECT_EQ(p->picture()->width(), newSource ? 200 : 256);
            const std::string what = std::string(eraser ? "erasing" : "painting") + (newSource ? ", new source" : "");
            EXPECT_EQ(differences(*p, eraser, [](RenderTexturePainter&) {}), 0) << what;
            // Hidden again, the finished layer is shown whole when it comes back.
            const auto finish = [](RenderTexturePainter& l) {
                l.setErase(!l.isErase());
                l.ShowScribbleComplete();
            };
            layer->setActive(false);
            finish(*p);
            // A frame passes while the layer is still hidden, so the change has to be remembered
            // until the layer is shown and not only for the frame in which it was made.
            engine().runFrames(1);
            layer->setActive(true);
            engine().runFrames(1);
            EXPECT_EQ(differences(*p, eraser, finish), 0) << what << ", finished while hidden";
        }
}

// A hidden layer's canvas and picture are made a band of rows a frame after its scene loads, so
// neither the open nor a frame waits on a whole layer; shown before its last band, it makes the
// rest then, and shows the same either way.
TEST_F(PainterSceneTest, AHiddenLayerIsMadeABandAFrameAndShowsTheSameWhenShownPartWay) {
    for (const bool eraser : {true, false})
        for (const int hiddenFrames : {0, 2, 20}) {
            // The canvas size comes from the fields and not from the source, which gives 360 rows
            // to split into bands and a picture that has to be scaled to fit.
            ASSERT_EQ(loadPiece(R"({"name": "Test", "objects": [{"name": "dirt", "active": false, "behaviours": [
                {"class": "RenderTexturePainter", "fields": {"paintType": "Scribble", "useVectorGraphic": false,
                "penTex": "brush", "m_sourceTex": "dirt", "isAutoInit": true, "useSourceTexSize": false,
                "m_canvasWidth": 640, "m_canvasHeight": 360, "m_isEraser": )" +
                                     std::string(eraser ? "true" : "false") + "}}]}]}"),
                      "");
            SceneObject* layer = engine().find("dirt");
            auto* p = layer->get<RenderTexturePainter>();
            engine().runFrames(hiddenFrames);
            const std::string what = std::string(eraser ? "erasing" : "painting") + ", shown after " +
                                     std::to_string(hiddenFrames) + " frames";
            // All 360 rows must be ready within 20 frames, while two frames must not be enough, or
            // the middle case would no longer be shown part way.
            EXPECT_EQ(p->prepared(), hiddenFrames == 20) << what;
            layer->setActive(true);
            engine().runFrames(1);
            ASSERT_TRUE(p->isInited()) << what;
            // Row 359 is the last of the 360, so it shows whether the bands still missing at the
            // moment of showing were filled too: whole for an erasing layer, empty for a painting
            // one.
            EXPECT_EQ(p->renderTexture()->alphaAt(320, 359), eraser ? 1.f : 0.f) << what << ": the last row starts right";
            EXPECT_EQ(differences(*p, eraser, [](RenderTexturePainter&) {}), 0) << what;
            // Removes this round's layer before the next one loads another under the same name.
            layer->destroy();
            engine().runFrames(1);
        }
}

}  // namespace
}  // namespace velmora
