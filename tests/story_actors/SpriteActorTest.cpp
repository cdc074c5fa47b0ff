// Sprite actors and the transitional sprite renderer: the 25 transition
// keywords and their defaults, the generated quad, transitions that blend
// into the incoming texture, and sprite actors that show the game's textures
// through the converter, start hidden and fall back to the white texture.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/pictures/SpriteActor.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/actors/pictures/TransitionUtils.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/engine/ServiceTable.h"
#include "tests/story_actors/StageTestSupport.h"
#include "tests/support/CoreRoleDoubles.h"

namespace Kestrova::spriteactortest {

// The converter as the actors ask it: a table of (object, appearance) to names.
struct PictureNamesDouble : dw::StoryPictureNames {
    // Tests fill this table by hand; the pair is the lookup key, so the same appearance can have a
    // different texture for each object.
    std::map<std::pair<std::string, std::string>, std::string> names;
    std::vector<std::pair<std::string, std::string>> asked;
    std::string TextureNameFor(const std::string& objectName, const std::string& appearance) override {
        // The question is recorded before the lookup, so a pair the table doesn't hold still shows
        // up in the record. An unmatched pair gets an empty name rather than an exception.
        asked.emplace_back(objectName, appearance);
        auto it = names.find({objectName, appearance});
        return it == names.end() ? std::string() : it->second;
    }
};

// The name matters as much as the size: the tests compare it, and the headless view prints it,
// while the width and height drive the quad and its texture coordinates.
pf::Texture2D* NamedTexture(const std::string& name, int width, int height) {
    pf::Texture2D* texture = pf::Texture2D::Create(width, height);
    texture->SetName(name);
    return texture;
}

// Shared stage for the sprite tests. It puts two recording lookups under the actors, appearance to
// texture name and texture name to texture, so a test can control each step and see what was
// asked.
class SpriteActorTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        RegisterStoryActors();
        ServiceTable::Clear();
        // The role holds a plain pointer to a fixture member, so TearDown has to set it back to
        // null before this object goes away.
        dw::SetRole<dw::StoryPictureNames>(&names);
        // The game's textures by name; an unknown name has none.
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool preload) {
            // Requests are recorded even when no texture matches, which lets a test tell "the
            // loader was asked and had nothing" from "the loader was not reached".
            loads.emplace_back(name, preload);
            auto it = textures.find(name);
            return it == textures.end() ? nullptr : it->second.Get();
        };
        // The stage starts last, once the actors are registered and both lookups are in place, so
        // nothing started here can miss them.
        Start({});
    }
    void TearDown() override {
        // The converter is withdrawn before the base class takes the stage down, while the member
        // it points to still exists.
        dw::SetRole<dw::StoryPictureNames>(nullptr);
        StageTest::TearDown();
    }
    void AddTexture(const std::string& name, int width, int height) {
        textures[name] = NamedTexture(name, width, height);
    }
    // The caller owns the actor and decides when it ends; the removal tests rely on that by
    // resetting the pointer in the middle of a change. The default pivot is the centre, and {0.5,
    // 0} puts the bottom centre at the origin.
    std::unique_ptr<SpriteActor> Actor(const std::string& id, pf::Vector2 pivot = {0.5f, 0.5f}) {
        OrthoActorMetadata metadata;
        metadata.LoaderConfiguration.PathPrefix = "Characters";
        metadata.Pivot = pivot;
        return std::make_unique<SpriteActor>(id, metadata);
    }

    PictureNamesDouble names;
    std::map<std::string, pf::Ref<pf::Texture2D>> textures;
    // Each entry is the requested name with its preload flag, in call order, so back() is the
    // latest request.
    std::vector<std::pair<std::string, bool>> loads;
};

