// The ally popup and the stance popup on the expedition scene's bus and real
// handlers: the party, the search state and the stance are the run's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Sprite.h"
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
using Duskwarden::PvE::ZuUIP_Search_AlliancePopupUI_SkillItem;
using Duskwarden::PvE::ZuUIP_Search_StancePopUpUI;

// Both popups start built, initialized and hidden, with one ally unit waiting on the run and two
// units in the party. Tests call the button handlers directly, let Settle() deliver the messages,
// then read the effects from the run and from the recorded posts.
class AllyPopupStanceTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        // Must come first: run and posted, used further down, belong to the base fixture.
        SearchSceneFixture::SetUp();
        pf::SceneObject* root = pf::SceneObject::CreateUI("Popups");
        pf::SceneObject* allyGo = pf::CreateChild(*root, "AllyPopup", pf::TemplateRoot::UI);
        // This popup gets its two buttons but no skill entries, icons or picture, so the tests on
        // it also show that it works without them. AllyPopupLooksTest builds the fuller one.
        pf::CreateChild(*allyGo, "Button_Use", pf::TemplateRoot::UI);
        pf::CreateChild(*allyGo, "Button_Drop", pf::TemplateRoot::UI);
        ally = allyGo->AddComponent<ZuUIP_Search_AlliancePopupUI>();
        ally->Initialize();
        ally->SetActive(false);
        pf::SceneObject* stanceGo = pf::CreateChild(*root, "StancePopup", pf::TemplateRoot::UI);
        stance = stanceGo->AddComponent<ZuUIP_Search_StancePopUpUI>();
        stance->Initialize();
        stance->SetActive(false);

        allyTeam = std::make_shared<ZuPvETeam>();
        allyTeam->AddCharacter(ZuPvETeam::CharacterID::FIRST, std::make_shared<ZuPvECharacter>(UnitRow()));
        // The run and the fixture hold the same team object, which lets AllyOnTheRun() find it by
        // pointer.
        run->enemies.push_back(allyTeam);
        // Leaves two units, so there is one free place to recruit into. The full party test puts a
        // unit back under THIRD.
        run->myTeam->RemoveCharacter(ZuPvETeam::CharacterID::THIRD);
        run->ChangeState_Search("WaitForAction");
        Settle();
        // Cleared last, after Settle(), so that posts caused by the setup don't count in
        // SentToScene().
        posted.clear();
    }

    // Counts every matching post since posted was last cleared, not just those of the latest
    // action. Both the event and the receiver must match, so the same event sent to another
    // receiver is left out.
    std::size_t SentToScene(SearchId id) const {
        std::size_t n = 0;
        for (const ZuEventMessage& m : posted)
            n += m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE);
        return n;
    }
    std::size_t PartySize() const {
        std::size_t n = 0;
        // A slot may hold a null pointer, so the filled ones are counted instead of taking the
        // container's size; each comparison adds 0 or 1.
        for (const auto& unit : run->myTeam->GetCharacters()) n += unit != nullptr;
        return n;
    }
    // Compares pointers, not contents: another team with an equal unit would not count as this
    // ally.
    bool AllyOnTheRun() const {
        for (const auto& team : run->enemies)
            if (team == allyTeam) return true;
        return false;
    }

    ZuUIP_Search_AlliancePopupUI* ally = nullptr;
    ZuUIP_Search_StancePopUpUI* stance = nullptr;
    std::shared_ptr<ZuPvETeam> allyTeam;
};

