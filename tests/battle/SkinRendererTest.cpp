// The skin picture: the flat picture with its pieces, the layered and the
// skeletal rig from the skin's template and their fallbacks, the rig cache
// and its release, the grey look, the motions and the battle's
// transformation overlay.
#include "battle/presentation/SkinRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/Live2DPositionForTest.h"
#include "battle/presentation/effects/ShaderLinkers.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/SkeletalRig.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "ui/base/ButtonProperty.h"

namespace {

// Skin codes are formatted with five digits, so 10100 is looked up as "L2D_10100" and
// "CharFull_10100". The fixture gives 10100 a layered template and pictures, and 10200 a skeletal
// template without pictures, so the code passed to SetSkin chooses the rig kind.
constexpr int kSkin = 10100;
constexpr int kSpineSkin = 10200;
// Seconds per simulated frame. Fade tests divide a duration by it to find how many steps to run.
constexpr float kSkinFrame = 0.05f;

// Reads a file by its path below the source directory, in binary so the bytes come through
// unchanged. A file that cannot be opened gives an empty string and no error here.
std::string SkinReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The states the rigs' state machines carry, with the float "healthStatus".
pf::AnimatorController* SkinRigController() {
    auto* controller = pf::AnimatorController::Create("Rig");
    controller->AddParameter(SkinRenderer::kHealthStatus, pf::AnimatorControllerParameterType::Float);
    controller->AddParameter("rest", pf::AnimatorControllerParameterType::Trigger);
    auto& base = controller->Layer(0);
    base.AddState("Idle").defaultState = true;
    // These states have no way out, and "touch", "Normal_Special" and "Special_Normal" have no way
    // in either, so they are entered only by being played by name. A state once played therefore
    // stays current, which lets tests prove that a refused motion changed nothing.
    for (const char* state : {"touch", "Normal_Special", "Special_Normal", "E_rest"}) base.AddState(state);
    base.State("Idle")->AddTransition("E_rest").When(pf::AnimatorConditionMode::If, "rest");
    return controller;
}

// Passed to Make with designated initializers, which must follow the order of the fields. The
// first two become the renderer's flags before it is switched on; holder = false leaves out the
// "Live2D" child that rigs are placed under.
struct SkinOptions {
    bool overlay = false;
    bool overlayAnimation = false;
    bool holder = true;
};

// Replaces the resource loaders with lookups in the maps below, so a test decides what exists by
// filling textures and templates, then builds a renderer with Make and reads the widgets it drew
// on. The loaders look in the maps at call time, so entries may be added or erased between two
// SetSkin calls.
class SkinRendererTest : public ::testing::Test {
protected:
    SkinRendererTest() {
        dwtest::StartInEmptyScene();
        pf::PlayerPrefs::Reset();
        placeholder = pf::Texture2D::Create(2, 2);
        // The existence query carries a four-character ending that the map keys lack, so it is cut
        // off before the lookup. The size check comes first because size() - 4 is unsigned and
        // would wrap round for a shorter name.
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            return name.size() > 4 && textures.count(name.substr(0, name.size() - 4)) > 0;
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            const auto found = textures.find(name);
            return found == textures.end() ? nullptr : found->second;
        };
        // Answers to the one name "placeholder", so a test that finds this texture on the picture
        // knows that the fallback was taken.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return name == "placeholder" ? placeholder : nullptr;
        };
        dwtest::CoreRoles().Resources().loadLive2DTemplate = [this](const std::string& name) -> pf::Template* {
            // Counted before the lookup, so a request for a template that does not exist counts
            // too. An unchanged count shows that a skin came from the renderer's cache.
            ++loads[name];
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        dwtest::CoreRoles().Resources().clearLive2DPreload = [this] { ++preloadClears; };
        // Pieces 0 and 3 leave a gap on purpose to be checked: a renderer that filled its piece
        // widgets in sequence would put the second piece on widget 1 instead of widget 3.
        AddPictures(kSkin, {0, 3});
        AddLayeredTemplate(kSkin);
        AddSkeletalTemplate(kSpineSkin);
    }
    ~SkinRendererTest() override {
        // The loaders captured this fixture and are held by the shared roles, which are reached
        // through a global accessor, so they have to be emptied before the maps go away. The
        // character table, the static click block, the preferences and the build list are shared
        // in the same way and are put back for the next test.
        dwtest::CoreRoles().Resources().isExistResource = nullptr;
        dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        dwtest::CoreRoles().Resources().loadLive2DTemplate = nullptr;
        dwtest::CoreRoles().Resources().clearLive2DPreload = nullptr;
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        GameDB::set_character(nullptr);
        SkinRenderer::clickCallbackBlock = false;
        pf::PlayerPrefs::Reset();
        pf::SceneManager::ClearBuildList();
    }