// One material goes through all the types in turn, so each step starts with the previous type's
// keyword still set. Enabling a type must therefore remove the old keyword as well as add the new
// one.
TEST(TransitionUtilsTest, EveryTypeHasItsKeywordAndEnablingLeavesOnlyIt) {
    const std::pair<TransitionType, const char*> keywords[] = {
        {TransitionType::Crossfade, "CROSSFADE"},
        {TransitionType::BandedSwirl, "BANDEDSWIRL"},
        {TransitionType::Blinds, "BLINDS"},
        {TransitionType::CircleReveal, "CIRCLEREVEAL"},
        {TransitionType::CircleStretch, "CIRCLESTRETCH"},
        {TransitionType::CloudReveal, "CLOUDREVEAL"},
        {TransitionType::Crumble, "CRUMBLE"},
        {TransitionType::Disolve, "DISOLVE"},
        {TransitionType::DropFade, "DROPFADE"},
        {TransitionType::LineReveal, "LINEREVEAL"},
        {TransitionType::Pixelate, "PIXELATE"},
        {TransitionType::RadialBlur, "RADIALBLUR"},
        {TransitionType::RadialWiggle, "RADIALWIGGLE"},
        {TransitionType::RandomCircleReveal, "RANDOMCIRCLEREVEAL"},
        {TransitionType::Ripple, "RIPPLE"},
        {TransitionType::RotateCrumble, "ROTATECRUMBLE"},
        {TransitionType::Saturate, "SATURATE"},
        {TransitionType::Shrink, "SHRINK"},
        {TransitionType::SlideIn, "SLIDEIN"},
        {TransitionType::SwirlGrid, "SWIRLGRID"},
        {TransitionType::Swirl, "SWIRL"},
        {TransitionType::Water, "WATER"},
        {TransitionType::Waterfall, "WATERFALL"},
        {TransitionType::Wave, "WAVE"},
        {TransitionType::Custom, "CUSTOM"},
    };
    ASSERT_EQ(std::size(keywords), 25u);
    pf::Material* material = pf::Material::Create(pf::Shader::Find(TransitionalSpriteRenderer::ShaderName));
    // A keyword outside the transition prefix has to survive each switch; clearing the whole
    // keyword list would break other shader features.
    material->EnableKeyword("UNRELATED");
    for (const auto& [type, name] : keywords) {
        EXPECT_EQ(TransitionUtils::GetShaderKeyword(type), std::string("KESTROVA_TRANSITION_") + name);
        TransitionUtils::EnableKeyword(*material, type);
        std::vector<std::string> transitionKeywords;
        for (const std::string& keyword : material->ShaderKeywords()) {
            // rfind with position 0 matches only at the start of the string, so it works as a
            // prefix test and leaves UNRELATED out of the comparison.
            if (keyword.rfind("KESTROVA_TRANSITION_", 0) == 0) transitionKeywords.push_back(keyword);
        }
        // Crossfade has a keyword name but is expressed by having no transition keyword on the
        // material. GetEnabled must therefore read an empty set as Crossfade.
        if (type == TransitionType::Crossfade) {
            EXPECT_TRUE(transitionKeywords.empty());
        } else {
            EXPECT_EQ(transitionKeywords, std::vector<std::string>{TransitionUtils::GetShaderKeyword(type)});
        }
        EXPECT_EQ(TransitionUtils::GetEnabled(*material), type) << name;
        EXPECT_TRUE(material->IsKeywordEnabled("UNRELATED"));
    }
    // This test runs without the stage fixture, so it destroys its own material.
    pf::DestroyImmediate(material);
}

