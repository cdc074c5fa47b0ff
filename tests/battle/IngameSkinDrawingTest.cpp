// The opponent's picture on the fighters' figure: its layout (the sub
// picture and the grey materials), the flat picture on both pictures and
// the overlay, a wild animal's picture, the rig's form and hit motions, the
// rig's attack, the rig preload of the match's enemies, and the strikes
// outliving the picture or its rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/EnemyRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "platform/rig/RigModel.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

// The skin codes become resource names in the helpers below: 10100 is looked up as
// "CharFull_10100" and rig 10400 as "L2D_10400".
constexpr int kDrawSkin = 10100;     // a flat picture with the pieces 0 and 3
constexpr int kDrawOtherSkin = 10300; // a flat picture with the piece 1
constexpr int kDrawFormRig = 10400;  // a rig with the layer "Special" and the clip "enemy_damage"
constexpr int kDrawPlainRig = 10500; // a rig with neither
constexpr int kDrawMonster = 1;
constexpr float kDrawStep = 0.01f;
constexpr const char* kDrawAnimal = "MobFull";

// The two optional parts of a rig. They are varied together here: one rig has both and the other
// has neither.
struct DrawRig {
    bool specialLayer;
    bool enemyHitClip;
};

// The rig's state machine: the base layer's motions, the hit motion the rig
// may have, and the forms on the layer "Special" (or, without it, on the
// base layer, where nothing may play them).
pf::AnimatorController* DrawRigController(DrawRig rig) {
    auto* controller = pf::AnimatorController::Create("Rig");
    controller->AddParameter(SkinRenderer::kHealthStatus, pf::AnimatorControllerParameterType::Float);
    auto& base = controller->Layer(0);
    // Idle is the default state, so a base layer that nothing has played on reads as "Idle".
    base.AddState("Idle", pf::AnimationClip::Create("Idle", 1.f, true)).defaultState = true;
    // These motions last 1 s and do not loop, so a check made 0.1 s after the start still finds
    // them playing.
    for (const char* motion : {"attack", "damage"}) base.AddState(motion, pf::AnimationClip::Create(motion, 1.f));
    if (rig.enemyHitClip) base.AddState("enemy_damage", pf::AnimationClip::Create("enemy_damage", 1.f));
    // On a rig without the extra layer the forms sit beside Idle on the base layer. Code that
    // wrongly played a form there would find the state and leave Idle, which the test would see.
    // An added layer gets index 1.
    auto& forms = rig.specialLayer ? controller->AddLayer(IngameSkinRenderer::LIVE2D_SPECIAL_LAYER) : base;
    // The default is a third state, so "Normal" appears on this layer only when the renderer has
    // really played it.
    if (rig.specialLayer) forms.AddState("Plain").defaultState = true;
    for (const char* form : {"Normal", "Special"}) forms.AddState(form, pf::AnimationClip::Create(form, 1.f, true));
    return controller;
}

class IngameSkinDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences are reached through static calls, so they are reset both here and in
        // TearDown to keep one test's settings out of the next.
        pf::PlayerPrefs::Reset();
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        session = Ingame::InitScenario();
        ASSERT_NE(session, nullptr);
        // The local player is Wren. The preload test adds an enemy record under the same nickname
        // to show that the player's own record is passed over.
        session->player->fieldCharacter->userNickname = "Wren";
        // The name arrives with a four-character ending, which is cut off before the lookup: an
        // 18-character name is reduced to the 14 characters of "CharFull_10100". A name of four
        // characters or fewer counts as not existing, which also keeps the subtraction from
        // wrapping round.
        dwtest::CoreRoles().Resources().isExistResource = [this](const std::string& name) {
            return name.size() > 4 && textures.count(name.substr(0, name.size() - 4)) > 0;
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) { return Texture(name); };
        // Every wild animal's full picture is the one animal picture.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Other names get null.
            return name.rfind("MobFull_", 0) == 0 ? Texture(kDrawAnimal) : nullptr;
        };
        // A cache release unloads the templates nothing uses: each is made
        // again when asked for after that.
        dwtest::CoreRoles().Resources().loadLive2DTemplate = [this](const std::string& name) -> pf::Template* {
            // The request is counted before the lookup, so asking for an unknown rig leaves a
            // trace too. The tests compare the whole map, and an unexpected name would make them
            // fail.
            ++loads[name];
            const auto found = rigs.find(name);
            if (found == rigs.end()) return nullptr;
            // The reference is empty both on the first request and after the engine has released
            // the template, so one check covers both cases.
            pf::Ref<pf::Template>& made = templates[name];
            if (!made) made = pf::Ref<pf::Template>(MakeRig(name, found->second));
            return made.Get();
        };
        AddPictures(kDrawSkin, {0, 3});
        AddPictures(kDrawOtherSkin, {1});
        // Indexing alone creates the key with an empty reference. That is enough for the picture
        // to exist; its texture is made when first asked for.
        textures[kDrawAnimal];
        AddRig(kDrawFormRig, {true, true});
        AddRig(kDrawPlainRig, {false, false});
    }
    void TearDown() override {
        // The loaders capture this fixture, while the role doubles are reached through a static
        // function and outlive it. They must be taken out before the fixture goes, or a later load
        // would call into a dead object.
        dwtest::CoreRoles().Resources().isExistResource = nullptr;
        dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        dwtest::CoreRoles().Resources().loadLive2DTemplate = nullptr;
        // One test sets a monster table; clearing it here covers that test even when it stops
        // early.
        GameDB::set_monster(nullptr);
        if (Ingame::inst()) Ingame::Destroy();
        pf::PlayerPrefs::Reset();
    }

    // A cache release unloads the assets nothing uses, as the textures of
    // a destroyed figure: each is made again when asked for after that.
    pf::Texture2D* Texture(const std::string& name) {
        // A plain lookup is used because indexing would insert the missing name, and the existence
        // check above would then report it as a resource.
        const auto found = textures.find(name);
        if (found == textures.end()) return nullptr;
        if (!found->second) found->second = pf::Ref<pf::Texture2D>(pf::Texture2D::Create(4, 4));
        return found->second.Get();
    }
    // Registers the whole picture and its pieces, both plain and as overlay. Skin 10100 with piece
    // 3, for example, adds "CharFull_10100_03" and "CharFullOverlay_10100_03".
    void AddPictures(int skin, const std::vector<int>& pieces) {
        for (const char* format : {"CharFull_{0:00000}", "CharFullOverlay_{0:00000}"}) {
            textures[pf::Format(format, skin)];
            for (int k : pieces) textures[pf::Format(format, skin) + pf::Format("_{0:00}", k)];
        }
    }
    // A piece of -1 stands for the whole picture. The result is the same object the loader hands
    // out, so the tests can compare textures by address; an unregistered name gives null.
    pf::Texture* Picture(int skin, bool overlay = false, int piece = -1) {
        std::string name = pf::Format(overlay ? "CharFullOverlay_{0:00000}" : "CharFull_{0:00000}", skin);
        if (piece >= 0) name += pf::Format("_{0:00}", piece);
        return Texture(name);
    }
    void AddRig(int skin, DrawRig rig) { rigs[pf::Format("L2D_{0:00000}", skin)] = rig; }
    static pf::Template* MakeRig(const std::string& name, DrawRig rig) {
        // The recipe holds its own copy of the rig flags because it runs when the template is
        // instantiated, after this function has returned.
        return pf::Template::Create(name, pf::TemplateRecipe{[rig](pf::SceneObject& root) {
            // The animator and the model sit on this child, not on the root. GetLive2dTransform
            // returns this child, so tests that need the instance's root go through its parent.
            pf::SceneObject* body = pf::CreateChild(root, "AnimationCharacter");
            pf::CreateChild(*body, "Drawables");
            body->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(DrawRigController(rig));
            body->AddComponent<pf::rig::RigModel>()->AddDrawable("ArtMesh0");
        }});
    }
    void AddEnemy(const std::string& nickname, int skin, bool live2D) {
        EnemyInfomation enemy;
        enemy.userNickname = nickname;
        enemy.activeCharacterSkinType = skin;
        // This flag decides whether the preload takes the enemy's rig.
        enemy.activeLive2D = live2D;
        session->game->allEnemyInfos.SetEnemyInfomation(enemy);
    }

    // The fighters' figure from the battle scene's template, shown with its
    // parents; the opponent's picture on it.
    IngameSkinRenderer* ShowFigure() {
        pf::Instantiate(pf::Resources::Load<pf::Template>("UI/BattleCharacter"));
        // The figure is found through BattleCharacter's static instance, so a test that shows
        // several figures must destroy the previous one and step a frame before calling this
        // again.
        figure = BattleCharacter::inst()->gameObject();
        // An object is visible only when its parents are active too, so the walk starts at the
        // renderer's own object and goes up to the root.
        for (pf::Transform* t = BattleCharacter::inst()->skinRendererObject->transform(); t; t = t->parent())
            t->gameObject()->SetActive(true);
        // One frame passes before the renderer is handed out, so its components have started.
        Step();
        return BattleCharacter::inst()->skinRendererObject->GetComponent<IngameSkinRenderer>();
    }
    static void Step() { pf::Engine::Current()->Step(kDrawStep); }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame. The quotient of 0.7 and 0.01 can land just
        // below 70, and plain truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kDrawStep + 0.5f); ++i) Step();
    }
    // A bounds-checked access: a missing piece throws instead of reading past the end.
    static pf::ui::TextureWidget* Piece(const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieces, int k) {
        return pieces.at(static_cast<std::size_t>(k)).Get();
    }
    // Reads the widget's own active flag and ignores its parents. A null widget counts as not
    // shown.
    static bool Shown(const pf::ui::TextureWidget* widget) { return widget && widget->gameObject()->ActiveSelf(); }
    // Looks at the current state, not at the one a blend is heading for, so callers let some
    // frames pass first. A state outside the list gives "?".
    static std::string StateOf(const pf::Animator& animator, int layer) {
        for (const char* name : {"Idle", "attack", "damage", "enemy_damage", "Plain", "Normal", "Special"})
            if (animator.GetCurrentAnimatorStateInfo(layer).IsName(name)) return name;
        return "?";
    }
    static BattleUserInfo Moss() {
        EnemyInfomation enemy;
        enemy.userNickname = "Moss";
        return BattleUserInfo(enemy);
    }
    // One fixed set of attributes serves the rig and picture tests, so differing results come from
    // the skin and not from the strike.
    static BattleManager::AttackResultAttributes Strike() {
        return {12, true, false, false, false, false, false, true, ZuE_WEAPON_TYPE::BLADE};
    }

    // Members are destroyed in reverse order, so the log and the engine it holds, declared first,
    // outlive the texture and template references below.
    dw::test::CapturedLog log; // the log lines; it holds the engine
    Ingame* session = nullptr;
    pf::SceneObject* figure = nullptr;
    // The key says that the resource exists; the reference may be empty until the texture is first
    // asked for, or again after a release.
    std::map<std::string, pf::Ref<pf::Texture2D>> textures;
    // Rigs by template name, with the parts each is built with. An entry here is what makes a
    // template loadable.
    std::map<std::string, DrawRig> rigs;
    std::map<std::string, pf::Ref<pf::Template>> templates;
    std::map<std::string, int> loads;
};

