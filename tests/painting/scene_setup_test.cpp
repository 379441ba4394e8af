#include <gtest/gtest.h>

#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting/register_painting.h"
#include "painting_fixture.h"
#include "platform/components.h"

namespace velmora {
namespace {

class PainterSceneTest : public PaintingTest {
protected:
    void prepare(Engine& e) override { registerPainting(e.registry()); }
    static std::string layer(const std::string& painterFields, const std::string& more = "") {
        return R"({"name": "Test", "objects": [{"name": "Tool"}, {"name": "dirt", "behaviours": [
            {"class": "RenderTexturePainter", "fields": {)" + painterFields + R"(}}, {"class": "PaintCompleteChecker",
            "fields": {"checkData": {"gridSize": [16, 16], "checkPoints": [[0, 0], [0.16, 0]]}}}, {"class": "EarseController",
            "fields": {"offsetObj": "Tool"}})" + more + "]}]}";
    }
};

TEST_F(PainterSceneTest, AScenePaintsALayerWithItsPenAndCheckData) {
    ASSERT_EQ(loadPiece(layer(R"("paintType": "Scribble", "m_isEraser": true, "useVectorGraphic": false, "penTex": "brush",
        "m_sourceTex": "dirt", "isAutoInit": true, "m_SortingOrder": 4)")), "");
    engine().runFrames(1);
    auto* p = engine().find("dirt")->get<RenderTexturePainter>();
    ASSERT_TRUE(p->isInited());
    EXPECT_EQ(p->renderTexture()->width(), 256) << "the canvas takes the source's size";
    EXPECT_EQ(p->object().get<SpriteRenderer>()->order, 4);
    EXPECT_EQ(p->renderTexture()->alphaAt(128, 128), 1);
    EXPECT_EQ(engine().find("dirt")->get<PaintCompleteChecker>()->totalCount(), 2);
}

TEST_F(PainterSceneTest, TheCheckerFindsWhatAPainterLacks) {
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
        takeFailures();
    }
    const std::string fault = loadPiece(R"({"name": "Test", "objects": [{"name": "dirt", "behaviours": [
        {"class": "EarseController"}]}]})");
    EXPECT_NE(fault.find("RenderTexturePainter"), std::string::npos) << fault;
    takeFailures();
}

}  // namespace
}  // namespace velmora