    // The skin's full picture, its overlay, and the pieces of both at those
    // indices.
    void AddPictures(int skin, std::vector<int> pieces) {
        // The overlay gets the same piece indices as the main picture. For 10100 and piece 3 the
        // names are "CharFull_10100_03" and "CharFullOverlay_10100_03".
        for (const char* format : {"CharFull_{0:00000}", "CharFullOverlay_{0:00000}"}) {
            textures[pf::Format(format, skin)] = pf::Texture2D::Create(4, 4);
            for (int k : pieces) textures[pf::Format(format, skin) + pf::Format("_{0:00}", k)] = pf::Texture2D::Create(2, 2);
        }
    }
    pf::Texture2D* Picture(int skin, bool overlay, int piece = -1) const {
        std::string name = pf::Format(overlay ? "CharFullOverlay_{0:00000}" : "CharFull_{0:00000}", skin);
        if (piece >= 0) name += pf::Format("_{0:00}", piece);
        // Throws for a name that was not registered, so a wrong skin or piece in an expectation
        // stops the test instead of comparing with null. A negative piece means the whole picture.
        return textures.at(name);
    }
    // A layered rig template: its rig and animator on "AnimationCharacter",
    // its drawables on "Drawables", one mask.
    void AddLayeredTemplate(int skin) {
        const std::string name = pf::Format("L2D_{0:00000}", skin);
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[](pf::SceneObject& root) {
            pf::SceneObject* body = pf::CreateChild(root, "AnimationCharacter");
            pf::CreateChild(*body, "Drawables");
            body->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(SkinRigController());
            auto* rig = body->AddComponent<pf::rig::RigModel>();
            // The drawable and the mask give the rig something to draw and a render texture; the
            // cache test watches that mask to see when a rig's resources are released.
            rig->AddDrawable("ArtMesh0");
            rig->AddMask(4, 4);
        }});
    }
    // A skeletal rig template: one material with "_GrayPhase", one without.
    void AddSkeletalTemplate(int skin) {
        const std::string name = pf::Format("L2D_{0:00000}", skin);
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[](pf::SceneObject& root) {
            pf::rig::SkeletalRig* rig = pf::rig::SkeletalRig::CreateCharacter(root.transform());
            rig->GetAnimator()->SetRuntimeAnimatorController(SkinRigController());
            // The order counts: the grey test reads index 0 as the material with the grey property
            // and index 1 as the one without it. Setting the property to 0 is what makes the first
            // material carry it.
            pf::Material* phased = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Colored"));
            phased->SetFloat(pf::rig::SkeletalRig::kGrayProperty, 0.f);
            pf::Material* plain = pf::Material::Create(pf::Shader::Find("Unlit/Transparent Colored"));
            rig->GetRenderer()->SetSharedMaterials({phased, plain});
        }});
    }
    // Has the expected body object but neither a layered nor a skeletal rig on it, so loading
    // succeeds and the search for a rig is what fails.
    void AddBareTemplate(int skin) {
        const std::string name = pf::Format("L2D_{0:00000}", skin);
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[](pf::SceneObject& root) {
            pf::CreateChild(root, "AnimationCharacter");
        }});
    }

    // Builds a widget with its piece children, unlike the member overload above, which looks up a
    // texture. The children are named SubTex_0 upwards, and Piece finds them by the same names.
    static pf::ui::TextureWidget* Picture(pf::SceneObject& parent, const char* name) {
        pf::SceneObject* o = pf::CreateChild(parent, name);
        for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k)
            pf::CreateChild(*o, pf::Format("SubTex_{0}", k).c_str())->AddComponent<pf::ui::TextureWidget>();
        return o->AddComponent<pf::ui::TextureWidget>();
    }
    // A renderer laid out as the screens lay it out: the main picture and the
    // overlay with their eight pieces, the rig holder, the sorting group.
    SkinRenderer* Make(SkinOptions o = SkinOptions{}) {
        // Each call points go, picture, overlay and holder at the new renderer. Earlier renderers
        // are not removed here, so a test that makes two must keep its own pointer to the first.
        go = pf::SceneObject::Create("UIL_SkinRenderer");
        picture = Picture(*go, "Texture");
        overlay = Picture(*go, "Overlay");
        overlay->gameObject()->SetActive(false); // laid out hidden
        holder = o.holder ? pf::CreateChild(*go, "Live2D") : nullptr;
        // Kept inactive while it is put together, so the widgets, the holder, the sorting group
        // and both flags are in place by the time the object is switched on.
        go->SetActive(false);
        // The value 7 is what the rig test later expects as the layered rig's sorting order, which
        // shows that it was taken from this group.
        go->AddComponent<pf::SortingGroup>()->SetSortingOrder(7);
        auto* renderer = go->AddComponent<SkinRenderer>();
        renderer->enabledOverlayTexture = o.overlay;
        renderer->enabledOverlayAnimation = o.overlayAnimation;
        go->SetActive(true);
        return renderer;
    }
    pf::ui::TextureWidget* Piece(pf::ui::TextureWidget* main, int k) const {
        return main->transform()->Find(pf::Format("SubTex_{0}", k))->GetComponent<pf::ui::TextureWidget>();
    }
    pf::SceneObject* Instance(int skin) const {
        pf::Transform* found = holder->transform()->Find(std::to_string(skin));
        // A destroyed object can still hang under its parent until the frame ends, so one that is
        // dying counts as absent. The holder must exist, so this cannot be used after Make with
        // holder = false.
        return found && !found->gameObject()->IsDying() ? found->gameObject() : nullptr;
    }
    bool Logged(const std::string& part) const {
        const auto texts = log.Texts();
        // Matches a part of any captured text, whenever in the test it was logged. Cases that
        // share one test therefore need messages that differ from each other.
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    void Frames(int n) {
        // Moves the whole engine on by n steps of 0.05 s, so state machines, tweens and delayed
        // destruction all advance; 20 frames make one second.
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(kSkinFrame);
    }

    // It holds the engine too.
    dw::test::CapturedLog log;
    pf::Texture2D* placeholder = nullptr;
    std::map<std::string, pf::Texture2D*> textures;
    std::map<std::string, pf::Template*> templates;
    std::map<std::string, int> loads;
    int preloadClears = 0;
    pf::SceneObject* go = nullptr;
    pf::SceneObject* holder = nullptr;
    pf::ui::TextureWidget* picture = nullptr;
    pf::ui::TextureWidget* overlay = nullptr;
};

