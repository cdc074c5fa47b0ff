// The death animation of a mark of the minimap's areas on the manual clock: it ends by
// itself LENGTH_SECONDS after each show, from its start again when shown
// anew; its end hides the mark's single frame only while the mark has a
// dead player and is shown, and hides the animation in every case.
#include <gtest/gtest.h>

#include "features/spectator/views/PlayerDeadEffect.h"
#include "features/spectator/views/Spectator_Minimap.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace spectator_model_test {
namespace {

class SpectatorDeadEffectTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        // The first area's mark of the minimap as the default view builds
        // and sets it up.
        pf::SceneObject* root = pf::SceneObject::CreateUI("Minimap");
        Spectator_Minimap::BuildTemplate(*root);
        Frame(0.f);
        Spectator_Minimap* minimap = root->GetComponent<Spectator_Minimap>();
        ASSERT_NE(minimap, nullptr);
        minimap->Init();
        const auto marks = root->GetComponentsInChildren<PlayerMapMark>(true);
        ASSERT_FALSE(marks.empty());
        mark = marks.front();
        effect = mark->deadEffect.Get();
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->playerIcon.Get(), mark) << "the mark stores itself at its creation";
    }
    bool FrameShown() const { return mark->player_frame->gameObject()->ActiveSelf(); }
    bool Playing() const { return effect->gameObject()->ActiveSelf(); }

    PlayerMapMark* mark = nullptr;
    PlayerDeadEffect* effect = nullptr;
};

TEST_F(SpectatorDeadEffectTest, TheEndHidesTheFrameOnlyWhileTheMarkHasADeadPlayerAndIsShown) {
    struct Case {
        const char* what;
        bool dead, markShown, frameAfter;
    };
    const Case cases[] = {
        {"a dead player on a shown mark", true, true, false},
        {"no dead player", false, true, true},
        {"a hidden mark", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mark->gameObject()->SetActive(true);
        mark->player_frame->gameObject()->SetActive(true);
        effect->Show(true);
        mark->existDeadCharacter = c.dead;
        mark->gameObject()->SetActive(c.markShown);
        effect->EndEffect();
        EXPECT_EQ(FrameShown(), c.frameAfter);
        EXPECT_FALSE(Playing()) << "the animation hides in every case";
    }
    effect->playerIcon = {};
    mark->gameObject()->SetActive(true);
    effect->Show(true);
    effect->EndEffect();
    EXPECT_FALSE(Playing()) << "without its mark it only hides";
}

TEST_F(SpectatorDeadEffectTest, EachShowPlaysFromItsStartAndEndsByItself) {
    mark->existDeadCharacter = true;
    mark->player_frame->gameObject()->SetActive(true);
    effect->Show(true);
    for (int i = 0; i < 15; ++i) Frame(PlayerDeadEffect::LENGTH_SECONDS / 20);
    effect->Show(false);
    effect->Show(true); // shown anew three quarters in
    for (int i = 0; i < 15; ++i) Frame(PlayerDeadEffect::LENGTH_SECONDS / 20);
    EXPECT_TRUE(Playing()) << "counted from the second show";
    EXPECT_TRUE(FrameShown());
    for (int i = 0; i < 6; ++i) Frame(PlayerDeadEffect::LENGTH_SECONDS / 20);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(FrameShown());
}

} // namespace
} // namespace spectator_model_test
