// The spectator's island minimap inside the scene's views: the zones' player
// marks, the three reveal buttons and their 9 s, the death mark and its
// blink, following a player by touch, and the area actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/model/MapFieldObject.h"
#include "features/spectator/model/MapFieldStatusEffect.h"
#include "features/spectator/views/PlayerDeadEffect.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "features/spectator/views/Spectator_Minimap.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Random.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace spectator_model_test {
namespace {

class SpectatorMinimapTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        RegisterFeaturesSpectator();
        LocalizationDB::localData.Set("SB_OM_006", "no traps");
        LocalizationDB::localData.Set("SB_OM_007", "nobody died");
        LocalizationDB::localData.Set("SB_OM_008", "no animals");
        context = &Watch({Player(11), Player(12), Player(13), Player(14), Player(15, kSlum)});
        BuildSpectatorViews(*pf::SceneObject::Create("UIRoot"));
        for (int i = 0; i < 3; ++i) Frame(0.1f);
        bar = SpectateCommonUI::inst();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
        map = SpectatorDefaultPanel::inst()->minimap.Get();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->tarselMaps.size(), Spectator_Minimap::AreaCodes().size());
        Frames(1.25f); // past the bar's toggle lock
    }
    // The clock in quarter seconds (a frame's time is bounded).
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5f); ++i) Frame(0.25f);
    }
    SpectateMapZone& Zone(std::int32_t area) {
        SpectateMapZone* zone = map->Zone(area);
        EXPECT_NE(zone, nullptr) << area;
        return *zone;
    }
    // Puts the players in the area (the others in the slum), the first
    // `dead` of them dead, and refreshes.
    void Place(std::int32_t area, int living, int dead) {
        int placed = 0;
        for (SpectatorPlayerInformation* p : context->playerList()) {
            const bool here = placed < living + dead;
            p->currentFieldType = here ? area : kSlum;
            p->isDead = here && placed < dead;
            placed += here ? 1 : 0;
        }
        map->UpdateStatus();
    }
    template <class T>
    static bool Shown(const pf::Ref<T>& part) {
        return part.Get() && part.Get()->gameObject()->ActiveSelf();
    }
    std::string Message() const { return bar->messageLabel ? bar->messageLabel->Text() : std::string(); }

    SpectatorContext* context = nullptr;
    SpectateCommonUI* bar = nullptr;
    Spectator_Minimap* map = nullptr;
};

TEST_F(SpectatorMinimapTest, MarksShowOneFaceOrACountOfTheLivingAndTheDead) {
    struct Case {
        int living, dead;
        bool one, several;
        std::string count;
        bool oneDead, severalDead;
        std::string deadCount;
    };
    const Case cases[] = {
        {0, 0, false, false, "", false, false, ""}, {1, 0, true, false, "", false, false, ""},
        {2, 0, false, true, "2", false, false, ""}, {3, 1, false, true, "3", true, false, ""},
        {0, 2, false, false, "", false, true, "2"}, {1, 3, true, false, "", false, true, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.living) + " living, " + std::to_string(c.dead) + " dead");
        Place(kHarbor, c.living, c.dead);
        PlayerMapMark& mark = *Zone(kHarbor).playerIcon.Get();
        EXPECT_EQ(Shown(mark.player_frame), c.one);
        EXPECT_EQ(Shown(mark.players_frame), c.several);
        if (c.several) {
            EXPECT_EQ(mark.players_label->Text(), c.count);
        }
        EXPECT_EQ(Shown(mark.deadplayer_frame), c.oneDead);
        EXPECT_EQ(Shown(mark.deadplayers_frame), c.severalDead);
        if (c.severalDead) {
            EXPECT_EQ(mark.deadplayers_label->Text(), c.deadCount);
        }
        EXPECT_EQ(Zone(kHarbor).cachePlayers.size(), static_cast<std::size_t>(c.living));
    }
}