// ===== layout =====

TEST_F(IngameSkinDrawing, ThePictureFindsItsSubPictureGreysItsPiecesAndSwitchesItsColliderOff) {
    pf::SceneObject* root = pf::SceneObject::Create("Picture");
    // The root stays inactive while its parts are put together, so the renderer added last wakes
    // at the activation below and finds a complete tree.
    root->SetActive(false);
    auto* collider = root->AddComponent<pf::BoxCollider2D>();
    for (const char* name : {"Texture", IngameSkinRenderer::kSubPicture}) {
        pf::SceneObject* picture = pf::CreateChild(*root, name);
        // Both pictures get a full set of numbered pieces, 0 to 7, since the renderer is expected
        // to collect eight for the sub picture.
        for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k)
            pf::CreateChild(*picture, pf::Format("SubTex_{0}", k))->AddComponent<pf::ui::TextureWidget>();
        picture->AddComponent<pf::ui::TextureWidget>();
    }
    auto* renderer = root->AddComponent<IngameSkinRenderer>();
    root->SetActive(true);

    ASSERT_TRUE(renderer->textureSubSkin);
    EXPECT_EQ(renderer->textureSubSkin->gameObject()->Name(), IngameSkinRenderer::kSubPicture);
    ASSERT_EQ(renderer->textureSubSkinPieces.size(), 8u);
    pf::Shader* grey = pf::Shader::Find(SkinRenderer::kGrayShader);
    ASSERT_NE(renderer->textureSkin->GetMaterial(), nullptr);
    EXPECT_EQ(renderer->textureSkin->GetMaterial()->GetShader(), grey);
    // The names are checked against the index because the pieces are addressed by number later; a
    // list in another order would put a skin's piece texture on the wrong widget.
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k) {
        SCOPED_TRACE(k);
        pf::ui::TextureWidget* piece = Piece(renderer->textureSubSkinPieces, k);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->gameObject()->Name(), pf::Format("SubTex_{0}", k)) << "in index order";
        ASSERT_NE(piece->GetMaterial(), nullptr);
        EXPECT_EQ(piece->GetMaterial()->GetShader(), grey);
    }
    EXPECT_FALSE(collider->Enabled());
    // This flag belongs to the rig preload, which waits for enemies in the book, so finding the
    // layout does not set it.
    EXPECT_FALSE(renderer->initialized);
    EXPECT_EQ(renderer->RenderType(), SkinRenderType::TEXTURE);
    EXPECT_EQ(renderer->mode, IngameSkinRenderer::Mode::REAL);
}

