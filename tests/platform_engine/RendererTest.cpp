/*
 * Checks how renderers hold materials, sorting settings, sprites and meshes, and how their world
 * bounds follow from these. Objects are built through SceneObject::Create and AddComponent, given
 * an asset, and then read back. The common thread is the split between a shared asset and a
 * private copy: the plain getter clones on first use, and from then on the shared getter returns
 * that clone as well. Sorting layers, resources, time and log echo are process-wide state, so the
 * fixture puts them back around each test.
 */
#include "platform/engine/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {
namespace {

class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        SetLogEcho(false);
        Time::Reset();
        Application::Reset();
        engine = std::make_unique<Engine>();
        RegisterRendererTypes();
    }
    // The engine is reset by hand because a member would otherwise be destroyed after this body,
    // when the layers and resources had already been cleared.
    ~RendererTest() override {
        engine.reset();
        SortingLayer::ResetLayers();
        Resources::ResetForTests();
        Time::Reset();
        SetLogEcho(true);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(RendererTest, MaterialClonesTheSharedMaterialOnceAndSharedThenReadsTheInstance) {
    Material* shared = Material::Create(Shader::Find("Ovik_Shader/Blur"));
    shared->SetName("Blur");
    shared->SetFloat("_Weight", 0.5f);
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the clone, with " (Instance)" added to the name and the float values
    // copied. Later calls must return the same pointer, or edits made through one call would be
    // lost to the next.
    Material* instance = a->GetMaterial();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->Name(), "Blur (Instance)");
    EXPECT_FLOAT_EQ(instance->GetFloat("_Weight"), 0.5f);
    EXPECT_EQ(a->GetMaterial(), instance);
    EXPECT_EQ(a->SharedMaterial(), instance);
    // The instance is the renderer's own: the shared one and other renderers keep theirs.
    instance->SetFloat("_Weight", 0.9f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Weight"), 0.5f);
    EXPECT_EQ(b->SharedMaterial(), shared);

    // A new shared material drops the instance; the next access clones the new one.
    Material* other = Material::Create(Shader::Find("Ovik_Shader/Search"));
    a->SetSharedMaterial(other);
    EXPECT_EQ(a->SharedMaterial(), other);
    Material* second = a->GetMaterial();
    EXPECT_NE(second, other);
    EXPECT_NE(second, instance);

    // With no material set there is nothing to clone, so the getter gives null.
    auto* empty = SceneObject::Create("C")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->GetMaterial(), nullptr);
}

TEST_F(RendererTest, MaterialsListClonesEachSlotOnce) {
    Material* m0 = Material::Create(Shader::Find("Ovik_Shader/Blur"));
    Material* m1 = Material::Create(Shader::Find("Ovik_Shader/Search"));
    auto* r = SceneObject::Create("R")->AddComponent<MeshRenderer>();
    // The empty middle slot checks that positions are kept: {m0, null, m1} becomes {clone, null,
    // clone}.
    r->SetSharedMaterials({m0, nullptr, m1});
    std::vector<Material*> first = r->GetMaterials();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], m0);
    EXPECT_EQ(first[1], nullptr);
    EXPECT_NE(first[2], m1);
    // The vectors hold pointers, so equality means that no slot was cloned a second time. The
    // single getter shares the clone in slot 0.
    EXPECT_EQ(r->GetMaterials(), first);
    EXPECT_EQ(r->GetMaterial(), first[0]);
}

TEST_F(RendererTest, SortingLayersFallBackToDefaultAndOrdersAreClamped) {
    auto* r = SceneObject::Create("R")->AddComponent<SpriteRenderer>();
    struct Case {
        const char* name;
        int id;
        const char* reads;
    } cases[] = {{"Top", 1, "Top"}, {"Missing", 0, "Default"}, {"Default", 0, "Default"}, {"", 0, "Default"}};
    // The renderer is reused between cases, so "Missing" after "Top" also shows that an unknown
    // name drops the earlier layer instead of keeping it.
    for (const Case& c : cases) {
        r->SetSortingLayerName(c.name);
        EXPECT_EQ(r->SortingLayerID(), c.id) << c.name;
        EXPECT_EQ(r->SortingLayerName(), c.reads) << c.name;
    }
    r->SetSortingLayerID(99);
    EXPECT_EQ(r->SortingLayerName(), "Default");

    // Default is placed in front although the list leaves it out. A layer's value is its position
    // and not its id: Default 0, Back 1, Top 2, so id 3 has value 2.
    SortingLayer::SetLayers({{"Back", 7}, {"Top", 3}});
    EXPECT_EQ(SortingLayer::Layers().front().name, "Default");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(3), 2);
    r->SetSortingLayerName("Back");
    EXPECT_EQ(r->SortingLayerID(), 7);
    // Duplicate ids and nameless layers are refused. The list set before stays in force, since
    // "Top" still resolves to id 3 further down.
    EXPECT_THROW(SortingLayer::SetLayers({{"A", 2}, {"B", 2}}), ArgumentException);
    EXPECT_THROW(SortingLayer::SetLayers({{"", 2}}), ArgumentException);

    // Orders are held to the signed 16-bit range, so 40000 becomes 32767 instead of wrapping to a
    // negative number.
    for (auto [given, kept] : {std::pair{5, 5}, {40000, 32767}, {-40000, -32768}}) {
        r->SetSortingOrder(given);
        EXPECT_EQ(r->SortingOrder(), kept);
    }

    auto* group = SceneObject::Create("Group")->AddComponent<SortingGroup>();
    r->transform()->SetParent(group->transform());
    group->SetSortingLayerName("Top");
    group->SetSortingOrder(70000);
    EXPECT_EQ(group->SortingLayerID(), 3);
    EXPECT_EQ(group->SortingOrder(), 32767);
    // The group is found on the renderer's parent, and a disabled group no longer counts.
    EXPECT_EQ(SortingGroup::Of(*r), group);
    group->SetEnabled(false);
    EXPECT_EQ(SortingGroup::Of(*r), nullptr);
}

