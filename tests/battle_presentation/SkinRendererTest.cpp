// The character picture: the skin's texture, its overlay in transform mode
// where the template allows one, and the skin's rig when asked for with the
// player's animated-picture option on (kept, placed from the skin's row,
// sorted from the sorting group, dropped past the limit and on removal);
// the texture wherever the rig cannot be shown; the dead look's grey.
#include "battle/presentation/SkinRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/records/RecordTables.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Json.h"
#include "platform/rig/RigModel.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr int kSkin = 10100;
constexpr int kOtherSkin = 10200;

// The path is taken from the source root, so the working directory does not matter. A file that
// cannot be opened gives an empty string and no error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hooks stand in for the texture and template loaders, and Make builds the object tree around a
// renderer. The members go, picture, overlay and holder describe the tree made last.
class SkinRendererTest : public ::testing::Test {
protected:
    SkinRendererTest() {
        dwtest::StartInEmptyScene();
        pf::PlayerPrefs::Reset();
        full = pf::Texture2D::Create(2, 2);
        cover = pf::Texture2D::Create(2, 2);
        // Textures exist for two skins and others get null. The unknown-skin test relies on this,
        // and the rig-limit test shows rigs of skins that have no texture at all.
        dw::RecordTables::Get().skinTexture = [this](int skin, bool isOverlay) -> pf::Texture* {
            if (skin != kSkin && skin != kOtherSkin) return nullptr;
            return isOverlay ? cover : full;
        };
        // The map is searched at each call, so a template added or erased in the middle of a test
        // counts from the next load on.
        dw::CoreHooks::Get().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        AddRigTemplate(kSkin);
        AddRigTemplate(kOtherSkin);
    }
    // The hooks are global and capture this fixture, so they must not outlive it. The text hook
    // and the character table are set by one test but cleared here for each, so a failed assertion
    // there leaves nothing behind.
    ~SkinRendererTest() override {
        dw::RecordTables::Get().skinTexture = nullptr;
        dw::CoreHooks::Get().loadTemplateAsset = nullptr;
        dw::CoreHooks::Get().loadTextAsset = nullptr;
        GameDB::set_character(nullptr);
        pf::PlayerPrefs::Reset();
    }

    // The rig template of a skin: its rig on "AnimationCharacter" with one
    // mask, or (withRig false) that child bare.
    void AddRigTemplate(int skin, bool withRig = true) {
        const std::string name = "L2D_" + std::to_string(skin);
        // The flag is captured by value because the recipe is stored in the template and can run
        // after this method has returned.
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[withRig](pf::SceneObject& root) {
            pf::SceneObject* body = pf::CreateChild(root, "AnimationCharacter");
            if (!withRig) return;
            auto* rig = body->AddComponent<pf::rig::RigModel>();
            rig->AddDrawable("ArtMesh0");
            // The mask gives the rig a render texture, whose release the limit test watches.
            rig->AddMask(4, 4);
        }});
    }
    // Without a holder the member keeps its former value, so Instance and checks on the holder
    // make sense only after a call that made one.
    SkinRenderer* Make(bool withOverlay, bool allowOverlay, bool withHolder = true) {
        go = pf::SceneObject::Create("UIL_SkinRenderer");
        picture = Widget(go, "Texture");
        overlay = withOverlay ? Widget(go, "Overlay") : nullptr;
        if (withHolder) {
            holder = pf::SceneObject::Create("Live2D");
            holder->transform()->SetParent(go->transform(), false);
        }
        // The object is off while it is put together, so the renderer wakes at the second
        // SetActive, when the widgets, the holder, the sorting group and allowOverlay are in
        // place. Adding the renderer to an active object would wake it before allowOverlay was
        // set.
        go->SetActive(false);
        auto* group = go->AddComponent<pf::SortingGroup>();
        // An order other than zero, so that a rig showing 7 must have taken it from this group.
        group->SetSortingOrder(7);
        auto* renderer = go->AddComponent<SkinRenderer>();
        renderer->allowOverlay = allowOverlay;
        go->SetActive(true);
        return renderer;
    }
    static pf::ui::TextureWidget* Widget(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o->AddComponent<pf::ui::TextureWidget>();
    }
    // The built rig instance of a skin under the holder, if any.
    pf::SceneObject* Instance(int skin) const {
        // Instances are named by the bare skin number, such as "10100", and not by the template
        // name "L2D_10100".
        pf::Transform* found = holder->transform()->Find(std::to_string(skin));
        return found ? found->gameObject() : nullptr;
    }
    // Looks for a part of a line in everything captured since the test began, so a text logged by
    // an earlier step of the same test matches too.
    bool Logged(const std::string& part) const {
        const auto texts = log.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    dw::test::CapturedLog log;
    pf::Texture2D* full = nullptr;
    pf::Texture2D* cover = nullptr;
    std::map<std::string, pf::Template*> templates;
    pf::SceneObject* go = nullptr;
    pf::SceneObject* holder = nullptr;
    pf::ui::TextureWidget* picture = nullptr;
    pf::ui::TextureWidget* overlay = nullptr;
};