// ===== flat pictures =====

TEST_F(IngameSkinDrawing, ASkinsPictureShowsOnBothPicturesAndTheNextSkinKeepsNoPieceOfIt) {
    IngameSkinRenderer* r = ShowFigure();
    ASSERT_NE(r, nullptr);
    // The second argument asks for the rig and the third for the transformed form.
    r->SetSkin(kDrawSkin, false, false, false); // fullTexture is always on here
    pf::ui::TextureWidget* main = r->textureSkin.Get();
    pf::ui::TextureWidget* sub = r->textureSubSkin.Get();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->transform()->parent(), r->transform()) << "the figure's own sub picture, not its template's";
    EXPECT_TRUE(Shown(main));
    EXPECT_TRUE(Shown(sub));
    EXPECT_FLOAT_EQ(main->Alpha(), 1.f);
    EXPECT_EQ(main->MainTexture(), Picture(kDrawSkin));
    EXPECT_EQ(sub->MainTexture(), Picture(kDrawSkin));
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k) {
        SCOPED_TRACE(k);
        // Skin 10100 was registered with the pieces 0 and 3. The other six must be hidden and hold
        // no texture, on the main picture as well as on the sub picture.
        const bool delivered = k == 0 || k == 3;
        for (const auto* set : {&r->textureSkinPieces, &r->textureSubSkinPieces}) {
            EXPECT_EQ(Shown(Piece(*set, k)), delivered);
            EXPECT_EQ(Piece(*set, k)->MainTexture(), delivered ? Picture(kDrawSkin, false, k) : nullptr);
        }
    }
    EXPECT_FALSE(Shown(r->textureOverlay.Get())) << "not transformed: no overlay";

    // A transformed opponent of another skin: the overlay at once, and the
    // sub picture with the new skin's pieces only.
    r->SetSkin(kDrawOtherSkin, false, true, true);
    EXPECT_TRUE(Shown(r->textureOverlay.Get()));
    EXPECT_FLOAT_EQ(r->textureOverlay->Alpha(), 1.f);
    EXPECT_EQ(r->textureOverlay->MainTexture(), Picture(kDrawOtherSkin, true));
    EXPECT_TRUE(Shown(sub)) << "the overlay's clear leaves the sub picture";
    // Pieces 0 and 3 came from skin 10100, and skin 10300 has just piece 1. The old ones must be
    // hidden and also emptied, or they would lie over the new picture.
    for (int k : {0, 3}) {
        EXPECT_FALSE(Shown(Piece(r->textureSubSkinPieces, k)));
        EXPECT_EQ(Piece(r->textureSubSkinPieces, k)->MainTexture(), nullptr);
    }
    EXPECT_EQ(Piece(r->textureSubSkinPieces, 1)->MainTexture(), Picture(kDrawOtherSkin, false, 1));

    // The same skin without the transformed form: the overlay goes, while the sub picture keeps
    // piece 1.
    r->SetSkin(kDrawOtherSkin, false, false, true);
    EXPECT_FALSE(Shown(r->textureOverlay.Get()));
    EXPECT_TRUE(Shown(Piece(r->textureSubSkinPieces, 1)));
}

