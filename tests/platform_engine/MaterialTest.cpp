/*
 * Checks shader lookup, material property storage, keyword order, the sweep of unused assets and
 * mesh validation. Materials are built on shaders from Shader::Find, and properties are reached by
 * name or by the id that Shader::PropertyToID gives for that name. Refused input does not throw:
 * it leaves the object as it was and logs a line. The fixture therefore collects log text, and the
 * tests count the lines. Shaders and resources are shared between tests, so TearDown resets both.
 */
#include "platform/engine/Material.h"

#include "platform/engine/Log.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogEcho(false);
        handler_ = AddLogHandler([this](const std::string& text, const std::string&, LogType) { logs_.push_back(text); });
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture is destroyed.
        RemoveLogHandler(handler_);
        SetLogEcho(true);
        Shader::ResetRegistry();
        Resources::ResetForTests();
    }
    LogHandlerId handler_ = 0;
    std::vector<std::string> logs_;
};

TEST_F(MaterialTest, ShadersTheGameAsksForAreFoundOnceAndUnknownOnesLog) {
    for (const char* name : {"Unlit/Transparent Colored", "Unlit/Transparent Colored (Gray)",
                             "Unlit/Transparent Masked", "Ovik_Shader/Search", "Ovik_Shader/Blur", "Sprites/Default",
                             "UI/Default", "Kestrova/TransitionalSprite", "Live2D Cubism/Unlit"}) {
        Shader* s = Shader::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(s->IsSupported());
        // Repeated lookups give the same object, which is why other tests can compare shaders by
        // pointer.
        EXPECT_EQ(Shader::Find(name), s);
    }
    EXPECT_TRUE(logs_.empty());
    // Lookup is case-sensitive: the same name in lower case gives null and one log line that
    // quotes it.
    EXPECT_EQ(Shader::Find("ovik_shader/search"), nullptr);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("ovik_shader/search"), std::string::npos);
}

TEST_F(MaterialTest, PropertyIdsAreStableAndNameBased) {
    int a = Shader::PropertyToID("_NightAmount");
    EXPECT_EQ(Shader::PropertyToID("_NightAmount"), a);
    EXPECT_NE(Shader::PropertyToID("_Weight"), a);
    EXPECT_EQ(Shader::PropertyName(a), "_NightAmount");
    // Id 0 belongs to the empty name.
    EXPECT_EQ(Shader::PropertyToID(""), 0);
}

TEST_F(MaterialTest, HasPropertyCoversShaderDeclarationsAndWhatWasSet) {
    Material* blur = Material::Create(Shader::Find("Ovik_Shader/Blur"));
    EXPECT_TRUE(blur->HasProperty("_Weight"));
    EXPECT_FALSE(blur->HasProperty("_NightAmount"));
    EXPECT_EQ(blur->GetFloat("_NightAmount"), 0.0f); // a missing property reads 0
    blur->SetFloat("_Size", 1.2f);
    EXPECT_TRUE(blur->HasProperty("_Size"));
    EXPECT_TRUE(blur->HasProperty(Shader::PropertyToID("_Size")));
}

TEST_F(MaterialTest, ValuesByNameAndIdAreTheSameSlot) {
    Material* m = Material::Create(Shader::Find("Unlit/Transparent Masked"));
    EXPECT_EQ(m->GetFloat("_CutOff"), 1.0f); // the shader's default
    int id = Shader::PropertyToID("_UVRectX");
    m->SetFloat(id, 0.25f);
    EXPECT_EQ(m->GetFloat("_UVRectX"), 0.25f);
    m->SetInt("_StencilRef", 2);
    EXPECT_EQ(m->GetFloat("_StencilRef"), 2.0f);
    m->SetFloat("_StencilRef", 2.9f);
    // Ints and floats share one slot, and reading as int truncates: 2.9 gives 2, not 3.
    EXPECT_EQ(m->GetInt("_StencilRef"), 2);
    m->SetColor("_MainColor", Color{0.4f, 0.1f, 0.1f, 0});
    EXPECT_EQ(m->GetColor(Shader::PropertyToID("_MainColor")), (Color{0.4f, 0.1f, 0.1f, 0}));
    m->SetVector("_Flip", Vector4(-1, 1, 0, 0));
    EXPECT_EQ(m->GetVector("_Flip"), Vector4(-1, 1, 0, 0));

    Texture2D* mask = Texture2D::Create(4, 4);
    m->SetTexture("_Mask", mask);
    EXPECT_EQ(m->GetTexture(Shader::PropertyToID("_Mask")), mask);
    m->SetMainTexture(mask);
    m->SetMainTextureScale({2, 3});
    m->SetTextureOffset("_GlitchTex", {0.5f, -1});
    EXPECT_EQ(m->MainTexture(), mask);
    EXPECT_EQ(m->MainTextureScale(), Vector2(2, 3));
    // Only the offset of _GlitchTex was set, so its scale keeps the default of 1, 1. Neither needs
    // a texture to be assigned first.
    EXPECT_EQ(m->GetTextureScale("_GlitchTex"), Vector2(1, 1));
    EXPECT_EQ(m->GetTextureOffset("_GlitchTex"), Vector2(0.5f, -1));
    m->SetMainTexture(nullptr);
    EXPECT_EQ(m->MainTexture(), nullptr);
}

