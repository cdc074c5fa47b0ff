// The card screen's merge animation, frame by frame (0.02 s frames of the
// manual clock, which the real clock follows): which card flies where, the
// level burst from the effect pool, the card-action flag of the run's battle
// controller, and the finish running exactly once whatever happens.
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
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/EffectFixture.h"

namespace {

using Duskwarden::PvE::ZuCardAction_CardSynthesis;
using Duskwarden::PvE::ZuCardActionController;
using Duskwarden::PvE::ZuE_CARD_ACTION_TYPE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;

struct BurstCall {
    std::int32_t type;
    pf::Transform* parent;
};

class CardActionTest : public dwtest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        battle = std::make_shared<ZuPvEBattleController>();
        ZuPvEScene::p_sGameManager()->p_battleController = battle;
        pf::RegisterTemplate(ZuCardActionController::OBJECT_NAME_CARD_SYNTHESIS,
                             [](pf::SceneObject& r) { r.AddComponent<ZuCardAction_CardSynthesis>(); });
        dw::CoreHooks::Get().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const pf::Template* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        auto& hooks = dw::ExpeditionHooks::Get();
        hooks.cardItemChangeDepth = [this](pf::SceneObject& card, int depth) {
            depthCalls.push_back(card.Name() + "=" + std::to_string(depth));
        };
        hooks.cardItemSetUntouchable = [this](pf::SceneObject& card, bool) { untouchable.push_back(card.Name()); };
        hooks.effectPoolGetParticle = [this](std::int32_t type, pf::Transform& parent) {
            bursts.push_back({type, &parent});
            pf::SceneObject* fx = pf::SceneObject::Create("Burst");
            fx->transform()->SetParent(&parent, false);
            burst = fx;
            return fx;
        };
        hooks.effectParticlePlay = [this](pf::SceneObject&) { ++played; };
        hooks.effectReturn = [this](pf::SceneObject&) { ++returned; };

        screen = pf::SceneObject::Create("CardUI");
        controller =
            pf::CreateChild(*screen, ZuCardActionController::OBJECT_NAME)->AddComponent<ZuCardActionController>();
    }
    void TearDown() override {
        dw::CoreHooks::Get().loadInstantiate = nullptr;
        dw::ExpeditionHooks::Get() = {};
        EffectFixture::TearDown();
    }

    // A card object of the card screen at x, with a draw panel of that depth
    // (none for a negative depth).
    pf::SceneObject* CardAt(const std::string& name, float x, int depth = 10) {
        pf::SceneObject* card = pf::CreateChild(*screen, name);
        card->transform()->SetPosition(pf::Vector3(x, 0.0f, 0.0f));
        if (depth >= 0) card->AddComponent<pf::ui::Panel>()->SetDepth(depth);
        return card;
    }
    static pf::Box Levelled(std::int32_t level) {
        return pf::Box(std::make_shared<ZuPvESimpleCardInfo>(1001, nullptr, nullptr, level));
    }
    ZuCardActionController::Finish Counted() {
        return [this] {
            ++finished;
            flagAtFinish = battle->p_isPlayCardAction();
        };
    }
    ZuCardAction_CardSynthesis* Playing() const {
        pf::Transform* made = controller->transform()->Find(ZuCardActionController::OBJECT_NAME_CARD_SYNTHESIS);
        return made ? made->gameObject()->GetComponent<ZuCardAction_CardSynthesis>() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    // Frames until the finish ran; the number of frames it took.
    int UntilFinished(int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.Step(0.02f);
            if (finished > 0) return i;
        }
        return -1;
    }

    std::shared_ptr<ZuPvEBattleController> battle;
    pf::SceneObject* screen = nullptr;
    ZuCardActionController* controller = nullptr;
    std::vector<std::string> depthCalls;
    std::vector<std::string> untouchable;
    std::vector<BurstCall> bursts;
    pf::Ref<pf::SceneObject> burst;
    int played = 0;
    int returned = 0;
    int finished = 0;
    bool flagAtFinish = true;
};