// Follows one recruit from click to outcome: the party grows from two to three, the popup hides
// and drops its unit, the scene gets one team refresh and one close, and the search is ready for
// the next action.
TEST_F(AllyPopupStanceTest, RecruitingAddsTheUnitAndEndsTheMeeting) {
    ally->ShowPopup(allyTeam);
    ASSERT_TRUE(ally->activeSelf());
    EXPECT_TRUE(ally->p_useEnabled()) << "two in the party";
    ally->OnClick_Btn_Use();
    // The state change and the removal of the ally team are checked after the posted messages have
    // been handled, so this has to precede the checks below.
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
    // Fills the place that SetUp() emptied, bringing the party to three before the popup opens and
    // works out whether the use button is enabled.
    run->myTeam->AddCharacter(ZuPvETeam::CharacterID::THIRD, std::make_shared<ZuPvECharacter>(UnitRow()));
    ally->ShowPopup(allyTeam);
    EXPECT_FALSE(ally->p_useEnabled());
    // Calls the handler although the button is disabled, so the refusal has to come from the
    // handler itself. The popup stays open, which leaves rejecting as the next step.
    ally->OnClick_Btn_Use();
    EXPECT_EQ(PartySize(), 3u) << "a fourth unit is refused";
    EXPECT_TRUE(ally->activeSelf());

    ally->OnClick_Btn_Drop();
    Settle();
    EXPECT_FALSE(ally->activeSelf());
    EXPECT_EQ(SentToScene(SearchId::SEARCH_ENTER_BATTLE), 1u);
    EXPECT_EQ(State(), "EnemySpotted") << "the battle starts before the close is handled";
    EXPECT_TRUE(AllyOnTheRun()) << "the ally team stays until the battle ends";
}

// The team pointer is valid but holds no character. Showing it must still send the close message,
// or the search would stay in the meeting instead of reaching Ready2Action.
TEST_F(AllyPopupStanceTest, AnAllyTeamWithoutAUnitClosesAtOnce) {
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
        // A running total, because posted is not cleared between cases.
        std::size_t posts; // SEARCH_CHANGE_STANCE sent so far
    };
    // The first case expects no post for Normal, which holds only if the run starts out in Normal.
    ASSERT_EQ(run->p_Stance, Stance::Normal);
    // Traced in order: Normal while Normal leaves the total at 0, Fast raises it to 1, Fast again
    // keeps it at 1, and Normal raises it to 2. The order matters, as each case starts from the
    // stance the previous one left.
    for (const Case c : {Case{false, Stance::Normal, 0}, Case{true, Stance::Fast, 1}, Case{true, Stance::Fast, 1},
                         Case{false, Stance::Normal, 2}}) {
        // Every choice hides the popup, including the one that changes nothing, so it is shown
        // again for each case.
        stance->SetActive(true);
        if (c.fast) stance->OnStanceSpeed();
        else stance->OnStanceNormal();
        Settle();
        EXPECT_FALSE(stance->activeSelf());
        EXPECT_EQ(run->p_Stance, c.expected);
        EXPECT_EQ(SentToScene(SearchId::SEARCH_CHANGE_STANCE), c.posts);
    }
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    // The run holds the controller under another type; the cast gives access to its state, and the
    // assertion stops the test before a null pointer is used.
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    // Starts from Stance so that finding Search afterwards proves the back key moved the input
    // state.
    input->ChangeState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Stance);
    stance->SetActive(true);
    EXPECT_TRUE(stance->OnBack());
    EXPECT_EQ(input->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);
    EXPECT_FALSE(stance->activeSelf());
    EXPECT_FALSE(stance->OnBack()) << "hidden, the key is not used";
}

// The popup's own picture renderer: notes what it is told.
class AllyPopupFakeSkin : public pf::ScriptBehaviour, public Duskwarden::PvE::ISkinCameraRenderer {
public:
    // One entry per recorded call, in call order, so a test can compare the entire sequence at
    // once.
    std::vector<std::string> told;
    void ClearSkin() override { told.push_back("clear"); }
    // The last two arguments are ignored. SetSkin(654, false, ...) is noted as "skin 654 flat",
    // while the monster call has its own prefix, so the log tells which route was taken.
    void SetSkin(int skinCode, bool isLive2D, int, bool) override {
        told.push_back("skin " + std::to_string(skinCode) + (isLive2D ? " live" : " flat"));
    }
    void SetPvEMonsterSkin(int skinCode) override { told.push_back("monster " + std::to_string(skinCode)); }
    // Grey scale and motion calls leave no entry, so they can't upset an exact comparison of told.
    void GrayScale(bool, float) override {}
    void PlayMotion(const std::string&, float) override {}
};

