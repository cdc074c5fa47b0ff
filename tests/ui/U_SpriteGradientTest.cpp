#include "ui/studio/U_SpriteGradient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Image.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {

using Dir = U_SpriteGradient::GradientDir;
using Mode = U_SpriteGradient::GradientMode;

const pf::Color kRed{1.f, 0.f, 0.f, 1.f};
const pf::Color kBlue{0.f, 0.f, 1.f, 1.f};
const pf::Color32 kWhite32{255, 255, 255, 255};
const pf::Color32 kRed32{255, 0, 0, 255};
const pf::Color32 kBlue32{0, 0, 255, 255};
// Halfway between blue and red, as 8-bit channels.
const pf::Color32 kMid32{128, 0, 128, 255};

std::string Show(pf::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// A graphic of the engine's canvas UI carrying the gradient, red at
// _vertex1 and blue at _vertex2 so every corner colour is told apart.
class U_SpriteGradientTest : public ::testing::Test {
protected:
    U_SpriteGradientTest() {
        pf::SetLogEcho(false);
        pf::canvas::RegisterCanvasTypes();
        go = pf::SceneObject::CreateUI("Gradient");
        image = go->AddComponent<pf::canvas::Image>();
        image->SetColor({1.f, 1.f, 1.f, 1.f});
        gradient = go->AddComponent<U_SpriteGradient>();
        gradient->_vertex1 = kRed;
        gradient->_vertex2 = kBlue;
    }
    ~U_SpriteGradientTest() override { pf::SetLogEcho(true); }

    // Quads laid out as the graphic draws them: bottom-left, top-left,
    // top-right, bottom-right, as triangles (0 1 2) and (2 3 0).
    static void AddQuad(pf::canvas::VertexHelper& vh, float x0, float y0, float x1, float y1, pf::Color32 c) {
        const int s = vh.currentVertCount();
        vh.AddVert({x0, y0, 0.f}, c, {0.f, 0.f});
        vh.AddVert({x0, y1, 0.f}, c, {0.f, 1.f});
        vh.AddVert({x1, y1, 0.f}, c, {1.f, 1.f});
        vh.AddVert({x1, y0, 0.f}, c, {1.f, 0.f});
        vh.AddTriangle(s, s + 1, s + 2);
        vh.AddTriangle(s + 2, s + 3, s);
    }
    static std::vector<std::string> Colors(const pf::canvas::VertexHelper& vh) {
        std::vector<std::string> out;
        for (const auto& v : vh.Vertices()) out.push_back(Show(v.color));
        return out;
    }
    static std::vector<std::string> Of(std::initializer_list<pf::Color32> colors) {
        std::vector<std::string> out;
        for (const auto& c : colors) out.push_back(Show(c));
        return out;
    }

    pf::Engine engine;
    pf::SceneObject* go = nullptr;
    pf::canvas::Image* image = nullptr;
    U_SpriteGradient* gradient = nullptr;
};

// Each direction's corner table, over two quads so the corners repeat
// every four vertices.
TEST_F(U_SpriteGradientTest, LocalModeColoursEachQuadsCornersByDirection) {
    struct Case {
        Dir dir;
        std::vector<std::string> corners;
    };
    const std::vector<Case> cases = {
        {Dir::Vertical, Of({kRed32, kRed32, kBlue32, kBlue32})},
        {Dir::Horizontal, Of({kRed32, kBlue32, kBlue32, kRed32})},
        {Dir::DiagonalLeftToRight, Of({kRed32, kMid32, kBlue32, kMid32})},
        {Dir::DiagonalRightToLeft, Of({kMid32, kRed32, kMid32, kBlue32})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        gradient->_gradientDir = c.dir;
        pf::canvas::VertexHelper vh;
        AddQuad(vh, 0.f, 0.f, 100.f, 50.f, kWhite32);
        AddQuad(vh, 0.f, 50.f, 100.f, 100.f, kWhite32);
        gradient->ModifyMesh(vh);
        std::vector<std::string> expected = c.corners;
        expected.insert(expected.end(), c.corners.begin(), c.corners.end());
        EXPECT_EQ(Colors(vh), expected);
        EXPECT_EQ(gradient->_gradientDir, c.dir);
    }
}

TEST_F(U_SpriteGradientTest, WhiteToBlackHorizontalOnAWhiteQuad) {
    gradient->_vertex1 = {1.f, 1.f, 1.f, 1.f};
    gradient->_vertex2 = {0.f, 0.f, 0.f, 1.f};
    pf::canvas::VertexHelper vh;
    AddQuad(vh, 0.f, 0.f, 100.f, 100.f, kWhite32);
    gradient->ModifyMesh(vh);
    const pf::Color32 black{0, 0, 0, 255};
    EXPECT_EQ(Colors(vh), Of({kWhite32, black, black, kWhite32}));
}

// The gradient multiplies: a half-transparent grey vertex keeps its share.
TEST_F(U_SpriteGradientTest, TheGradientMultipliesTheVertexColour) {
    gradient->_overwriteAllColor = true;
    gradient->_gradientDir = Dir::Vertical;
    gradient->_vertex1 = {0.5f, 1.f, 1.f, 1.f};
    pf::canvas::VertexHelper vh;
    AddQuad(vh, 0.f, 0.f, 10.f, 10.f, pf::Color32{200, 100, 50, 128});
    gradient->ModifyMesh(vh);
    EXPECT_EQ(Show(vh.Vertices()[0].color), Show({100, 100, 50, 128}));
    EXPECT_EQ(Show(vh.Vertices()[2].color), Show({0, 0, 50, 128}));
}

// Only vertices of the graphic's own colour take part, unless every colour
// is overwritten. Local mode allows each channel 0.003; one 8-bit step
// (1/255) is already more. Global mode compares like the engine's colour
// equality, so the 8-bit rounding of a grey graphic colour keeps it out.
TEST_F(U_SpriteGradientTest, WhichVerticesTakePartDependsOnModeAndOverwrite) {
    struct Case {
        const char* what;
        Mode mode;
        bool overwrite;
        pf::Color graphic;
        pf::Color32 vertex;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"local, the graphic's colour", Mode::Local, false, {1.f, 1.f, 1.f, 1.f}, kWhite32, true},
        {"local, one step off", Mode::Local, false, {1.f, 1.f, 1.f, 1.f}, {254, 255, 255, 255}, false},
        {"local, grey after rounding", Mode::Local, false, {0.5f, 0.5f, 0.5f, 1.f}, {128, 128, 128, 255}, true},
        {"local, another colour overwritten", Mode::Local, true, {1.f, 1.f, 1.f, 1.f}, {10, 20, 30, 255}, true},
        {"global, the graphic's colour", Mode::Global, false, {1.f, 1.f, 1.f, 1.f}, kWhite32, true},
        {"global, grey after rounding", Mode::Global, false, {0.5f, 0.5f, 0.5f, 1.f}, {128, 128, 128, 255}, false},
        {"global, another colour overwritten", Mode::Global, true, {1.f, 1.f, 1.f, 1.f}, {10, 20, 30, 255}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gradient->_gradientMode = c.mode;
        gradient->_gradientDir = Dir::Vertical;
        gradient->_overwriteAllColor = c.overwrite;
        // Blue everywhere, so a vertex that takes part always changes.
        gradient->_vertex1 = kBlue;
        image->SetColor(c.graphic);
        pf::canvas::VertexHelper vh;
        AddQuad(vh, 0.f, 0.f, 10.f, 10.f, c.vertex);
        gradient->ModifyMesh(vh);
        EXPECT_EQ(Show(vh.Vertices()[1].color) != Show(c.vertex), c.changed);
    }
}

// Global mode runs from _vertex2 at the last vertex of the triangle stream
// to _vertex1 at the first, along y; a diagonal is drawn, and kept, as
// vertical.
TEST_F(U_SpriteGradientTest, GlobalModeRunsAlongTheTriangleStream) {
    gradient->_gradientMode = Mode::Global;
    gradient->_gradientDir = Dir::DiagonalLeftToRight;
    pf::canvas::VertexHelper vh;
    vh.AddVert({0.f, 100.f, 0.f}, kWhite32, {});
    vh.AddVert({30.f, 50.f, 0.f}, kWhite32, {});
    vh.AddVert({60.f, 0.f, 0.f}, kWhite32, {});
    vh.AddVert({90.f, 150.f, 0.f}, kWhite32, {});
    vh.AddTriangle(0, 1, 2);
    gradient->ModifyMesh(vh);
    EXPECT_EQ(gradient->_gradientDir, Dir::Vertical);
    // Past the first vertex the gradient stays at _vertex1.
    EXPECT_EQ(Colors(vh), Of({kRed32, kMid32, kBlue32, kRed32}));

    // Horizontal reads x: the stream now starts at x 60 and ends at x 0.
    gradient->_gradientDir = Dir::Horizontal;
    pf::canvas::VertexHelper across;
    across.AddVert({0.f, 0.f, 0.f}, kWhite32, {});
    across.AddVert({30.f, 0.f, 0.f}, kWhite32, {});
    across.AddVert({60.f, 0.f, 0.f}, kWhite32, {});
    across.AddTriangle(2, 1, 0);
    gradient->ModifyMesh(across);
    EXPECT_EQ(Colors(across), Of({kBlue32, kMid32, kRed32}));
}

// A single quad's stream starts and ends at the same corner: the top edge
// takes _vertex1 and the bottom edge _vertex2, and nothing is divided by 0.
TEST_F(U_SpriteGradientTest, GlobalModeOnASingleQuadStillGivesTwoColours) {
    gradient->_gradientMode = Mode::Global;
    gradient->_gradientDir = Dir::Vertical;
    pf::canvas::VertexHelper vh;
    AddQuad(vh, 0.f, 0.f, 100.f, 40.f, kWhite32);
    gradient->ModifyMesh(vh);
    EXPECT_EQ(Colors(vh), Of({kBlue32, kRed32, kRed32, kBlue32}));
}

TEST_F(U_SpriteGradientTest, NothingChangesWhenInactiveOrEmpty) {
    pf::canvas::VertexHelper empty;
    gradient->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);

    gradient->SetEnabled(false);
    pf::canvas::VertexHelper vh;
    AddQuad(vh, 0.f, 0.f, 10.f, 10.f, kWhite32);
    gradient->ModifyMesh(vh);
    EXPECT_EQ(Colors(vh), Of({kWhite32, kWhite32, kWhite32, kWhite32}));
}

TEST_F(U_SpriteGradientTest, CompareCarefullyAllowsLessThanThreeThousandthsPerChannel) {
    const pf::Color a{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_TRUE(U_SpriteGradient::CompareCarefully(a, {0.5029f, 0.4971f, 0.5f, 0.5f}));
    EXPECT_FALSE(U_SpriteGradient::CompareCarefully(a, {0.5f, 0.5f, 0.5f, 0.5031f}));
    EXPECT_FALSE(U_SpriteGradient::CompareCarefully(a, {0.4969f, 0.5f, 0.5f, 0.5f}));
}

} // namespace