TEST(TransitionUtilsTest, NamesParseInAnyCaseAndDefaultsComeFromTheTable) {
    EXPECT_EQ(TransitionUtils::TypeFromString("blinds"), TransitionType::Blinds);
    EXPECT_EQ(TransitionUtils::TypeFromString("DISOLVE"), TransitionType::Disolve);
    // Parsing follows the enumerator's spelling, with one "s" in Disolve, so the dictionary
    // spelling is rejected. Numbers and empty text throw as well instead of falling back to some
    // type.
    EXPECT_THROW(TransitionUtils::TypeFromString("Dissolve"), pf::ArgumentException);
    EXPECT_THROW(TransitionUtils::TypeFromString("3"), pf::ArgumentException);
    EXPECT_THROW(TransitionUtils::TypeFromString(""), pf::ArgumentException);

    const std::pair<TransitionType, pf::Vector4> defaults[] = {
        {TransitionType::Crossfade, {0, 0, 0, 0}},    {TransitionType::BandedSwirl, {5, 10, 0, 0}},
        {TransitionType::Disolve, {99999, 0, 0, 0}},  {TransitionType::LineReveal, {0.025f, 0.5f, 0.5f, 0}},
        {TransitionType::Ripple, {20, 10, 0.05f, 0}}, {TransitionType::Wave, {0.1f, 14, 20, 0}},
        {TransitionType::Custom, {0, 0, 0, 0}},
    };
    // The components are compared one at a time with float tolerance, because values such as 0.025
    // and 0.05 have no exact binary form.
    for (const auto& [type, expected] : defaults) {
        const pf::Vector4 params = TransitionUtils::GetDefaultParams(type);
        EXPECT_FLOAT_EQ(params.x, expected.x);
        EXPECT_FLOAT_EQ(params.y, expected.y);
        EXPECT_FLOAT_EQ(params.z, expected.z);
        EXPECT_FLOAT_EQ(params.w, expected.w);
    }
}

TEST_F(SpriteActorTest, UndefinedTypeHasZeroDefaultsWithAnError) {
    // The cast makes a value that no enumerator names, which is why the expected message carries
    // the bare number 25. The call still returns usable zero parameters and reports through the
    // log instead of throwing.
    const pf::Vector4 params = TransitionUtils::GetDefaultParams(static_cast<TransitionType>(25));
    EXPECT_EQ(params.x + params.y + params.z + params.w, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Default transition params for '25' not defined."});
}

TEST_F(SpriteActorTest, RendererBuildsItsMeshMaterialAndSharedCloudsOnce) {
    pf::SceneObject* object = pf::SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<TransitionalSpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // A scene object takes only one of these renderers: the second request yields null, and the
    // count below shows that no extra mesh filter was left behind.
    EXPECT_EQ(object->AddComponent<TransitionalSpriteRenderer>(), nullptr);
    ASSERT_NE(sprite->MeshFilter(), nullptr);
    ASSERT_NE(sprite->MeshRenderer(), nullptr);
    EXPECT_EQ(object->GetComponents<pf::MeshFilter>().size(), 1u);
    EXPECT_EQ(sprite->MeshFilter()->SharedMesh()->Name(), "Generated Quad Mesh (Instance)");
    pf::Material* material = sprite->Material();
    ASSERT_NE(material, nullptr);
    // The renderer's own material must be the very one the mesh renderer draws with; otherwise
    // changes to keywords, tint or flip would not reach the screen.
    EXPECT_EQ(sprite->MeshRenderer()->SharedMaterial(), material);
    EXPECT_EQ(material->GetShader()->Name(), "Kestrova/TransitionalSprite");
    pf::Texture* clouds = material->GetTexture("_CloudsTex");
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->Name(), "Clouds");
    EXPECT_EQ(clouds->Width(), 64);
    // A second renderer shares the one clouds texture.
    auto* other = pf::SceneObject::Create("Other")->AddComponent<TransitionalSpriteRenderer>();
    EXPECT_EQ(other->Material()->GetTexture("_CloudsTex"), clouds);
    EXPECT_NE(other->Material(), material);
    // Disabled, the mesh renderer goes off; enabled again, a new seed is drawn.
    Frames(3);
    // The seed is kept from before the pause, and two frames pass while the component is off, so
    // the clock has moved on and a fresh seed must differ.
    const pf::Vector2 seed = sprite->RandomSeed();
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->MeshRenderer()->Enabled());
    Frames(2);
    sprite->SetEnabled(true);
    EXPECT_TRUE(sprite->MeshRenderer()->Enabled());
    EXPECT_NE(sprite->RandomSeed().x, seed.x);
    const float t = pf::Time::TimeSinceStart();
    // The seed is the absolute sine and cosine of the time since start, so both parts lie between
    // 0 and 1. The check holds only because no frame runs between enabling and reading the clock.
    EXPECT_FLOAT_EQ(sprite->RandomSeed().x, std::abs(std::sin(t)));
    EXPECT_FLOAT_EQ(sprite->RandomSeed().y, std::abs(std::cos(t)));
}