// The popup as its template lays it out, with its skill cards, mastery icons
// and picture.
class AllyPopupLooksTest : public AllyPopupStanceTest {
protected:
    void SetUp() override {
        AllyPopupStanceTest::SetUp();
        // The option lives in a shared instance that outlasts the test, so its old value is kept
        // here and put back in TearDown().
        wasLive2D = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(false);
        pf::SceneObject* go = pf::SceneObject::CreateUI("AllyPopupFull");
        pf::CreateChild(*go, "Button_Use", pf::TemplateRoot::UI);
        pf::CreateChild(*go, "Button_Drop", pf::TemplateRoot::UI);
        for (const char* name : {"Combat", "Passive"})
            pf::CreateChild(*go, name, pf::TemplateRoot::UI)->AddComponent<ZuUIP_Search_AlliancePopupUI_SkillItem>();
        for (const char* name : {"Sprite_MasteryIcon", "Sprite_MasteryRankIcon"})
            pf::CreateChild(*go, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        // The fake is in place before the popup is added and initialized, and so are the other
        // children.
        skin = pf::CreateChild(*go, "UIL_SkinRenderer")->AddComponent<AllyPopupFakeSkin>();
        full = go->AddComponent<ZuUIP_Search_AlliancePopupUI>();
        full->Initialize();
        full->SetActive(false);
        // The same object the ally team holds: cards or a skin code set on it are what the popup
        // shows next.
        unit = allyTeam->GetCharacter(ZuPvETeam::CharacterID::FIRST);
        unit->SetSkinCode(321);
    }
    void TearDown() override {
        // The table is global. Clearing it here keeps the rows loaded by the mastery test from
        // reaching a later test that expects none.
        GameDB::set_expeditionMastery(nullptr);
        ZuUserConfig::Instance().SetPVELive2DOption(wasLive2D);
        AllyPopupStanceTest::TearDown();
    }
    static ExpeditionCardData Card(std::int32_t id, ZuE_CARD_TYPE type) {
        ExpeditionCardData card;
        card.cardId = id;
        card.cardType = type;
        return card;
    }

    ZuUIP_Search_AlliancePopupUI* full = nullptr;
    AllyPopupFakeSkin* skin = nullptr;
    std::shared_ptr<ZuPvECharacter> unit;
    bool wasLive2D = false;
};

TEST_F(AllyPopupLooksTest, SkillCardsShowTheUnitsPassiveAndCombatCardsAndOpenTheUnitInfoOnThem) {
    // Card 7 is of neither skill type and stands first in the list, so an entry that took the
    // first card without checking its type would fail.
    unit->p_CardData = {Card(7, ZuE_CARD_TYPE::NORMAL), Card(11, ZuE_CARD_TYPE::SKILL_PASSIVE),
                        Card(12, ZuE_CARD_TYPE::SKILL_COMBAT)};
    full->ShowPopup(allyTeam);
    ZuUIP_Search_AlliancePopupUI_SkillItem* passive = full->p_passiveSkillCardItem();
    ZuUIP_Search_AlliancePopupUI_SkillItem* combat = full->p_combatSkillCardItem();
    ASSERT_NE(passive, nullptr);
    ASSERT_NE(combat, nullptr);
    for (auto [entry, type, id] : {std::tuple{passive, ZuE_CARD_TYPE::SKILL_PASSIVE, 11},
                                   std::tuple{combat, ZuE_CARD_TYPE::SKILL_COMBAT, 12}}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(entry->p_entry().teamData);
        EXPECT_EQ(entry->p_entry().cardType, type);
        ASSERT_NE(entry->p_entry().card, nullptr);
        EXPECT_EQ(entry->p_entry().card->cardId, id);
        EXPECT_FALSE(entry->p_entry().bossSkill);
        EXPECT_EQ(entry->p_character(), unit);
    }
    // Adds a recorder for the info popup's address, so the message sent to that receiver lands in
    // posted. The inbox is registered by raw pointer, and inboxes keeps it alive.
    inboxes.push_back(std::make_unique<SearchInbox>(SearchObj::TEAM_UI_INFO_POPUP, posted));
    ZuPvEScene::AddReceiver(inboxes.back().get());
    posted.clear();
    combat->OnClick_Btn();
    Settle();
    std::vector<ZuEventMessage> opened;
    for (const ZuEventMessage& m : posted)
        if (m.eventId == static_cast<std::int32_t>(SearchId::OPEN_INFO_POPUP_SELECT_SKILL)) opened.push_back(m);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].senderId, static_cast<std::int32_t>(SearchObj::INFO_POPUP_SKILL_CARD_ITEM));
    EXPECT_EQ(opened[0].receiverId, static_cast<std::int32_t>(SearchObj::TEAM_UI_INFO_POPUP));
    // Asserted before indexing: the first parameter carries the unit as an object, the second the
    // card type as a value.
    ASSERT_EQ(opened[0].param.size(), 2u);
    EXPECT_EQ(opened[0].param[0].TryObject<ZuPvECharacter>(), unit);
    EXPECT_EQ(*opened[0].param[1].TryValue<ZuE_CARD_TYPE>(), ZuE_CARD_TYPE::SKILL_COMBAT);

    // A unit without cards: both entries empty, and a touch does nothing.
    unit->p_CardData.clear();
    full->Close();
    // The same two entries are checked again after the reopen, so the card, type and unit from the
    // first showing must have been wiped.
    full->ShowPopup(allyTeam);
    EXPECT_EQ(passive->p_entry().card, nullptr);
    EXPECT_EQ(passive->p_entry().cardType, ZuE_CARD_TYPE::NONE);
    EXPECT_EQ(passive->p_character(), nullptr);
    EXPECT_EQ(combat->p_type(), ZuE_CARD_TYPE::NONE);
    Settle();
    // Settled and cleared after the reopen, so that the empty check below speaks of the click
    // alone.
    posted.clear();
    combat->OnClick_Btn();
    Settle();
    EXPECT_TRUE(posted.empty()) << "an entry without a unit opens nothing";
}

