// The card screen's merge animation, frame by frame (0.02 s frames of the
// manual clock, which the real clock follows): which card flies where, the
// level burst from the scene's effect pool, the card-action flag of the run's
// battle controller, and the finish running exactly once whatever happens.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/cards/ZuCardActionBase.h"
#include "expedition/battle/cards/ZuCardActionController.h"
#include "expedition/battle/cards/ZuCardAction_CardSynthesis.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Finding.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/EffectFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::ZuCardAction_CardSynthesis;
using Duskwarden::PvE::ZuCardActionController;
using Duskwarden::PvE::ZuE_CARD_ACTION_TYPE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEEffectManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI_Item;
using Duskwarden::PvE::ZuUIP_EffectRecycle_Particle;

// A merge flash of the pool: a particle that outlives the burst's half
// second, so only the merge gives it back.
void CardActionFlash(pf::SceneObject& root) {
    pf::ParticleSystem* system = pf::CreateChild(root, "Particle")->AddComponent<pf::ParticleSystem>();
    system->Main().duration = 5.f;
    system->Main().loop = true;
    root.AddComponent<ZuUIP_EffectRecycle_Particle>();
}

// Sets up the parts a merge touches: a battle controller that carries the flag, an effect pool,
// and a card screen with the action controller beneath it. Play builds an animation object under
// that controller. The helpers find it there by name and read the flash it holds, while Counted
// records how often the finish ran and how the flag stood then.
class CardActionTest : public dwtest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        battle = std::make_shared<ZuPvEBattleController>();
        // Installed as the run's controller, so the flag the animation sets is the one the tests
        // read through `battle`.
        ZuPvEScene::p_sGameManager()->p_battleController = battle;
        pf::RegisterTemplate(ZuCardActionController::OBJECT_NAME_CARD_SYNTHESIS,
                             [](pf::SceneObject& r) { r.AddComponent<ZuCardAction_CardSynthesis>(); });
        // Instantiates a registered template by name and gives null for an unknown one. Tests swap
        // or clear this hook to make the loading fail.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const pf::Template* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        // The scene's effect pool with the two merge flashes.
        pf::RegisterTemplate(ZuPvEEffectManager::CARD_SYNTHESIS_2_TEMPLATE, &CardActionFlash);
        // Both flashes share one builder and are told apart by the type the pool gives them.
        pf::RegisterTemplate(ZuPvEEffectManager::CARD_SYNTHESIS_3_TEMPLATE, &CardActionFlash);
        // The pool stands outside the card screen, so destroying the screen or a card does not
        // take it along.
        pool = pf::SceneObject::Create("EffectPool")->AddComponent<ZuPvEEffectManager>();

        screen = pf::SceneObject::Create("CardUI");
        // A child of the screen, so it and a running animation go down with the screen. The last
        // test relies on that.
        controller =
            pf::CreateChild(*screen, ZuCardActionController::OBJECT_NAME)->AddComponent<ZuCardActionController>();
    }
    void TearDown() override {
        // The hook sits in a role object shared between tests, so it is cleared before the base
        // tears down the rest.
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        EffectFixture::TearDown();
    }

    // A card item of the card screen at x, with a draw panel of that depth
    // (none for a negative depth).
    pf::SceneObject* CardAt(const std::string& name, float x, int depth = 10) {
        pf::SceneObject* card = pf::CreateChild(*screen, name);
        card->transform()->SetPosition(pf::Vector3(x, 0.0f, 0.0f));
        if (depth >= 0) card->AddComponent<pf::ui::Panel>()->SetDepth(depth);
        card->AddComponent<Duskwarden::PvE::ZuUIP_BattleUI_CardUI_SkillCardItem>();
        return card;
    }
    // Reads through the panel without a check, so it must not be given a card that was made with a
    // negative depth.
    static int DepthOf(pf::SceneObject* card) { return card->GetComponent<pf::ui::Panel>()->Depth(); }
    static std::size_t Untouchable(const std::vector<pf::SceneObject*>& cards) {
        std::size_t count = 0;
        for (pf::SceneObject* card : cards)
            if (card->GetComponent<ZuUIP_BattleUI_CardUI_Item>()->p_isUntouchable()) ++count;
        return count;
    }
    // The flash the merge took from the pool, while it shows.
    ZuUIP_EffectRecycle_Particle* Burst() const {
        // Null in two cases: no animation object exists, or it has not taken a flash yet. Tests
        // use the change from null to a flash as the moment the burst begins.
        ZuCardAction_CardSynthesis* playing = Playing();
        pf::SceneObject* effect = playing ? playing->p_effect() : nullptr;
        return effect ? effect->GetComponent<ZuUIP_EffectRecycle_Particle>() : nullptr;
    }
    // Idle flashes back in the pool.
    std::size_t Pooled() const {
        // `true` includes inactive objects, which idle flashes are. A flash in use hangs on a card
        // instead of the pool, so it is not counted until it is given back.
        return pool->gameObject()->GetComponentsInChildren<ZuUIP_EffectRecycle_Particle>(true).size();
    }
    // The level is the one value that varies between the merges, and it decides which flash is
    // shown.
    static pf::Box Levelled(std::int32_t level) {
        return pf::Box(std::make_shared<ZuPvESimpleCardInfo>(1001, nullptr, nullptr, level));
    }
    ZuCardActionController::Finish Counted() {
        return [this] {
            ++finished;
            // Read inside the finish itself, which shows whether the flag was lowered before the
            // call and not merely some time after it.
            flagAtFinish = battle->p_isPlayCardAction();
        };
    }
    ZuCardAction_CardSynthesis* Playing() const {
        // Looked up afresh on each call, so it gives null as soon as the animation object has been
        // destroyed.
        pf::Transform* made = controller->transform()->Find(ZuCardActionController::OBJECT_NAME_CARD_SYNTHESIS);
        return made ? made->gameObject()->GetComponent<ZuCardAction_CardSynthesis>() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    // Frames until the finish ran; the number of frames it took.
    int UntilFinished(int limit) {
        // Counts from 1, so a finish in the first step gives 1 and reaching the limit gives -1.
        // `finished` must be 0 on entry, or the first step is reported whatever happens in it.
        for (int i = 1; i <= limit; ++i) {
            engine.Step(0.02f);
            if (finished > 0) return i;
        }
        return -1;
    }

    std::shared_ptr<ZuPvEBattleController> battle;
    pf::SceneObject* screen = nullptr;
    ZuCardActionController* controller = nullptr;
    ZuPvEEffectManager* pool = nullptr;
    int finished = 0;
    // Starts as true, so the check that the flag is down can pass only after a finish has run.
    bool flagAtFinish = true;
};

