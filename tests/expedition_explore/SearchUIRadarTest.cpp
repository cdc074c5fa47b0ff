// The radar strip on a loaded expedition scene: a 600-unit strip over a
// 30 m track with 5 m of sight, so one metre is 20 units, a team is seen
// within 50 and touched below 3. The metre mapping at the track's ends,
// the contacts with enemies (who strikes first) and with allies (the offer,
// or with a full party a battle after the toast), and a heard enemy's flash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/support/SearchSceneFixture.h"

namespace {

using Duskwarden::PvE::EnvironmentAlert;
using Duskwarden::PvE::ZuUIP_Search_EnemyObjectUI;
using Duskwarden::PvE::ZuUIP_Search_NoiseRader_EventUI;
using Duskwarden::PvE::ZuUIP_Search_RadarUI;
using Duskwarden::PvE::ZuUIP_Search_UserObjectUI;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;
using Id = dwtest::SearchId;
using dwtest::ZuEventMessage;
using dwtest::ZuPvECharacter;
using dwtest::ZuPvEScene;
using dwtest::ZuPvETeam;
using Obj = dwtest::SearchObj;
using Slot = Duskwarden::PvE::ZuPvETeam::CharacterID;

// Places teams on the radar by metre, runs its LateUpdate and reads the messages it sends to the
// scene. SetUp selects the area and puts the party at metre 0 before the strip is shown, so a team
// added at 0 is in contact at once and one added at 10 is out of sight. Team builds the other side
// and Sent picks messages by event and sender, which tells a battle begun by contact from one that
// follows an ally meeting. The remaining tests post events to the radar and step frames to watch
// its markers move or flash.
class SearchUIRadarTest : public dwtest::SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        ExpeditionAreaData district;
        district.code = 201;
        district.fieldType = 201;
        district.district = 1;
        district.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
        district.maxDistance = 30;
        district.baseVisibility = 5;
        // The area must be selected before Show, which takes the strip's scale from the track
        // length of 30 and the sight of 5.
        run->SetSelectedFieldData(201, district);
        run->myTeam->SetPosition(0);

        pf::SceneObject* root = pf::SceneObject::Create("UIP_Search_Radar");
        // The two points are the ends of the strip. Their distance of 600 is the length that the
        // 30 metres are spread over.
        ZuUIP_Search_RadarUI::BuildTemplate(*root, {-300, 10, 0}, {300, 10, 0});
        radar = root->GetComponent<ZuUIP_Search_RadarUI>();
        radar->Initialize();
        radar->SetMyTeam(run->myTeam);
        // Comes last, because the scale and the sight depend on the party handed over just before.
        radar->Show();
    }

    // An enemy team is also registered with the run, while an ally is known only to the radar it
    // is added to. Neither has a marker until the test calls AddEnemy or AddAlly.
    std::shared_ptr<ZuPvETeam> Team(bool enemy) {
        auto team = std::make_shared<ZuPvETeam>();
        team->AddCharacter(Slot::FIRST, std::make_shared<ZuPvECharacter>(UnitRow()));
        if (enemy) run->AddEnemyTeam(team);
        return team;
    }
    // The sender is part of the match because the same battle event comes from SEARCH_CONTROLLER
    // after an enemy contact and from SEARCH_ALLY_POPUP after an ally's toast.
    std::vector<ZuEventMessage> Sent(Id id, Obj from) const {
        std::vector<ZuEventMessage> out;
        for (const auto& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id) && m.senderId == static_cast<std::int32_t>(from) &&
                m.receiverId == static_cast<std::int32_t>(Obj::SCENE))
                out.push_back(m);
        return out;
    }

    ZuUIP_Search_RadarUI* radar = nullptr;
};

TEST_F(SearchUIRadarTest, ShowScalesTheStripToTheTrackAndThePartysSight) {
    EXPECT_FLOAT_EQ(radar->p_maxDistance(), 600.0f);
    EXPECT_FLOAT_EQ(radar->p_oneMeter(), 20.0f);
    // Five metres of sight are 100 units across; half of that, 50, lies on each side of the party.
    EXPECT_FLOAT_EQ(radar->p_visionHalfRange(), 50.0f);
    EXPECT_FLOAT_EQ(radar->p_objCollisionRange(), 3.0f);
    EXPECT_EQ(radar->p_maxDistanceText(), "30M");
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    EXPECT_FLOAT_EQ(user->p_visionSize(), 50.0f);
    EXPECT_NEAR(user->p_maskScale(), 246.67f, 0.01f);
    EXPECT_EQ(user->p_distanceText(), ""); // no metre walked yet
}

