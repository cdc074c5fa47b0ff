// The search screen's field view and banners on a loaded expedition scene,
// frame by frame: a touch starts a step only while the party rests, the
// background walk and blend of a step, and the two 2 s banners that each
// start their follow-up once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuPvECommandController;
using Duskwarden::PvE::ZuUIP_Search_BackgroundEffect;
using Duskwarden::PvE::ZuUIP_Search_BattleStartUI;
using Duskwarden::PvE::ZuUIP_Search_EndUI;
using Duskwarden::PvE::ZuUIP_Search_FieldUI;
using Duskwarden::PvE::ZuUIP_Search_StancePopUpUI;
using Id = dwtest::SearchId;
using Obj = dwtest::SearchObj;

// The tests drive two separate clocks. Touch() moves the wall clock by 1 s without running a
// frame, while Run() and Frame() move game time, so a touch takes effect on views at once but
// posted messages and routines still need frames afterwards.
class SearchUITest : public dwtest::SearchSceneFixture {
protected:
    // A field view as its screen template lays it out, with the scene's
    // background beside it.
    ZuUIP_Search_FieldUI* MakeField() {
        // The background is a root of its own and is not handed to the field view, so the view has
        // to find it in the scene. Building it first means it is there when Initialize() runs.
        pf::SceneObject* bgRoot = pf::SceneObject::Create("Background");
        pf::CreateChild(*bgRoot, "Bg")->AddComponent<pf::SpriteRenderer>();
        bgRoot->AddComponent<ZuUIP_Search_BackgroundEffect>();
        pf::SceneObject* root = pf::SceneObject::Create("UIP_Search_Field");
        // These children are made without a button here. Touch() needs a ZuUIButton on
        // "touchCollider" and "Button_Stance", so the view's own set-up has to find them by these
        // exact names and wire them. Keep the spelling of each name.
        for (const char* name : {"Button_Stance", "Stance_Nomal", "Stance_Speed", "touchCollider"})
            pf::CreateChild(*root, name);
        pf::CreateChild(*root, "UIP_Search_Stance")->AddComponent<ZuUIP_Search_StancePopUpUI>();
        auto* field = root->AddComponent<ZuUIP_Search_FieldUI>();
        field->Initialize();
        return field;
    }
    // A touch well after the last one, so the button's repeat guard lets it through.
    void Touch(pf::SceneObject* object) {
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        object->GetComponent<ZuUIButton>()->OnClick();
    }

    // Matches event, sender and receiver together over what has been posted since the last
    // posted.clear(). Messages hold plain 32-bit ids, hence the casts.
    int Count(Id id, Obj from, Obj to) const {
        int n = 0;
        for (const auto& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id) && m.senderId == static_cast<std::int32_t>(from) &&
                m.receiverId == static_cast<std::int32_t>(to))
                ++n;
        return n;
    }
    // The template loader and the player record are shared by the whole process, so they are
    // dropped here. Otherwise the lantern test would change which lantern a later test's field
    // view makes. The base fixture goes last.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuPlayerInfo::Clear();
        dwtest::SearchSceneFixture::TearDown();
    }
    // The player's goods as the server sent them (the fixed defaults added).
    static void OwnGoods(std::vector<InvenGoods> owned) {
        ZuPlayerInfo& player = ZuPlayerInfo::Create();
        player.p_invenManager = std::make_shared<ZuInvenManager>();
        player.p_invenManager->Replace(std::move(owned));
    }
    // The sub type doubles as the template name: an activated "Lantern_Gold" makes
    // LanternTemplateName() ask for "Lantern_Gold". "DEFAULT_LANTERN" is the exception and leads
    // to "Basic_Lantern".
    static InvenGoods Lantern(const char* subType, bool activated) {
        InvenGoods goods(GoodsType::LANTERN, subType, 1);
        goods.isActivated = activated;
        return goods;
    }
    // Engine frames covering that many seconds of game time.
    void Run(float seconds) {
        // Rounds to the nearest whole frame, because truncating a quotient that falls just under a
        // whole number would lose one. Each call rounds on its own, so consecutive calls add up in
        // frames and not in exact seconds.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) Frame();
    }
};