TEST_F(IngameSkinDrawing, AWildAnimalShowsOnBothPicturesInColourWithNoRigOrOverlay) {
    GameDB::set_monster(std::make_shared<MonsterDB>(pf::FromJson<MonsterDB::Model>(
        R"({"monsters": [{"cod": 1, "mtp": 1, "msc": )" + std::to_string(kDrawMonster) + "}]}")));
    IngameSkinRenderer* r = ShowFigure();
    // The steps up to the monster call build the hardest starting point: a transformed picture
    // with its overlay, then grey, then a visible rig. The monster's picture has to undo each of
    // these.
    r->SetSkin(kDrawSkin, false, true, true);
    r->GrayScale(true, 1);
    // Asserted so that the later check for colour means something: the picture really was grey
    // before.
    ASSERT_TRUE(r->textureSkin->IsGray());
    r->SetSkin(kDrawFormRig, true, false, true);
    // The rig's transform is kept because the renderer may no longer return it once the flat
    // picture is shown. Its parent is the instance's root, whose active flag tells whether the rig
    // is visible.
    pf::Transform* rig = r->GetLive2dTransform();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->parent()->gameObject()->ActiveSelf());

    r->SetMonsterSkin(kDrawMonster);
    EXPECT_EQ(r->RenderType(), SkinRenderType::TEXTURE);
    EXPECT_FALSE(rig->parent()->gameObject()->ActiveSelf()) << "the rig is hidden";
    EXPECT_FALSE(Shown(r->textureOverlay.Get()));
    for (pf::ui::TextureWidget* picture : {r->textureSkin.Get(), r->textureSubSkin.Get()}) {
        SCOPED_TRACE(picture->gameObject()->Name());
        EXPECT_TRUE(Shown(picture));
        EXPECT_EQ(picture->MainTexture(), Texture(kDrawAnimal));
        EXPECT_FALSE(Shown(Piece(r->textureSubSkinPieces, 0)));
    }
    EXPECT_FLOAT_EQ(r->textureSkin->Alpha(), 1.f);
    EXPECT_FALSE(r->textureSkin->IsGray());
    // The controller and clips were taken from the rig shown just before, so keeping them would
    // leave the flat picture with another skin's motions.
    EXPECT_FALSE(r->runtimeAnimatorController) << "a flat picture keeps no controller";
    EXPECT_TRUE(r->animationClips.empty());
}

// ===== rigs =====

