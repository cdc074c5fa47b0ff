// The rest popup and the remembered items against the development server's
// battle peer: each kind of rest with the server's rates, a rest already
// running, a refused rest, the shake's alpha rule, and the four boxes of the
// remembered items with the prison camp and a running rest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/SearchManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/ActionResults.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/RestPanelFixture.h"
#include "ui/base/ButtonProperty.h"

namespace {

using nlohmann::json;
using namespace dwtest;
using Duskwarden::Model::CastingType;

// Runs each test on the battle scene of the base fixture, with both popups built on top of it.
// Tests act through Rest() and Box(), read requests through SentBy, and read animation events from
// triggers.
class RestPanels : public BattlePopupSuite {
protected:
    void SetUp() override {
        BattlePopupSuite::SetUp();
        // The base SetUp has to come first, because the panels and the subscription below use the
        // scene it builds. Rest() and Box() dereference inst() without a null check, so both
        // panels must exist before a test touches them.
        Ingame_Rest::BuildTemplate(*pf::SceneObject::Create("Ingame_Rest"));
        Ingame_RememberBox::BuildTemplate(*pf::SceneObject::Create("Ingame_RememberBox"));
        pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        // The callback captures this and appends in order of arrival, so a test can compare the
        // whole list and notice a doubled or foreign trigger.
        scene.session->eventManager->OnAnimationSetTrigger.Subscribe(
            [this](const std::string& name) { triggers.push_back(name); });
        StartPanels();
    }
    Ingame_Rest& Rest() const { return *Ingame_Rest::inst(); }
    Ingame_RememberBox& Box() const { return *Ingame_RememberBox::inst(); }
    // Opens the rest popup and waits for it to be fully shown.
    void OpenRest() {
        // The wait carries the fade-in to full alpha, which the shake depends on. Settling
        // afterwards keeps a request still open from the popup's opening out of what the next
        // SentBy counts.
        Rest().openPopup();
        Frames(0.3f);
        Settle();
    }
    // Both popups take their choice from optionNumber: the rest popup reads a kind of rest from 1
    // to 3, the remembered items a box index counted from 0.
    static ButtonProperty Option(int number) {
        ButtonProperty property;
        property.optionNumber = number;
        return property;
    }
    std::vector<std::string> triggers;
};

// Walks the three kinds of rest through one popup and one connection, so each pass has to leave no
// rest running for the next. The seconds follow from what is missing: 50 stamina at 10 a second
// takes 5 seconds, while 50 health in 10 seconds means 5 a second. The bandage lasts the 8 seconds
// named in the injury label.
TEST_F(RestPanels, EachChoiceBeginsItsRestForAsLongAsTheServersRatesNeed) {
    ConnectSample("rest-and-start-weapon");
    struct Case {
        int option;
        CastingType type;
        float seconds; // health and stamina 50 of 100
    };
    for (const Case& c : std::vector<Case>{{1, CastingType::ST_CURE, 5.f},
                                           {2, CastingType::HP_CURE, 10.f},
                                           {3, CastingType::BANDAGE, 8.f}}) {
        SCOPED_TRACE(c.option);
        // The list outlives a pass, so without clearing it the second pass would compare two
        // triggers with one.
        triggers.clear();
        OpenRest();
        ASSERT_TRUE(Rest().IsOpened());
        EXPECT_EQ(Rest().p_lbStamina()->Text(),
                  LocalizationDB::StringFormat("[1BD9F3]스테미너를 회복한다[-]\\n1초마다  [1BD9F3]{0}[-]회복", 10.f));
        EXPECT_EQ(Rest().p_lbInjury()->Text(), LocalizationDB::StringFormat("[D973ED]{0}초에 걸쳐 부상을 치료한다[-]", 8.f));
        // SentBy settles before it returns, so the reply to beginRest has been handled by the time
        // the casting bar is read below.
        const auto sent = SentBy([&] { Rest().OnClickStartRest(Option(c.option)); });
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["mtd"], "beginRest");
        EXPECT_EQ(sent[0]["prm"]["restTypeCode"], static_cast<int>(c.type));
        EXPECT_EQ(scene.casting->getCastingType(), c.type);
        EXPECT_FLOAT_EQ(scene.casting->p_needTime(), c.seconds);
        EXPECT_EQ(triggers, std::vector<std::string>{"rest"});
        Frames(0.3f);
        EXPECT_FALSE(Rest().IsOpened()) << "the popups close";
        // Ends the rest, since a rest still running would make the next choice write a line
        // instead of sending beginRest.
        scene.casting->OnEventEndRest();
        Settle(); // the server's answer to the end of the rest
    }
}

