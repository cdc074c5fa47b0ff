// The ally popup and the stance popup on the expedition scene's bus and real
// handlers: the party, the search state and the stance are the run's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuUIP_Search_AlliancePopupUI;
using Duskwarden::PvE::ZuUIP_Search_StancePopUpUI;

// Drives both popups through their own button handlers and checks the result in three places: the
// run's party and state, the messages posted to the scene, and the popup's visibility. SetUp
// builds the two popups hidden, places an ally team on the run and leaves two units in the party,
// so one more can join. Each test shows a popup, presses a button, lets the scene settle and then
// counts what was posted. The posted list is emptied only in SetUp, so within a test the counts
// add up.
class AllyPopupStanceTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        pf::SceneObject* root = pf::SceneObject::CreateUI("Popups");
        pf::SceneObject* allyGo = pf::CreateChild(*root, "AllyPopup", pf::TemplateRoot::UI);
        pf::CreateChild(*allyGo, "Button_Use", pf::TemplateRoot::UI);
        pf::CreateChild(*allyGo, "Button_Drop", pf::TemplateRoot::UI);
        ally = allyGo->AddComponent<ZuUIP_Search_AlliancePopupUI>();
        ally->Initialize();
        ally->SetActive(false);
        pf::SceneObject* stanceGo = pf::CreateChild(*root, "StancePopup", pf::TemplateRoot::UI);
        stance = stanceGo->AddComponent<ZuUIP_Search_StancePopUpUI>();
        stance->Initialize();
        stance->SetActive(false);

        // The ally team joins the run's own enemies list, which is what lets AllyOnTheRun tell a
        // team that has left from one that stayed.
        allyTeam = std::make_shared<ZuPvETeam>();
        allyTeam->AddCharacter(ZuPvETeam::CharacterID::FIRST, std::make_shared<ZuPvECharacter>(UnitRow()));
        run->enemies.push_back(allyTeam);
        run->myTeam->RemoveCharacter(ZuPvETeam::CharacterID::THIRD);
        run->ChangeState_Search("WaitForAction");
        Settle();
        // Posts made by the setup itself are dropped here; without this the exact counts in the
        // tests could include them.
        posted.clear();
    }

    std::size_t SentToScene(SearchId id) const {
        std::size_t n = 0;
        // Both the id and the receiver must match, so the same event sent to another object is not
        // counted.
        for (const ZuEventMessage& m : posted)
            n += m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE);
        return n;
    }
    std::size_t PartySize() const {
        std::size_t n = 0;
        // Slots may be null, as the removed third one is, so the size of the list would not give
        // the number of units; each filled slot adds one.
        for (const auto& unit : run->myTeam->GetCharacters()) n += unit != nullptr;
        return n;
    }
    bool AllyOnTheRun() const {
        // Compares pointers, not contents: another team with an equal unit does not count as this
        // one.
        for (const auto& team : run->enemies)
            if (team == allyTeam) return true;
        return false;
    }

    ZuUIP_Search_AlliancePopupUI* ally = nullptr;
    ZuUIP_Search_StancePopUpUI* stance = nullptr;
    std::shared_ptr<ZuPvETeam> allyTeam;
};

TEST_F(AllyPopupStanceTest, RecruitingAddsTheUnitAndEndsTheMeeting) {
    ally->ShowPopup(allyTeam);
    ASSERT_TRUE(ally->activeSelf());
    EXPECT_TRUE(ally->p_useEnabled()) << "two in the party";
    ally->OnClick_Btn_Use();
    Settle();
    EXPECT_EQ(PartySize(), 3u);
    EXPECT_FALSE(ally->activeSelf());
    EXPECT_EQ(ally->p_selectCharacter(), nullptr) << "the unit is forgotten";
    EXPECT_EQ(SentToScene(SearchId::SEARCH_UPDATA_TEAMINFO_UI), 1u);
    EXPECT_EQ(SentToScene(SearchId::SEARCH_ALLY_POPUP_CLOSE), 1u);
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_FALSE(AllyOnTheRun()) << "the ally team leaves the track";
}

TEST_F(AllyPopupStanceTest, AFullPartyCannotRecruitAndRejectingFightsTheAlly) {
    // Fills the slot that SetUp emptied, which brings the party back to three.
    run->myTeam->AddCharacter(ZuPvETeam::CharacterID::THIRD, std::make_shared<ZuPvECharacter>(UnitRow()));
    ally->ShowPopup(allyTeam);
    EXPECT_FALSE(ally->p_useEnabled());
    ally->OnClick_Btn_Use();
    EXPECT_EQ(PartySize(), 3u) << "a fourth unit is refused";
    // The refused press must leave the popup open, since the reject button is pressed on it next.
    EXPECT_TRUE(ally->activeSelf());

    ally->OnClick_Btn_Drop();
    Settle();
    EXPECT_FALSE(ally->activeSelf());
    EXPECT_EQ(SentToScene(SearchId::SEARCH_ENTER_BATTLE), 1u);
    EXPECT_EQ(State(), "EnemySpotted") << "the battle starts before the close is handled";
    EXPECT_TRUE(AllyOnTheRun()) << "the ally team stays until the battle ends";
}

TEST_F(AllyPopupStanceTest, AnAllyTeamWithoutAUnitClosesAtOnce) {
    // This team never gets a character and is not on the run either; the popup has to close by
    // itself, with no button pressed.
    ally->ShowPopup(std::make_shared<ZuPvETeam>());
    Settle();
    EXPECT_FALSE(ally->activeSelf());
    EXPECT_EQ(SentToScene(SearchId::SEARCH_ALLY_POPUP_CLOSE), 1u);
    EXPECT_EQ(State(), "Ready2Action");
}

TEST_F(AllyPopupStanceTest, AStanceChoiceSetsTheStanceAndTheCurrentOneOnlyCloses) {
    struct Case {
        bool fast;
        Stance expected;
        // A running total, as the posts are not cleared between rows: the repeated Normal adds
        // nothing (0), Fast adds one (1), Fast again nothing (1), and the return to Normal one
        // more (2).
        std::size_t posts; // SEARCH_CHANGE_STANCE sent so far
    };
    // The first row expects no post for choosing Normal, which holds only if the run starts in
    // that stance.
    ASSERT_EQ(run->p_Stance, Stance::Normal);
    for (const Case c : {Case{false, Stance::Normal, 0}, Case{true, Stance::Fast, 1}, Case{true, Stance::Fast, 1},
                         Case{false, Stance::Normal, 2}}) {
        // Each choice closes the popup, so it is shown again for every row.
        stance->SetActive(true);
        if (c.fast) stance->OnStanceSpeed();
        else stance->OnStanceNormal();
        Settle();
        EXPECT_FALSE(stance->activeSelf());
        EXPECT_EQ(run->p_Stance, c.expected);
        EXPECT_EQ(SentToScene(SearchId::SEARCH_CHANGE_STANCE), c.posts);
    }
    run->p_commandController = dw::ExpeditionHooks::Get().commandControllerCreate();
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    // Starts the controller in the Stance state, so that finding it in Search afterwards proves
    // that OnBack moved it.
    input->ChangeState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Stance);
    stance->SetActive(true);
    EXPECT_TRUE(stance->OnBack());
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);
    EXPECT_FALSE(stance->activeSelf());
    EXPECT_FALSE(stance->OnBack()) << "hidden, the key is not used";
}

} // namespace
} // namespace dwtest
