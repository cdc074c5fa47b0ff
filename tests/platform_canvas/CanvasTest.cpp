/*
 * Drives the canvas layer from the outside: tests build rects under the fixture's root canvas,
 * change a property, then run either a whole frame with Step or just the canvas pass with
 * Canvas::ForceUpdateCanvases, and read back meshes, line counts, corners or hits. CountingText
 * and LateWriter both append to the log behind Order(), so a test can compare when a script's late
 * update ran with when the text was rebuilt. That log outlives a single test, which is why
 * CanvasTest empties it on construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Camera.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Shader.h"
#include "platform/lib/Exceptions.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

// A function-local static, created on first use and returned by reference, so the helpers append
// to the same vector that the tests clear and compare.
std::vector<std::string>& Order() {
    static std::vector<std::string> order;
    return order;
}

// Records when its rebuild runs relative to the frame's calls.
class CountingText : public Text {
public:
    // The base class runs first, so the text of this pass is already generated when the rebuild is
    // counted and a rewrite is made. Only the PreRender stage counts; calls for other stages would
    // otherwise inflate the number.
    void Rebuild(CanvasUpdate executing) override {
        Text::Rebuild(executing);
        if (executing == CanvasUpdate::PreRender) {
            ++rebuilds;
            Order().push_back("rebuild");
            if (rewriteOnce) {
                // Cleared before SetText so that one request gives one rewrite: "abc" becomes
                // "abc!" and the following rebuild leaves it alone. Left set, every rebuild would
                // make the text dirty again.
                rewriteOnce = false;
                SetText(text() + "!");
            }
        }
    }
    int rebuilds = 0;
    bool rewriteOnce = false;
};

class LateWriter : public ScriptBehaviour {
public:
    // Logs "late" on every call, even with nothing to write, so an idle frame shows up as "late"
    // with no "rebuild" after it. A non-empty next is written once and then cleared; target must
    // be set before that.
    void LateUpdate() override {
        Order().push_back("late");
        if (!next.empty()) {
            target->SetText(next);
            next.clear();
        }
    }
    Text* target = nullptr;
    std::string next;
};

// Moves every vertex right by 1: a stand-in for an effect.
class ShiftEffect : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            // The vertex is filled into a local, so the shift takes effect only through the
            // SetUIVertex call below.
            vh.PopulateUIVertex(v, i);
            v.position.x += 1.f;
            vh.SetUIVertex(v, i);
        }
    }
};

class CanvasTest : public CanvasFixture {
protected:
    CanvasTest() { Order().clear(); }
};

} // namespace

TEST_F(CanvasTest, RootCanvasAndSortingOrderComeFromTheOutermostOrOverridingCanvas) {
    canvas->SetSortingOrder(5);
    SceneObject* inner = MakeRect("Inner", root, {400, 300}, {100, 100});
    Canvas* nested = inner->AddComponent<Canvas>();
    SceneObject* leaf = MakeRect("Leaf", inner, {400, 300}, {10, 10});
    Canvas* leafCanvas = leaf->AddComponent<Canvas>();
    leafCanvas->SetSortingOrder(9);

    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(leafCanvas->rootCanvas(), canvas);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 5);
    // The leaf's own 9 is stored but has no say until it overrides sorting; until then it takes 5
    // from the outermost canvas, as nested does.
    EXPECT_EQ(leafCanvas->EffectiveSortingOrder(), 5);
    leafCanvas->SetOverrideSorting(true);
    EXPECT_EQ(leafCanvas->EffectiveSortingOrder(), 9);
    // A disabled outer canvas no longer counts.
    canvas->SetEnabled(false);
    // The search for the root skips the disabled canvas, which leaves nested as the outermost one
    // still enabled.
    EXPECT_EQ(leafCanvas->rootCanvas(), nested);
}

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenAtItsScaleFactor) {
    canvas->SetScaleFactor(2.f);
    canvas->SetScaleFactor(0.f);          // ignored
    canvas->SetScaleFactor(std::nanf("")); // ignored
    Canvas::ForceUpdateCanvases();
    Vector3 corners[4];
    Rect(root)->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, 0.f);
    EXPECT_FLOAT_EQ(corners[0].y, 0.f);
    EXPECT_FLOAT_EQ(corners[2].x, 800.f);
    EXPECT_FLOAT_EQ(corners[2].y, 600.f);
    // The rect is measured in canvas units: 800 screen pixels / 2 = 400, while its world corners
    // above still span the full screen.
    EXPECT_FLOAT_EQ(Rect(root)->SizeDelta().x, 400.f);
}

// A screen-space camera canvas fills its camera's view, wherever the camera
// stands and however it projects: what lies at a place of the canvas shows,
// and takes a finger, at the same place on the screen as on an overlay.
TEST_F(CanvasTest, CameraCanvasFillsItsCamerasViewAndIsHitWhereItShows) {
    struct Case {
        const char* what;
        bool orthographic;
        // Read as the orthographic size or as the field of view, depending on the flag above.
        float sizeOrFov;
        Vector3 at;
        Vector3 turn;
        float scaleFactor;
    } cases[] = {
        {"orthographic, off the origin", true, 5.f, {3.f, -2.f, -10.f}, {0.f, 0.f, 0.f}, 1.f},
        {"orthographic, scaled", true, 360.f, {0.f, 0.f, -100.f}, {0.f, 0.f, 0.f}, 2.f},
        {"perspective, turned", false, 60.f, {1.f, 1.f, -5.f}, {0.f, 30.f, 0.f}, 1.f},
    };
    SceneObject* eye = SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20.f);
    SceneObject* corner = SceneObject::CreateUI("Corner");
    corner->SetParentObject(root);
    corner->AddComponent<Image>();
    for (const Case& c : cases) {
        camera->SetOrthographic(c.orthographic);
        if (c.orthographic) camera->SetOrthographicSize(c.sizeOrFov);
        else camera->SetFieldOfView(c.sizeOrFov);
        eye->transform()->SetPosition(c.at);
        eye->transform()->SetEulerAngles(c.turn);
        canvas->SetScaleFactor(c.scaleFactor);
        // 100 x 100 screen pixels, its middle 100 pixels in from the lower
        // left corner of the screen.
        Rect(corner)->SetSizeDelta({100.f / c.scaleFactor, 100.f / c.scaleFactor});
        // Canvas units are multiplied by the scale factor on screen, hence the division. The
        // offset runs from the screen's middle: 400 - 300 = 100 and 300 - 200 = 100. At scale 2
        // the rect is 50 units wide at (-150, -100), which shows at the same pixels.
        Rect(corner)->SetAnchoredPosition({-300.f / c.scaleFactor, -200.f / c.scaleFactor});
        Canvas::ForceUpdateCanvases();

        EXPECT_FLOAT_EQ(Rect(root)->SizeDelta().x, 800.f / c.scaleFactor) << c.what;
        Vector3 corners[4];
        Rect(root)->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right. Projecting them back through
        // the camera must give the screen's own corners, whatever the camera's position, turn or
        // projection.
        const Vector3 lowerLeft = camera->WorldToScreenPoint(corners[0]);
        const Vector3 upperRight = camera->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(lowerLeft.x, 0.f, 0.05f) << c.what;
        EXPECT_NEAR(lowerLeft.y, 0.f, 0.05f) << c.what;
        EXPECT_NEAR(upperRight.x, 800.f, 0.05f) << c.what;
        EXPECT_NEAR(upperRight.y, 600.f, 0.05f) << c.what;

        Rect(corner)->GetWorldCorners(corners);
        const Vector2 middle = RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        EXPECT_NEAR(middle.x, 100.f, 0.05f) << c.what;
        EXPECT_NEAR(middle.y, 100.f, 0.05f) << c.what;
        const auto hits = EventSystem::RaycastAll({100.f, 100.f});
        ASSERT_FALSE(hits.empty()) << c.what;
        EXPECT_EQ(hits.front().gameObject, corner) << c.what;
        // The rect covers x from 50 to 150, so 160 misses it by 10 pixels. The root has no graphic
        // of its own that could be hit there instead.
        EXPECT_TRUE(EventSystem::RaycastAll({160.f, 100.f}).empty()) << c.what << ": just past its right edge";
    }
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightInLogSpace) {
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400.f, 600.f};
    struct Case {
        float match;
        // Width gives 800 / 400 = 2 and height 600 / 600 = 1. Halfway in log space is 2^(0.5 * 1 +
        // 0.5 * 0), about 1.414; a plain average would give 1.5.
        float expected;
    } cases[] = {{0.f, 2.f}, {1.f, 1.f}, {0.5f, std::sqrt(2.f)}};
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor({800.f, 600.f}), c.expected, 1e-5f) << c.match;
    }
    scaler->matchWidthOrHeight = 0.f;
    // ComputeScaleFactor above only returned a value; here the pass itself has to hand the
    // scaler's result to the canvas.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
}

TEST_F(CanvasTest, TextChangedInLateUpdateIsRebuiltInTheSameFrameAndOnlyWhenDirty) {
    SceneObject* label = MakeRect("Label", root, {400, 300}, {200, 50});
    auto* text = label->AddComponent<CountingText>();
    auto* writer = root->AddComponent<LateWriter>();
    writer->target = text;
    Step();
    EXPECT_EQ(text->rebuilds, 1); // the first enable
    EXPECT_FALSE(Canvas::RebuildPending());

    Order().clear();
    writer->next = "hello";
    Step();
    // Both entries come from a single Step, so the rebuild runs after LateUpdate and a late change
    // is shown without a frame's delay.
    EXPECT_EQ(Order(), (std::vector<std::string>{"late", "rebuild"}));
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 5);

    Order().clear();
    Step();
    Step();
    // Two idle frames log two late updates and no rebuild: a clean text is left alone.
    EXPECT_EQ(Order(), (std::vector<std::string>{"late", "late"}));

    // The same text again changes nothing.
    text->SetText("hello");
    EXPECT_FALSE(Canvas::RebuildPending());
    text->SetText("hello world");
    EXPECT_TRUE(Canvas::RebuildPending());
    EXPECT_TRUE(text->RebuildPending());
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(text->RebuildPending());
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 11);
}

TEST_F(CanvasTest, ChangeMadeDuringTheGraphicPassWaitsForTheNextPass) {
    SceneObject* label = MakeRect("Label", root, {400, 300}, {200, 50});
    auto* text = label->AddComponent<CountingText>();
    text->SetText("abc");
    text->rewriteOnce = true;
    Step();
    EXPECT_EQ(text->rebuilds, 1);
    EXPECT_EQ(text->text(), "abc!");
    EXPECT_TRUE(text->RebuildPending());
    // The pass generated "abc" before the rewrite, so the generator still holds 3 characters while
    // the text already reads "abc!". The change stays pending and the next Step picks it up.
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 3);
    Step();
    EXPECT_EQ(text->rebuilds, 2);
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 4);
    EXPECT_FALSE(Canvas::RebuildPending());
}

TEST_F(CanvasTest, ResizingTheRectRebuildsTheText) {
    SceneObject* label = MakeRect("Label", root, {400, 300}, {1000, 50});
    auto* text = label->AddComponent<CountingText>();
    text->SetFontSize(10);
    text->SetText("aaaa bbbb cccc");
    Step();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);
    // At width 1000 the three words share a line; at 30 each one takes its own. Neither the string
    // nor the font size changes, so the resize alone must trigger the rebuild.
    Rect(label)->SetSizeDelta({30, 50});
    Step();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 3);
}

// A panel at alpha 0 or under a disabled canvas costs the pass nothing: a
// resize made meanwhile is noticed once it shows again, in that frame.
TEST_F(CanvasTest, AResizeUnderAHiddenPanelIsNoticedWhenItShows) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to a plain function pointer; the
        // panel comes in as an argument.
        void (*hide)(SceneObject* panel, bool hidden);
    };
    const Case cases[] = {
        {"group alpha",
         [](SceneObject* panel, bool hidden) {
             auto* group = panel->GetComponent<CanvasGroup>();
             // Added on the first call and reused on the second. A second group would leave the
             // first one at alpha 0, and the panel would never show again.
             if (!group) group = panel->AddComponent<CanvasGroup>();
             // Just above 0 is enough: the pass skips a panel at alpha 0, not one that is merely
             // faint.
             group->SetAlpha(hidden ? 0.f : 0.01f);
         }},
        {"canvas",
         [](SceneObject* panel, bool hidden) {
             auto* own = panel->GetComponent<Canvas>();
             if (!own) own = panel->AddComponent<Canvas>();
             own->SetEnabled(!hidden);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* panel = MakeRect("Panel", root, {400, 300}, {1000, 100});
        SceneObject* label = MakeRect("Label", panel, {400, 300}, {1000, 50});
        auto* text = label->AddComponent<CountingText>();
        text->SetFontSize(10);
        text->SetText("aaaa bbbb cccc");
        Step();
        ASSERT_EQ(text->cachedTextGenerator().lineCount(), 1);
        c.hide(panel, true);
        Step();
        Rect(label)->SetSizeDelta({30, 50});
        Step();
        EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1) << "hidden: not looked at";
        // Nothing touches the label here, so the 3 lines below can only come from the pass
        // noticing the earlier resize.
        c.hide(panel, false);
        Step();
        EXPECT_EQ(text->cachedTextGenerator().lineCount(), 3);
        Destroy(panel);
        Step();
    }
}

TEST_F(CanvasTest, MeshIsPopulatedThenModifiedByEnabledEffects) {
    SceneObject* o = MakeRect("Img", root, {400, 300}, {20, 10});
    auto* image = o->AddComponent<Image>();
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(image->Mesh().currentVertCount(), 4);
    EXPECT_EQ(image->Mesh().currentIndexCount(), 6);
    // A 20 wide rect around its centre starts at x = -10. Its quad is 4 vertices and two
    // triangles, hence 6 indexes.
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[0].position.x, -10.f);

    auto* effect = o->AddComponent<ShiftEffect>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[0].position.x, -9.f);
    effect->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    // Back to -10 rather than staying at -9: the mesh is populated afresh before effects run, so
    // shifts don't pile up. Enabling or disabling an effect is enough to have the mesh rebuilt.
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[0].position.x, -10.f);
}

TEST_F(CanvasTest, VertexHelperRefusesIndexesOutsideTheBuffer) {
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, {255, 255, 255, 255}, {0, 0});
    UIVertex v;
    // With one vertex in the buffer only index 0 is valid, so 1 is the first index past the end.
    EXPECT_THROW(vh.PopulateUIVertex(v, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(vh.PopulateUIVertex(v, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(vh.SetUIVertex(v, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(vh.AddTriangle(0, 0, 1), ArgumentOutOfRangeException);
    // The refused triangle had two valid indexes, yet none of them may stay behind in the buffer.
    EXPECT_EQ(vh.currentIndexCount(), 0);
}

TEST_F(CanvasTest, MaterialIsOwnOrTheSharedDefault) {
    SceneObject* o = MakeRect("Img", root, {400, 300}, {20, 10});
    auto* image = o->AddComponent<Image>();
    auto* other = MakeRect("Img2", root, {400, 300}, {20, 10})->AddComponent<Image>();
    ASSERT_NE(image->material(), nullptr);
    // Compares pointers: both images hold the very same material, not equal copies.
    EXPECT_EQ(image->material(), other->material());
    // The shared default draws with the engine's UI shader.
    EXPECT_EQ(image->material()->GetShader(), Shader::Find("UI/Default"));
    Material* own = Material::Create(*image->material());
    image->SetMaterial(own);
    EXPECT_EQ(image->material(), own);
    EXPECT_TRUE(image->MaterialDirty());
    // Null means going back to the shared default, not drawing without a material.
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->material(), Graphic::defaultGraphicMaterial());
}

TEST_F(CanvasTest, CrossFadeTintsTheRendererColourOverItsDuration) {
    auto* image = MakeRect("Img", root, {400, 300}, {20, 10})->AddComponent<Image>();
    image->CrossFadeColor({0.f, 0.f, 0.f, 1.f}, 0.2f, false, true);
    EXPECT_EQ(image->LastCrossFade().duration, 0.2f);
    EXPECT_TRUE(image->LastCrossFade().active);
    Step(0.1f);
    // Halfway through 0.2 seconds from white to black: 1 + (0 - 1) * 0.5 = 0.5.
    EXPECT_NEAR(image->RendererColor().r, 0.5f, 1e-4f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(image->RendererColor().r, 0.f);
    EXPECT_FALSE(image->LastCrossFade().active);
    EXPECT_EQ(image->color(), (Color{1.f, 1.f, 1.f, 1.f})); // the own colour is untouched

    // Alpha only keeps the tint; a zero duration applies at once.
    image->CrossFadeAlpha(0.25f, 0.f, true);
    EXPECT_EQ(image->RendererColor(), (Color{0.f, 0.f, 0.f, 0.25f}));
}

TEST_F(CanvasTest, CanvasGroupsCombineUpToOneIgnoringParents) {
    SceneObject* a = MakeRect("A", root, {400, 300}, {10, 10});
    SceneObject* b = MakeRect("B", a, {400, 300}, {10, 10});
    SceneObject* c = MakeRect("C", b, {400, 300}, {10, 10});
    auto* ga = a->AddComponent<CanvasGroup>();
    auto* gb = b->AddComponent<CanvasGroup>();
    ga->SetAlpha(0.5f);
    gb->SetAlpha(0.5f);
    ga->SetInteractable(false);
    ga->SetBlocksRaycasts(false);
    // C has no group itself; the alphas of B and A multiply, 0.5 * 0.5 = 0.25, and a refusal by A
    // alone is enough to block interaction and raycasts.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(c));
    EXPECT_FALSE(CanvasGroup::AllowsRaycast(c));

    // The walk up from C now ends at B, so A's alpha and both of its refusals drop out.
    gb->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(c));
    EXPECT_TRUE(CanvasGroup::AllowsRaycast(c));

    // Values above 1 are clamped to 1, and NaN below leaves the previous value standing.
    gb->SetAlpha(3.f);
    EXPECT_FLOAT_EQ(gb->alpha(), 1.f);
    gb->SetAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(gb->alpha(), 1.f);
    gb->SetEnabled(false);
    // A disabled group neither contributes nor stops the walk. If B's ignore flag still counted,
    // the result would be B's own 1 instead of A's 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.5f);
}

TEST_F(CanvasTest, HeadlessViewDescribesCanvasComponents) {
    auto* text = MakeRect("Title", root, {400, 300}, {100, 20})->AddComponent<Text>();
    text->SetText("Welcome");
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    std::string view = HeadlessView::Render();
    // The whole view is printed on failure, since a failed search alone wouldn't show what was
    // rendered.
    EXPECT_NE(view.find("Text \"Welcome\""), std::string::npos) << view;
    EXPECT_NE(view.find("CanvasGroup alpha 0.5"), std::string::npos) << view;
}

TEST_F(CanvasTest, ClonedTextKeepsSettingsAndIsItsOwn) {
    SceneObject* o = MakeRect("Label", root, {400, 300}, {100, 20});
    auto* text = o->AddComponent<Text>();
    text->SetText("copy me");
    text->SetFontSize(20);
    SceneObject* copy = Instantiate(o, root);
    auto* copied = copy->GetComponent<Text>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "copy me");
    EXPECT_EQ(copied->fontSize(), 20);
    copied->SetText("changed");
    // Writing to the clone must not reach the original, so the two can't share their text.
    EXPECT_EQ(text->text(), "copy me");
}
