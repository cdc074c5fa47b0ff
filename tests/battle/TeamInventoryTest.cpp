// The team box of a team game: every box on its entry, the player's own as
// "Me", a mate's under the mate's name shown as text; the found-item
// sparkle only for another item; the empty lock and the broken mark; a
// second own box stops the update; a tap opens the item popup with the
// team-box buttons unless a cast, a search or a fight holds it shut.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/panels/TeamInventory.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/TeamContexts.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/ItemPopupFixture.h"

namespace {

using Duskwarden::Model::CastingType;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::TeamInvenBox;

// This number is given to the player's character in SetUp, so a box carrying it is the own one;
// the other two belong to mates.
constexpr std::int64_t kMe = 10;
constexpr std::int64_t kTeamInventoryAsh = 11;
constexpr std::int64_t kOwl = 12;

// Code 0 makes an empty box: it has an owner but no field item, so Box(kMe) is the player's box
// with nothing in it. Tests that depend on whether an item is the same one pass a field item code
// of their own, since the default "fi" would be shared.
TeamInvenBox Box(std::int64_t owner, int code = 0, std::string fieldItemCode = "fi") {
    TeamInvenBox box;
    box.userNum = owner;
    box.itemCode = code;
    if (code != 0) box.fieldItem = dwtest::Field(code, std::move(fieldItemCode));
    return box;
}

// Hands box lists straight to the panel with no connection involved. Entry 0 is the player's;
// entries 1 and 2 take the mates' boxes in the order the list brings them.
class TeamInventoryTest : public dwtest::ItemPopupFixture<::testing::Test> {
protected:
    void SetUp() override {
        dwtest::ItemPopupFixture<::testing::Test>::SetUp();
        session->player->fieldCharacter->userNum = kMe;
        session->player->fieldCharacter->userNickname = "Wren";
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = 40;
        team->gameStatus = GameContext::IngameStatus::Idle;
        // Ash's name starts with what a label would read as a colour tag, to show that it is
        // displayed as text. Box owners are 64-bit and team players' numbers 32-bit, hence the
        // cast; 11 and 12 fit.
        for (auto [name, number] : {std::pair{"[FF0000]Ash", kTeamInventoryAsh}, std::pair{"Owl", kOwl}}) {
            Duskwarden::Model::TeamPlayer mate;
            mate.nickName = name;
            mate.userNumber = static_cast<std::int32_t>(number);
            team->teamPlayers.Set(name, mate);
        }
        session->game = std::move(team);
        pf::SceneObject* root = pf::CreateChild(*camera, "TeamInventory", pf::TemplateRoot::UI);
        TeamInventory::BuildContent(*root, 2);
        box = root->AddComponent<TeamInventory>();
    }
    void TearDown() override { dwtest::ItemPopupFixture<::testing::Test>::TearDown(); }
    // Every sparkle the entries played so far ("Mine:1"), in entry order
    // for those played since the last look.
    const std::vector<std::string>& Sparkles() {
        // Reading a grade also resets it, so repeated calls add only new plays and the returned
        // list is a running total. That is why the tests can call this several times and compare
        // sizes.
        for (const auto& entry : box->entries) {
            auto* sparkle = entry->FindItem->GetComponent<FindItemEffect>();
            if (sparkle->playedGrade == ItemGrade::NONE) continue;
            const int grade = static_cast<int>(sparkle->playedGrade);
            sparkles.push_back(entry->gameObject()->Name() + ":" + std::to_string(grade));
            sparkle->playedGrade = ItemGrade::NONE;
        }
        return sparkles;
    }
    // Passes a pointer to a parameter that is gone once the call returns, so whatever the tests
    // read from the entries afterwards has to be the entries' own copy.
    void Update(std::vector<TeamInvenBox> items) { box->UpdateInventory(&items); }
    TeamInventoryEntry& Entry(std::size_t i) { return *box->entries.at(i); }
    static std::string Owner(TeamInventoryEntry& e) { return e.nickName->Text(); }
    static bool Lock(TeamInventoryEntry& e) { return e.EmptyLock->ActiveSelf(); }
    static bool Tappable(TeamInventoryEntry& e) { return e.touchCollider->Enabled(); }
    static bool Broken(TeamInventoryEntry& e) { return e.markBroken->ActiveSelf(); }