TEST_F(SpriteActorTest, QuadTakesTheLargerSidesAndEachTextureItsOwnPixelsOnThePivot) {
    auto* sprite = pf::SceneObject::Create("Sprite")->AddComponent<TransitionalSpriteRenderer>();
    pf::Mesh* mesh = sprite->Mesh();
    // No main texture: no quad.
    sprite->SetTransitionTexture(NamedTexture("Incoming", 10, 10));
    // An incoming texture alone gives no vertices, since the quad is built only once there is a
    // main texture.
    EXPECT_EQ(mesh->VertexCount(), 0);
    // The incoming texture is cleared first, so that the next quad is sized by the main texture
    // alone.
    sprite->SetTransitionTexture(nullptr);

    sprite->SetMainTexture(NamedTexture("Tall", 200, 400));
    ASSERT_EQ(mesh->VertexCount(), 4);
    // At the default 100 pixels per unit, 200 x 400 pixels make 2 x 4 units, and a centred pivot
    // puts the corners at -1 to 1 and -2 to 2. The order is bottom left, top left, bottom right,
    // top right.
    const std::vector<pf::Vector3> centred{{-1, -2, 0}, {-1, 2, 0}, {1, -2, 0}, {1, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh->Vertices()[i].x, centred[i].x) << i;
        EXPECT_FLOAT_EQ(mesh->Vertices()[i].y, centred[i].y) << i;
        // With that corner order the first two vertices form the left edge and the even ones the
        // bottom edge, which gives the expected u and v directly from the index.
        EXPECT_FLOAT_EQ(mesh->Uv()[i].x, i < 2 ? 0.0f : 1.0f) << i;
        EXPECT_FLOAT_EQ(mesh->Uv()[i].y, i % 2 == 0 ? 0.0f : 1.0f) << i;
    }
    // Both triangles share the diagonal between vertices 1 and 2 and wind the same way, so the
    // quad faces one side as a whole.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));

    // Bottom centre at the origin.
    sprite->SetPivot({0.5f, 0});
    EXPECT_FLOAT_EQ(mesh->Vertices()[0].y, 0);
    EXPECT_FLOAT_EQ(mesh->Vertices()[1].y, 4);
    EXPECT_FLOAT_EQ(mesh->Vertices()[0].x, -1);

    // A wide incoming texture: the quad is 400 x 400 pixels; the tall main
    // texture spans x from -0.5 to 1.5 (its own width, centred), y from 0 to
    // 1 (bottom-aligned); the wide one x 0 to 1 and y 0 to 2.
    sprite->SetTransitionTexture(NamedTexture("Wide", 400, 200));
    // The quad takes the larger width and the larger height, 400 x 400 pixels, so its top right
    // corner is at x = 400 / 100 / 2 = 2 and y = 4.
    EXPECT_FLOAT_EQ(mesh->Vertices()[3].x, 2);
    EXPECT_FLOAT_EQ(mesh->Vertices()[3].y, 4);
    // The 400 pixel quad is two widths of the 200 pixel texture. Centred on the pivot, that leaves
    // half a width over on each side: 0.5 - 1 = -0.5 on the left and 0.5 + 1 = 1.5 on the right.
    EXPECT_FLOAT_EQ(mesh->Uv()[0].x, -0.5f);
    EXPECT_FLOAT_EQ(mesh->Uv()[0].y, 0);
    EXPECT_FLOAT_EQ(mesh->Uv()[3].x, 1.5f);
    EXPECT_FLOAT_EQ(mesh->Uv()[3].y, 1);
    EXPECT_FLOAT_EQ(mesh->Uv2()[0].x, 0);
    EXPECT_FLOAT_EQ(mesh->Uv2()[3].x, 1);
    // The incoming texture has its own coordinate set. Its 200 pixels fit twice into the 400 pixel
    // height, and with the pivot at the bottom all of the excess lies above, so v runs to 2.
    EXPECT_FLOAT_EQ(mesh->Uv2()[3].y, 2);

    // Twice the pixels per unit: half the size.
    sprite->SetPixelsPerUnit(200);
    // Only the vertices change here: 400 pixels at 200 per unit are 2 units wide, so the right
    // edge moves from 2 to 1 and the top from 4 to 2.
    EXPECT_FLOAT_EQ(mesh->Vertices()[3].x, 1);
    EXPECT_FLOAT_EQ(mesh->Vertices()[3].y, 2);
}