TEST_F(AllyPopupLooksTest, MasteryIconsShowTheWeaponKindAndTheRankOfItsTableRow) {
    // Read from the unit, so the expected icon follows whichever weapon the fixture's row gives
    // it.
    const Duskwarden::PvE::ZuE_MASTERY_TYPE kind = unit->GetCurMasteryType();
    full->ShowPopup(allyTeam);
    EXPECT_EQ(full->p_sprMasteryIcon()->SpriteName(), Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetIconName(kind));
    EXPECT_EQ(full->p_sprMasteryRank()->SpriteName(), "") << "no table row, no rank badge";
    full->Close();

    ExpeditionMasteryDB::Model model;
    // A row of rank F for each listed weapon type, so the badge doesn't depend on which of them
    // the unit carries. Adding the enum value to 100 gives every row its own code.
    for (auto weapon : {Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE, Duskwarden::Model::ZuE_WEAPON_TYPE::BOW,
                        Duskwarden::Model::ZuE_WEAPON_TYPE::BLUNT, Duskwarden::Model::ZuE_WEAPON_TYPE::GUN,
                        Duskwarden::Model::ZuE_WEAPON_TYPE::STAB, Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH,
                        Duskwarden::Model::ZuE_WEAPON_TYPE::THROW}) {
        ExpeditionMasteryData row;
        row.code = 100 + static_cast<std::int32_t>(weapon);
        row.weaponType = weapon;
        row.masteryGrade = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::F;
        model.expeditionMastery.push_back(row);
    }
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(model)));
    // The rank is looked up when the popup is shown, so it has to be reopened after the table is
    // set.
    full->ShowPopup(allyTeam);
    EXPECT_EQ(full->p_sprMasteryRank()->SpriteName(), "Mastery_F");
}

TEST_F(AllyPopupLooksTest, WithoutAnimatedPortraitsThePopupDrawsTheUnitItselfAndClearsItOnClose) {
    full->ShowPopup(allyTeam);
    full->Close();
    ExpeditionUnitData boss = UnitRow();
    // With this flag the picture goes through SetSkin instead of SetPvEMonsterSkin, which the
    // first team used.
    boss.playable = true;
    auto playableTeam = std::make_shared<ZuPvETeam>();
    playableTeam->AddCharacter(ZuPvETeam::CharacterID::FIRST, std::make_shared<ZuPvECharacter>(boss));
    playableTeam->GetCharacter(ZuPvETeam::CharacterID::FIRST)->SetSkinCode(654);
    full->ShowPopup(playableTeam);
    full->Close();
    // Compares the full log: each showing draws once, and each close clears once before the next
    // unit is drawn.
    EXPECT_EQ(skin->told, (std::vector<std::string>{"monster 321", "clear", "skin 654 flat", "clear"}));
}

} // namespace
} // namespace dwtest