TEST_F(SkinRendererTest, TheOverlayShowsOnlyInTransformModeWhereTheTemplateAllowsIt) {
    struct Case {
        bool transformMode, allowOverlay, shows;
    };
    // Both conditions are needed: each of the two failing cases turns off exactly one of them.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.transformMode << c.allowOverlay);
        // A new tree for each case, so the overlay texture expected to be null cannot be left over
        // from the case before.
        SkinRenderer* renderer = Make(true, c.allowOverlay);
        renderer->SetSkin(kSkin, false, c.transformMode, true);
        EXPECT_EQ(picture->MainTexture(), full);
        EXPECT_TRUE(picture->gameObject()->ActiveSelf());
        EXPECT_EQ(renderer->p_showsOverlay(), c.shows);
        // A hidden overlay is not even given its texture, so null is expected here and not the
        // cover.
        EXPECT_EQ(overlay->MainTexture(), c.shows ? cover : nullptr);
        EXPECT_EQ(overlay->gameObject()->ActiveSelf(), c.shows);
    }
}

TEST_F(SkinRendererTest, TheRigShowsWhenAskedForWithTheAnimatedPictureOptionOn) {
    SkinRenderer* renderer = Make(true, true);
    renderer->SetSkin(kSkin, false, true, true);
    // The overlay has to be on first, or its absence under the rig would prove nothing.
    ASSERT_TRUE(overlay->gameObject()->ActiveSelf());

    renderer->SetSkin(kSkin, true, true, true);
    EXPECT_TRUE(renderer->p_wantsRig()) << "the option is on by default";
    pf::rig::RigModel* rig = renderer->p_rig();
    ASSERT_NE(rig, nullptr);
    pf::SceneObject* instance = Instance(kSkin);
    ASSERT_NE(instance, nullptr) << "built under the holder, named after the skin code";
    // The rig sits on the template's "AnimationCharacter" child, so the rig's parent is the root
    // of the instance.
    EXPECT_EQ(rig->transform()->parent(), instance->transform());
    EXPECT_TRUE(rig->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(picture->gameObject()->ActiveSelf());
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf()) << "no overlay over a rig";
    EXPECT_FALSE(renderer->p_showsOverlay());
    EXPECT_EQ(rig->SortingOrder(), 7);
    EXPECT_EQ(rig->SortingMode(), pf::rig::RigSortingMode::BackToFrontOrder);

    renderer->SetSkin(kSkin, false, false, true);
    // p_rig speaks of the rig on show, so it is null here although the instance is still kept.
    EXPECT_EQ(renderer->p_rig(), nullptr);
    EXPECT_FALSE(instance->ActiveSelf()) << "the kept rig hides behind the texture";
    EXPECT_TRUE(picture->gameObject()->ActiveSelf());

    renderer->SetSkin(kSkin, true, false, true);
    EXPECT_EQ(renderer->p_rig(), rig) << "kept, not built again";
    EXPECT_EQ(renderer->p_keptRigCount(), 1u);
    EXPECT_TRUE(instance->ActiveSelf());

    // The rig of the first skin is hidden but not removed, so a later return to that skin can use
    // it again.
    renderer->SetSkin(kOtherSkin, true, false, true);
    EXPECT_NE(renderer->p_rig(), rig);
    EXPECT_FALSE(instance->ActiveSelf()) << "one rig on show";
    EXPECT_TRUE(Instance(kOtherSkin)->ActiveSelf());
}