TEST_F(SpriteActorTest, TransitionsBlendIntoTheIncomingTextureAndCutShortOnesLand) {
    auto* sprite = pf::SceneObject::Create("Sprite")->AddComponent<TransitionalSpriteRenderer>();
    pf::Texture2D* first = NamedTexture("First", 100, 100);
    pf::Texture2D* second = NamedTexture("Second", 100, 100);
    pf::Texture2D* third = NamedTexture("Third", 100, 100);
    // The first texture is placed at once, whatever the duration.
    pf::Task<void> placed = sprite->TransitionToAsync(first, 5);
    // With no main texture there is nothing to blend from, so the task is already complete when
    // the call returns, even with a duration of 5.
    EXPECT_TRUE(placed.IsCompleted());
    EXPECT_EQ(sprite->MainTexture(), first);

    pf::Task<void> blend = sprite->TransitionToAsync(second, 1, EasingType::Linear, TransitionType::Blinds);
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Blinds);
    // No parameters were passed, so the first value of the Blinds defaults, 6, must have been
    // written along with the type.
    EXPECT_FLOAT_EQ(sprite->TransitionParams().x, 6);
    EXPECT_EQ(sprite->TransitionTexture(), second);
    Frames(5);
    EXPECT_FALSE(blend.IsCompleted());
    // Five frames of a tenth of a second bring a linear blend of one second to about 0.5. The
    // window leaves room for a frame more or less.
    EXPECT_GT(sprite->TransitionProgress(), 0.3f);
    EXPECT_LT(sprite->TransitionProgress(), 0.7f);
    Finish(blend);
    EXPECT_EQ(sprite->MainTexture(), second);
    // On landing, the incoming texture becomes the main one and the progress goes back to 0. If it
    // stayed at 1, the next blend would begin at its end.
    EXPECT_FLOAT_EQ(sprite->TransitionProgress(), 0);

    // Without a type the effect stays; given parameters win over the defaults.
    pf::Task<void> again = sprite->TransitionToAsync(third, 1);
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Blinds);
    Frames(3);
    pf::Task<void> cut = sprite->TransitionToAsync(first, 1, EasingType::Linear, TransitionType::Wave,
                                                   pf::Vector4{1, 2, 3, 4});
    // The default w for Wave is 0, so reading 4 shows that the given parameters were used.
    EXPECT_FLOAT_EQ(sprite->TransitionParams().w, 4);
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Wave);
    Frames(2);
    // The cut-short transition completed when the new one started.
    EXPECT_TRUE(again.IsCompleted());
    Finish(cut, 20);
    // The final texture is that of the latest call; the interrupted blend into Third must not come
    // back and overwrite it.
    EXPECT_EQ(sprite->MainTexture(), first);
    EXPECT_FLOAT_EQ(sprite->TransitionProgress(), 0);

    // Crossfade is the path without a keyword.
    pf::Task<void> plain = sprite->TransitionToAsync(second, 0, EasingType::Linear, TransitionType::Crossfade);
    // A duration of zero with a texture already shown is waited for here, not checked at once as
    // the first placement was.
    Finish(plain);
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Crossfade);
    EXPECT_EQ(sprite->MainTexture(), second);
}