TEST_F(SearchUITest, TheFieldAndTheStanceButtonAnswerOnlyWhileThePartyRests) {
    ZuUIP_Search_FieldUI* field = MakeField();
    ASSERT_NE(field->p_touchCollider(), nullptr);
    for (const char* state : {"Searching", "ItemFound", "EnemySpotted"}) {
        SCOPED_TRACE(state);
        run->ChangeState_Search(state);
        // Cleared after the state change, so the count below covers just this state's touches.
        posted.clear();
        Touch(field->p_touchCollider());
        Touch(field->p_goBtn_Stance());
        Frame();
        EXPECT_EQ(Count(Id::SEARCH_CHANGE_STATE_SEARCHING, Obj::SCENE_UI, Obj::SCENE), 0);
        EXPECT_FALSE(field->p_uiStancePopup()->activeSelf());
        // The two log lines prove that the touches reached their handlers and were refused. A zero
        // count and a closed popup alone would also pass with dead buttons.
        EXPECT_TRUE(Logged("Could not search, yet."));
        EXPECT_TRUE(Logged("Could not change stance, yet."));
    }
    run->ChangeState_Search("Ready2Action");
    Frame();
    posted.clear();
    Touch(field->p_goBtn_Stance());
    EXPECT_TRUE(field->p_uiStancePopup()->activeSelf());
    EXPECT_TRUE(field->OnBack()); // the open popup takes the back key
    EXPECT_FALSE(field->p_uiStancePopup()->activeSelf());
    // The popup is closed by now, so this touch shows that the same field starts a step once the
    // party rests. The frame after it lets the posted message reach the scene, which then changes
    // to "Searching".
    Touch(field->p_touchCollider());
    Frame();
    EXPECT_EQ(Count(Id::SEARCH_CHANGE_STATE_SEARCHING, Obj::SCENE_UI, Obj::SCENE), 1);
    EXPECT_EQ(State(), "Searching");
}

TEST_F(SearchUITest, AFastStepPlaysTheLanternAtItsSpeedAndBlendsTheBackgroundAsTheSquareOfItsShare) {
    ZuUIP_Search_FieldUI* field = MakeField();
    ZuUIP_Search_BackgroundEffect* bg = field->p_backgroundEffectUI();
    ASSERT_NE(bg, nullptr);
    // These are the values at rest. _Duration1 goes from 0.3 here to 0.8 after the step, which
    // shows that the step writes its own time into the effect.
    EXPECT_FLOAT_EQ(bg->GetFloat("_UVCorrection"), 0.2f);
    EXPECT_FLOAT_EQ(bg->GetFloat("_Duration1"), 0.3f);
    run->p_Stance = Stance::Fast;
    field->PlaySearchEff();
    EXPECT_TRUE(field->p_searchEffPlaying);
    // 0.8 s step: the blend starts after 0.8 x 0.643 x 0.7 (0.36 s) and lasts 0.56 s.
    Run(0.34f);
    // 0.34 s is just short of the 0.36 s start, and the next run ends at 0.38 s, just past it. The
    // two checks bracket the start to within 0.04 s.
    EXPECT_FALSE(bg->p_isBlendingAlpha());
    Run(0.04f);
    EXPECT_TRUE(bg->p_isBlendingAlpha());
    Run(0.26f); // about half of the blend
    // At 0.64 s the blend has run 0.28 s of its 0.56 s, a share of 0.5, and 0.5 squared is 0.25. A
    // linear blend would give 0.5 and fail. The tolerance covers a few hundredths of a second of
    // frame rounding.
    EXPECT_NEAR(bg->GetFloat("_BlendTime"), 0.25f, 0.04f);
    Run(0.5f);
    // 1.14 s have passed in all, beyond both the 0.8 s step and the blend's end at 0.92 s. The
    // blend stays at 1, and the playing flag and lantern speed checked below have reset without a
    // call to StopSearchEff().
    EXPECT_FLOAT_EQ(bg->GetFloat("_BlendTime"), 1.0f);
    EXPECT_FLOAT_EQ(bg->GetFloat("_Duration1"), 0.8f);
    EXPECT_FLOAT_EQ(bg->GetFloat("_MovingTime"), 0.5f);
    EXPECT_FALSE(field->p_searchEffPlaying);
    EXPECT_FLOAT_EQ(field->p_lanternSpeed(), 0.0f);
    // The background is drawn 48 units taller than the screen.
    const pf::Vector3 scale = ZuUIP_Search_BackgroundEffect::BackgroundScale(1280, 720, 12.8f, 7.68f);
    EXPECT_FLOAT_EQ(scale.x, 100.0f);
    // (720 + 48) / 7.68 = 100, the same as 1280 / 12.8 across. Without the extra 48 units this
    // would be 93.75.
    EXPECT_FLOAT_EQ(scale.y, 100.0f);
}

