// The battle's merge animation with the scene's real effect pool behind the
// session's slots: the level burst is the pooled particle of the level,
// shown on the target card, and is back in its pool when the merge finishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Hooks.h"
#include "expedition/battle/cards/ZuCardActionController.h"
#include "expedition/battle/cards/ZuCardAction_CardSynthesis.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace Duskwarden::PvE {
namespace {

// Drives the real card controller against the real pool. The templates and the loader are set up
// first, then the pool is fetched and the controller is placed below a bare screen object that
// also holds the cards.
class SceneUIMergeBurstTest : public dwtest::NoticeSceneFixture {
protected:
    SceneUIMergeBurstTest() {
        // A burst whose particles outlive the half second it is shown.
        for (const char* name :
             {ZuPvEEffectManager::CARD_SYNTHESIS_2_TEMPLATE, ZuPvEEffectManager::CARD_SYNTHESIS_3_TEMPLATE}) {
            pf::RegisterTemplate(name, [](pf::SceneObject& r) {
                r.AddComponent<ZuUIP_EffectRecycle_Particle>();
                // Unlooped, with 2 s of emission and 1 s of particle life, the effect cannot run
                // out within the 0.6 s the test waits. Its return to the pool therefore has to
                // come from the merge ending.
                auto* system = pf::CreateChild(r, "FX")->AddComponent<pf::ParticleSystem>();
                system->Main().duration = 2.0f;
                system->Main().loop = false;
                system->Main().startLifetime = 1.0f;
                system->Main().playOnAwake = false;
            });
        }
        pf::RegisterTemplate(ZuCardActionController::OBJECT_NAME_CARD_SYNTHESIS,
                             [](pf::SceneObject& r) { r.AddComponent<ZuCardAction_CardSynthesis>(); });
        // Routes instantiation by name through the templates registered above and gives null for
        // an unknown name. The role is shared beyond this fixture, so the destructor clears it.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            const pf::Template* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        pool = ZuPvEEffectManager::Instance();
        screen = pf::SceneObject::Create("CardUI");
        controller =
            pf::CreateChild(*screen, ZuCardActionController::OBJECT_NAME)->AddComponent<ZuCardActionController>();
    }
    ~SceneUIMergeBurstTest() override { dwtest::CoreRoles().Resources().loadInstantiate = nullptr; }

    pf::SceneObject* Card(const std::string& name, float x) {
        pf::SceneObject* card = pf::CreateChild(*screen, name);
        card->transform()->SetPosition(pf::Vector3(x, 0.0f, 0.0f));
        return card;
    }

    ZuPvEEffectManager* pool = nullptr;
    pf::SceneObject* screen = nullptr;
    ZuCardActionController* controller = nullptr;
};

TEST_F(SceneUIMergeBurstTest, TheLevelsBurstIsThePooledParticleOnTheTargetAndReturnsWhenTheMergeEnds) {
    const struct {
        std::int32_t level;
        ZuE_EFFECT_TYPE burst;
    } cases[] = {{2, ZuE_EFFECT_TYPE::CardSynthesis_2}, {3, ZuE_EFFECT_TYPE::CardSynthesis_3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        pf::SceneObject* first = Card("A", 0.0f);
        pf::SceneObject* second = Card("B", 200.0f);
        int finished = 0;
        // The second card is the target: the burst is looked for below it, and the level in the
        // boxed card info selects which burst plays.
        controller->Play(ZuE_CARD_ACTION_TYPE::CardSynthesis, {first, second},
                         pf::Box(std::make_shared<ZuPvESimpleCardInfo>(1, nullptr, nullptr, c.level)),
                         [&finished] { ++finished; });
        ZuUIP_EffectRecycle* shown = nullptr;
        // The burst appears some frames into the merge, so the search stops at the first frame
        // that has it and gives up after 60.
        for (int frame = 0; frame < 60 && !shown; ++frame) {
            Step();
            shown = second->GetComponentInChildren<ZuUIP_EffectRecycle>(false);
        }
        ASSERT_NE(shown, nullptr) << "the burst on the target card";
        EXPECT_EQ(shown->p_type(), c.burst);
        // Zero idle while shown and one afterwards shows that the same particle went out and came
        // back, not that a second one was made.
        EXPECT_EQ(pool->p_idle(c.burst), 0u);
        Seconds(0.6f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(pool->p_idle(c.burst), 1u) << "back in its pool";
        EXPECT_EQ(shown->transform()->parent(), pool->transform());
        // By now the burst hangs below the pool again, so destroying the card does not take it
        // along, and the next level starts with fresh cards.
        pf::DestroyImmediate(first);
        pf::DestroyImmediate(second);
    }
}

} // namespace
} // namespace Duskwarden::PvE