TEST_F(SpriteActorTest, FadesAndTintsTweenInScaledTimeAndFlipsWriteTheirComponent) {
    auto* sprite = pf::SceneObject::Create("Sprite")->AddComponent<TransitionalSpriteRenderer>();
    sprite->SetTintColor({0.2f, 0.4f, 0.6f, 1});
    pf::Task<void> fade = sprite->FadeOutAsync(1);
    Frames(5);
    // Half of a one second fade has passed, so the opacity is near 0.5; the tolerance is just over
    // the 0.1 that one frame adds. The colour channels must not move with a fade.
    EXPECT_NEAR(sprite->Opacity(), 0.5f, 0.11f);
    EXPECT_FLOAT_EQ(sprite->TintColor().g, 0.4f);
    // A new fade lands the running one first.
    pf::Task<void> in = sprite->FadeToAsync(0.8f, 0);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0.8f);
    Frames(2);
    EXPECT_TRUE(fade.IsCompleted());

    pf::Time::SetTimeScale(10);
    // Ten frames of a tenth of a second would not end it in scaled time 1.
    pf::Task<void> tint = sprite->TintToAsync({1, 0, 0, 1}, 1);
    // At a time scale of 10 each frame counts as a full second, so four frames are more than
    // enough for a tint of one second. Unscaled, they would cover only 0.4 seconds.
    Frames(4);
    EXPECT_TRUE(tint.IsCompleted());
    EXPECT_FLOAT_EQ(sprite->TintColor().r, 1);
    // The time scale is global state, so it is put back before anything else runs.
    pf::Time::SetTimeScale(1);

    sprite->SetFlipX(true);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_FALSE(sprite->FlipY());
    const pf::Vector4 flip = sprite->Material()->GetVector("_Flip");
    // A flip is stored as a sign in the material's vector: -1 mirrors that axis and 1 leaves it.
    // Flipping x must leave y and z at 1.
    EXPECT_EQ(flip.x, -1);
    EXPECT_EQ(flip.y, 1);
    EXPECT_EQ(flip.z, 1);
    sprite->SetFlipX(false);
    EXPECT_FALSE(sprite->FlipX());
}