TEST_F(SearchUITest, TheLanternPlaysAtOneOverTheStepTime) {
    ZuUIP_Search_FieldUI* field = MakeField();
    // A normal step takes 1.2 s, so the speed is about 0.833; a fast one takes 0.8 s, so it is
    // 1.25.
    for (auto [stance, speed] : {std::pair{Stance::Normal, 1.0f / 1.2f}, std::pair{Stance::Fast, 1.25f}}) {
        run->p_Stance = stance;
        field->PlaySearchEff();
        // Without a lantern template the speed is still what the step asks.
        EXPECT_FLOAT_EQ(field->p_lanternSpeed(), speed);
        // Stopping by hand puts the speed back to 0 at once, with no frame run, and lets the next
        // stance start from rest.
        field->StopSearchEff();
        EXPECT_FLOAT_EQ(field->p_lanternSpeed(), 0.0f);
    }
}

TEST_F(SearchUITest, TheLanternIsThePlayersActivatedOneAndTheBasicOneOtherwise) {
    // Each made lantern names its template, so the field view's copy tells which was loaded.
    for (const char* name : {"Basic_Lantern", "Lantern_Gold"})
        pf::RegisterTemplate(name, [](pf::SceneObject& root) {
            root.AddComponent<pf::Animator>();
            root.AddComponent<LanternFX_PlayControl>();
        });
    dwtest::LoadTemplateAssetsFromRegistry();
    struct Case {
        const char* what;
        // False leaves no player record at all, which is a different case from a record that holds
        // just the defaults.
        bool goodsLoaded;
        std::vector<InvenGoods> owned;
        std::string name;   // the template asked for
        std::string loaded; // the template the view made
    };
    // The name asked for and the template made differ in the last row alone: "Lantern_Missing" is
    // never registered, so the view falls back to the basic lantern while LanternTemplateName()
    // still reports the missing one.
    const std::vector<Case> cases = {
        {"goods not loaded", false, {}, "Basic_Lantern", "Basic_Lantern"},
        {"only the default", true, {}, "Basic_Lantern", "Basic_Lantern"},
        {"the default activated", true, {Lantern("DEFAULT_LANTERN", true)}, "Basic_Lantern", "Basic_Lantern"},
        {"an owned one not in use", true, {Lantern("Lantern_Gold", false)}, "Basic_Lantern", "Basic_Lantern"},
        {"the first activated wins", true, {Lantern("Lantern_Old", false), Lantern("Lantern_Gold", true)},
         "Lantern_Gold", "Lantern_Gold"},
        {"a template that cannot be loaded", true, {Lantern("Lantern_Missing", true)}, "Lantern_Missing",
         "Basic_Lantern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous row's goods, since the player record outlives each pass of the loop.
        ZuPlayerInfo::Clear();
        if (c.goodsLoaded) OwnGoods(c.owned);
        EXPECT_EQ(ZuUIP_Search_FieldUI::LanternTemplateName(), c.name);
        ZuUIP_Search_FieldUI* field = MakeField();
        ASSERT_NE(field->p_uiLantern(), nullptr);
        const std::string& made = field->p_uiLantern()->gameObject()->Name();
        // rfind with position 0 tests for a prefix, so the copy's name may carry a suffix after
        // the template name.
        EXPECT_EQ(made.rfind(c.loaded, 0), 0u) << made;
        EXPECT_FALSE(field->p_uiLantern()->gameObject()->ActiveSelf()) << "made stopped";
        pf::Destroy(field->gameObject());
    }
}

TEST_F(SearchUITest, TheStanceButtonOpensThePopupInTheStanceContextAndClosingReturnsToTheSearch) {
    ZuUIP_Search_FieldUI* field = MakeField();
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    auto* input = dynamic_cast<ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    // Starts from the Search context, so that both the refusal and the return on closing can be
    // told from the Stance context.
    input->ChangeState(ZuE_PVE_COMMAND_STATE::Search);
    run->ChangeState_Search("Searching");
    Frame();
    Touch(field->p_goBtn_Stance());
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Search) << "refused outside a rest";
    run->ChangeState_Search("Ready2Action");
    Frame();
    Touch(field->p_goBtn_Stance());
    EXPECT_TRUE(field->p_uiStancePopup()->activeSelf());
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Stance);
    // Closes the popup directly and not through the field's OnBack(), so the return to Search has
    // to come from the popup's own closing.
    field->p_uiStancePopup()->Close();
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Search);
}

