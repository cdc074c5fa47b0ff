// The card hand with its card objects: layout by hand size, order by owner,
// pools, tabs, merge partners, previews, merges and the press refusals.
#include <gtest/gtest.h>

#include <tuple>

#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/expedition/CardHandFixture.h"

namespace dwtest::bscreen {
namespace {

// Adds a recorder for the cursor's messages to the shared card hand fixture. The press test at the
// end relies on it: an empty cursor list means something only while an inbox is registered for
// that id.
class CardHandTest : public CardHandFixture {
protected:
    void SetUp() override {
        CardHandFixture::SetUp();
        // Made after the base set-up and unregistered before the base tear-down, so the
        // registration lies wholly within the base fixture's own set-up and tear-down.
        cursorInbox = std::make_unique<ScreenInbox>(Obj::CURSOR_UI, received[Obj::CURSOR_UI]);
        ZuPvEScene::AddReceiver(cursorInbox.get());
    }
    void TearDown() override {
        // The scene was given a raw pointer, so it must be taken out while the unique_ptr still
        // owns the inbox. GoogleTest runs TearDown even when SetUp ended early, hence the null
        // check.
        if (cursorInbox) ZuPvEScene::RemoveReceiver(cursorInbox.get());
        CardHandFixture::TearDown();
    }
    std::unique_ptr<ScreenInbox> cursorInbox;
};

TEST_F(CardHandTest, TheTableIsPlacedAndPaddedByTheNumberOfCards) {
    // cards, x, padding
    const std::vector<std::tuple<int, float, float>> cases = {
        {7, 644.f, -15.f}, {8, 653.f, -40.f}, {9, 661.f, -58.f}, {10, 667.f, -72.f}, {11, 644.f, -15.f}};
    // From seven to ten cards x grows and the padding shrinks, so the cards overlap more. Eleven
    // does not go on from ten: it has the same values as seven, 644 and -15.
    for (const auto& [count, x, padding] : cases) {
        HandCards cards;
        for (int i = 0; i < count; ++i) cards.push_back(Skill(100 + i, 0, kCombat, 1));
        // Passing true replaces the hand instead of adding to it. The nine-card step below depends
        // on this: eight cards are left after one removal because the eleven dealt before are
        // gone.
        Deal(cards, true);
        pf::ui::Table* table = hand->p_table(CardKind::Skill);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->transform()->LocalPosition(), (pf::Vector3{x, -83.f, 0.f})) << count << " cards";
        EXPECT_EQ(table->padding, (pf::Vector2{padding, 0.f})) << count << " cards";
    }
    // Nine, then one removed: the eight left are laid out for eight.
    HandCards nine;
    for (int i = 0; i < 9; ++i) nine.push_back(Skill(200 + i, 0, kCombat, 1));
    Deal(nine, true);
    // The numbers run from 200 to 208, so 204 is the middle card. No new deal follows, so the
    // removal itself has to lay the table out again.
    ToHand(Id::BATTLE_CARD_UI_REMOVE, {pf::Box(CardKind::Skill), pf::Box(std::int32_t{204})});
    EXPECT_EQ(hand->p_cards(CardKind::Skill).size(), 8u);
    EXPECT_EQ(hand->p_table(CardKind::Skill)->transform()->LocalPosition(), (pf::Vector3{653.f, -83.f, 0.f}));
    EXPECT_EQ(hand->p_table(CardKind::Skill)->padding, (pf::Vector2{-40.f, 0.f}));
}

TEST_F(CardHandTest, CardsAreOrderedByOwnerThenRowTypeAndObjectsArePooled) {
    Deal({Skill(1, 1, kCombat, 1), Skill(2, 0, kField, 1)});
    // This deal adds to the hand, and the whole hand is sorted again. Cards 3 and 2 belong to slot
    // 0 and card 1 to slot 1; within slot 0 the combat row of card 3 goes before the field row of
    // card 2.
    Deal({Skill(3, 0, kCombat, 1)});
    EXPECT_EQ(Numbers(CardKind::Skill), (std::vector<std::int32_t>{3, 2, 1})) << "first slot first; combat before field";
    // The object's name has to follow the card it shows, also after sorting has moved cards about.
    for (const auto& item : hand->p_cardItems(CardKind::Skill))
        EXPECT_EQ(item->gameObject()->Name(), "Card_" + std::to_string(item->p_data()->p_cardNum()));

    // A removed card's object waits in the pool and serves the next card.
    ZuUIP_BattleUI_CardUI_Item* removed = ItemOf(CardKind::Skill, 2);
    ToHand(Id::BATTLE_CARD_UI_REMOVE, {pf::Box(CardKind::Skill), pf::Box(std::int32_t{2})});
    ToHand(Id::BATTLE_CARD_UI_REMOVE, {pf::Box(CardKind::Skill), pf::Box(std::int32_t{99})});
    EXPECT_EQ(Numbers(CardKind::Skill), (std::vector<std::int32_t>{3, 1})) << "an unknown number changes nothing";
    // One and not two: the removal of card 2 pooled its object, the miss on 99 pooled nothing.
    EXPECT_EQ(hand->p_poolSize(CardKind::Skill), 1u);
    EXPECT_FALSE(removed->gameObject()->ActiveInHierarchy());
    Deal({Skill(4, 1, kField, 1)});
    EXPECT_EQ(hand->p_poolSize(CardKind::Skill), 0u);
    // The pointer was saved before the removal, so equality here shows that card 4 got the very
    // object that had shown card 2.
    EXPECT_EQ(ItemOf(CardKind::Skill, 4), removed) << "the pooled object is reused, not a new one made";
    EXPECT_TRUE(removed->gameObject()->ActiveInHierarchy());
}

TEST_F(CardHandTest, ItemCardsKeepTheVisibleTabAndTheSwapChangesIt) {
    Deal({Skill(1, 0, kCombat, 1)});
    Deal({ItemCard(2), ItemCard(3)});
    pf::SceneObject* skillTab = hand->transform()->Find(ZuUIP_BattleUI_CardUI::TAB_SKILL)->gameObject();
    pf::SceneObject* itemTab = hand->transform()->Find(ZuUIP_BattleUI_CardUI::TAB_ITEM)->gameObject();
    // State and tabs disagree at this point: the state is already Item while the skill tab is
    // still the active object. Code that must know which tab is on show cannot go by the state
    // alone.
    EXPECT_EQ(hand->p_curCardTypeState(), CardKind::Item);
    EXPECT_TRUE(skillTab->ActiveSelf()) << "creating item cards leaves the skill tab shown";
    EXPECT_FALSE(itemTab->ActiveSelf());
    EXPECT_EQ(Numbers(CardKind::Item), (std::vector<std::int32_t>{2, 3}));

    // The swap goes from Item to Skill, the swap command back again.
    hand->OnClick_Btn_CardSwap();
    EXPECT_EQ(hand->p_curCardTypeState(), CardKind::Skill);
    // The first swap only brings the state back in line with the tab already on show. The tabs
    // themselves change with the next swap, from Skill to Item.
    EXPECT_TRUE(skillTab->ActiveSelf());
    ToHand(Id::BATTLE_CARD_UI_SWAP_COMMAND);
    EXPECT_EQ(hand->p_curCardTypeState(), CardKind::Item);
    EXPECT_FALSE(skillTab->ActiveSelf());
    EXPECT_TRUE(itemTab->ActiveSelf());
}

TEST_F(CardHandTest, PartnersShareOwnerAndRowTypeAndSumToThreeLevelsAtMost) {
    struct Case {
        const char* what;
        HandCard dragged;
        HandCard shown;
        bool partners;
    };
    // Each refusal is meant to hang on one rule. The same card twice has the right owner, row type
    // and a sum of 2, and fails because both numbers are 1. The short combat case has the sum 2 +
    // 1 = 3, within the limit, and is still refused. A null dragged card gives false.
    const std::vector<Case> cases = {
        {"1 + 1", Skill(1, 0, kCombat, 1), Skill(2, 0, kCombat, 1), true},
        {"2 + 1", Skill(1, 0, kCombat, 2), Skill(2, 0, kCombat, 1), true},
        {"2 + 2 is 4", Skill(1, 0, kCombat, 2), Skill(2, 0, kCombat, 2), false},
        {"3 + 1", Skill(1, 0, kCombat, 3), Skill(2, 0, kCombat, 1), false},
        {"another unit", Skill(1, 0, kCombat, 1), Skill(2, 1, kCombat, 1), false},
        {"another row type", Skill(1, 0, kCombat, 1), Skill(2, 0, kField, 1), false},
        {"the same card", Skill(1, 0, kCombat, 1), Skill(1, 0, kCombat, 1), false},
        {"no level 3 on the dragged row", Skill(1, 0, kShortCombat, 2), Skill(2, 0, kCombat, 1), false},
        {"an item card dragged", ItemCard(1), Skill(2, 0, kCombat, 1), false},
        {"nothing dragged", nullptr, Skill(2, 0, kCombat, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuUIP_BattleUI_CardUI_SkillCardItem::IsSynthesisPartner(c.dragged, c.shown), c.partners) << c.what;
}

TEST_F(CardHandTest, DraggingOverTheHandHighlightsPartnersAndLeavingItMarksTargets) {
    Deal({Skill(1, 0, kCombat, 1), Skill(2, 0, kCombat, 2), Skill(3, 1, kCombat, 1), Skill(4, 0, kCombat, 3)});
    // Reads the highlight flags afresh at each call and lists card numbers in hand order, so the
    // same lambda serves after every drag message.
    const auto highlighted = [this] {
        std::vector<std::int32_t> out;
        for (const auto& item : hand->p_cardItems(CardKind::Skill))
            if (item->p_highlighted()) out.push_back(item->p_data()->p_cardNum());
        return out;
    };
    // Card 9 is not in the hand. Against its owner slot 0 and level 2, card 1 gives 2 + 1 = 3 and
    // matches; card 2 gives 4, card 4 gives 5, and card 3 has another owner.
    hand->OnTargetOver(pf::Box(Skill(9, 0, kCombat, 2)));
    EXPECT_EQ(highlighted(), (std::vector<std::int32_t>{1})) << "a level-2 card lights its level-1 partners";
    EXPECT_EQ(Got(Obj::BATTLE_TEAM_INFO_UI, Id::TEAM_UI_TARGET_OFF).size(), 0u) << "queued, not yet delivered";
    Frames(2);
    EXPECT_EQ(Got(Obj::BATTLE_TEAM_INFO_UI, Id::TEAM_UI_TARGET_OFF).size(), 1u);
    EXPECT_EQ(Got(Obj::BATTLE_ENEMY_UI, Id::BATTLE_ENEMY_UI_TARGET_OFF).size(), 1u);

    hand->OnTargetOverOut(pf::Box(Skill(9, 0, kCombat, 2)));
    EXPECT_TRUE(highlighted().empty());
    hand->OnTargetOver(pf::Box(Skill(9, 0, kCombat, 3)));
    EXPECT_TRUE(highlighted().empty()) << "a level-3 card has no partner";

    // Leaving with a card aimed at enemies: its owner's cost after playing,
    // then the enemy marks; an item card marks the player's units instead.
    Frames(2);
    // The frames before this deliver what the earlier drag calls queued. Without them those
    // messages would arrive after the clear and be counted with the ones checked below.
    ClearReceived();
    units[0]->SetActionCost(5);
    hand->OnTargetOverOut(pf::Box(Skill(9, 0, kCombat, 1)));
    hand->OnTargetOverOut(pf::Box(ItemCard(8)));
    Frames(2);
    const auto cost = Got(Obj::BATTLE_TEAM_INFO_UI, Id::TEAM_UI_SHOW_DOWN_ACTION_COST);
    ASSERT_EQ(cost.size(), 1u) << "an item card has no owner";
    ASSERT_EQ(cost[0].param.size(), 2u);
    // The message carries what the owner would have left, 5 - 1 = 4, and not the price of the
    // card.
    EXPECT_EQ(cost[0].param[1].Unbox<std::int32_t>(), 4);
    EXPECT_EQ(Got(Obj::BATTLE_ENEMY_UI, Id::BATTLE_ENEMY_UI_TARGET_ON).size(), 1u);
    EXPECT_EQ(Got(Obj::BATTLE_TEAM_INFO_UI, Id::TEAM_UI_TARGET_ON).size(), 1u);
}

TEST_F(CardHandTest, APartnerSendsPreviewAndMergeOnlyWhileTouchable) {
    Deal({Skill(1, 0, kCombat, 1), Skill(2, 0, kCombat, 1)});
    auto* partner = dynamic_cast<ZuUIP_BattleUI_CardUI_SkillCardItem*>(ItemOf(CardKind::Skill, 2));
    ASSERT_NE(partner, nullptr);
    // Taken from the hand and not built anew, because the merge message checked further down must
    // carry this same card.
    const HandCard dragged = hand->p_cards(CardKind::Skill)[0].card;
    ClearReceived();
    partner->OnTargetOver(pf::Box(dragged));
    Frames(2);
    ASSERT_NE(hand->p_previewCardItem(), nullptr);
    EXPECT_TRUE(hand->p_previewCardItem()->gameObject()->ActiveSelf());
    // The level is the sum 1 + 1 = 2. The number 0 belongs to neither of the dealt cards, so the
    // preview cannot be mistaken for a card of the hand.
    EXPECT_EQ(hand->p_previewCardItem()->p_data()->p_level(), 2);
    EXPECT_EQ(hand->p_previewCardItem()->p_data()->p_cardNum(), 0);

    // Leaving another card leaves the preview; leaving the partner hides it.
    hand->SetSynthesisCardPreview(dragged, Skill(7, 0, kCombat, 1), false);
    // The preview was opened for card 2, so a leave message that names card 7 must not close it.
    EXPECT_TRUE(hand->p_previewCardItem()->gameObject()->ActiveSelf());
    partner->OnTargetOverOut(pf::Box(dragged));
    Frames(2);
    EXPECT_FALSE(hand->p_previewCardItem()->gameObject()->ActiveSelf());

    partner->OnDropObj(pf::Box(dragged));
    // The flag is set between two equal drops, so the single merge message below shows both that
    // the first was sent and that the second was refused.
    partner->SeUntouchableUI(true);
    partner->OnDropObj(pf::Box(dragged));
    Frames(2);
    const auto merges = Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_CARD_SYNTHESIS_2);
    ASSERT_EQ(merges.size(), 1u) << "an untouchable partner takes no drop";
    EXPECT_EQ(merges[0].senderId, static_cast<std::int32_t>(Obj::BATTLE_CARD_UI_SKILL_CARD_ITEM));
    const auto* pair = merges[0].param[0].TryValue<HandCards>();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(*pair, (HandCards{dragged, partner->p_data()})) << "the dragged card first";

    // An owner without a row of that type shows no preview.
    units[1]->p_CardData.clear();
    // Owner and row type match and 1 + 1 = 2 is within the limit, so the owner's cleared card rows
    // are the reason left for showing nothing.
    hand->SetSynthesisCardPreview(Skill(5, 1, kCombat, 1), Skill(6, 1, kCombat, 1), true);
    EXPECT_FALSE(hand->p_previewCardItem()->gameObject()->ActiveSelf());
}

TEST_F(CardHandTest, AMergeKeepsTheFirstOfThreeOrTheSecondOfTwoSlots) {
    struct Case {
        std::vector<std::int32_t> merged;
        std::vector<std::int32_t> after;
        std::int32_t keptSlotOf;
    };
    // keptSlotOf names the card whose object goes on to show the merged card: card 1 when three
    // are merged, card 2 when two are.
    for (const Case& c : {Case{{1, 2, 3}, {10, 4}, 1}, Case{{1, 2}, {10, 3, 4}, 2}}) {
        Deal({Skill(1, 0, kCombat, 1), Skill(2, 0, kCombat, 1), Skill(3, 0, kCombat, 1), Skill(4, 1, kCombat, 1)},
             true);
        HandCards merged;
        // The cards are dealt in their sorted order, so card n sits at index n - 1. Another deal
        // order would break this lookup.
        for (std::int32_t number : c.merged) merged.push_back(hand->p_cards(CardKind::Skill)[number - 1].card);
        // Must be read before the merge: afterwards the merged numbers are gone and the object
        // shows card 10.
        ZuUIP_BattleUI_CardUI_Item* kept = ItemOf(CardKind::Skill, c.keptSlotOf);
        ClearReceived();
        ToHand(Id::BATTLE_CARD_UI_CARD_SYNTHESIS, {pf::Box(merged), pf::Box(Skill(10, 0, kCombat, 2))});
        // The merge plays over several frames and reports at its end. The bound of 500 turns a
        // merge that never reports into a failure instead of an endless loop.
        ASSERT_TRUE(StepUntil([this] { return !Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS).empty(); }, 500));
        EXPECT_EQ(Got(Obj::BATTLE_CONTROLLER, Id::BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS).size(), 1u);
        EXPECT_EQ(Numbers(CardKind::Skill), c.after) << c.merged.size() << " merged";
        EXPECT_EQ(ItemOf(CardKind::Skill, 10), kept) << c.merged.size() << " merged";
        // A card left untouchable would go on refusing drops after the merge, as the partner test
        // shows.
        for (const auto& held : hand->p_cards(CardKind::Skill)) EXPECT_FALSE(held.isUntouchable);
    }
}

TEST_F(CardHandTest, AnUnplayableSkillCardToastsWhyAndAnItemCardNeverDoes) {
    pf::SceneObject* toastObject = pf::SceneObject::CreateUI("Toast");
    ZuUIP_ToastMsgUI::BuildTemplate(*toastObject);
    toastObject->GetComponent<ZuUIP_ToastMsgUI>()->Initialize();
    ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->p_label(), nullptr);
    Deal({Skill(1, 0, kCombat, 1), Skill(2, 1, kCombat, 1)});
    Deal({ItemCard(3)});
    // Each unit gets one reason of its own: the owner of card 1 is stunned, the owner of card 2
    // has no action cost left. The untouchable hand set below must hide neither.
    units[0]->AddEffect(HandStunEffect::Make());
    units[1]->SetActionCost(0);
    hand->SetUntouchableCardUI(true);
    struct Case {
        std::int32_t card;
        const char* text;
    };
    for (const Case& c : {Case{1, "PVE_BATTLE_STUN_TM"}, Case{2, "PVE_BATTLE_ACTION_COST_LACKING_TM"}}) {
        // Clears the text of the round before, so that the text read next comes from this press.
        toast->Hide();
        ItemOf(CardKind::Skill, c.card)->OnPress(true);
        EXPECT_EQ(toast->p_label()->Text(), c.text) << "shown even while the hand is untouchable";
        // The checks fall at about 1.4 s and 1.6 s, on either side of the 1.5 s limit. The casts
        // round down, which can cost up to a step each time.
        Frames(static_cast<int>(1.4f / kStep));
        EXPECT_EQ(toast->p_label()->Text(), c.text) << "still up before 1.5 s";
        Frames(static_cast<int>(0.2f / kStep));
        EXPECT_EQ(toast->p_label()->Text(), "") << "gone after 1.5 s";
    }
    ItemOf(CardKind::Item, 3)->OnPress(true);
    EXPECT_EQ(toast->p_label()->Text(), "");
    // A pick would be queued like other messages, so frames must pass before its absence proves
    // anything.
    Frames(2);
    EXPECT_TRUE(Got(Obj::CURSOR_UI, Id::CURSOR_PICK_OBJECT).empty()) << "nothing was picked";
}

TEST_F(CardHandTest, StarsAreLitUpToTheLevel) {
    for (std::int32_t level : {0, 1, 3}) {
        Deal({Skill(1, 0, kCombat, level)}, true);
        auto* card = dynamic_cast<ZuUIP_BattleUI_CardUI_SkillCardItem*>(ItemOf(CardKind::Skill, 1));
        ASSERT_NE(card, nullptr);
        for (int i = 0; i < 3; ++i) {
            pf::ui::Sprite* star = card->p_starSprites()[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(star, nullptr);
            // At level 1 star 0 is lit at 32 by 30 and stars 1 and 2 stay white at 22 by 20. Level
            // 0 lights none and level 3 all three.
            const bool lit = i < level;
            EXPECT_EQ(star->SpriteName(), lit ? "Star_Light" : "Star_White") << "level " << level << " star " << i;
            EXPECT_EQ(star->Width(), lit ? 32 : 22) << "level " << level << " star " << i;
            EXPECT_EQ(star->Height(), lit ? 30 : 20) << "level " << level << " star " << i;
        }
    }
}

} // namespace
} // namespace dwtest::bscreen