TEST_F(IngameSkinDrawing, ARigWithTheSpecialLayerShowsItsFormAndOneWithoutItPlaysNoForm) {
    struct Case {
        int skin;
        bool transformMode;
        // The layer to read: 1 is the added form layer, 0 the base layer of a rig without it.
        int layer;
        const char* state;
    };
    // The third case is the telling one: the plain rig is asked for its transformed form and has a
    // "Special" state on its base layer, yet must stay in Idle.
    for (const Case c : {Case{kDrawFormRig, false, 1, "Normal"}, Case{kDrawFormRig, true, 1, "Special"},
                         Case{kDrawPlainRig, true, 0, "Idle"}, Case{kDrawPlainRig, false, 0, "Idle"}}) {
        SCOPED_TRACE(pf::Format("{0} {1}", c.skin, c.transformMode));
        IngameSkinRenderer* r = ShowFigure();
        r->SetSkin(c.skin, true, c.transformMode, true);
        ASSERT_EQ(r->RenderType(), SkinRenderType::LIVE2D);
        ASSERT_TRUE(r->animator);
        // Gives a blend into the form time to finish, since the current state is what gets
        // compared.
        Run(0.2f);
        EXPECT_EQ(StateOf(*r->animator, c.layer), c.state);
        EXPECT_EQ(r->runtimeAnimatorController.Get(), r->animator->RuntimeAnimatorController());
        EXPECT_FALSE(Shown(r->textureOverlay.Get())) << "a layered rig shows its form, not the overlay";
        EXPECT_FALSE(Shown(r->textureSkin.Get()));
        EXPECT_FALSE(Shown(r->textureSubSkin.Get()));
        // The figure is destroyed and a frame stepped, so the next round's figure does not meet
        // the old one.
        pf::Destroy(figure);
        Step();
    }
}

TEST_F(IngameSkinDrawing, AHitPlaysTheRigsEnemyHitMotionOrElseItsDamageMotion) {
    struct Case {
        int skin;
        const char* state;
        const char* warning;
    };
    // The log line is compared as a whole. The first text is a prefix of the second, so a
    // substring search could not tell the rig that has the motion from the one that lacks it.
    for (const Case c : {Case{kDrawFormRig, "enemy_damage", "stateName (ANIMATION_STATE_ENEMY_HIT)"},
                         Case{kDrawPlainRig, "damage", "stateName (ANIMATION_STATE_ENEMY_HIT) is Null or Empty"}}) {
        SCOPED_TRACE(c.state);
        IngameSkinRenderer* r = ShowFigure();
        r->SetSkin(c.skin, true, false, true);
        // Lines logged while the skin was being set are dropped, so a match must come from the hit
        // itself.
        log.Clear();
        pf::RoutineHandle hit = r->Hit(Moss(), Strike());
        ASSERT_TRUE(hit);
        Run(0.1f);
        EXPECT_EQ(StateOf(*r->animator, 0), c.state);
        const auto texts = log.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.warning), texts.end());
        EXPECT_FLOAT_EQ(r->textureSkin->GetColor().g, 1.f) << "a rig is not tinted";
        // Together with the 0.1 s above this makes 0.8 s, which is past the end of the strike's
        // 0.73 s.
        Run(0.7f);
        EXPECT_FALSE(hit.IsRunning());
        pf::Destroy(figure);
        Step();
    }
}

TEST_F(IngameSkinDrawing, TheSpectatorsMotionsPlayOnARigUnderTheirRigNames) {
    IngameSkinRenderer* r = ShowFigure();
    r->SetSkin(kDrawFormRig, true, false, true);
    std::vector<std::string> answers;
    const auto answer = [&](const std::string& name) { answers.push_back(name); };
    r->SpectatorMode_Play(false, "Attack", answer);
    Run(0.1f);
    EXPECT_EQ(StateOf(*r->animator, 0), "attack");
    // The first argument marks the watched player's own picture. Its damage plays the enemy hit
    // motion, as a hit does, without calling the answer back.
    r->SpectatorMode_Play(true, "Damage", answer);
    Run(0.1f);
    EXPECT_EQ(StateOf(*r->animator, 0), "enemy_damage") << "the watched player's own picture plays it";
    r->SpectatorMode_Play(false, "Damage", answer);
    // "Wave" is no motion the rig maps, so the name is handed on unchanged. Four calls therefore
    // give three answers, with the own damage missing.
    r->SpectatorMode_Play(true, "Wave", answer);
    EXPECT_EQ(answers, (std::vector<std::string>{"Live2D_Attack", "Live2D_Damage", "Wave"}))
        << "the own picture's damage answers nothing";
}