TEST_F(RendererTest, SpriteRendererDefaultsSizeAndWorldBounds) {
    Texture2D* texture = Texture2D::Create(200, 100);
    Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0.f, 0.f}, 100.f);
    auto* r = SceneObject::Create("S")->AddComponent<SpriteRenderer>();
    // A sprite renderer starts with a material, unlike a mesh renderer, which starts with none.
    ASSERT_NE(r->SharedMaterial(), nullptr);
    EXPECT_EQ(r->SharedMaterial()->GetShader(), Shader::Find("Sprites/Default"));
    EXPECT_EQ(r->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(r->Size(), Vector2());

    r->SetSprite(sprite);
    EXPECT_EQ(r->Size(), Vector2(2.f, 1.f));
    r->transform()->SetPosition({10, 0, 0});
    r->transform()->SetLocalScale({2, 3, 1});
    // The sprite is 200 by 100 pixels at 100 per unit, so 2 by 1, with its pivot in the lower left
    // corner. Scaled by (2, 3) it covers x 10 to 14 and y 0 to 3, which gives the centre (12,
    // 1.5).
    Bounds b = r->Bounds();
    EXPECT_EQ(b.Center(), Vector3(12, 1.5f, 0));
    EXPECT_EQ(b.Size(), Vector3(4, 3, 0));
    r->SetFlipX(true);
    // Flipping mirrors the box about the pivot at x 10, so it now covers 6 to 10 and its centre
    // moves to 8.
    EXPECT_EQ(r->Bounds().Center(), Vector3(8, 1.5f, 0));
    // Sliced keeps the size it is given.
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({5, 5});
    EXPECT_EQ(r->Size(), Vector2(5, 5));
    // The transform's scale still applies to a given size: 5 * 2 = 10 and 5 * 3 = 15.
    EXPECT_EQ(r->Bounds().Size(), Vector3(10, 15, 0));
    // Clearing the sprite leaves an empty box at the object.
    r->SetDrawMode(SpriteDrawMode::Simple);
    r->SetSprite(nullptr);
    EXPECT_EQ(r->Bounds().Size(), Vector3());
    EXPECT_EQ(r->Bounds().Center(), Vector3(10, 0, 0));
}

TEST_F(RendererTest, MeshFilterCopiesTheSharedMeshOnceAndTheRendererReportsItsBounds) {
    Mesh* mesh = Mesh::Create("Quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}});
    mesh->SetTriangles({0, 1, 2});
    SceneObject* o = SceneObject::Create("M");
    auto* filter = o->AddComponent<MeshFilter>();
    auto* renderer = o->AddComponent<MeshRenderer>();
    filter->SetSharedMesh(mesh);
    // The renderer finds the mesh through the filter on the same object. The box is already right
    // here without a call to RecalculateBounds.
    EXPECT_EQ(renderer->Bounds().Size(), Vector3(1, 2, 0));

    Mesh* own = filter->GetMesh();
    ASSERT_NE(own, mesh);
    EXPECT_EQ(own->Name(), "Quad Instance");
    EXPECT_EQ(own->Triangles(), mesh->Triangles());
    EXPECT_EQ(own->Uv().size(), 3u);
    EXPECT_EQ(filter->GetMesh(), own);
    EXPECT_EQ(filter->SharedMesh(), own);
    own->SetVertices({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    own->RecalculateBounds();
    EXPECT_EQ(mesh->Vertices()[1], Vector3(1, 0, 0));
    // The renderer follows the filter's current mesh, which is now the private copy, while the
    // original keeps its vertices.
    EXPECT_EQ(renderer->Bounds().Size(), Vector3(4, 4, 0));
}

TEST_F(RendererTest, AClonedRendererSharesMaterialsAndMakesItsOwnInstance) {
    Material* shared = Material::Create(Shader::Find("Ovik_Shader/Blur"));
    auto* r = SceneObject::Create("R")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    r->SetSortingOrder(4);
    Material* instance = r->GetMaterial();
    std::unique_ptr<Component> copy = r->CloneComponent();
    auto* clone = dynamic_cast<MeshRenderer*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->SortingOrder(), 4);
    // The clone's shared material is the source's instance and not the original, because that is
    // what the source currently holds. The state of already owning an instance is not carried
    // over, so the clone's first GetMaterial copies once more.
    EXPECT_EQ(clone->SharedMaterial(), instance);
    Material* cloneOwn = clone->GetMaterial();
    EXPECT_NE(cloneOwn, instance);
}

} // namespace
} // namespace pf
