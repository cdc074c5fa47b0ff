// The spectator's island minimap inside the scene's views: the zones' player
// marks, the three reveal buttons and their 9 s, the death mark and its
// blink, following a player by touch, and the area actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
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
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "tests/support/CoreRoleDoubles.h"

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
    // An area effect of `seconds` on the area: it pulses, with its one icon.
    Duskwarden::Model::FieldStatusIcon* PulseIcon(std::int32_t area, float seconds) {
        map->PlayFieldStatusEffect(area, kEffectSkill, seconds);
        EXPECT_TRUE(Zone(area).mapFieldObject->startTween);
        auto& icons = Zone(area).mapIconZone->fieldStatusIcon->icons;
        EXPECT_EQ(icons.size(), 1u);
        return icons.empty() ? nullptr : icons[0].get();
    }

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

// A refresh redraws only what changed in the model, so what changed the
// marks in between must not stay: a death's face, the end of a reveal or of
// a pulse, each followed by a refresh of the same model, leaves the zone as
// the model shows it; and a zone that changed from one refresh to the next
// shows the change.
TEST_F(SpectatorMinimapTest, ARefreshOfAnUnchangedModelStillShowsTheModel) {
    std::map<std::string, std::unique_ptr<pf::Texture2D>> pictures;
    dwtest::CoreRoles().Resources().loadTexture2D = [&pictures](const std::string& name, bool) -> pf::Texture2D* {
        std::unique_ptr<pf::Texture2D>& kept = pictures[name];
        if (!kept) {
            kept = std::make_unique<pf::Texture2D>(4, 4);
            kept->SetName(name);
        }
        return kept.get();
    };
    for (SpectatorPlayerInformation* p : context->playerList()) p->skinType = 1000 + static_cast<int>(p->userNum);
    const auto face = [](PlayerMapMark& mark) {
        const pf::Texture* texture = mark.player_image->MainTexture();
        return texture ? texture->Name() : std::string();
    };
    const auto faceOf = [](std::int64_t userNum) {
        return pf::Format("Fx_Event_Attack_Char_{0:00000}", 1000 + userNum);
    };
    PlayerMapMark& mark = *Zone(kHarbor).playerIcon.Get();
    MiniMapIconZone& icons = *Zone(kHarbor).mapIconZone.Get();

    // A wild-animal reveal run out: the refresh turns the hidden mark's tween
    // off (a looping one, which does not stop by itself).
    icons.monTween->style = pf::ui::TweenStyle::Loop;
    context->MapInformation().AddMonster(kHarbor, 1);
    map->UpdateStatus();
    map->ShowMonster(true);
    ASSERT_TRUE(icons.monTween->Enabled());
    Frames(9.f);
    map->UpdateStatus();
    EXPECT_FALSE(Shown(icons.monTween));
    EXPECT_FALSE(icons.monTween->Enabled());

    // A death over the face of the one survivor: the refresh brings the survivor back.
    Place(kHarbor, 1, 1); // 11 dead, 12 living
    map->PlayerIsDead(11);
    EXPECT_EQ(face(mark), faceOf(11));
    map->UpdateStatus();
    EXPECT_TRUE(Shown(mark.player_frame));
    EXPECT_EQ(face(mark), faceOf(12));

    // A death where nobody lives: the refresh hides the face again, and after
    // the death's animation too.
    Place(kHarbor, 0, 1);
    map->PlayerIsDead(11);
    ASSERT_TRUE(Shown(mark.player_frame));
    map->UpdateStatus();
    EXPECT_FALSE(Shown(mark.player_frame));
    Place(kHarbor, 1, 0); // 11 living again, alone
    map->PlayerIsDead(12);
    mark.deadEffect->End();
    map->UpdateStatus();
    EXPECT_TRUE(Shown(mark.player_frame));
    EXPECT_EQ(face(mark), faceOf(11));

    // One more living player in the area, then one less: the count, then the face.
    Place(kHarbor, 2, 0);
    EXPECT_TRUE(Shown(mark.players_frame));
    EXPECT_EQ(mark.players_label->Text(), "2");
    Place(kHarbor, 1, 0);
    EXPECT_FALSE(Shown(mark.players_frame));
    EXPECT_EQ(face(mark), faceOf(11));

    // A trap revealed, its reveal run out, the same trap refreshed: hidden;
    // revealed again and refreshed: shown; another trap: its icon.
    context->MapInformation().AddTrap(kHarbor, kRareTrap);
    map->UpdateStatus();
    map->ShowTrap(true);
    ASSERT_TRUE(Shown(icons.trapTween));
    Frames(9.f);
    map->UpdateStatus();
    EXPECT_FALSE(Shown(icons.trapTween));
    map->ShowTrap(true);
    map->UpdateStatus();
    EXPECT_TRUE(Shown(icons.trapTween));
    const pf::Texture* rare = icons.trapTexture->MainTexture();
    context->MapInformation().AddTrap(kHarbor, kCommonTrap); // the lower grade is the one shown
    map->UpdateStatus();
    EXPECT_NE(icons.trapTexture->MainTexture(), rare);
    const ItemData* common = nullptr;
    ASSERT_TRUE(GameDB::item()->TryFind(kCommonTrap, common));
    EXPECT_EQ(icons.trapTexture->MainTexture(), common->GetIconTexture());

    // The area's state as the released actions set it, refreshed after each.
    MapFieldObject& area = *Zone(kHarbor).mapFieldObject.Get();
    const auto state = [&](bool willBan, bool ban, bool forever) {
        context->MapInformation().SetFieldInfo(kHarbor, willBan, ban, forever);
        map->UpdateStatus();
    };
    state(true, false, false);
    EXPECT_TRUE(area.Warning.Get()->ActiveSelf());
    state(true, false, false);
    EXPECT_TRUE(area.Warning.Get()->ActiveSelf()) << "the same state again";
    state(false, true, true);
    EXPECT_FALSE(area.Warning.Get()->ActiveSelf());
    EXPECT_TRUE(area.Ban.Get()->ActiveSelf());
    EXPECT_EQ(area.button->color().ToColor32(), (pf::Color32{70, 70, 70, 255}));
    // A pulse on the closed area, run out: white until the next refresh gives
    // the area its look again.
    Duskwarden::Model::FieldStatusIcon* pulse = PulseIcon(kHarbor, 1.f);
    ASSERT_NE(pulse, nullptr);
    pulse->Progress(2.f);
    ASSERT_FALSE(area.startTween);
    map->UpdateStatus();
    EXPECT_EQ(area.MapImg->GetColor().ToColor32(), area.button->color().ToColor32());
    EXPECT_TRUE(area.MapImg->IsGray());
    state(false, false, false);
    EXPECT_FALSE(area.Ban.Get()->ActiveSelf());
    EXPECT_FALSE(area.MapImg->IsGray());
    dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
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
    Duskwarden::Model::FieldStatusIcon* icon = PulseIcon(kChurch, 5.f);
    ASSERT_NE(icon, nullptr);
    icon->Progress(4.f);
    EXPECT_TRUE(area.startTween);
    icon->Progress(1.f);
    EXPECT_FALSE(area.startTween);

    map->PlayFieldStatusEffect(99, kEffectSkill, 5.f); // no zone: nothing
    map->PlayFieldSound(99, Duskwarden::Model::FieldSoundType::GUN);
}

} // namespace
} // namespace spectator_model_test
