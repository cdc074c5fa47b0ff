// The result players list without a server: the rows by placing and by
// team, the placing texts and colours, the players who left, the friend
// button's presence, the two views, and the equipment cells' added points
// and stat lines.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/BattleSessionRegistration.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ResultPlayersFixture.h"
#include "tests/support/EmptyScene.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTooltip.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::FieldCharacterStatus;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Scene = dwtest::ResultPlayersScene;

constexpr int kKnife = 101101;   // weapon, attack 12
constexpr int kResultPlayersHelmet = 23001;   // head protector, defence 4
constexpr int kResultPlayersWhetstone = 601101; // material
constexpr int kArrow = 41001;    // ammunition

class ResultPlayers : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(dwtest::SampleItemTable())));
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"dead_reason/gameover/restrictedfield", std::vector<std::string>(16, "{0} stayed behind")}});
        scene.Build(*Ingame::InitScenario());
        ASSERT_NE(scene.list, nullptr);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
        ZuPlayerInfo::Clear();
        LocalizationDB::localData.clear();
    }
    static FieldCharacterStatus Dead(const std::string& nick, int rank) {
        FieldCharacterStatus status = Scene::Status(nick, rank);
        status.deadReasonResult = DeadReasonResult(DeadReasonResult::Type::RestrictedField);
        return status;
    }
    static const ::ItemData& Row(int code) { return GameDB::item()->Find(code); }

    pf::Engine engine;
    Scene scene;
};

TEST_F(ResultPlayers, ASoloListGoesByPlacingWithThePlacesColouredAndThePlayersStillInTheGame) {
    scene.list->UpdatePlayerStatus({Dead("Ash", 3), Scene::Status("Wren", 1), Dead("[b]Moss", 2), Scene::Status("Owl", 0)});
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Owl", "Wren", "[b]Moss", "Ash"}))
        << "rank 0 (still playing) sorts first, as the ranks go";
    EXPECT_EQ(scene.list->FieldCharacterCount(), 4);

    const ResultPlayerItem& owl = scene.Row(0);
    EXPECT_EQ(owl.lose->Text(), LocalizationDB::Dynamic("게임중"));
    EXPECT_TRUE(owl.lose->ApplyGradient());
    const ResultPlayerItem& winner = scene.Row(1);
    EXPECT_EQ(winner.win->Text(), LocalizationDB::StringFormat("{0}위", 1));
    EXPECT_EQ(winner.lose->Text(), "");
    EXPECT_EQ(winner.deadReason->Text(), "");
    const ResultPlayerItem& second = scene.Row(2);
    EXPECT_EQ(second.lose->Text(), LocalizationDB::StringFormat("{0}위", 2));
    EXPECT_EQ(second.lose->GetColor().ToColor32(), ResultPlayerItem::second_color);
    EXPECT_EQ(second.deadReason->Text(), "[[]b]Moss stayed behind") << "the nickname reaches the label as text";
    EXPECT_EQ(second.UserName->Text(), "[[]b]Moss");
    EXPECT_EQ(scene.Row(3).lose->GetColor().ToColor32(), ResultPlayerItem::third_color);

    // A refill: the colours of a row follow its new player.
    scene.list->UpdatePlayerStatus({Dead("Ash", 5), Dead("Moss", 4)});
    EXPECT_EQ(scene.Row(0).lose->GetColor().ToColor32(), (pf::Color32{255, 255, 255, 255}));
    EXPECT_FALSE(scene.Row(0).lose->ApplyGradient());
}

TEST_F(ResultPlayers, TenStatusesFillEveryRowAnEleventhIsNotShownAndFewerHideTheRest) {
    struct Case {
        int statuses;
        int shown;
    };
    for (const Case& c : {Case{10, 10}, Case{11, 10}, Case{3, 3}}) {
        SCOPED_TRACE(c.statuses);
        std::vector<FieldCharacterStatus> list;
        for (int rank = c.statuses; rank >= 1; --rank) list.push_back(Dead("P" + std::to_string(rank), rank));
        scene.list->UpdatePlayerStatus(list);
        EXPECT_EQ(scene.list->FieldCharacterCount(), c.statuses);
        EXPECT_EQ(static_cast<int>(scene.ShownNames().size()), c.shown);
        EXPECT_EQ(scene.ShownNames().front(), "P1");
    }
}