// ===== flat pictures =====

TEST_F(SkinRendererTest, TheFlatPictureShowsTheDeliveredPiecesOnlyWithTheFullTexture) {
    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSkin, false, false, true);
    EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::TEXTURE);
    EXPECT_EQ(picture->MainTexture(), Picture(kSkin, false));
    EXPECT_TRUE(picture->gameObject()->ActiveSelf());
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k) {
        SCOPED_TRACE(k);
        // Just the two registered indices may be active. The other widgets must be hidden and also
        // hold no texture, so nothing from an earlier skin can reappear when they are switched on.
        const bool delivered = k == 0 || k == 3;
        EXPECT_EQ(Piece(picture, k)->gameObject()->ActiveSelf(), delivered);
        EXPECT_EQ(Piece(picture, k)->MainTexture(), delivered ? Picture(kSkin, false, k) : nullptr);
    }
    EXPECT_NE(picture->GetMaterial(), nullptr) << "a grey-capable material was given";
    EXPECT_EQ(picture->GetMaterial()->GetShader(), pf::Shader::Find(SkinRenderer::kGrayShader));

    // The same skin is set again with fullTexture off, which must take back the pieces that are
    // already showing; a shortcut for an unchanged skin code would leave them on.
    renderer->SetSkin(kSkin, false, false, false);
    EXPECT_TRUE(picture->gameObject()->ActiveSelf());
    for (int k : {0, 3}) {
        EXPECT_FALSE(Piece(picture, k)->gameObject()->ActiveSelf()) << "fullTexture false: only the main picture";
        EXPECT_EQ(Piece(picture, k)->MainTexture(), nullptr);
    }
}

TEST_F(SkinRendererTest, AnUnknownSkinShowsThePlaceholderWithoutPieces) {
    SkinRenderer* renderer = Make();
    // A known skin goes first, so there is a picture and a piece 0 to replace. Neither 777 nor 0
    // has a texture, and both codes are still stored as the current skin.
    renderer->SetSkin(kSkin, false, false, true);
    for (int unknown : {777, 0}) {
        SCOPED_TRACE(unknown);
        renderer->SetSkin(unknown, false, false, true);
        EXPECT_EQ(renderer->p_skinCode(), unknown);
        EXPECT_EQ(picture->MainTexture(), placeholder);
        EXPECT_TRUE(picture->gameObject()->ActiveSelf());
        EXPECT_FALSE(Piece(picture, 0)->gameObject()->ActiveSelf());
    }
}

TEST_F(SkinRendererTest, TheOverlayComesInTransformModeOnlyWhereTheRendererFollowsTransformations) {
    struct Case {
        bool transformMode, enabled, shows;
    };
    // The overlay needs both conditions: the mode asked for in the call and the flag on the
    // renderer. Pictures for the overlay exist in every case, so a hidden overlay comes from the
    // condition and not from absent art.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.transformMode << c.enabled);
        SkinRenderer* renderer = Make({.overlay = c.enabled});
        renderer->SetSkin(kSkin, false, c.transformMode, true);
        EXPECT_EQ(picture->MainTexture(), Picture(kSkin, false));
        EXPECT_EQ(overlay->gameObject()->ActiveSelf(), c.shows);
        if (!c.shows) continue;
        EXPECT_EQ(overlay->MainTexture(), Picture(kSkin, true));
        EXPECT_FLOAT_EQ(overlay->Alpha(), 0.f) << "the overlay waits for its fade";
        EXPECT_TRUE(Piece(overlay, 3)->gameObject()->ActiveSelf());
        EXPECT_EQ(Piece(overlay, 3)->MainTexture(), Picture(kSkin, true, 3));
        EXPECT_FLOAT_EQ(Piece(overlay, 3)->Alpha(), 0.f) << "not a battle picture";
    }
}

// ===== the drawing path =====