TEST_F(CardActionTest, MergedCardsFlyOntoTheirTargetAndTheLevelsBurstShowsThereBeforeTheFinish) {
    const struct {
        const char* name;
        int cards;
        std::int32_t level;
        std::int32_t burstType; // ZuE_EFFECT_TYPE
        int target;             // index of the card that stays
        std::vector<std::string> depth;
    } cases[] = {
        {"two cards: the first onto the second, above it", 2, 2, 5, 1, {"C0=130"}},
        {"three cards: the others onto the first", 3, 3, 6, 0, {}},
        {"a level without a burst of its own", 2, 1, 0, 1, {"C0=130"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        depthCalls.clear();
        untouchable.clear();
        bursts.clear();
        played = returned = finished = 0;
        std::vector<pf::SceneObject*> cards;
        for (int i = 0; i < c.cards; ++i) cards.push_back(CardAt("C" + std::to_string(i), 100.0f * i, 20 + 10 * i));
        const pf::Vector3 stays = cards[static_cast<std::size_t>(c.target)]->transform()->Position();

        controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, cards, Levelled(c.level), Counted());
        ASSERT_NE(Playing(), nullptr);
        EXPECT_EQ(Playing()->transform()->parent(), controller->transform());
        EXPECT_EQ(Playing()->p_targetTran(), cards[static_cast<std::size_t>(c.target)]->transform());
        EXPECT_EQ(depthCalls, c.depth);
        EXPECT_EQ(untouchable.size(), c.cards == 2 ? 2u : 0u);
        EXPECT_TRUE(battle->p_isPlayCardAction());

        // Arrival well inside the 2 s, then the burst for 0.5 s.
        int frames = 0;
        while (bursts.empty() && frames < 100) {
            engine.Step(0.02f);
            ++frames;
        }
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_LT(frames, 50);
        EXPECT_EQ(bursts[0].type, c.burstType);
        EXPECT_EQ(bursts[0].parent, cards[static_cast<std::size_t>(c.target)]->transform());
        EXPECT_EQ(played, 1);
        for (pf::SceneObject* card : cards)
            EXPECT_LE(pf::Vector3::Distance(card->transform()->Position(), stays), 0.01f);
        EXPECT_TRUE(
            pf::Vector3::ExactlyEqual(cards[static_cast<std::size_t>(c.target)]->transform()->Position(), stays))
            << "the target itself does not move";
        EXPECT_EQ(finished, 0) << "not before the burst's half second";

        Frames(24); // 0.48 s
        EXPECT_EQ(finished, 0);
        Frames(2);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(returned, 1) << "the burst goes back to its pool";
        EXPECT_FALSE(flagAtFinish) << "the flag is down when the finish runs";
        EXPECT_FALSE(battle->p_isPlayCardAction());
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
    pf::DestroyImmediate(first);
    Frames(99); // 1.98 s
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(battle->p_isPlayCardAction());
    const int more = UntilFinished(3);
    EXPECT_GE(more, 1) << "finished just past 2 s";
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bursts.empty());
    EXPECT_FALSE(battle->p_isPlayCardAction());
    Frames(120);
    EXPECT_EQ(finished, 1);
}

TEST_F(CardActionTest, WhatCannotBeShownFinishesAtOnceAndLeavesTheFlagAlone) {
    pf::SceneObject* first = CardAt("C0", 0.0f);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    const std::vector<pf::SceneObject*> two{first, second};
    // Another merge's flag is up: what finishes here without playing must
    // not lower it.
    battle->SetPlayCardAction(true);

    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {}, Levelled(2), Counted());
    EXPECT_EQ(finished, 1) << "no cards";
    controller->Play(ZuE_CARD_ACTION_TYPE::None, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 2) << "a type without an animation";

    pf::Ref<pf::SceneObject> bare;
    dw::CoreHooks::Get().loadInstantiate = [&bare](const std::string& name) {
        pf::SceneObject* made = pf::SceneObject::Create(name);
        bare = made;
        return made;
    };
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 3) << "a template without a card action";
    EXPECT_TRUE(bare.Raw() && !bare) << "its object is destroyed at once";

    dw::CoreHooks::Get().loadInstantiate = nullptr;
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, two, Levelled(2), Counted());
    EXPECT_EQ(finished, 4) << "no template";

    EXPECT_TRUE(battle->p_isPlayCardAction());
    Frames(150);
    EXPECT_EQ(finished, 4);
    EXPECT_TRUE(depthCalls.empty());
}

TEST_F(CardActionTest, CardsWithoutDrawPanelsKeepTheirDepthAndTouch) {
    pf::SceneObject* first = CardAt("C0", 0.0f, -1);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second}, Levelled(2), Counted());
    EXPECT_TRUE(depthCalls.empty());
    EXPECT_TRUE(untouchable.empty());
    EXPECT_GT(UntilFinished(100), 0);
    EXPECT_EQ(bursts.size(), 1u);
}

TEST_F(CardActionTest, AnAnimationDestroyedWithItsScreenLowersTheFlagAndDropsItsFinish) {
    pf::SceneObject* first = CardAt("C0", 0.0f);
    pf::SceneObject* second = CardAt("C1", 300.0f);
    controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second}, Levelled(2), Counted());
    Frames(2);
    ASSERT_TRUE(battle->p_isPlayCardAction());
    pf::DestroyImmediate(screen);
    EXPECT_FALSE(battle->p_isPlayCardAction());
    Frames(150);
    EXPECT_EQ(finished, 0);
}

} // namespace