TEST_F(SkinRendererTest, WithTheOptionOffTheTextureShowsAndTheRigHides) {
    SkinRenderer* renderer = Make(false, false);
    // The rig must be up before the option goes off; otherwise the test would not show that
    // SetSkin takes a visible rig away.
    renderer->SetSkin(kSkin, true, false, true);
    ASSERT_NE(renderer->p_rig(), nullptr);
    ZuUserConfig::Instance().SetLive2DOption(false);
    // The same skin and the same arguments as before: SetSkin has to read the option again and
    // must not treat an unchanged skin as nothing to do.
    renderer->SetSkin(kSkin, true, false, true);
    EXPECT_FALSE(renderer->p_wantsRig());
    EXPECT_EQ(renderer->p_rig(), nullptr);
    EXPECT_FALSE(Instance(kSkin)->ActiveSelf());
    EXPECT_EQ(picture->MainTexture(), full);
    EXPECT_TRUE(picture->gameObject()->ActiveSelf());
}

// The dead look covers whatever the renderer shows: the widgets and the rig
// on show at the call, and a rig built or a skin set later, until it is
// switched off.
TEST_F(SkinRendererTest, GreyCoversThePictureAndEveryRigShownUntilSwitchedOff) {
    SkinRenderer* renderer = Make(true, true);
    renderer->SetSkin(kSkin, true, false, true);
    pf::rig::RigModel* first = renderer->p_rig();
    ASSERT_NE(first, nullptr);
    renderer->GrayScale(true, 3);
    EXPECT_TRUE(renderer->p_isGray());
    EXPECT_TRUE(first->IsGray());
    // Both widgets are hidden behind the rig at this point and turn grey all the same, so they are
    // right whenever they come back.
    EXPECT_TRUE(picture->IsGray());
    EXPECT_TRUE(overlay->IsGray());

    renderer->SetSkin(kOtherSkin, true, false, true);
    ASSERT_NE(renderer->p_rig(), first);
    EXPECT_TRUE(renderer->p_rig()->IsGray()) << "a rig built after the call";
    renderer->SetSkin(kSkin, false, true, true);
    EXPECT_TRUE(picture->IsGray()) << "the texture shown after the call";

    renderer->GrayScale(false, 3);
    EXPECT_FALSE(picture->IsGray());
    EXPECT_FALSE(overlay->IsGray());
    // The first rig is kept but hidden when the grey is switched off, and it must lose the grey
    // too, or it would return grey the next time its skin is shown.
    EXPECT_FALSE(first->IsGray());
    // The second rig was built grey and was hidden at the switch-off, so showing it again checks
    // that no grey stayed on it.
    renderer->SetSkin(kOtherSkin, true, false, true);
    EXPECT_FALSE(renderer->p_rig()->IsGray());
}

