// The expedition's templates that screens make by name: each is registered
// (and, where the resource manager loads it, shipped as a bundle entry), and
// the bursts of the effect pool play and come back on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expedition/explore/scene/SceneUIRegistration.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/ContentFiles.h"

namespace {

using Duskwarden::PvE::ZuE_EFFECT_TYPE;
using Duskwarden::PvE::ZuPvEEffectManager;
using Duskwarden::PvE::ZuUIP_EffectRecycle_Particle;

class ExpeditionTemplatesTest : public dwtest::NoticeSceneFixture {
protected:
    ExpeditionTemplatesTest() {
        RegisterSceneUI();
        RegisterExpeditionScreens();
    }
    static pf::SceneObject* Build(const std::string& name) {
        const pf::Template* source = pf::Resources::Load<pf::Template>(name);
        return source ? pf::BuildTemplate(source) : nullptr;
    }
};

TEST_F(ExpeditionTemplatesTest, TheScreensTemplatesBuildFromTheRegistrationAndAreShipped) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    for (const char* name : {ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL, "UIE_CommandOverlay"})
        EXPECT_FALSE(dwtest::ReadBundleFile(std::string("lobby_common/templates/") + name + ".prefab").empty()) << name;

    pf::SceneObject* detail = Build(ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->transform()->Find("ScrollView/Table"), nullptr);
}

TEST_F(ExpeditionTemplatesTest, EachBurstPlaysOnceAndReturnsToItsPool) {
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    ASSERT_NE(pool, nullptr);
    pf::SceneObject* holder = pf::SceneObject::Create("Holder");
    for (ZuE_EFFECT_TYPE type : {ZuE_EFFECT_TYPE::Hit, ZuE_EFFECT_TYPE::Killed, ZuE_EFFECT_TYPE::CardSynthesis_2,
                                 ZuE_EFFECT_TYPE::CardSynthesis_3}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* burst = pool->GetEffect<ZuUIP_EffectRecycle_Particle>(type, holder->transform());
        ASSERT_NE(burst, nullptr);
        ASSERT_NE(burst->p_mainParticleSystem(), nullptr);
        EXPECT_FALSE(burst->p_mainParticleSystem()->Main().loop) << "a loop would never return";
        burst->Play(true);
        EXPECT_TRUE(burst->gameObject()->ActiveSelf());
        // A guard, far beyond the burst's second.
        for (int frame = 0; frame < 600 && pool->p_idle(type) == 0; ++frame) Step();
        EXPECT_EQ(pool->p_idle(type), 1u);
        EXPECT_FALSE(burst->gameObject()->ActiveSelf());
    }
}

} // namespace