TEST_F(SkinRendererTest, TheRigKindFollowsTheTemplateAndTheAnimatedPictureOption) {
    struct Case {
        const char* what;
        int skin;
        bool isLive2D;
        bool option;
        bool expedition;
        SkinRenderType type;
    };
    const Case cases[] = {
        {"layered rig", kSkin, true, true, false, SkinRenderType::LIVE2D},
        {"skeletal rig", kSpineSkin, true, true, false, SkinRenderType::SPINE},
        {"no rig asked for", kSkin, false, true, false, SkinRenderType::TEXTURE},
        {"option off outside the expedition", kSkin, true, false, false, SkinRenderType::TEXTURE},
        {"option off inside the expedition", kSkin, true, false, true, SkinRenderType::LIVE2D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case registers and loads its own scene, so the list is emptied first. Index 8
        // counts as the expedition: with the option off, scene 0 gives a flat picture for skin
        // 10100, while scene 8 still gives the layered rig.
        pf::SceneManager::ClearBuildList();
        const int scene = c.expedition ? 8 : 0;
        pf::SceneManager::RegisterScene(scene, "Scene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(scene);
        ZuUserConfig::Instance().SetLive2DOption(c.option);
        EXPECT_EQ(SkinRenderer::GetLive2DOption(), c.option || c.expedition);

        SkinRenderer* renderer = Make();
        renderer->SetSkin(c.skin, c.isLive2D, false, true);
        EXPECT_EQ(renderer->GetSkinRenderType(), c.type);
        // The flat picture and a rig exclude each other: when a rig is on show, the main picture
        // must be hidden.
        EXPECT_EQ(picture->gameObject()->ActiveSelf(), c.type == SkinRenderType::TEXTURE);
        pf::Transform* rig = renderer->GetLive2dTransform();
        if (c.type == SkinRenderType::TEXTURE) {
            EXPECT_EQ(rig, nullptr);
            continue;
        }
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->gameObject()->Name(), "AnimationCharacter");
        EXPECT_EQ(rig->parent()->gameObject(), Instance(c.skin)) << "named after the skin code";
        EXPECT_TRUE(rig->gameObject()->ActiveInHierarchy());
        // Motions and the grey look go through this reference, so it has to be the animator of the
        // instance on show.
        EXPECT_EQ(renderer->animator.Get(), rig->GetComponent<pf::Animator>());
        if (c.type == SkinRenderType::LIVE2D) {
            EXPECT_EQ(renderer->_live2DController->SortingOrder(), 7);
            EXPECT_EQ(renderer->_live2DController->SortingMode(), pf::rig::RigSortingMode::BackToFrontOrder);
            EXPECT_NE(rig->Find("Drawables")->GetComponent<ShaderLinker>(), nullptr);
        } else {
            EXPECT_EQ(renderer->_spineMeshRenderer.Get(), rig->GetComponent<pf::MeshRenderer>());
        }
    }
    // The option lives in a shared instance and the last case leaves it off. Other tests ask for
    // rigs without setting it, so it is switched on again here.
    ZuUserConfig::Instance().SetLive2DOption(true);
}

TEST_F(SkinRendererTest, ARigThatCannotBeShownFallsBackToTheFlatPictureAndIsNamed) {
    struct Case {
        const char* what;
        bool withHolder;
        bool bareTemplate;
        const char* logged;
    };
    const Case cases[] = {
        {"no rig template", true, false, "no rig template L2D_10300 of skin 10300"},
        {"a template with neither rig", true, true, "rig template L2D_10300 of skin 10300 has no rig"},
        {"no holder", false, true, "no rig holder under UIL_SkinRenderer, skin 10300"},
    };
    AddPictures(10300, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without a template, so the bare one added for an earlier case cannot
        // decide the next.
        templates.erase("L2D_10300");
        if (c.bareTemplate) AddBareTemplate(10300);
        SkinRenderer* renderer = Make({.holder = c.withHolder});
        renderer->SetSkin(10300, true, false, true);
        EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::TEXTURE);
        // A failed rig takes no place in the cache, so a later call for the same skin does not
        // find a broken entry.
        EXPECT_EQ(renderer->p_cachedSkinCount(), 0u);
        EXPECT_EQ(picture->MainTexture(), Picture(10300, false));
        EXPECT_TRUE(picture->gameObject()->ActiveSelf());
        EXPECT_TRUE(Logged(c.logged));
        if (c.withHolder) {
            // Checked without stepping a frame: the unusable instance has to be gone within the
            // SetSkin call itself, unlike purged rigs, which are counted after the next frame.
            EXPECT_EQ(holder->transform()->ChildCount(), 0) << "no half-built rig left behind";
        }
    }
}

TEST_F(SkinRendererTest, ACachedSkinIsShownAgainWithoutLoadingAndLaterCallsActOnIt) {
    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSkin, true, false, true);
    pf::Transform* layered = renderer->GetLive2dTransform();
    // The sequence is layered, skeletal, flat, then layered again, so the return to 10100 comes
    // after the renderer's references have pointed at another rig and at none.
    renderer->SetSkin(kSpineSkin, true, false, true);
    EXPECT_FALSE(Instance(kSkin)->ActiveSelf()) << "one rig on show";
    renderer->SetSkin(kSkin, false, false, true);
    EXPECT_FALSE(Instance(kSpineSkin)->ActiveSelf()) << "the flat picture hides every rig";

    renderer->SetSkin(kSkin, true, false, true);
    EXPECT_EQ(loads["L2D_10100"], 1) << "kept, not loaded again";
    EXPECT_EQ(renderer->GetLive2dTransform(), layered);
    EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::LIVE2D);
    EXPECT_TRUE(Instance(kSkin)->ActiveSelf());
    // Shows that the cached rig was made current again and not just switched on. If the controller
    // reference still belonged to an earlier state, the grey call would miss this rig.
    renderer->GrayScale(true, 0);
    EXPECT_TRUE(layered->GetComponent<pf::rig::RigModel>()->IsGray());
    EXPECT_EQ(renderer->_live2DController.Get(), layered->GetComponent<pf::rig::RigModel>());
}