TEST_F(SpriteActorTest, ActorStartsHiddenAndShowsTheConvertedTextureWithoutBlendFirst) {
    AddTexture("CharFull_00101_ANGRY", 300, 600);
    AddTexture("CharFull_00101_SAD", 300, 600);
    names.names[{"Zividu", "ANGRY"}] = "CharFull_00101_ANGRY";
    names.names[{"Zividu", "SAD"}] = "CharFull_00101_SAD";
    std::unique_ptr<SpriteActor> actor = Actor("Zividu", {0.5f, 0});
    TransitionalSpriteRenderer* sprite = actor->SpriteRenderer();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->gameObject(), actor->SceneObject());
    // A new actor is invisible through its opacity of 0, not through a missing renderer: the
    // sprite component exists from the start and simply has no texture yet.
    EXPECT_FALSE(actor->IsVisible());
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0);
    EXPECT_EQ(sprite->MainTexture(), nullptr);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0);

    pf::Task<void> change = actor->ChangeAppearanceAsync("ANGRY", 2);
    EXPECT_EQ(actor->Appearance(), "ANGRY");
    // A duration of 2 is given, but the change is complete at once, because the first texture has
    // nothing to blend from.
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(sprite->MainTexture()->Name(), "CharFull_00101_ANGRY");
    EXPECT_EQ(names.asked.back(), (std::pair<std::string, std::string>{"Zividu", "ANGRY"}));
    // The name from the converter goes to the loader unchanged and with the preload flag set; the
    // path prefix in the metadata does not appear in it.
    EXPECT_EQ(loads.back(), (std::pair<std::string, bool>{"CharFull_00101_ANGRY", true}));
    bool logged = false;
    for (const auto& [text, level] : lines)
        logged = logged || text == "[SpriteActor] Texture Name ::: CharFull_00101_ANGRY";
    EXPECT_TRUE(logged);

    pf::Task<void> shown = actor->ChangeVisibilityAsync(true, 1);
    Finish(shown, 20);
    EXPECT_FLOAT_EQ(sprite->Opacity(), 1);
    // The next change blends.
    pf::Task<void> sad = actor->ChangeAppearanceAsync("SAD", 1);
    Frames(3);
    // After three frames of a one second blend, the old texture is still the main one and the new
    // one sits in the transition slot.
    EXPECT_FALSE(sad.IsCompleted());
    EXPECT_EQ(sprite->TransitionTexture()->Name(), "CharFull_00101_SAD");
    Finish(sad, 20);
    EXPECT_EQ(sprite->MainTexture()->Name(), "CharFull_00101_SAD");

    // The headless view names what the sprite shows.
    const std::string view = pf::HeadlessView::Render();
    EXPECT_NE(view.find("Zividu: ProxyBehaviour | MeshFilter | MeshRenderer | TransitionalSpriteRenderer "
                        "\"CharFull_00101_SAD\" alpha 1"),
              std::string::npos)
        << view;
}

TEST_F(SpriteActorTest, UnknownTexturesAndMissingAppearancesShowTheWhiteTexture) {
    // The converter knows no name for it; the resource manager none for the other.
    names.names[{"Ghost", "LOST"}] = "CharFull_09901_LOST";
    std::unique_ptr<SpriteActor> actor = Actor("Ghost");
    TransitionalSpriteRenderer* sprite = actor->SpriteRenderer();
    pf::Task<void> unknown = actor->ChangeAppearanceAsync("GRUMPY", 0);
    Finish(unknown);
    EXPECT_EQ(actor->Appearance(), "GRUMPY");
    // The converter returned an empty name, and the actor keeps the requested appearance even
    // though only the white texture can be shown.
    EXPECT_EQ(sprite->MainTexture(), pf::Texture2D::WhiteTexture());
    pf::Task<void> missing = actor->ChangeAppearanceAsync("LOST", 0);
    Finish(missing);
    // This second case gets one step further: the converter has a name, the loader is asked for it
    // and returns null. The recorded request shows which of the two fallbacks ran.
    EXPECT_EQ(loads.back().first, "CharFull_09901_LOST");
    EXPECT_EQ(sprite->MainTexture(), pf::Texture2D::WhiteTexture());
    // A missing picture is an expected case, so neither fallback may log an error.
    EXPECT_TRUE(Errors().empty());

    // Shown without an appearance or a default: the white texture first.
    std::unique_ptr<SpriteActor> blank = Actor("Blank");
    pf::Task<void> shown = blank->ChangeVisibilityAsync(true, 0);
    Finish(shown, 20);
    EXPECT_EQ(blank->SpriteRenderer()->MainTexture(), pf::Texture2D::WhiteTexture());
    // Showing an actor that was never given an appearance still goes through the converter, with
    // an empty appearance string.
    EXPECT_EQ(names.asked.back(), (std::pair<std::string, std::string>{"Blank", ""}));
    EXPECT_FLOAT_EQ(blank->SpriteRenderer()->Opacity(), 1);

    // Without a converter at all the white texture still serves.
    dw::SetRole<dw::StoryPictureNames>(nullptr);
    std::unique_ptr<SpriteActor> lone = Actor("Lone");
    pf::Task<void> lonely = lone->ChangeAppearanceAsync("ANY", 0);
    Finish(lonely);
    EXPECT_EQ(lone->SpriteRenderer()->MainTexture(), pf::Texture2D::WhiteTexture());
}