TEST_F(CardActionTest, MergedCardsFlyOntoTheirTargetAndTheLevelsBurstShowsThereBeforeTheFinish) {
    // With two cards the second stays, with three the first does. The depths are set to 20, 30 and
    // 40, so 131 lifts the flying card over the target's 30, while 20 in the three-card case is
    // the target's own depth left alone.
    const struct {
        const char* name;
        int cards;
        std::int32_t level;
        std::int32_t burstType; // ZuE_EFFECT_TYPE; 0 for none
        int target;             // index of the card that stays
        int firstDepth;         // the first card's panel depth once it flies
    } cases[] = {
        {"two cards: the first onto the second, above it", 2, 2, 5, 1, 131},
        {"three cards: the others onto the first", 3, 3, 6, 0, 20},
        {"a level without a burst of its own", 2, 1, 0, 1, 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the count starts again for each.
        finished = 0;
        std::vector<pf::SceneObject*> cards;
        for (int i = 0; i < c.cards; ++i) cards.push_back(CardAt("C" + std::to_string(i), 100.0f * i, 20 + 10 * i));
        // Taken before Play, so it is the place where the target stood before anything could move
        // it.
        const pf::Vector3 stays = cards[static_cast<std::size_t>(c.target)]->transform()->Position();
        // Each flash type is built on first use, so the pool grows by one per burst: 0 to 1 for
        // level 2, 1 to 2 for level 3, and it stays at 2 for the level without a burst.
        const std::size_t pooledBefore = Pooled();

        controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, cards, Levelled(c.level), Counted());
        ASSERT_NE(Playing(), nullptr);
        EXPECT_EQ(Playing()->transform()->parent(), controller->transform());
        EXPECT_EQ(Playing()->p_targetTran(), cards[static_cast<std::size_t>(c.target)]->transform());
        EXPECT_EQ(DepthOf(cards[0]), c.firstDepth);
        // A merge of two locks both cards against touch, a merge of three locks none.
        EXPECT_EQ(Untouchable(cards), c.cards == 2 ? 2u : 0u);
        EXPECT_TRUE(battle->p_isPlayCardAction());

        // Arrival well inside the 2 s, then the burst for 0.5 s.
        const auto arrived = [&] {
            // The target counts as arrived from the start, so the loop in effect waits for the
            // flying cards.
            for (pf::SceneObject* card : cards)
                if (pf::Vector3::Distance(card->transform()->Position(), stays) > 0.01f) return false;
            return true;
        };
        int frames = 0;
        // Waits for the flash where the case has one, otherwise for the arrival. The limit of 100
        // frames is the full 2 s, and the check below demands fewer than 50, that is under one
        // second.
        while (!(c.burstType ? Burst() != nullptr : arrived()) && frames < 100) {
            engine.Step(0.02f);
            ++frames;
        }
        EXPECT_LT(frames, 50);
        EXPECT_TRUE(arrived());
        EXPECT_TRUE(
            pf::Vector3::ExactlyEqual(cards[static_cast<std::size_t>(c.target)]->transform()->Position(), stays))
            << "the target itself does not move";
        EXPECT_EQ(finished, 0) << "not before the burst's half second";
        if (c.burstType) {
            ZuUIP_EffectRecycle_Particle* burst = Burst();
            ASSERT_NE(burst, nullptr);
            EXPECT_EQ(static_cast<std::int32_t>(burst->p_type()), c.burstType);
            // The flash hangs on the card that stays, so it shows where the cards met.
            EXPECT_EQ(burst->transform()->parent(), cards[static_cast<std::size_t>(c.target)]->transform());
            EXPECT_TRUE(burst->gameObject()->ActiveSelf());
            EXPECT_TRUE(burst->p_mainParticleSystem()->IsPlaying());
            // 24 frames stay just short of the half second and two more make 0.52 s, so the finish
            // is pinned to that gap without depending on one exact frame.
            Frames(24); // 0.48 s
            EXPECT_EQ(finished, 0);
            Frames(2);
            EXPECT_EQ(finished, 1);
            EXPECT_EQ(Pooled(), pooledBefore + 1) << "the burst goes back to its pool";
            // Back under the pool, so destroying the cards at the end of the case does not destroy
            // the flash.
            EXPECT_EQ(burst->transform()->parent(), pool->transform());
            EXPECT_FALSE(burst->gameObject()->ActiveSelf());
        } else {
            EXPECT_EQ(Burst(), nullptr);
            // Without a flash the finish still comes by itself, here within 30 frames or 0.6 s of
            // the arrival.
            EXPECT_GT(UntilFinished(30), 0);
            EXPECT_EQ(Pooled(), pooledBefore);
        }
        EXPECT_FALSE(flagAtFinish) << "the flag is down when the finish runs";
        EXPECT_FALSE(battle->p_isPlayCardAction());
        // Further frames would expose a second finish, and they give the animation object time to
        // go.
        Frames(5);
        EXPECT_EQ(finished, 1) << "once";
        EXPECT_EQ(Playing(), nullptr) << "the animation object is gone";
        for (pf::SceneObject* card : cards) pf::DestroyImmediate(card);
    }
}