TEST_F(SkinRendererTest, TheSkinsRowPlacesTheRigAndANegativeScaleMirrorsIt) {
    const std::string skins =
        "<CharacterSkinData>"
        "<Skin_10100 SkinCode=\"10100\" CharacterType=\"Zividu\" DefaultSkin=\"FALSE\" IngamePivotX=\"0\" "
        "IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" ParentSkinKey=\"0\" "
        "ExistLive2D=\"TRUE\" Live2DX=\"12\" Live2DY=\"-30\" Live2DScale=\"-0.5\" Grade=\"Common\" "
        "Grade_Live2D=\"Rare\"/>"
        "</CharacterSkinData>";
    // The table text is captured by value because the loader stays installed after this statement.
    // Other asset names get no data, and the fixture's destructor removes the loader together with
    // the character table.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [skins](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "CharacterSkinData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(skins.begin(), skins.end());
    };
    GameDB::set_character(std::make_shared<CharacterDB>(
        pf::FromJson<CharacterDB::Model>(SkinReadFile("content/metaData/character.json"))));

    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSkin, true, false, true);
    pf::Transform* rig = renderer->GetLive2dTransform();
    ASSERT_NE(rig, nullptr);
    // The row is split over two objects: its position (12, -30) goes to the shared holder, while
    // scale and turn go to the rig itself.
    EXPECT_FLOAT_EQ(holder->transform()->LocalPosition().x, 12.f);
    EXPECT_FLOAT_EQ(holder->transform()->LocalPosition().y, -30.f);
    // A scale of -0.5 becomes 0.5 on x and y plus a half turn about the y axis, so the mirroring
    // comes from the turn and the size stays positive. The angle is compared by its absolute value
    // because -180 and 180 are the same turn.
    EXPECT_FLOAT_EQ(rig->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(rig->LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(rig->LocalScale().z, 0.f);
    EXPECT_NEAR(std::fabs(rig->LocalEulerAngles().y), 180.f, 1e-3f);

    // Skin 10200 has no row in the table above, so it is still shown, with the lack logged and no
    // turn taken over from the mirrored rig before it.
    renderer->SetSkin(kSpineSkin, true, false, true);
    EXPECT_TRUE(Logged("[pivot data is null] skinCode = 10200"));
    EXPECT_NEAR(renderer->GetLive2dTransform()->LocalEulerAngles().y, 0.f, 1e-3f) << "unplaced without a row";
}

// ===== the cache =====

TEST_F(SkinRendererTest, AnEleventhRigIsKeptAndATwelfthPurgesTheCacheAndItsMasks) {
    SkinRenderer* renderer = Make();
    // The limit is tested before a load and does not include the rig being added. With a limit of
    // 10, the eleventh skin finds ten held and is kept; the twelfth finds eleven and empties the
    // cache first. The codes run from 20000 to 20010, then 20011.
    const int kept = static_cast<int>(SkinRenderer::MAX_LIVE2DSKIN_COUNT) + 1;
    for (int i = 0; i < kept; ++i) {
        AddLayeredTemplate(20000 + i);
        renderer->SetSkin(20000 + i, true, false, true);
    }
    ASSERT_EQ(renderer->p_cachedSkinCount(), SkinRenderer::MAX_LIVE2DSKIN_COUNT + 1) << "ten held take an eleventh";
    EXPECT_EQ(preloadClears, 0);
    // Taken while the rig is still cached, because after the purge its instance can no longer be
    // found by name. The mask's created state then tells whether the texture was released.
    pf::RenderTexture* firstMask =
        Instance(20000)->transform()->Find("AnimationCharacter")->GetComponent<pf::rig::RigModel>()->MaskTextures().front();
    ASSERT_TRUE(firstMask->IsCreated());

    renderer->SetSkin(20000, true, false, true);
    EXPECT_EQ(renderer->p_cachedSkinCount(), SkinRenderer::MAX_LIVE2DSKIN_COUNT + 1) << "a cached one purges nothing";

    AddLayeredTemplate(20000 + kept);
    renderer->SetSkin(20000 + kept, true, false, true);
    EXPECT_EQ(renderer->p_cachedSkinCount(), 1u) << "the twelfth drops them all before loading";
    EXPECT_FALSE(firstMask->IsCreated());
    EXPECT_EQ(preloadClears, 1);
    EXPECT_EQ(Instance(20000), nullptr);
    EXPECT_NE(Instance(20000 + kept), nullptr);
    EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::LIVE2D);
    // Purged instances are destroyed at the end of a frame, so the holder's child count is
    // meaningful only after a step. Until then Instance already reports them as absent.
    Frames(1);
    EXPECT_EQ(holder->transform()->ChildCount(), 1) << "the purged instances are gone by the next frame";

    // Fetched before the renderer is destroyed, since the controller is reached through it.
    // DestroyImmediate runs the removal at once, so no frame is needed before checking the mask.
    pf::RenderTexture* lastMask = renderer->_live2DController->MaskTextures().front();
    pf::DestroyImmediate(renderer);
    EXPECT_FALSE(lastMask->IsCreated()) << "removal releases the cache too";
    EXPECT_EQ(preloadClears, 2);
}