TEST_F(SearchUIRadarTest, MetresMapToTheStripClampedAtBothEnds) {
    // The expected x is -300 plus 20 for each metre, with the metres first held between 0 and 30:
    // 15 gives 0, 29 gives 280 and 45 gives 300. For an enemy the upper limit is 29, so 30 and 45
    // both give 280.
    struct Case {
        float metres, placed, enemy;
    };
    // An enemy at the track's end or beyond is drawn one metre before it.
    for (const Case c : {Case{-5, -300, -300}, Case{0, -300, -300}, Case{15, 0, 0}, Case{29, 280, 280},
                         Case{30, 300, 280}, Case{45, 300, 280}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_NEAR(radar->PlacedX(c.metres), c.placed, 1e-3);
        EXPECT_NEAR(radar->EnemyX(c.metres), c.enemy, 1e-3);
    }
}

TEST_F(SearchUIRadarTest, AnEnemyThatReachesTheRestingPartyStrikesFirstButNotDuringAStep) {
    for (auto [state, enemyFirst] : {std::pair{"Ready2Action", true}, std::pair{"Searching", false}}) {
        SCOPED_TRACE(state);
        auto enemy = Team(true);
        // Metre 0 is where the party stands, so the distance is zero and below the contact range
        // of 3.
        radar->AddEnemy(enemy, 0);
        run->ChangeState_Search(state);
        // Cleared after the state change, so what is read below comes from the contact and not
        // from entering the state.
        posted.clear();
        radar->LateUpdate();
        Frame();
        const auto battles = Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_CONTROLLER);
        ASSERT_FALSE(battles.empty());
        EXPECT_EQ(battles[0].param[0].TryObject<ZuPvETeam>(), enemy);
        // The second parameter says whether the enemy strikes first: true while the party waits in
        // Ready2Action, false while it is in Searching.
        EXPECT_EQ(*battles[0].param[1].TryValue<bool>(), enemyFirst);
        // Marker and team are both removed, or the second round would meet the first enemy again
        // and battles[0] could name the wrong team.
        radar->RemoveAllEnemy();
        run->RemoveEnemyTeam(enemy);
    }
}

TEST_F(SearchUIRadarTest, AnEnemyOutOfReachIsNotMet) {
    auto enemy = Team(true);
    radar->AddEnemy(enemy, 10); // 200 units away: beyond sight
    run->ChangeState_Search("Ready2Action");
    posted.clear();
    radar->LateUpdate();
    Frame();
    EXPECT_TRUE(Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_CONTROLLER).empty());
    // The marker exists but is hidden: the enemy stands at x -100 and the party at -300, far more
    // than the 50 units of sight.
    ASSERT_EQ(radar->p_uiObjects().size(), 1u);
    EXPECT_FALSE(radar->p_uiObjects()[0]->activeSelf());
}

TEST_F(SearchUIRadarTest, AnAllyMetBySmallPartyIsOfferedAndByAFullOneFoughtAfterTheToast) {
    // Two in the party: the offer.
    run->myTeam->RemoveCharacter(Slot::THIRD);
    auto ally = Team(false);
    radar->AddAlly(ally, 0);
    radar->p_uiObjects()[0]->SetActive(true); // seen before it is touched
    run->ChangeState_Search("Ready2Action");
    posted.clear();
    radar->LateUpdate();
    Frame();
    const auto offers = Sent(Id::SEARCH_ALLY_POPUP_OPEN, Obj::SEARCH_CONTROLLER);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].param[0].TryObject<ZuPvETeam>(), ally);
    // The marker is hidden as soon as the offer is made, while the battle flag stays false,
    // because an offer is not yet a fight.
    EXPECT_FALSE(radar->p_uiObjects()[0]->activeSelf());
    EXPECT_FALSE(run->p_IsReady2Battle);
    radar->RemoveAllEnemy();
}