TEST_F(RestPanels, ARestAlreadyRunningOnlyWritesTheLineAndAFullPlayerRestsNoTime) {
    Connect(json::parse(R"({"default": {"rst": {}}})"));
    OpenRest();
    // The running rest is of another kind than the one asked for next, which shows that any
    // running rest blocks a new one, not just the same kind.
    scene.Cast(CastingType::HP_CURE);
    EXPECT_TRUE(SentBy([&] { Rest().StartRest(CastingType::ST_CURE); }).empty());
    EXPECT_TRUE(scene.Logged("이미회복중이야!"));
    // Not a rest kind: nothing, not even the line.
    scene.actionLog.clear();
    // The first rest is still running here, so an empty log also shows that an unknown number is
    // turned away before the check for a running rest.
    EXPECT_TRUE(SentBy([&] { Rest().OnClickStartRest(Option(7)); }).empty());
    EXPECT_TRUE(scene.actionLog.empty());
    scene.casting->OnEventEndRest();

    auto& ability = *scene.session->player->ability;
    // The remaining time is the missing amount divided by the rate. With nothing missing, 0 / 4
    // gives 0 seconds.
    ability.stamina = ability.maxStamina;
    EXPECT_EQ(Rest().GetRestRemainTime(CastingType::ST_CURE, 4.f), 0.f);
    // Of 100 health 2.5 is missing, and 2.5 / 2 = 1.25 seconds becomes 2 whole seconds. A rate of
    // 0 has to be caught before the division, which would otherwise give infinity.
    ability.health = 97.5f;
    EXPECT_EQ(Rest().GetRestRemainTime(CastingType::HP_CURE, 2.f), 2.f) << "rounded up";
    EXPECT_EQ(Rest().GetRestRemainTime(CastingType::HP_CURE, 0.f), 0.f) << "no rate: no endless bar";
    EXPECT_EQ(Rest().GetRestRemainTime(CastingType::BANDAGE, 2.f), 0.f);
}