TEST_F(SkinRendererTest, TheTestSceneRegistersRigsPlacedByHandAndShowsTheLast) {
    SkinRenderer* renderer = Make();
    EXPECT_EQ(renderer->TestSetSkin(), 0) << "nothing placed";
    for (int skin : {kSkin, kSpineSkin}) {
        pf::SceneObject* placed = pf::Instantiate(templates.at(pf::Format("L2D_{0:00000}", skin)), holder);
        // The digits after the underscore become the skin code, so "Test_10100" is registered as
        // 10100. Of the placed rigs the last one in child order is shown and its code returned.
        placed->SetName("Test_" + std::to_string(skin));
    }
    // Has the underscore but no number after it. It comes last among the children, so it must be
    // passed over both in the count and in the choice of the rig to show.
    pf::CreateChild(*holder, "Unnumbered_");
    EXPECT_EQ(renderer->TestSetSkin(), kSpineSkin);
    EXPECT_EQ(renderer->p_cachedSkinCount(), 2u);
    EXPECT_EQ(renderer->GetSkinRenderType(), SkinRenderType::SPINE);
    EXPECT_TRUE(loads.empty()) << "shown from the placed rigs, nothing loaded";
}

TEST_F(SkinRendererTest, LoadedLive2DTestModelsStandWhereTheirEntrySaysOrAtTheDefaultHeight) {
    SkinRenderer* renderer = Make();
    pf::SceneObject* plain = pf::Instantiate(templates.at(pf::Format("L2D_{0:00000}", kSkin)), holder);
    plain->SetName("Test_" + std::to_string(kSkin));
    // Starts away from the default place to show which parts are overwritten: x and y become 0 and
    // DEFAULT_Y, while z keeps its 5.
    plain->transform()->SetLocalPosition(pf::Vector3(-50.f, -60.f, 5.f));
    pf::SceneObject* turned = pf::Instantiate(templates.at(pf::Format("L2D_{0:00000}", kSkin)), holder);
    // The extra 1 makes the name "Test_110100", so the second model of the same template has its
    // own code, 110100, and does not collide with 10100.
    turned->SetName("Test_1" + std::to_string(kSkin));
    auto* entry = turned->AddComponent<Live2DPositionForTest>();
    entry->x = 10.f;
    entry->y = 20.f;
    entry->scale = -2.f;
    renderer->TestSetSkin();

    EXPECT_EQ(plain->transform()->LocalPosition(), pf::Vector3(0.f, Live2DPositionForTest::DEFAULT_Y, 5.f));
    EXPECT_NE(plain->GetComponent<Live2DPositionForTest>(), nullptr) << "the default entry is added";
    EXPECT_EQ(plain->transform()->LocalScale().x, 1.f);
    EXPECT_EQ(turned->transform()->LocalPosition().x, 10.f);
    EXPECT_EQ(turned->transform()->LocalPosition().y, 20.f);
    EXPECT_EQ(turned->transform()->LocalScale().x, 2.f) << "a negative scale turns, never mirrors";
    EXPECT_EQ(turned->transform()->LocalScale().y, 2.f);
    EXPECT_NEAR(turned->transform()->LocalEulerAngles().y, 180.f, 1e-3f);
}

TEST_F(SkinRendererTest, ACopyOfARendererDrawsOnItsOwnWidgetsWithAnEmptyCache) {
    RegisterBattlePresentation(); // the copy is made by the registered type
    SkinRenderer* source = Make();
    // The source holds a rig and has a filled cache before it is copied, so an empty cache on the
    // copy means that the entries were not carried over.
    source->SetSkin(kSkin, true, false, true);
    pf::SceneObject* copy = pf::Instantiate(go);
    auto* renderer = copy->GetComponent<SkinRenderer>();
    ASSERT_NE(renderer, nullptr);
    // References to the renderer's own children must be turned to the copy's children. If they
    // still pointed at the source, both renderers would draw on the same widgets.
    EXPECT_EQ(renderer->textureSkin->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(renderer->live2DSkin->transform()->parent(), copy->transform());
    EXPECT_EQ(renderer->p_cachedSkinCount(), 0u);
    renderer->SetSkin(kSkin, false, false, true);
    EXPECT_TRUE(renderer->textureSkin->gameObject()->ActiveSelf());
    EXPECT_FALSE(picture->gameObject()->ActiveSelf()) << "the source's picture is left alone";
    EXPECT_NE(source->GetLive2dTransform(), nullptr);
}

// ===== the grey look =====

TEST_F(SkinRendererTest, GreyActsByKindAndAGreyRigStandsStill) {
    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSkin, false, false, true);
    // The second argument is a number of frames to wait, which matters to skeletal rigs alone.
    // Flat and layered skins turn grey within the call, so 3 is passed and no frame is stepped.
    renderer->GrayScale(true, 3);
    EXPECT_TRUE(renderer->IsGrayScale());
    EXPECT_TRUE(picture->IsGray());
    EXPECT_TRUE(Piece(picture, 0)->IsGray());
    renderer->GrayScale(false, 3);
    EXPECT_FALSE(picture->IsGray());

    renderer->SetSkin(kSkin, true, false, true);
    renderer->GrayScale(true, 3);
    EXPECT_TRUE(renderer->IsGrayScale()) << "the layered rig's grey switch, at once";
    EXPECT_TRUE(renderer->_live2DController->IsGray());
    EXPECT_FALSE(renderer->animator->Enabled());
    renderer->GrayScale(false, 3);
    EXPECT_FALSE(renderer->IsGrayScale());
    EXPECT_TRUE(renderer->animator->Enabled());
}