TEST_F(ResultPlayers, ATeamListShowsTheWinnersFirstAndInADrawThePlayersOwnTeam) {
    struct Case {
        int winner;
        std::vector<std::string> order;
    };
    const std::vector<FieldCharacterStatus> statuses{Scene::Status("Wren", 0, 501, 1), Scene::Status("Fox", 0, 602, 2),
                                                     Scene::Status("Ash", 0, 503, 1), Scene::Status("Owl", 0, 604, 2)};
    const Case cases[] = {{2, {"Fox", "Owl", "Wren", "Ash"}}, {1, {"Wren", "Ash", "Fox", "Owl"}},
                          {3, {"Wren", "Ash", "Fox", "Owl"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        scene.MakeTeamGame(c.winner);
        scene.list->UpdatePlayerStatus(statuses);
        EXPECT_EQ(scene.ShownNames(), c.order) << "each team keeps the order the server gave";
        const ResultPlayerItem& first = scene.Row(0);
        EXPECT_EQ(first.win->gameObject()->ActiveSelf(), c.winner != 3);
        EXPECT_EQ(first.lose->Text(), LocalizationDB::Dynamic(c.winner == 3 ? "무승부" : "패배"));
    }
}

TEST_F(ResultPlayers, APlayerWhoLeftStaysGreyInEveryLaterFill) {
    scene.list->UserLeft("Moss");
    scene.list->UserLeft("Moss");
    EXPECT_EQ(scene.list->leftUserNicknames, std::vector<std::string>{"Moss"});
    scene.list->UpdatePlayerStatus({Dead("Moss", 2), Scene::Status("Ash", 1)});
    EXPECT_EQ(scene.Row(1).UserName->GetColor().ToColor32(), ResultPlayerItem::left_color);
    scene.list->UpdatePlayerStatus({Dead("Ash", 2), Scene::Status("Moss", 1)});
    EXPECT_EQ(scene.Row(0).UserName->GetColor().ToColor32(), ResultPlayerItem::left_color);
    EXPECT_EQ(scene.Row(1).UserName->GetColor().ToColor32(), (pf::Color32{255, 255, 255, 255}))
        << "the row that showed Moss before is white for Ash";
}

TEST_F(ResultPlayers, TheFriendButtonIsOnlyForOtherPeopleInATeamGame) {
    const auto shown = [&](int row) { return scene.Row(row).addButton->gameObject()->ActiveSelf(); };
    const std::vector<FieldCharacterStatus> statuses{Scene::Status("Wren", 1, Scene::kMe, 1),
                                                     Scene::Status("Bot", 2, 0, 1), Scene::Status("Fox", 3, 602, 2)};
    scene.list->UpdatePlayerStatus(statuses);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(shown(row)) << "a solo game, row " << row;

    scene.MakeTeamGame(1);
    scene.list->UpdatePlayerStatus(statuses);
    EXPECT_FALSE(shown(0)) << "the local player";
    EXPECT_FALSE(shown(1)) << "a computer player";
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(scene.Row(2).property->optionLongNumber, 602);
    EXPECT_EQ(scene.Row(2).property->optionText, "Fox");
}

TEST_F(ResultPlayers, TheListOpensOnTheResultViewAndTheToggleSwitchesEveryShownRow) {
    scene.list->UpdatePlayerStatus({Scene::Status("Wren", 1), Scene::Status("Ash", 2)});
    scene.list->openPopup();
    pf::Engine::Current()->Step(0.02f);
    const auto equipment = [&](int row) { return scene.Row(row).parentView1->ActiveSelf(); };
    const auto result = [&](int row) { return scene.Row(row).parentView2->ActiveSelf(); };
    EXPECT_FALSE(scene.list->isWeaponePanel);
    EXPECT_EQ(scene.list->detailButton->Text(), LocalizationDB::Dynamic("장비조회"));
    EXPECT_TRUE(result(0));
    EXPECT_FALSE(equipment(0));

    scene.list->OnClickDetail();
    EXPECT_EQ(scene.list->detailButton->Text(), LocalizationDB::Dynamic("결과조회"));
    for (int row : {0, 1}) {
        EXPECT_TRUE(equipment(row));
        EXPECT_TRUE(scene.Row(row).offenceBlock->ActiveSelf());
        EXPECT_FALSE(result(row));
    }
    scene.list->OnClickDetail();
    EXPECT_TRUE(result(1));
}

TEST_F(ResultPlayers, ARowShowsDamageAsWholeNumbersTheSeasonMarkAndWildAnimalKillsOutsideTeams) {
    FieldCharacterStatus status = Scene::Status("Ash", 1);
    status.damageToPlayer = 99.9f;
    status.damageToMonster = 12.2f;
    status.monsterKillCount = 4;
    status.lastOffence = 12.5f;
    status.seasonTopPoint = 3;
    scene.list->UpdatePlayerStatus({status, Scene::Status("Owl", 2)});
    const ResultPlayerItem& row = scene.Row(0);
    EXPECT_EQ(row.playerDamage->Text(), LocalizationDB::Dynamic("플레이어 데미지") + " 99");
    EXPECT_EQ(row.monsterDamage->Text(), LocalizationDB::Dynamic("몬스터 데미지") + " 12");
    EXPECT_EQ(row.monsterKillLabel->Text(), LocalizationDB::Dynamic("몬스터 킬") + " 4");
    EXPECT_EQ(row.offence->Text(), "12.5");
    EXPECT_TRUE(row.seasonIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(row.seasonIcon->SpriteName(), "Ingame_Result_Icon_Season_3");
    EXPECT_FALSE(scene.Row(1).seasonIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(scene.Row(1).seasonIcon->SpriteName(), "");
}

TEST_F(ResultPlayers, AnEquippedItemsAddedPointIsItsWholePartTowardZero) {
    struct Case {
        int code;
        ItemType slot;
        float offenceAdd, defenceAdd;
        int addPoint;
    };
    const Case cases[] = {{kKnife, ItemType::WEAPON, 2.7f, 9.f, 2},
                          {kResultPlayersHelmet, ItemType::HEAD_PROTECTOR, 5.f, -1.5f, -1},
                          {kResultPlayersHelmet, ItemType::HEAD_PROTECTOR, 0.f, 0.4f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addPoint);
        FieldCharacterStatus status = Scene::Status("Ash", 1);
        status.equipments.emplace();
        FieldItem item;
        item.item = c.code;
        item.fieldItemCode = "fi-1";
        item.offenceAdd = c.offenceAdd;
        item.defenceAdd = c.defenceAdd;
        status.equipments->equips[static_cast<int>(c.slot)] = item;
        scene.list->UpdatePlayerStatus({status});
        const int cell = c.slot == ItemType::WEAPON ? 0 : 1;
        const ResultDetailItem& shown = *scene.Row(0).Equipment(cell);
        EXPECT_EQ(shown.addPoint, c.addPoint);
        EXPECT_EQ(shown.GetItemCode(), c.code);
        EXPECT_EQ(shown.tooltip->Text(), Row(c.code).GetItemColorName() + "\\n" + Row(c.code).StatDescBrief(c.addPoint));
    }
    scene.list->UpdatePlayerStatus({Scene::Status("Ash", 1)});
    EXPECT_EQ(scene.Row(0).Equipment(1)->GetItemCode(), 0) << "no equipment empties the cells";
    EXPECT_EQ(scene.Row(0).Equipment(1)->tooltip->Text(), "");
}

TEST_F(ResultPlayers, TheTooltipsStatLineColoursTheAddedPointByItsSign) {
    struct Case {
        int code;
        int addPoint;
        std::string text;
    };
    const Case cases[] = {
        {kKnife, 2, LocalizationDB::StringFormat("공격력 +{0}", "12([54CA58]+2[-])")},
        {kResultPlayersHelmet, -1, LocalizationDB::StringFormat("방어력 +{0}", "4([F22613]-1[-])")},
        {kResultPlayersHelmet, 0, LocalizationDB::StringFormat("방어력 +{0}", "4")},
        {kArrow, 1, LocalizationDB::StringFormat("방어력 +{0}", "0([54CA58]+1[-])")},
        {kResultPlayersWhetstone, 3, "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Result_Tooltip::SetDesc(Row(c.code), c.addPoint), c.text);
    }
}

TEST_F(ResultPlayers, TheStatusReplyAndTheLeaveNoticeReachTheListTheSpectatorsByRank) {
    Ingame_Result_Players::inst()->UserLeft("Ash");
    scene.MakeTeamGame(2);
    const std::vector<FieldCharacterStatus> statuses{Scene::Status("Ash", 2, 0, 1), Scene::Status("Fox", 1, 0, 2)};
    scene.list->UpdatePlayerStatus(statuses);
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Fox", "Ash"})) << "the winning blue team first";
    EXPECT_EQ(scene.Row(1).UserName->GetColor().ToColor32(), ResultPlayerItem::left_color);

    // The spectator's list goes by rank in its own play mode, here solo.
    dw::IngameSocketHooks::Get().spectatorPlayMode = [] { return std::optional<int>(20); };
    scene.list->UpdatePlayerStatusObserver({Scene::Status("Fox", 2), Scene::Status("Ash", 1)});
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Ash", "Fox"}));
    EXPECT_EQ(scene.Row(0).win->Text(), LocalizationDB::StringFormat("{0}위", 1));
    dw::IngameSocketHooks::Get().spectatorPlayMode = nullptr;
}

TEST_F(ResultPlayers, TheResultScreenClosesTheListAndClosingItShowsTheScreensChatButtonAgain) {
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Result"), scene.list->transform()->parent()->gameObject());
    scene.list->openPopup();
    pf::Engine::Current()->Step(0.02f);
    ASSERT_TRUE(scene.list->IsOpened());

    Ingame_Result::OpenAndShow(); // made at its first open, which hides its chat button
    EXPECT_TRUE(Ingame_Result::inst()->objChatBtn->ActiveSelf()) << "the list's closing shows it";
    for (int frame = 0; frame < 20; ++frame) pf::Engine::Current()->Step(0.02f); // the list's fade-out
    EXPECT_FALSE(scene.list->IsOpened());
}

} // namespace