TEST_F(SearchUIRadarTest, AFullPartysAllyBattleStartsOnceEvenWhenAnotherToastReplacesTheFirst) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        auto ally = Team(false);
        radar->AddAlly(ally, 0);
        radar->p_uiObjects()[0]->SetActive(true);
        run->ChangeState_Search("Ready2Action");
        // The first pass leaves this flag set, so it is reset for the check after LateUpdate to
        // mean something in the second.
        run->p_IsReady2Battle = false;
        posted.clear();
        radar->LateUpdate();
        // The flag is raised within the update itself, before any frame has run and well before
        // the battle message is sent.
        EXPECT_TRUE(run->p_IsReady2Battle);
        radar->LateUpdate(); // the hidden ally in reach is not met again
        Frame();
        // The battle waits for the toast, so one frame after the contact nothing has been sent
        // yet.
        EXPECT_TRUE(Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_ALLY_POPUP).empty());
        // The new toast takes the place of the one the battle is waiting for. The battle must
        // still start, and only once, which the size check below covers for both passes.
        if (replaced) ZuUIP_ToastMsgUI::Instance()->Show("another", 1.0f, nullptr);
        for (int i = 0; i < 60; ++i) Frame();
        const auto battles = Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_ALLY_POPUP);
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].param[0].TryObject<ZuPvETeam>(), ally);
        EXPECT_FALSE(*battles[0].param[1].TryValue<bool>());
        // The second pass relies on this too: it takes element 0 of the list to be its own new
        // ally.
        EXPECT_TRUE(radar->p_uiObjects().empty()); // its marker is gone
    }
}

TEST_F(SearchUIRadarTest, AHeardEnemyFlashesAsASilhouetteForOneSecondThenHides) {
    auto enemy = Team(true);
    // Ten metres is beyond sight, so the marker showing later can only be due to the alert.
    radar->AddEnemy(enemy, 10);
    auto* marker = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(radar->p_uiObjects()[0].Get());
    ASSERT_NE(marker, nullptr);
    ZuPvEScene::RegistEvent(Id::SEARCH_ALERT, Obj::GAME_MANAGER, Obj::SEARCH_RADAR_UI,
                            {pf::Box(EnvironmentAlert::NOISE), pf::Box(Team(true))}); // no marker: ignored
    Frame();
    EXPECT_FALSE(marker->p_detectedOutRange());
    ZuPvEScene::RegistEvent(Id::SEARCH_ALERT, Obj::GAME_MANAGER, Obj::SEARCH_RADAR_UI,
                            {pf::Box(EnvironmentAlert::NOISE), pf::Box(enemy)});
    Frame();
    EXPECT_TRUE(marker->p_detectedOutRange());
    EXPECT_TRUE(marker->p_unknownShown());
    EXPECT_TRUE(marker->activeSelf());
    ZuUIP_Search_NoiseRader_EventUI* event = radar->p_uiEvent();
    EXPECT_EQ(event->p_alert(), EnvironmentAlert::NOISE);
    // The noise effect appears at the heard enemy's x, with a fixed y of its own.
    EXPECT_FLOAT_EQ(event->transform()->LocalPosition().x, marker->p_Position().x);
    EXPECT_FLOAT_EQ(event->transform()->LocalPosition().y, -65.0f);
    marker->SetActive(false); // ignored during the flash
    EXPECT_TRUE(marker->activeSelf());
    // The flash is near full strength after these 25 frames, and 27 more take it past its end,
    // when the marker hides again.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_NEAR(marker->p_flashAlpha(), 1.0f, 0.05f);
    for (int i = 0; i < 27; ++i) Frame();
    EXPECT_FALSE(marker->p_detectedOutRange());
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(SearchUIRadarTest, ThePartysMarkerWalksOneStepAndShowsTheMetresWalkedExceptAtTheEnd) {
    run->ChangeState_Search("Ready2Action");
    Frame();
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    for (auto [walked, text] : {std::pair{3, "3M"}, std::pair{30, ""}}) {
        SCOPED_TRACE(walked);
        // The event carries no parameters, so the metres have to be on the run before it is sent.
        run->p_SearchCount = walked;
        ZuPvEScene::RegistEvent(Id::SEARCH_UPDATE_MOVE, Obj::SEARCH_CONTROLLER, Obj::SEARCH_RADAR_UI);
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(user->p_distanceText(), ""); // walking
        for (int i = 0; i < 60; ++i) Frame(); // past the 1.2 s step
        EXPECT_EQ(user->p_distanceText(), text);
        // With 3 metres walked the marker ends at -300 + 600 * 3 / 30 = -240, and with 30 at 300.
        // The second walk covers 27 metres in the same number of frames, so the step's duration
        // does not grow with the distance.
        EXPECT_NEAR(user->p_Position().x, -300.0f + 600.0f * static_cast<float>(walked) / 30.0f, 1e-3);
    }
}

} // namespace