TEST_F(SkinRendererTest, ASkeletalRigGreysAfterTheSkippedFramesWhileItsStateMachineStopsAtOnce) {
    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSpineSkin, true, false, true);
    ASSERT_EQ(renderer->GetSkinRenderType(), SkinRenderType::SPINE);
    // Fetched once and read again after each grey call, so the renderer has to change these very
    // materials; replacing them would leave the pointers on the old values.
    const std::vector<pf::Material*> materials = renderer->_spineMeshRenderer->GetMaterials();
    ASSERT_EQ(materials.size(), 2u);

    // With two frames to skip, the grey phase is still 0 after the first frame and 1 after the
    // second. The animator does not wait for this, so the rig already stands still in between.
    renderer->GrayScale(true, 2);
    EXPECT_FALSE(renderer->animator->Enabled()) << "stopped at once";
    EXPECT_FALSE(renderer->IsGrayScale()) << "a skeletal rig never answers grey";
    Frames(1);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat(pf::rig::SkeletalRig::kGrayProperty), 0.f) << "one frame of two";
    Frames(1);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat(pf::rig::SkeletalRig::kGrayProperty), 1.f);
    EXPECT_FLOAT_EQ(materials[1]->GetColor(pf::rig::SkeletalRig::kColorProperty).a, 0.f)
        << "without the grey phase the colour goes clear";
    EXPECT_FALSE(materials[1]->HasProperty(pf::rig::SkeletalRig::kGrayProperty));

    // A skip of 0 applies within the call, so the phase and the colour are back without a frame
    // being stepped.
    renderer->GrayScale(false, 0);
    EXPECT_TRUE(renderer->animator->Enabled());
    EXPECT_FLOAT_EQ(materials[0]->GetFloat(pf::rig::SkeletalRig::kGrayProperty), 0.f) << "no frames to skip";
    EXPECT_EQ(materials[1]->GetColor(pf::rig::SkeletalRig::kColorProperty), (pf::Color{1, 1, 1, 1}));
}

// ===== motions =====

TEST_F(SkinRendererTest, MotionsPlayOnARigAndAreRefusedWhereTheyCannot) {
    SkinRenderer* renderer = Make();
    renderer->SetSkin(kSkin, false, false, true);
    // A flat picture has no animator, and calls meant for rigs are ordinary there. They must be
    // dropped silently, unlike the logged refusals on a rig further down.
    renderer->PlayMotion("touch", 0.f);
    renderer->SetTri("rest");
    renderer->UpdateHealthStatus(0.4f);
    EXPECT_TRUE(log.Texts().empty()) << "a flat picture does nothing and logs nothing";

    renderer->SetSkin(kSkin, true, false, true);
    renderer->UpdateHealthStatus(0.4f);
    EXPECT_FLOAT_EQ(renderer->animator->GetFloat(SkinRenderer::kHealthStatus), 0.4f);
    // An empty state name is refused with a log line, while a named motion plays. The two frames
    // after PlayMotion_Touch let the state machine enter "touch" before it is read.
    renderer->PlayMotion("", 0.f);
    EXPECT_TRUE(Logged(SkinRenderer::kStateMissing));
    renderer->PlayMotion_Touch();
    Frames(2);
    EXPECT_TRUE(renderer->animator->GetCurrentAnimatorStateInfo(0).IsName("touch"));

    ButtonProperty* button = go->AddComponent<ButtonProperty>();
    // The button's option text is the name of the state to play, so one handler can serve buttons
    // for different motions.
    button->optionText = "E_rest";
    SkinRenderer::clickCallbackBlock = true;
    renderer->OnClickPlay(button);
    Frames(2);
    EXPECT_TRUE(renderer->animator->GetCurrentAnimatorStateInfo(0).IsName("touch")) << "a popup is open";
    SkinRenderer::clickCallbackBlock = false;
    renderer->GrayScale(true, 0);
    renderer->OnClickPlay(button);
    // Grey is lifted before the frames run, so the animator could move again. "touch" still being
    // current shows that the click was dropped and not kept for later.
    renderer->GrayScale(false, 0);
    Frames(2);
    EXPECT_TRUE(renderer->animator->GetCurrentAnimatorStateInfo(0).IsName("touch")) << "the rig was grey";
    renderer->OnClickPlay(button);
    Frames(2);
    EXPECT_TRUE(renderer->animator->GetCurrentAnimatorStateInfo(0).IsName("E_rest"));

    // The layered rig is still on show but its animator reference is emptied, so this call is
    // logged, where the same call on the flat picture was not.
    renderer->animator = {};
    renderer->SetTri("rest");
    EXPECT_TRUE(Logged(SkinRenderer::kAnimatorMissing));
}

// ===== the battle's transformation overlay =====

class SkinTransformTest : public SkinRendererTest {
protected:
    SkinTransformTest() {
        // The base fixture has already started the engine and the empty scene. The session belongs
        // to Ingame, so the pointer kept here is released through Ingame::Destroy, which runs
        // before the base destructor empties the loaders.
        session = Ingame::InitScenario();
        session->player->fieldCharacter->activeCharacterSkinType = kSkin;
    }
    ~SkinTransformTest() override { Ingame::Destroy(); }

    // Builds the least an event needs: the event manager and the skill id that start and end are
    // matched by. The caller owns it and must keep it alive while it raises events with it.
    std::unique_ptr<StatusEffectContext> Effect(int skillId) {
        auto ctx = std::make_unique<StatusEffectContext>(nullptr, *session->eventManager);
        ctx->skillId = skillId;
        return ctx;
    }