TEST_F(SkinRendererTest, ASkinWhoseRigCannotBeShownFallsBackToItsTextureAndIsNamed) {
    struct Case {
        const char* what;
        bool withHolder;
        bool withTemplate;
        bool templateHasRig;
        const char* logged;
    };
    // Each case lacks one thing. The last has a proper template, so the missing holder alone must
    // stop the rig.
    const Case cases[] = {
        {"no rig template", true, false, false, "no rig template L2D_10200 of skin 10200"},
        {"a template without a rig", true, true, false, "rig template L2D_10200 of skin 10200 has no rig"},
        {"no holder", false, true, true, "no rig holder under UIL_SkinRenderer, skin 10200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The constructor registered a good template for this skin, and an earlier case may have
        // put in another, so each case starts by removing it.
        templates.erase("L2D_10200");
        if (c.withTemplate) AddRigTemplate(kOtherSkin, c.templateHasRig);
        SkinRenderer* renderer = Make(false, false, c.withHolder);
        renderer->SetSkin(kOtherSkin, true, false, true);
        // The wish for a rig stays true although none could be built; the fallback does not change
        // what was asked for.
        EXPECT_TRUE(renderer->p_wantsRig());
        EXPECT_EQ(renderer->p_rig(), nullptr);
        EXPECT_EQ(renderer->p_keptRigCount(), 0u);
        EXPECT_EQ(picture->MainTexture(), full);
        EXPECT_TRUE(picture->gameObject()->ActiveSelf());
        // The log is not emptied between cases, which is why the three expected texts differ from
        // one another.
        EXPECT_TRUE(Logged(c.logged));
        // In the last case the member still points to the holder of the case before, so it is not
        // looked at.
        if (c.withHolder) {
            EXPECT_EQ(holder->transform()->ChildCount(), 0) << "no half-built rig left behind";
        }
    }
}

TEST_F(SkinRendererTest, TheSkinsRowPlacesTheRigAndANegativeScaleTurnsIt) {
    // One row, for skin 10100: offset 12 and -30, scale -0.5. The other skin has none on purpose
    // and serves as the contrast at the end.
    const std::string skins =
        "<CharacterSkinData>"
        "<Skin_10100 SkinCode=\"10100\" CharacterType=\"Zividu\" DefaultSkin=\"FALSE\" IngamePivotX=\"0\" "
        "IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" ParentSkinKey=\"0\" "
        "ExistLive2D=\"TRUE\" Live2DX=\"12\" Live2DY=\"-30\" Live2DScale=\"-0.5\" Grade=\"Common\" "
        "Grade_Live2D=\"Rare\"/>"
        "</CharacterSkinData>";
    // Other names give nullopt, so no other text asset is served. The text is captured by copy,
    // which keeps the hook independent of the local variable.
    dw::CoreHooks::Get().loadTextAsset = [skins](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "CharacterSkinData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(skins.begin(), skins.end());
    };
    // The table is made after the text hook is set, so the row can be read whenever the table asks
    // for it.
    GameDB::set_character(std::make_shared<CharacterDB>(
        pf::FromJson<CharacterDB::Model>(ReadFile("content/metaData/character.json"))));

    SkinRenderer* renderer = Make(false, false);
    renderer->SetSkin(kSkin, true, false, true);
    pf::rig::RigModel* rig = renderer->p_rig();
    ASSERT_NE(rig, nullptr);
    // The offset moves the holder, which the rigs share, while scale and turn are set on the rig
    // itself.
    const pf::Vector3 at = holder->transform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 12.f);
    EXPECT_FLOAT_EQ(at.y, -30.f);
    const pf::Vector3 scale = rig->transform()->LocalScale();
    // The sign and the size of the scale are split: -0.5 becomes a positive 0.5 on both axes and a
    // half turn about y.
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f);
    // The size of the angle is compared, since a half turn may be reported as 180 or as -180.
    EXPECT_NEAR(std::fabs(rig->transform()->LocalEulerAngles().y), 180.f, 1e-3f);

    // The rig before this one was turned, so 0 also shows that the turn is not carried over to the
    // next skin.
    renderer->SetSkin(kOtherSkin, true, false, true);
    EXPECT_NEAR(renderer->p_rig()->transform()->LocalEulerAngles().y, 0.f, 1e-3f) << "a skin without a row";
}