TEST_F(SearchUITest, TheBattleBannerStartsOneBattleAfterTwoSeconds) {
    pf::SceneObject* object = pf::SceneObject::Create("UIP_Search_BattleStart");
    auto* banner = object->AddComponent<ZuUIP_Search_BattleStartUI>();
    banner->Initialize();
    int first = 0;
    int second = 0;
    // Two counters tell which callback ran. The second Show() comes while the banner is up, so its
    // callback must be dropped and must not replace the first or restart the 2 s.
    banner->Show([&] { ++first; }, true);
    banner->Show([&] { ++second; }, false); // a contact posted again
    EXPECT_TRUE(banner->activeSelf());
    Run(1.9f);
    EXPECT_EQ(first, 0);
    // Brings the total to 2.02 s, just past the banner's time.
    Run(0.12f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(banner->p_isPlay());
    // Works only because the finished banner has cleared its playing flag. This is the one Show()
    // whose callback may raise the second counter.
    banner->Show([&] { ++second; }, false); // the next battle plays again
    Run(2.1f);
    EXPECT_EQ(second, 1);
}

TEST_F(SearchUITest, TheEndBannerSendsTheSceneBackToTheMapOnceAfterTwoSeconds) {
    pf::SceneObject* object = pf::SceneObject::Create("UIP_Search_End");
    auto* banner = object->AddComponent<ZuUIP_Search_EndUI>();
    banner->Initialize();
    posted.clear();
    banner->Show();
    banner->Show(); // the same frame: its routine has not marked playing yet
    Frame();
    // A frame has run, so this call meets a routine that is already playing, unlike the second
    // call above. Neither may add another follow-up message.
    banner->Show();
    Run(1.9f);
    EXPECT_EQ(Count(Id::EXPEDITION, Obj::SEARCH_CONTROLLER, Obj::SCENE), 0);
    Run(0.2f);
    Frame();
    ASSERT_EQ(Count(Id::EXPEDITION, Obj::SEARCH_CONTROLLER, Obj::SCENE), 1);
    // Looks at the event id alone, so an EXPEDITION message from any sender must carry this same
    // single text parameter.
    for (const auto& m : posted)
        if (m.eventId == static_cast<std::int32_t>(Id::EXPEDITION)) {
            ASSERT_EQ(m.param.size(), 1u);
            EXPECT_EQ(*m.param[0].TryValue<std::string>(), "EXPEDITION");
        }
    EXPECT_FALSE(banner->activeSelf());
}

} // namespace