// The refusal comes from the peer's error reply to beginRest, so the popup must stay open after
// the click and no rest may begin.
TEST_F(RestPanels, ARefusedRestShakesTheOpenPanelInRedButNotDuringItsFadeIn) {
    Connect(json::parse(R"({"methods": {"beginRest": {"cod": 4004, "msg": "not tired"}},
                            "default": {"rst": {}}})"));
    OpenRest();
    const auto sent = SentBy([&] { Rest().OnClickStartRest(Option(1)); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Rest().IsOpened());
    EXPECT_EQ(Rest().p_lbTitle()->Text(), "[FF0000]" + LocalizationDB::Dynamic("아직 팔팔해") + "[-]");
    EXPECT_FALSE(scene.casting->GetRestStatus(false));

    Rest().close();
    Frames(0.3f);
    // No frame wait follows the opening, which leaves the panel in its fade-in. The assertion on
    // alpha guards that precondition: with a fully shown panel the shake would be allowed to write
    // its text.
    Rest().openPopup(); // fading in: alpha below 1
    ASSERT_LT(Rest().getAlpha(), 1.f);
    Rest().Vibration("late");
    // The usual title shows two things: reopening removed the red text of the refusal, and the
    // shake during the fade-in did not write "late".
    EXPECT_EQ(Rest().p_lbTitle()->Text(), LocalizationDB::Dynamic("휴식이 필요해..."));
}

// Item codes count from mem-0, so a box can be matched to its item by index. Item 1 alone gets the
// flag that the box shows as its broken mark.
std::vector<Duskwarden::Model::FieldItem> Remembered(int count) {
    std::vector<Duskwarden::Model::FieldItem> items;
    for (int i = 0; i < count; ++i) items.push_back(Item(kSword, "mem-" + std::to_string(i), i == 1));
    return items;
}

TEST_F(RestPanels, FourBoxesShowTheFirstItemsAndTheRestStayEmptyAndLocked) {
    // Six items for four boxes: curCount keeps the full 6, while items 4 and 5 get no box.
    Box().SetRememberBox(Remembered(6));
    EXPECT_EQ(Box().curCount, 6);
    EXPECT_TRUE(scene.Object("FieldCommand/Buttons/Button_Remember/Remember_Count")->ActiveSelf());
    for (int i = 0; i < Ingame_RememberBox::SLOT_MAX_COUNT; ++i) {
        const auto& box = Box().p_box(i);
        ASSERT_TRUE(box.fieldItem);
        EXPECT_EQ(box.fieldItem->fieldItemCode, "mem-" + std::to_string(i));
        EXPECT_FALSE(box.EmptyLock->ActiveSelf());
        EXPECT_TRUE(box.collider->Enabled());
        EXPECT_EQ(box.broken_mark->ActiveSelf(), i == 1) << "an almost broken weapon";
        EXPECT_EQ(box.Name->Text(), box.fieldItem->GetFieldCompleteName());
    }

    // Sets the shorter list without clearing first, so boxes 2 and 3 still hold items from the
    // list of six and must drop them, lock and stop taking taps.
    Box().SetRememberBox(Remembered(2));
    for (int i = 2; i < Ingame_RememberBox::SLOT_MAX_COUNT; ++i) {
        const auto& box = Box().p_box(i);
        EXPECT_FALSE(box.fieldItem);
        EXPECT_TRUE(box.EmptyLock->ActiveSelf());
        EXPECT_FALSE(box.collider->Enabled());
        EXPECT_FALSE(box.broken_mark->ActiveSelf());
        EXPECT_TRUE(box.Name->Text().empty());
    }

    Box().ClearRememberBox();
    EXPECT_FALSE(Box().p_box(0).fieldItem);
    EXPECT_FALSE(scene.Object("FieldCommand/Buttons/Button_Remember/Remember_Count")->ActiveSelf());
}

TEST_F(RestPanels, ATapSearchesForTheItemButNotFromThePrisonCampNorDuringARest) {
    Connect(json::parse(R"({"default": {"rst": {}}})"));
    Box().SetRememberBox(Remembered(3));
    // Each tap reopens the popup, because the tap before it may have closed it, and waits out the
    // fade before clicking.
    const auto tap = [&](int index) {
        Box().openPopup();
        Frames(0.3f);
        return SentBy([&] { Box().OnClickRememberItem(Option(index)); });
    };

    auto sent = tap(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mtd"], "search");
    EXPECT_EQ(sent[0]["prm"]["fieldItemCode"], "mem-2");
    Frames(0.3f);
    EXPECT_FALSE(Box().IsOpened());
    // Waits for the search to finish, so that the empty results below come from the box index and
    // not from a search still under way.
    StepUntil([&] { return SearchManager::Instance()->currentSequence == SearchManager::SequenceSearch::None; });

    // Three items fill boxes 0 to 2, so 3 is a real box without an item and 9 lies beyond the last
    // box. Both must be checked before an item is read.
    EXPECT_TRUE(tap(3).empty()) << "an empty box";
    EXPECT_TRUE(tap(9).empty()) << "no such box";

    scene.session->player->currentFieldType = 23;
    // Box 0 holds an item, so nothing but the field type can stop this search. The popup still
    // closes, as after a successful tap.
    EXPECT_TRUE(tap(0).empty());
    EXPECT_TRUE(scene.Logged("빨리 이곳을 빠져나가자"));
    Frames(0.3f);
    EXPECT_FALSE(Box().IsOpened());

    // The rest ends first; the casting bar stays until the server's answer,
    // so the search waits for another tap.
    scene.session->player->currentFieldType = 5;
    scene.Cast(CastingType::ST_CURE);
    sent = tap(0);
    // Only the first request is pinned down: the rest must be suspended before anything else is
    // sent.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0]["mtd"], "suspendRest");
}

} // namespace