    TeamInventory* box = nullptr;
    std::vector<std::string> sparkles;
};

TEST_F(TeamInventoryTest, EveryBoxFillsItsEntryAndTheMatesNameShowsAsText) {
    // The own box is second in the list and still lands on entry 0, while Ash and Owl fill entries
    // 1 and 2 in list order.
    Update({Box(kTeamInventoryAsh, dwtest::kKnife), Box(kMe), Box(kOwl, dwtest::kBread)});
    EXPECT_EQ(Owner(Entry(0)), "Me");
    EXPECT_TRUE(Lock(Entry(0)));
    EXPECT_FALSE(Tappable(Entry(0)));
    EXPECT_EQ(Entry(0).itemName->Text(), "");
    // The opening bracket is escaped as "[[]", so "[FF0000]Ash" becomes "[[]FF0000]Ash" and the
    // label shows the tag instead of turning the name red.
    EXPECT_EQ(Owner(Entry(1)), "[[]FF0000]Ash");
    EXPECT_FALSE(Lock(Entry(1)));
    EXPECT_TRUE(Tappable(Entry(1)));
    EXPECT_EQ(Entry(1).fieldItem->item, dwtest::kKnife);
    EXPECT_NE(Entry(1).itemName->Text(), "");
    EXPECT_EQ(Owner(Entry(2)), "Owl");
    EXPECT_EQ(Entry(2).fieldItem->item, dwtest::kBread);
    // Two of the three boxes hold an item; the empty own box plays nothing.
    EXPECT_EQ(Sparkles().size(), 2u);
}

TEST_F(TeamInventoryTest, AnEntryNoBoxReachedTakesNoTapUntilAFilledBoxArrives) {
    // One mate's box only: the second mate entry is never reached.
    Update({Box(kMe), Box(kTeamInventoryAsh)});
    // An entry no box has reached must already refuse taps, because it holds no item for the popup
    // to show.
    EXPECT_FALSE(Tappable(Entry(2)));
    EXPECT_FALSE(Entry(2).fieldItem.has_value());
    // Taps follow the contents in both directions: the bread switches them on for entry 2, and the
    // empty box after it switches them off again.
    Update({Box(kMe), Box(kTeamInventoryAsh), Box(kOwl, dwtest::kBread)});
    EXPECT_TRUE(Tappable(Entry(2)));
    Update({Box(kMe), Box(kTeamInventoryAsh), Box(kOwl)});
    EXPECT_FALSE(Tappable(Entry(2)));
}

TEST_F(TeamInventoryTest, OnlyAnotherItemInABoxSparklesAndOnlyOnce) {
    // The running count goes 1 for the first knife, 1 for the same knife, 2 for the bread, and 3
    // once the box was emptied and filled again.
    Update({Box(kMe, dwtest::kKnife, "a")});
    ASSERT_EQ(Sparkles().size(), 1u);
    Update({Box(kMe, dwtest::kKnife, "a")});
    EXPECT_EQ(Sparkles().size(), 1u) << "the same item again";
    Update({Box(kMe, dwtest::kBread, "b")});
    EXPECT_EQ(Sparkles().size(), 2u);
    // rfind with position 0 tests for a prefix, which checks the entry's name and leaves the grade
    // number after it open.
    EXPECT_EQ(Sparkles().back().rfind("Mine:", 0), 0u);
    Update({Box(kMe)});
    Update({Box(kMe, dwtest::kBread, "c")});
    EXPECT_EQ(Sparkles().size(), 3u) << "emptied, then filled again";
}

TEST_F(TeamInventoryTest, AnAlmostBrokenWeaponShowsTheMarkAndEmptyingClearsIt) {
    // The box needs an item here: the next line writes through `fieldItem`, which an empty box
    // does not have.
    TeamInvenBox worn = Box(kMe, dwtest::kKnife);
    worn.fieldItem->weaponAlmostBroken = true;
    Update({worn});
    EXPECT_TRUE(Broken(Entry(0)));
    // The empty box carries no item and therefore no worn flag either, so the mark has to be
    // cleared by the emptying itself.
    Update({Box(kMe)});
    EXPECT_FALSE(Broken(Entry(0)));
    EXPECT_TRUE(Lock(Entry(0)));
    EXPECT_FALSE(Entry(0).fieldItem.has_value());
}

TEST_F(TeamInventoryTest, ASecondOwnBoxStopsTheUpdateAndAMissingListChangesNothing) {
    // A list without an own box is still drawn and puts Ash's knife on entry 1, the earlier state
    // that the stopped update below has to leave alone.
    Update({Box(kTeamInventoryAsh, dwtest::kKnife)});
    // The first own box is drawn before the second one ends the pass, so entry 0 changes to bread.
    // Owl's box comes after the stop, which is why entry 2 stays untouched.
    Update({Box(kMe, dwtest::kBread), Box(kMe, dwtest::kKnife), Box(kOwl, dwtest::kWater)});
    EXPECT_EQ(Entry(0).fieldItem->item, dwtest::kBread);
    EXPECT_EQ(Entry(1).fieldItem->item, dwtest::kKnife) << "the mate entry keeps its earlier box";
    EXPECT_EQ(Owner(Entry(1)), "[[]FF0000]Ash");
    EXPECT_FALSE(Entry(2).IsDirty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "myInven is null"), lines.end());