TEST_F(IngameSkinDrawing, AnAttackScalesTheRigsInstanceAndLeavesItInPlace) {
    IngameSkinRenderer* r = ShowFigure();
    r->SetSkin(kDrawPlainRig, true, false, true);
    // The attack scales the root of the rig's instance, so the checks read the parent of the
    // animated body.
    pf::Transform* root = r->GetLive2dTransform()->parent();
    pf::RoutineHandle run = r->EnemyAttack(Moss(), Strike(), true);
    ASSERT_TRUE(run);
    Run(0.01f);
    // After one frame the blend into the attack may still be running, so the motion counts whether
    // it is the next state or already the current one.
    EXPECT_EQ(r->animator->GetNextAnimatorStateInfo(0).IsName("attack") ||
                  r->animator->GetCurrentAnimatorStateInfo(0).IsName("attack"),
              true);
    // The samples fall at 0.13, 0.33, 0.68 and 0.78 s: the rig shrinks to 0.9, grows to 1.15, is
    // on its way back, and rests at 1.
    Run(0.12f);
    EXPECT_NEAR(root->LocalScale().x, 0.9f, 1e-3f);
    Run(0.2f); // 0.33 s
    EXPECT_NEAR(root->LocalScale().x, 1.15f, 1e-3f);
    Run(0.35f); // 0.68 s: on the way back
    EXPECT_LT(root->LocalScale().x, 1.15f);
    Run(0.1f);
    // Compared without the wider tolerance used above: the scale has to end at 1 itself, or a
    // remainder would carry over into the next attack.
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.f);
    EXPECT_FALSE(Shown(r->textureSkin.Get())) << "a rig's attack leaves the flat pictures alone";
    EXPECT_FALSE(Shown(r->textureSubSkin.Get()));
    // This brings the total to 1.08 s. The scale is back well before that, but the routine itself
    // is allowed to run on until here.
    Run(0.3f);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(IngameSkinDrawing, TheTestScenesRigsPlacedByHandShowInTestMode) {
    for (const bool live2D : {false, true}) {
        SCOPED_TRACE(live2D);
        IngameSkinRenderer* r = ShowFigure();
        ASSERT_TRUE(r->live2DSkin);
        // The rig is made directly and not through the loader, as if it had been placed in the
        // scene by hand.
        pf::SceneObject* placed = pf::Instantiate(MakeRig("L2D_10400", {true, true}), r->live2DSkin.Get());
        // The number in the name matches the skin code that both test calls are expected to
        // return.
        placed->SetName("Rig_10400");
        // Cleared after the figure is shown, so a load counted from here on can come only from the
        // test call.
        loads.clear();
        EXPECT_EQ(live2D ? r->TestLive2DSkin() : r->TestSetSkin(), kDrawFormRig);
        EXPECT_EQ(r->mode, IngameSkinRenderer::Mode::TEST);
        EXPECT_EQ(r->RenderType(), SkinRenderType::LIVE2D);
        EXPECT_EQ(r->GetLive2dTransform(), placed->transform()->Find("AnimationCharacter"));
        EXPECT_TRUE(loads.empty()) << "the placed rig is shown, no template is loaded";
        pf::Destroy(figure);
        Step();
    }
}

// ===== the rig preload =====

