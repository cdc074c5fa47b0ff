// The opening banners on the engine's clock: their show times, what they
// clear of the run, and a field type without an area row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuUIP_Expedition_OpenBannerBase;
using Duskwarden::PvE::ZuUIP_Expedition_UnLockBoss_OpenUI;
using Duskwarden::PvE::ZuUIP_Expedition_UnLockSpotUI_OpenUI;

// Both banners start hidden over a two-row field type table, and engine time advances only when a
// test calls Run, so show times can be checked from either side of their limit.
class UnlockBannerTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        FieldTypeDB::Model fields;
        // 204 has no row here, and the last test relies on that; adding it would break the
        // missing-row case.
        for (std::int32_t code : {203, 211}) {
            FieldTypeData row;
            row.code = code;
            fields.fields.push_back(row);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
        area = Make<ZuUIP_Expedition_UnLockSpotUI_OpenUI>("AreaBanner");
        boss = Make<ZuUIP_Expedition_UnLockBoss_OpenUI>("BossBanner");
    }
    void TearDown() override {
        // The table is set through a static call and would outlive the test, so it is dropped
        // before the base fixture tears down.
        GameDB::set_fieldType(nullptr);
        SearchSceneFixture::TearDown();
    }
    template <class T>
    static T* Make(const char* name) {
        pf::SceneObject* root = pf::SceneObject::Create(name);
        // The parts go onto the root first, so they already exist when the banner component is
        // added and initialized.
        ZuUIP_Expedition_OpenBannerBase::BuildParts(*root);
        T* banner = root->AddComponent<T>();
        banner->Initialize();
        // Starting inactive means a later activeSelf() of true can only come from Show().
        banner->SetActive(false);
        return banner;
    }
    // Frames until `seconds` of engine time have passed.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since the cast alone truncates: a quotient of
        // 48.9999 gives 49 frames, not 48.
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(kStep);
    }

    ZuUIP_Expedition_UnLockSpotUI_OpenUI* area = nullptr;
    ZuUIP_Expedition_UnLockBoss_OpenUI* boss = nullptr;
};

TEST_F(UnlockBannerTest, AreaBannerShowsFiveSecondsAndIsNotAnnouncedAgain) {
    // Set to a non-zero code first, so the 0 expected below proves that Show() cleared it.
    run->p_AutoOpenFieldType = 203;
    area->Show(203);
    ASSERT_TRUE(area->activeSelf());
    EXPECT_EQ(run->p_AutoOpenFieldType, 0);
    EXPECT_EQ(area->p_lblTitle()->Text(), "PVE_EXPEDITION_RESTRICT_UNLOCK_TITLE");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(area->p_sprMapIcon()->SpriteName().rfind("MapOpen_", 0), 0u);
    EXPECT_FALSE(area->OnBack()) << "the back key passes the banner by";
    Run(4.9f);
    EXPECT_TRUE(area->activeSelf()) << "still up just before its time";
    // 4.9 + 0.2 = 5.1 seconds in total, so the banner must close between 4.9 and 5.1.
    Run(0.2f);
    EXPECT_FALSE(area->activeSelf());
}

TEST_F(UnlockBannerTest, LaboratoryBannerShowsSixSecondsAndClearsBothFlags) {
    run->p_OpenLab = true;
    run->p_AutoOpenFieldType = 203;
    boss->Show();
    ASSERT_TRUE(boss->activeSelf());
    EXPECT_FALSE(run->p_OpenLab);
    EXPECT_EQ(run->p_AutoOpenFieldType, 0);
    Run(5.9f);
    EXPECT_TRUE(boss->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(boss->activeSelf());
}

TEST_F(UnlockBannerTest, FieldTypeWithoutRowIsLoggedAndShowsNothing) {
    run->p_AutoOpenFieldType = 204;
    area->Show(204);
    EXPECT_FALSE(area->activeSelf());
    EXPECT_EQ(run->p_AutoOpenFieldType, 204) << "kept for a later announcement";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed to find FieldTypeData. fieldType[204]"), lines.end());

    // With the two-row table replaced by a default-built one, the boss banner must stay hidden too
    // and leave p_OpenLab set.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>());
    run->p_OpenLab = true;
    boss->Show();
    EXPECT_FALSE(boss->activeSelf());
    EXPECT_TRUE(run->p_OpenLab);
}

} // namespace
} // namespace dwtest