    Ingame* session = nullptr;
};

TEST_F(SkinTransformTest, ATransformationFadesTheOverlayInAndItsEndFadesItOutAndClearsIt) {
    SkinRenderer* renderer = Make({.overlay = true});
    // Transform mode is off here, so the overlay appears through the event and not through
    // SetSkin.
    renderer->SetSkin(kSkin, false, false, true);
    auto transform = Effect(13501);
    session->eventManager->StatusEffectTransform(*transform);
    EXPECT_TRUE(Logged("[IngameSkinRender.TransformSkin] SkillCode : 13501"));
    ASSERT_TRUE(overlay->gameObject()->ActiveSelf());
    EXPECT_EQ(overlay->MainTexture(), Picture(kSkin, true));
    // The division is cut to whole frames and can lose one to rounding. The three extra steps
    // cover that and leave the tween time to start and finish.
    Frames(static_cast<int>(SkinRenderer::FADE_IN_TIME / kSkinFrame) + 3);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.f);

    // The end of an effect is matched by id: 20001 did not start the transformation, so even a
    // full fade-out time later the overlay is still opaque.
    session->eventManager->StatusEffectDeactivated(20001);
    Frames(static_cast<int>(SkinRenderer::FADE_OUT_TIME / kSkinFrame) + 3);
    EXPECT_TRUE(overlay->gameObject()->ActiveSelf()) << "another effect's end leaves the overlay on";
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.f);

    session->eventManager->StatusEffectDeactivated(13501);
    Frames(static_cast<int>(SkinRenderer::FADE_OUT_TIME / kSkinFrame) + 3);
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf()) << "cleared when faded out";
    EXPECT_FALSE(Piece(overlay, 3)->gameObject()->ActiveSelf());

    // Runs a second round after a finished fade-out. The clearing at the end of that fade must not
    // stay attached and hide the overlay when the new fade-in completes.
    session->eventManager->StatusEffectTransform(*transform);
    Frames(static_cast<int>(SkinRenderer::FADE_IN_TIME / kSkinFrame) + 3);
    EXPECT_TRUE(overlay->gameObject()->ActiveSelf()) << "the next fade-in keeps its overlay";
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.f);

    pf::DestroyImmediate(renderer);
    // The session outlives the renderer, so the renderer's removal must take its handler off the
    // event manager, or this event would call into a destroyed object.
    session->eventManager->StatusEffectTransform(*transform); // unsubscribed: no call into the removed renderer
}

TEST_F(SkinTransformTest, ARigTurnsToItsSpecialFormAndBackAndOnlyFollowingRenderersListen) {
    SkinRenderer* follower = Make({.overlay = true});
    follower->SetSkin(kSkin, true, false, true);
    // The raw pointer is kept because Make is called again below and moves the fixture's own
    // pointers to the second renderer.
    pf::Animator* rig = follower->animator.Get();
    auto transform = Effect(13501);
    session->eventManager->StatusEffectTransform(*transform);
    Frames(3);
    EXPECT_TRUE(rig->GetCurrentAnimatorStateInfo(0).IsName("Normal_Special"));
    session->eventManager->StatusEffectDeactivated(13501);
    Frames(3);
    EXPECT_TRUE(rig->GetCurrentAnimatorStateInfo(0).IsName("Special_Normal"));

    // From here on overlay means the new renderer's widget. Overlay pictures for 10100 exist, so
    // it stays hidden just because the renderer's overlay flag is off.
    SkinRenderer* plain = Make();
    plain->SetSkin(kSkin, false, false, true);
    session->eventManager->StatusEffectTransform(*transform);
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf()) << "a renderer without overlays does not follow";
}

TEST_F(SkinTransformTest, WithTheTwinkleTheReturnClearsTheOverlayAtOnce) {
    SkinRenderer* renderer = Make({.overlay = true, .overlayAnimation = true});
    auto* twinkle = overlay->gameObject()->AddComponent<pf::Animator>();
    // Assigned before SetSkin and the event, as the renderer is laid out without a twinkle. The
    // test then switches this animator on and off through the transformation alone.
    renderer->overlayAnimator = pf::Ref<pf::Animator>(twinkle);
    renderer->SetSkin(kSkin, false, false, true);
    auto transform = Effect(13501);
    session->eventManager->StatusEffectTransform(*transform);
    EXPECT_TRUE(twinkle->Enabled());
    EXPECT_TRUE(overlay->gameObject()->ActiveSelf());
    // No frame is stepped after the end event: with the twinkle there is no fade-out whose
    // completion could clear the overlay, so both must be off within the call.
    session->eventManager->StatusEffectDeactivated(13501);
    EXPECT_FALSE(twinkle->Enabled());
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf()) << "no tween would clear it";
}

TEST_F(SkinRendererTest, TemplatesNameItAndLobbyViewsReachItThroughItsInterface) {
    RegisterBattlePresentation();
    pf::SceneObject* named = pf::SceneObject::Create("Named");
    // Components are created by their registered text name here, so the registration has to come
    // first. The cast then checks that the object can be reached through the interface without
    // naming its class.
    pf::Component* made = named->AddComponent("SkinRenderer");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<dw::ISkinRenderer*>(made), nullptr);
    EXPECT_NE(named->AddComponent("Rig.RigModel"), nullptr) << "rig templates name the rig kit's parts";
}

} // namespace