// Each button: on an empty map its message and no reveal; once there is
// something, every press reveals it for 9 s.
TEST_F(SpectatorMinimapTest, RevealButtonsShowTheirMessageOnAnEmptyMapAndRevealForNineSeconds) {
    struct Case {
        const char* what;
        const char* message;
        std::function<void()> fill;
        std::function<void()> press;
        std::function<bool()> revealed; // in the harbour's zone
    };
    const Case cases[] = {
        {"traps", "no traps", [&] { context->MapInformation().AddTrap(kHarbor, kRareTrap); },
         [&] { map->ShowTrap(true); }, [&] { return Shown(Zone(kHarbor).mapIconZone->trapTween); }},
        {"wild animals", "no animals", [&] { context->MapInformation().AddMonster(kHarbor, 1); },
         [&] { map->ShowMonster(true); }, [&] { return Shown(Zone(kHarbor).mapIconZone->monTween); }},
        {"corpses", "nobody died", [&] { context->GetPlayerInfo(11)->isDead = true; },
         [&] { map->ShowDeadPlayers(true); }, [&] { return Zone(kHarbor).playerIcon->corpse->Alpha() == 1.f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->messageLabel->SetText("");
        c.press();
        EXPECT_EQ(Message(), c.message);
        EXPECT_FALSE(c.revealed());

        c.fill();
        map->UpdateStatus();
        bar->messageLabel->SetText("");
        for (int press = 0; press < 2; ++press) {
            c.press();
            EXPECT_EQ(Message(), "") << "press " << press;
            EXPECT_TRUE(c.revealed()) << "press " << press;
            Frames(8.75f);
            EXPECT_TRUE(c.revealed()) << "press " << press;
            Frames(0.25f); // 9 s exactly, in quarter seconds
            EXPECT_FALSE(c.revealed()) << "press " << press;
        }
    }
}

TEST_F(SpectatorMinimapTest, TheLastTrapGoneClearsTheFlagAndTheNextPressShowsTheMessage) {
    context->MapInformation().AddTrap(kFactory, kCommonTrap);
    map->UpdateStatus();
    map->ShowTrap(true);
    ASSERT_TRUE(map->isShowTrap);
    EXPECT_TRUE(Shown(Zone(kFactory).mapIconZone->trapTween));
    EXPECT_FALSE(Shown(Zone(kHarbor).mapIconZone->trapTween)) << "an area without a trap shows no mark";

    context->MapInformation().RemoveTrap(kFactory, kCommonTrap);
    map->UpdateStatus();
    EXPECT_FALSE(map->isShowTrap);
    EXPECT_FALSE(Shown(Zone(kFactory).mapIconZone->trapTween));
    bar->messageLabel->SetText("");
    map->ShowTrap(true);
    EXPECT_EQ(Message(), "no traps");
    map->ShowTrap(false);
    EXPECT_EQ(Message(), "no traps") << "only a press by the observer shows the message";
}

TEST_F(SpectatorMinimapTest, ADeathBlinksOverAShownFaceAndShowsAHiddenOneAtOnce) {
    // As a release does it: the model's update first (11 dead, 12 living
    // there: the single frame shows 12), then the death's mark.
    Place(kHarbor, 1, 1);
    PlayerMapMark& shown = *Zone(kHarbor).playerIcon.Get();
    ASSERT_TRUE(Shown(shown.player_frame));
    map->PlayerIsDead(11);
    EXPECT_TRUE(shown.ExistDeadCharacter());
    EXPECT_EQ(shown.RunningBlinks(), 1);
    EXPECT_TRUE(Shown(shown.deadEffect));
    Frame(0.1f);
    EXPECT_FALSE(Shown(shown.deadEffect)) << "first 0.1 s: off";
    Frame(0.1f);
    EXPECT_TRUE(Shown(shown.deadEffect)) << "next 0.1 s: on again";
    EXPECT_TRUE(Shown(shown.player_frame));
    EXPECT_EQ(shown.RunningBlinks(), 0);
    // The animation plays from its start each time it shows, and ends by itself.
    for (int i = 0; i < 16; ++i) Frame(PlayerDeadEffect::LENGTH_SECONDS / 20);
    EXPECT_TRUE(Shown(shown.deadEffect));
    for (int i = 0; i < 6; ++i) Frame(PlayerDeadEffect::LENGTH_SECONDS / 20);
    EXPECT_FALSE(Shown(shown.deadEffect));
    EXPECT_TRUE(Shown(shown.player_frame)) << "the survivor's mark stays after the death played over it";
    EXPECT_EQ(shown.player_image->MainTexture(), CharacterDB::GetEventStatTexture(context->GetPlayerInfo(12)->skinType));

    Place(kHarbor, 0, 1); // 11 died alone: nothing shown until the death plays
    PlayerMapMark& alone = *Zone(kHarbor).playerIcon.Get();
    ASSERT_FALSE(Shown(alone.player_frame));
    map->PlayerIsDead(11);
    EXPECT_EQ(alone.RunningBlinks(), 0);
    EXPECT_TRUE(Shown(alone.player_frame));
    alone.deadEffect->End();
    EXPECT_FALSE(Shown(alone.player_frame)) << "the animation's end hides the face";
    EXPECT_FALSE(Shown(alone.deadEffect));

    Place(kHarbor, 2, 0); // a count, no single frame
    PlayerMapMark& hidden = *Zone(kHarbor).playerIcon.Get();
    map->PlayerIsDead(12);
    EXPECT_EQ(hidden.RunningBlinks(), 0);
    EXPECT_TRUE(Shown(hidden.player_frame));
    EXPECT_TRUE(Shown(hidden.deadEffect));

    map->PlayerIsDead(999);                            // unknown player
    context->GetPlayerInfo(13)->currentFieldType = 99; // an area without zone
    map->PlayerIsDead(13);
    EXPECT_EQ(hidden.RunningBlinks(), 0);
}

TEST_F(SpectatorMinimapTest, TouchingAZoneFollowsOneOfItsLivingPlayersOnlyOnTheDefaultView) {
    Place(kHarbor, 3, 1); // 11 dead; 12, 13, 14 living
    const std::int64_t before = context->currentUserNum();
    pf::EngineRandom::InitState(7);
    Zone(kHarbor).OnClick();
    const std::int64_t followed = context->currentUserNum();
    EXPECT_TRUE(followed == 12 || followed == 13 || followed == 14) << followed << " (was " << before << ")";
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DETAIL);
    for (int i = 0; i < 3; ++i) Frame(0.1f);

    // The detail view is shown: touches and deaths do nothing on the map.
    ASSERT_FALSE(map->gameObject()->ActiveInHierarchy());
    context->ChangeTarget(15, false);
    Zone(kHarbor).OnClick();
    EXPECT_EQ(context->currentUserNum(), 15);
    Place(kHarbor, 1, 0);
    map->PlayerIsDead(11);
    EXPECT_EQ(Zone(kHarbor).playerIcon->RunningBlinks(), 0);
    EXPECT_FALSE(Zone(kHarbor).playerIcon->deadEffect->gameObject()->ActiveSelf());
}

TEST_F(SpectatorMinimapTest, ATouchDuringTheBarsToggleLockFollowsButKeepsTheMap) {
    Place(kHarbor, 1, 0); // 11 alone
    context->ChangeTarget(15, false);
    bar->_okToggleTime = 0.5f;
    Zone(kHarbor).OnClick();
    EXPECT_EQ(context->currentUserNum(), 11);
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
}

TEST_F(SpectatorMinimapTest, TouchingAZoneWithoutLivingPlayersDoesNothing) {
    Place(kHarbor, 0, 2);
    const std::int64_t before = context->currentUserNum();
    Zone(kHarbor).OnClick();
    Zone(kChurch).OnClick();
    EXPECT_EQ(context->currentUserNum(), before);
    EXPECT_EQ(bar->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
}

TEST_F(SpectatorMinimapTest, AreaEffectsPulseOnlyForAKnownSkillWithTimeLeft) {
    struct Case {
        const char* what;
        std::int32_t skill;
        float seconds;
        bool pulse;
    };
    const Case cases[] = {
        {"a known skill", kEffectSkill, 5.f, true},
        {"no time left", kEffectSkill, 0.f, false},
        {"a skill without row", 9999, 5.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFieldObject& area = *Zone(kChurch).mapFieldObject.Get();
        area.EnableColorTween(false);
        map->PlayFieldStatusEffect(kChurch, c.skill, c.seconds);
        EXPECT_EQ(area.startTween, c.pulse);
    }
    // The icon's time running out (the battle's progress) ends the pulse.
    MapFieldObject& area = *Zone(kChurch).mapFieldObject.Get();
    map->PlayFieldStatusEffect(kChurch, kEffectSkill, 5.f);
    ASSERT_TRUE(area.startTween);
    auto& icons = Zone(kChurch).mapIconZone->fieldStatusIcon->icons;
    ASSERT_EQ(icons.size(), 1u);
    icons[0]->Progress(4.f);
    EXPECT_TRUE(area.startTween);
    icons[0]->Progress(1.f);
    EXPECT_FALSE(area.startTween);

    map->PlayFieldStatusEffect(99, kEffectSkill, 5.f); // no zone: nothing
    map->PlayFieldSound(99, Duskwarden::Model::FieldSoundType::GUN);
}

} // namespace
} // namespace spectator_model_test