TEST_F(CardActionTest, ACardThatVanishesEndsTheMergeAfterTwoSecondsWithoutABurst) {
    pf::SceneObject* first = CardAt("C0", 0.0f);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second}, Levelled(2), Counted());
    // Removed in flight, so the arrival that would start the burst cannot happen and the time
    // limit has to end the merge.
    pf::DestroyImmediate(first);
    Frames(99); // 1.98 s
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(battle->p_isPlayCardAction());
    // At most 102 frames in all, or 2.04 s. A result of -1 would mean that the merge was still
    // hanging.
    const int more = UntilFinished(3);
    EXPECT_GE(more, 1) << "finished just past 2 s";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Pooled(), 0u) << "no flash was taken";
    EXPECT_FALSE(battle->p_isPlayCardAction());
    // Another 2.4 s, longer than the limit itself, to show that the finish does not run again.
    Frames(120);
    EXPECT_EQ(finished, 1);
}

TEST_F(CardActionTest, WhatCannotBeShownFinishesAtOnceAndLeavesTheFlagAlone) {
    pf::SceneObject* first = CardAt("C0", 0.0f);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    // The same two cards serve each failing call, so their depth and touch at the end show whether
    // one of the calls changed them.
    const std::vector<pf::SceneObject*> two{first, second};
    // Another merge's flag is up: what finishes here without playing must
    // not lower it.
    battle->SetPlayCardAction(true);

    // The finish is counted straight after each Play with no frame stepped, so it must run within
    // the call. The count is never reset here: each refusal adds exactly one.
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {}, Levelled(2), Counted());
    EXPECT_EQ(finished, 1) << "no cards";
    controller->Play(ZuE_CARD_ACTION_TYPE::None, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 2) << "a type without an animation";

    pf::Ref<pf::SceneObject> bare;
    // Returns a real object that lacks the card action component, so creation succeeds and the
    // fault shows only when the component is looked for.
    dwtest::CoreRoles().Resources().loadInstantiate = [&bare](const std::string& name) {
        pf::SceneObject* made = pf::SceneObject::Create(name);
        bare = made;
        return made;
    };
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 3) << "a template without a card action";
    // The raw pointer is still set while the reference tests false, which tells a destroyed object
    // from one that was never made.
    EXPECT_TRUE(bare.Raw() && !bare) << "its object is destroyed at once";

    dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 4) << "no template";

    EXPECT_TRUE(battle->p_isPlayCardAction());
    // Three seconds of frames, past the 2 s limit of a merge, so an animation left running would
    // have finished and raised the count.
    Frames(150);
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(DepthOf(first), 10);
    EXPECT_EQ(Untouchable(two), 0u);
}

