/*
 * Checks how an Atlas finds, lists and replaces sprites, which texture it reports, and how
 * Atlas::Load builds and shares a copy from a registered template. Lookups that fail are judged by
 * the returned null together with the warnings or errors collected in the fixture's lists. Several
 * tests depend on call order, since the counts they check build up from one call to the next.
 */
#include "VisualFixture.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"

using namespace pf;
using namespace pf::ui;

namespace {

class AtlasTest : public uivisual::VisualFixture {};

TEST_F(AtlasTest, SpritesByNameAndSortedLists) {
    SpriteData btn = Data("Btn_X", 40, 30);
    btn.x = 10;
    btn.y = 20;
    // The arguments go left, bottom, right, top, as the checks below show.
    btn.SetBorder(1, 2, 3, 4);
    Atlas* atlas = MakeAtlas("Common", {Data("b_icon", 1, 1), btn, Data("A_icon", 1, 1)});

    const SpriteData* found = atlas->GetSprite("Btn_X");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x, 10);
    EXPECT_EQ(found->y, 20);
    EXPECT_EQ(found->borderLeft, 1);
    EXPECT_EQ(found->borderBottom, 2);
    EXPECT_EQ(found->borderRight, 3);
    EXPECT_EQ(found->borderTop, 4);
    EXPECT_TRUE(found->HasBorder());
    EXPECT_FALSE(found->HasPadding());

    // Sorting goes by character code, so the capital B of Btn_X comes before the small b of
    // b_icon. The search text in the next check, by contrast, ignores case.
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"A_icon", "Btn_X", "b_icon"}));
    EXPECT_EQ(atlas->GetListOfSprites("ICON"), (std::vector<std::string>{"A_icon", "b_icon"}));

    // Adding a sprite of an existing name replaces it.
    atlas->AddSprite(Data("Btn_X", 8, 8));
    EXPECT_EQ(atlas->SpriteList().size(), 3u);
    EXPECT_EQ(atlas->GetSprite("Btn_X")->width, 8);
}

TEST_F(AtlasTest, MissingSpriteWarnsOncePerNameAndChangesAreCounted) {
    Atlas* atlas = MakeAtlas("Common", {});
    int before = atlas->ChangeCount();
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Other"), nullptr);
    // Three failed lookups use two different names, hence two warnings.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(atlas->GetSprite(""), nullptr);
    EXPECT_EQ(warnings.size(), 2u) << "an empty name is no sprite, not a fault";

    atlas->AddSprite(Data("Nope", 1, 1));
    // A name already reported as missing must still be found once its sprite is added.
    EXPECT_NE(atlas->GetSprite("Nope"), nullptr);
    atlas->MarkAsChanged();
    // One change comes from AddSprite and one from MarkAsChanged; the failed lookups add none.
    EXPECT_EQ(atlas->ChangeCount(), before + 2);
}

TEST_F(AtlasTest, TextureComesFromTheMaterialFirst) {
    Atlas* atlas = MakeAtlas("Common", {});
    auto* own = Texture2D::Create(8, 8);
    atlas->SetTexture(own);
    EXPECT_EQ(atlas->GetTexture(), own);
    auto* shaderTex = Texture2D::Create(16, 16);
    Material* m = Material::Create(Shader::Find("Unlit/Transparent Colored"));
    ASSERT_NE(m, nullptr);
    m->SetMainTexture(shaderTex);
    atlas->SetSpriteMaterial(m);
    // Both textures are set at this point, and the material's one wins over the atlas's own.
    EXPECT_EQ(atlas->GetTexture(), shaderTex);

    atlas->SetPixelSize(0.f); // refused: sprites would vanish
    EXPECT_FLOAT_EQ(atlas->PixelSize(), 1.f);
}

TEST_F(AtlasTest, LoadBuildsATemplateOnceAndKeepsItOutOfSight) {
    RegisterTemplate("Atlas/Common", [](SceneObject& root) {
        auto* atlas = root.AddComponent<Atlas>();
        atlas->AddSprite(SpriteData{"Btn_X", 0, 0, 4, 4});
    });
    // This template builds an object without an Atlas, which is the failing case below.
    RegisterTemplate("Atlas/Empty", [](SceneObject&) {});

    Atlas* first = Atlas::Load("Atlas/Common");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Common");
    EXPECT_NE(first->GetSprite("Btn_X"), nullptr);
    EXPECT_EQ(Atlas::Load("atlas/common"), first) << "paths ignore case, the copy is shared";
    EXPECT_EQ(HeadlessView::Render().find("Common"), std::string::npos);

    // An unregistered path gives null without an error, while a template that builds no Atlas
    // gives null and one error naming the path. The order matters, because the error list has to
    // be empty after the first.
    EXPECT_EQ(Atlas::Load("Atlas/Missing"), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Atlas::Load("Atlas/Empty"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Atlas/Empty"), std::string::npos);

    // Once the shared copy is gone, the next load builds it again.
    Destroy(first->gameObject());
    // Destroy is followed by a frame so that the shared copy is gone before the next load. After
    // that, first must not be used, so the new copy is judged by its contents.
    Step();
    Atlas* again = Atlas::Load("Atlas/Common");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetSprite("Btn_X"), nullptr);
}

} // namespace