TEST_F(SpriteActorTest, TintingAHiddenActorKeepsItHiddenUntilShown) {
    std::unique_ptr<SpriteActor> actor = Actor("Mira");
    TransitionalSpriteRenderer* sprite = actor->SpriteRenderer();
    actor->SetTintColor({1, 0.5f, 0.5f, 0.6f});
    // The tint's alpha of 0.6 must not leak into the opacity while the actor is hidden, though the
    // colour itself is taken over at once.
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0);
    EXPECT_FLOAT_EQ(sprite->TintColor().g, 0.5f);
    pf::Task<void> tint = actor->ChangeTintColorAsync({0, 1, 0, 0.7f}, 1);
    Finish(tint, 20);
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0);
    EXPECT_FLOAT_EQ(sprite->TintColor().g, 1);
    pf::Task<void> shown = actor->ChangeVisibilityAsync(true, 1);
    Finish(shown, 20);
    // Showing fades to the alpha of the last tint, 0.7, and not to 1, so the actor has to remember
    // that alpha while it is hidden.
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0.7f);
    // Hiding fades to nothing.
    actor->SetIsVisible(false);
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->Opacity(), 0);
    EXPECT_FALSE(actor->IsVisible());
}

TEST_F(SpriteActorTest, AnActorRemovedMidChangeEndsWithoutTouchingIt) {
    AddTexture("Lab_Night", 100, 100);
    AddTexture("Lab_Day", 100, 100);
    names.names[{"Back", "Night"}] = "Lab_Night";
    names.names[{"Back", "Day"}] = "Lab_Day";
    std::unique_ptr<SpriteActor> actor = Actor("Back");
    // An appearance is set first so that the next change has something to blend from; without it
    // the change would complete at once and there would be nothing to interrupt.
    actor->SetAppearance("Night");
    pf::Task<void> change = actor->ChangeAppearanceAsync("Day", 1);
    Frames(2);
    actor->Dispose();
    actor.reset();
    // Together with the two frames before, this covers 1.4 seconds, longer than the change was due
    // to last, so a late step that still reached for the actor would have run by now.
    Frames(12);
    EXPECT_TRUE(change.IsCompleted());
}

// Its scene object stays (nobody disposed it), and with it the renderer: the
// changes the actor started still end, at once, on what they were going to.
TEST_F(SpriteActorTest, AnActorDestroyedMidChangeEndsItsChangesOnTheirTargets) {
    AddTexture("Lab_Night", 100, 100);
    AddTexture("Lab_Day", 100, 100);
    names.names[{"Back", "Night"}] = "Lab_Night";
    names.names[{"Back", "Day"}] = "Lab_Day";
    std::unique_ptr<SpriteActor> actor = Actor("Back");
    actor->SetAppearance("Night");
    // The reference is taken from the actor while it lives, because the renderer has to be
    // examined after the actor is gone.
    const pf::Ref<TransitionalSpriteRenderer> sprite(actor->SpriteRenderer());
    // With 1000 seconds to go, the 20 frames allowed below cannot finish either change by time
    // alone, so completion has to come from the actor's end.
    pf::Task<void> change = actor->ChangeAppearanceAsync("Day", 1000);
    pf::Task<void> shown = actor->ChangeVisibilityAsync(true, 1000);
    Frames(2);
    ASSERT_FALSE(change.IsCompleted());
    actor.reset();
    Finish(change, 20);
    Finish(shown, 20);
    ASSERT_TRUE(sprite);
    // Ending early means landing on the target: the new texture is the main one and the opacity is
    // full, not the values reached after two frames.
    EXPECT_EQ(sprite->MainTexture()->Name(), "Lab_Day");
    EXPECT_FLOAT_EQ(sprite->Opacity(), 1);
}

} // namespace Kestrova::spriteactortest