TEST_F(MaterialTest, CopyIsIndependentAndShaderSwapKeepsValues) {
    Material* shared = Material::Create(Shader::Find("Ovik_Shader/Search"));
    shared->SetName("BG");
    shared->SetFloat("_NightAmount", 1.0f);
    shared->EnableKeyword("KESTROVA_TRANSITION_FADE");
    shared->SetRenderQueue(3100);

    Material* instance = Material::Create(*shared);
    EXPECT_EQ(instance->Name(), "BG");
    EXPECT_EQ(instance->GetShader(), shared->GetShader());
    EXPECT_EQ(instance->GetFloat("_NightAmount"), 1.0f);
    EXPECT_TRUE(instance->IsKeywordEnabled("KESTROVA_TRANSITION_FADE"));
    EXPECT_EQ(instance->RenderQueue(), 3100);
    // Writes to the copy must not reach the material it was made from.
    instance->SetFloat("_NightAmount", 0.0f);
    EXPECT_EQ(shared->GetFloat("_NightAmount"), 1.0f);

    shared->SetShader(Shader::Find("Ovik_Shader/Blur"));
    // Blur does not declare _NightAmount, yet the value set under the old shader survives the
    // swap. _Color was never set on the material, so it reads from whichever shader is current.
    EXPECT_EQ(shared->GetFloat("_NightAmount"), 1.0f);
    EXPECT_EQ(shared->GetColor("_Color"), (Color{0, 0, 0, 0})); // the new shader's default
    // A null shader is ignored and the current one stays.
    shared->SetShader(nullptr);
    EXPECT_EQ(shared->GetShader(), Shader::Find("Ovik_Shader/Blur"));
}

TEST_F(MaterialTest, KeywordsKeepEnableOrder) {
    Material* m = Material::Create(Shader::Find("Kestrova/TransitionalSprite"));
    m->EnableKeyword("B");
    m->EnableKeyword("A");
    // Enabling B again neither duplicates nor moves it: the list is B, A, C before A is disabled.
    m->EnableKeyword("B");
    m->EnableKeyword("C");
    m->DisableKeyword("A");
    EXPECT_EQ(m->ShaderKeywords(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(MaterialTest, UnusedSweepFollowsHandlesThroughMaterials) {
    // An object counts as destroyed when its record is flagged or already freed. The records are
    // held weakly, so the test does not keep them alive itself.
    auto destroyed = [](const std::weak_ptr<LifeRecord>& life) {
        auto l = life.lock();
        return !l || l->destroyed;
    };
    Ref<Material> m(Material::Create(Shader::Find("Sprites/Default")));
    Texture2D* tex = Texture2D::Create(2, 2);
    m->SetMainTexture(tex);
    std::weak_ptr<LifeRecord> texLife = tex->Life(), matLife = m->Life();
    // No Ref and no material points at this texture, so the first sweep must take it. The other
    // texture has no Ref either, but survives because the held material uses it.
    std::weak_ptr<LifeRecord> looseLife = Texture2D::Create(2, 2)->Life();

    AssetStore::UnloadUnused();
    EXPECT_FALSE(destroyed(texLife));
    EXPECT_FALSE(destroyed(matLife));
    EXPECT_TRUE(destroyed(looseLife));

    // Nothing holds the material now: it goes, and its texture after it.
    m.Reset();
    AssetStore::UnloadUnused();
    EXPECT_TRUE(destroyed(matLife));
    EXPECT_TRUE(destroyed(texLife));
    EXPECT_NE(Shader::Find("Sprites/Default"), nullptr); // shaders are kept
}

TEST_F(MaterialTest, MeshRefusesInconsistentChannels) {
    Mesh* mesh = Mesh::Create("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}});
    // Two coordinates for four vertices: refused, and the channel stays empty.
    mesh->SetUv({{0, 0}, {1, 0}});
    EXPECT_TRUE(mesh->Uv().empty());
    // With four vertices the valid indices are 0 to 3, so the 4 rejects the whole list.
    mesh->SetTriangles({0, 1, 2, 2, 1, 4});
    EXPECT_TRUE(mesh->Triangles().empty());
    // Five indices do not make whole triangles.
    mesh->SetTriangles({0, 1, 2, 2, 1});
    EXPECT_TRUE(mesh->Triangles().empty());
    mesh->SetTriangles({0, 1, 2, 2, 1, 3});
    // The vertices span 0 to 1 in x, 0 to 2 in y and nothing in z.
    EXPECT_EQ(mesh->Bounds().Size(), Vector3(1, 2, 0));
    // The stored triangles still use indices up to 3, so shrinking to one vertex is refused and
    // the count stays 4. Call Clear first to replace a mesh with a smaller one.
    mesh->SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh->VertexCount(), 4);
    // One line for each refusal: the short uv list, the index out of range, the partial triangle
    // and the vertex shrink.
    EXPECT_EQ(logs_.size(), 4u);
    mesh->Clear();
    EXPECT_EQ(mesh->VertexCount(), 0);
    EXPECT_EQ(mesh->Name(), "quad");
}

} // namespace
} // namespace pf