TEST_F(SkinRendererTest, KeptRigsAreDroppedPastTheLimitAndOnRemovalWithTheirMasksReleased) {
    SkinRenderer* renderer = Make(false, false);
    // With a limit of N the loop shows N + 1 different skins. When the last is built N are held,
    // which is not yet past the limit, so all N + 1 are kept.
    const int count = static_cast<int>(SkinRenderer::MAX_LIVE2DSKIN_COUNT) + 1;
    for (int i = 0; i < count; ++i) {
        AddRigTemplate(20000 + i);
        renderer->SetSkin(20000 + i, true, false, true);
    }
    ASSERT_EQ(renderer->p_keptRigCount(), SkinRenderer::MAX_LIVE2DSKIN_COUNT + 1) << "at the limit nothing drops";
    // The first instance has long been hidden behind later ones, and Find still reaches it because
    // it looks at inactive children too.
    pf::rig::RigModel* first =
        Instance(20000)->transform()->Find("AnimationCharacter")->GetComponent<pf::rig::RigModel>();
    // The mask is remembered before the drop, as there is no way to reach it through the rig once
    // that is gone.
    pf::RenderTexture* firstMask = first->MaskTextures().front();
    ASSERT_NE(firstMask, nullptr);
    ASSERT_TRUE(firstMask->IsCreated());

    AddRigTemplate(20000 + count);
    // Now N + 1 rigs are held, which is past the limit: all of them go and the new one is built,
    // so the count falls to 1.
    renderer->SetSkin(20000 + count, true, false, true);
    EXPECT_EQ(renderer->p_keptRigCount(), 1u) << "one past it drops them all before building";
    EXPECT_FALSE(firstMask->IsCreated());
    EXPECT_EQ(Instance(20000), nullptr);
    ASSERT_NE(renderer->p_rig(), nullptr);

    pf::RenderTexture* lastMask = renderer->p_rig()->MaskTextures().front();
    // The component alone is destroyed while its object and the holder live on, so an empty holder
    // shows that the renderer removes its rigs itself.
    pf::DestroyImmediate(renderer);
    EXPECT_FALSE(lastMask->IsCreated());
    EXPECT_EQ(holder->transform()->ChildCount(), 0);
}

TEST_F(SkinRendererTest, AnUnknownSkinEmptiesThePictureAndIsLogged) {
    SkinRenderer* renderer = Make(true, true);
    // A known skin comes first, so that both widgets have something to lose when the unknown one
    // is set.
    renderer->SetSkin(kSkin, false, true, true);
    renderer->SetSkin(777, false, true, true);
    // The code is taken over even though nothing was found for it.
    EXPECT_EQ(renderer->p_skinCode(), 777);
    EXPECT_EQ(picture->MainTexture(), nullptr);
    EXPECT_FALSE(picture->gameObject()->ActiveSelf());
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf());
    EXPECT_TRUE(Logged("[SkinRenderer.SetSkin] no texture of skin 777"));
    EXPECT_TRUE(Logged("[SkinRenderer.SetSkin] no overlay of skin 777"));
}

TEST_F(SkinRendererTest, WithoutAPictureWidgetTheSkinIsRememberedAndTheMissIsLogged) {
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    // The object is active, so the renderer wakes inside AddComponent and the message is already
    // logged on the next line.
    auto* renderer = bare->AddComponent<SkinRenderer>();
    EXPECT_TRUE(Logged("[SkinRenderer.Awake] no picture texture under Bare"));
    // There is no widget to write to, so the call must pass over the picture and still keep the
    // code.
    renderer->SetSkin(kSkin, false, true, true);
    EXPECT_EQ(renderer->p_skinCode(), kSkin);
}

TEST_F(SkinRendererTest, TemplatesNameItAndLobbyViewsReachItThroughItsInterface) {
    // Registration makes the names known; the string form of AddComponent used below finds its
    // types by them.
    RegisterBattlePresentation();
    pf::SceneObject* named = pf::SceneObject::Create("Named");
    pf::Component* made = named->AddComponent("SkinRenderer");
    ASSERT_NE(made, nullptr);
    // The component is held as a plain pf::Component, so the cast checks that the made type really
    // implements the interface.
    EXPECT_NE(dynamic_cast<dw::ISkinRenderer*>(made), nullptr);
    EXPECT_NE(named->AddComponent("Rig.RigModel"), nullptr) << "rig templates name the rig kit's parts";
}

} // namespace