TEST_F(IngameSkinDrawing, TheFirstShowWithTheEnemyBookLoadsTheRigsOfTheEnemiesThatShowOne) {
    for (const bool option : {true, false}) {
        SCOPED_TRACE(option);
        // The option is set before the figure is shown, because the preload depends on it.
        ZuUserConfig::Instance().SetLive2DOption(option);
        loads.clear();
        // The first round leaves its enemies in the session's book, so the second round starts
        // with a fresh one.
        session->game->allEnemyInfos = AllEnemyInfomation{};
        IngameSkinRenderer* r = ShowFigure();
        EXPECT_FALSE(r->initialized) << "the book was empty: the preload waits";
        // The preload is tied to the figure being shown. It is hidden while the enemies are added,
        // so that activating it again counts as a show.
        figure->SetActive(false);

        AddEnemy("Moss", kDrawFormRig, true);
        AddEnemy("Ash", kDrawPlainRig, false);
        AddEnemy("Wren", kDrawPlainRig, true); // the local player's own record
        figure->SetActive(true);
        EXPECT_TRUE(r->initialized);
        // Of the three enemies just Moss qualifies: Ash shows no rig, and Wren is the local
        // player. With the option off nobody's rig is loaded, and the preload still counts as
        // done.
        EXPECT_EQ(loads, option ? (std::map<std::string, int>{{"L2D_10400", 1}}) : (std::map<std::string, int>{}));
        EXPECT_EQ(r->p_cachedSkinCount(), option ? 1u : 0u);
        // The cached transform is the animated body, so its parent, the instance's root, is the
        // object that must be hidden.
        for (const auto& [code, entry] : r->currentSkinList)
            EXPECT_FALSE(entry.transform->parent()->gameObject()->ActiveSelf()) << "loaded hidden";
        // Without the option there is no cached rig for the checks below, so this round cleans up
        // and ends here.
        if (!option) {
            pf::Destroy(figure);
            Step();
            continue;
        }
        EXPECT_FALSE(Shown(r->textureSkin.Get())) << "the preload ends with the pictures cleared";
        EXPECT_FALSE(Shown(r->textureSubSkin.Get()));

        // Hiding and showing the figure again would repeat the load if the preload did not
        // remember that it had run. The rig is then asked for as in a real encounter, and the
        // count must stay at 1.
        figure->SetActive(false);
        figure->SetActive(true);
        r->SetSkin(kDrawFormRig, true, false, true);
        EXPECT_EQ(loads, (std::map<std::string, int>{{"L2D_10400", 1}}))
            << "a second show loads nothing, and the met enemy's rig comes from the cache";
        EXPECT_TRUE(r->GetLive2dTransform()->parent()->gameObject()->ActiveSelf());
        pf::Destroy(figure);
        Step();
    }
}

// ===== strikes outliving their picture =====

TEST_F(IngameSkinDrawing, AStrikeWhosePictureOrRigGoesMidwayTouchesNothingGone) {
    struct Case {
        const char* what;
        bool rig;
        bool attack;
        // Releases the rig alone and keeps the figure, so the routine goes on with its target
        // gone.
        bool releaseRigOnly;
    };
    const Case cases[] = {
        {"flat hit", false, false, false},      {"flat attack", false, true, false},
        {"rig hit", true, false, false},        {"rig attack", true, true, false},
        {"rig attack, cache released", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IngameSkinRenderer* r = ShowFigure();
        r->SetSkin(c.rig ? kDrawFormRig : kDrawSkin, c.rig, false, true);
        pf::RoutineHandle run = c.attack ? r->EnemyAttack(Moss(), Strike(), true) : r->Hit(Moss(), Strike());
        ASSERT_TRUE(run);
        // At 0.18 s both the hit (0.73 s) and the attack (1 s) are still under way, so their
        // targets vanish in the middle of a movement.
        Run(0.18f);
        if (c.releaseRigOnly) {
            r->DeleteLive2D();
            Run(1.f);
            EXPECT_FALSE(run.IsRunning());
            // With the figure still there, the strike has to put it back at its resting place even
            // though the rig it was moving is gone.
            EXPECT_FLOAT_EQ(r->transform()->LocalPosition().x, IngameSkinRenderer::CHARACTER_POSITION.x);
            pf::Destroy(figure);
        } else {
            pf::Destroy(figure);
            // The clock runs to 1.18 s, past the end of the longest sequence, so a step left over
            // would get its chance to touch the destroyed objects.
            Run(1.f);
            EXPECT_FALSE(run.IsRunning());
        }
        Step();
    }
}

} // namespace