TEST_F(CardActionTest, CardsWithoutDrawPanelsKeepTheirDepthAndTouch) {
    // No panel on the flying card. The other card has one, yet it must keep its depth of 10 and
    // both must stay touchable.
    pf::SceneObject* first = CardAt("C0", 0.0f, -1);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second}, Levelled(2), Counted());
    EXPECT_EQ(DepthOf(second), 10);
    EXPECT_EQ(Untouchable({first, second}), 0u);
    bool burst = false;
    for (int i = 0; i < 100 && finished == 0; ++i) {
        engine.Step(0.02f);
        // Remembered along the way, because the flash has gone back to the pool by the time the
        // loop ends.
        burst = burst || Burst() != nullptr;
    }
    EXPECT_EQ(finished, 1);
    // The burst shows that the cards met as usual and that the merge did not merely run into its
    // time limit.
    EXPECT_TRUE(burst);
}

TEST_F(CardActionTest, AnAnimationDestroyedWithItsScreenLowersTheFlagAndDropsItsFinish) {
    pf::SceneObject* first = CardAt("C0", 0.0f);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second}, Levelled(2), Counted());
    // Two frames, 0.04 s, so the cards are still flying when the screen goes.
    Frames(2);
    ASSERT_TRUE(battle->p_isPlayCardAction());
    pf::DestroyImmediate(screen);
    // Checked before another frame is stepped, so the flag has to fall during the destruction
    // itself. Left up, it would outlive the animation that raised it.
    EXPECT_FALSE(battle->p_isPlayCardAction());
    // Three seconds, more than a merge can last, so a finish that was merely delayed would show up
    // here.
    Frames(150);
    EXPECT_EQ(finished, 0);
}

} // namespace