    // A null list is logged and leaves the entries as they were, unlike an empty box, which clears
    // its entry.
    box->UpdateInventory(nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TeamInventory] items is null"), lines.end());
    EXPECT_EQ(Entry(0).fieldItem->item, dwtest::kBread);
}

TEST_F(TeamInventoryTest, BoxesThatArriveWhileThePanelIsStillHiddenFillItsEntries) {
    pf::SceneObject* hidden = pf::CreateChild(*camera, "HiddenTeamInventory", pf::TemplateRoot::UI);
    TeamInventory::BuildContent(*hidden, 1);
    // Hidden before the component is added, so the boxes arrive at a panel that has not been
    // active with its component yet.
    hidden->SetActive(false);
    // Points the helpers Update() and Entry() at this second panel for the rest of the test.
    box = hidden->AddComponent<TeamInventory>();
    Update({Box(kMe, dwtest::kBread), Box(kOwl, dwtest::kKnife)});
    // This line would mean that the own box found no entry to go to, so its absence shows that the
    // hidden panel already knew its entries.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "myInven is null"), lines.end());
    ASSERT_EQ(box->entries.size(), 2u);
    EXPECT_EQ(Entry(0).fieldItem->item, dwtest::kBread);
    EXPECT_EQ(Entry(1).fieldItem->item, dwtest::kKnife);
    hidden->SetActive(true);
    EXPECT_EQ(box->entries.size(), 2u) << "showing the panel takes no entry twice";
}

TEST_F(TeamInventoryTest, ATapOpensThePopupWithTheTeamBoxButtonsUnlessACastASearchOrAFightHoldsIt) {
    pf::SceneObject* overlay = pf::CreateChild(*camera, "CastingUI", pf::TemplateRoot::UI);
    CastingUI::BuildTemplate(*overlay);
    // The overlay is built and a frame passes before the loop reaches for CastingUI::Instance().
    engine.Step(0.016f);
    Update({Box(kMe), Box(kTeamInventoryAsh, dwtest::kKnife, "fi-box")});
    struct Case {
        const char* name;
        CastingType cast;
        GameContext::IngameStatus status;
        bool opens;
    };
    // Cures and bandages leave the popup free to open, loading a gun or setting a trap does not,
    // and a fight blocks it with no cast running at all.
    const std::vector<Case> cases = {
        {"idle", CastingType::NONE, GameContext::IngameStatus::Idle, true},
        {"while a cure runs", CastingType::HP_CURE, GameContext::IngameStatus::Idle, true},
        {"while a stamina cure runs", CastingType::ST_CURE, GameContext::IngameStatus::Idle, true},
        {"while a bandage is applied", CastingType::BANDAGE, GameContext::IngameStatus::Idle, true},
        {"while loading a gun", CastingType::BULLET_LOAD, GameContext::IngameStatus::Idle, false},
        {"while setting a trap", CastingType::TRAP, GameContext::IngameStatus::Idle, false},
        {"in a fight", CastingType::NONE, GameContext::IngameStatus::Battle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case, so no case inherits the status of the one before.
        session->game->gameStatus = c.status;
        if (c.cast != CastingType::NONE) CastingUI::Instance()->ShowUI(c.cast, 30.f, {}, nullptr);
        Entry(1).OnClickItem();
        EXPECT_EQ(popup->IsOpened(), c.opens);
        if (c.opens) {
            EXPECT_EQ(popup->GetItemPopupType(), PopupType::TeamInventory);
        }
        // Closes both the popup and the cast before the next case; a popup left open would make a
        // blocking case look as if it had opened.
        if (popup->IsOpened()) popup->close();
        if (CastingUI::Instance()->IsOpened()) CastingUI::Instance()->Close();
        Settle();
    }
    // Cleared so that the line searched for can only come from this tap. The status is still
    // Battle from the last case, and the missing item is reported even so.
    lines.clear();
    Entry(0).OnClickItem();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[TeamInvetory] field item is null"), lines.end());
}

} // namespace
