// The radar strip on a loaded expedition scene: a 600-unit strip over a
// 30 m track with 5 m of sight, so one metre is 20 units, a team is seen
// within 50 and touched below 3. The metre mapping at the track's ends,
// the contacts with enemies (who strikes first) and with allies (the offer,
// or with a full party a battle after the toast), and a heard enemy's flash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TextureWidget.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/SearchSceneFixture.h"

namespace {

using Duskwarden::PvE::EnvironmentAlert;
using Duskwarden::PvE::ZuUIP_Search_AllyObjectUI;
using Duskwarden::PvE::ZuUIP_Search_EnemyObjectUI;
using Duskwarden::PvE::ZuUIP_Search_NoiseRader_EventUI;
using Duskwarden::PvE::ZuUIP_Search_RadarUI;
using Duskwarden::PvE::ZuUIP_Search_UserObjectUI;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;
using Id = dwtest::SearchId;
using dwtest::ZuEventMessage;
using dwtest::ZuPvECharacter;
using dwtest::ZuPvEScene;
using dwtest::ZuPvETeam;
using Obj = dwtest::SearchObj;
using Slot = Duskwarden::PvE::ZuPvETeam::CharacterID;

// The fixture builds the radar alone from its template and gives it the run's party. Tests add
// markers by hand, then either call LateUpdate for one pass over the contacts or let frames run. A
// frame is 0.02 s, so 50 of them make a second. Messages go through the scene's queue, so a frame
// must pass before Sent can find them.
class SearchUIRadarTest : public dwtest::SearchSceneFixture {
protected:
    // The order matters. The district must be selected before Show, which takes the track length
    // and sight from it, and the party must be set before its marker can be drawn.
    void SetUp() override {
        SearchSceneFixture::SetUp();
        ExpeditionAreaData district;
        district.code = 201;
        district.fieldType = 201;
        district.district = 1;
        district.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
        district.maxDistance = 30;
        district.baseVisibility = 5;
        run->SetSelectedFieldData(201, district);
        // The party stands at the start of the track, so a team added at 0 is touching it.
        run->myTeam->SetPosition(0);

        pf::SceneObject* root = pf::SceneObject::Create("UIP_Search_Radar");
        // The two points are the ends of the strip. Their distance, 600 units over 30 m, gives the
        // 20 units a metre used throughout these tests.
        ZuUIP_Search_RadarUI::BuildTemplate(*root, {-300, 10, 0}, {300, 10, 0});
        radar = root->GetComponent<ZuUIP_Search_RadarUI>();
        // The portrait a marker shows tells which picture was asked for.
        pictures = std::make_unique<dwtest::NamedPictures>();
        // The named pictures are already in place here, so portraits asked for from now on can be
        // recognised by name.
        radar->Initialize();
        radar->SetMyTeam(run->myTeam);
        radar->Show();
    }

    // Makes a team of one. An enemy is also entered in the run's list of enemy teams, which the
    // marker alone does not do; an ally is not. Neither is on the radar until AddEnemy or AddAlly
    // is called.
    std::shared_ptr<ZuPvETeam> Team(bool enemy) {
        auto team = std::make_shared<ZuPvETeam>();
        team->AddCharacter(Slot::FIRST, std::make_shared<ZuPvECharacter>(UnitRow()));
        if (enemy) run->AddEnemyTeam(team);
        return team;
    }
    // The sender is part of the filter because a battle can be asked for by the search controller
    // or by the ally popup, and the tests need to tell these two apart.
    std::vector<ZuEventMessage> Sent(Id id, Obj from) const {
        std::vector<ZuEventMessage> out;
        for (const auto& m : posted)
            if (m.eventId == static_cast<std::int32_t>(id) && m.senderId == static_cast<std::int32_t>(from) &&
                m.receiverId == static_cast<std::int32_t>(Obj::SCENE))
                out.push_back(m);
        return out;
    }

    // The pictures go first, in the reverse order of the set-up.
    void TearDown() override {
        pictures.reset();
        SearchSceneFixture::TearDown();
    }
    static std::string PortraitOf(const pf::Component* marker) {
        const auto* portrait = ZuUIComponent::FindComponent<pf::ui::TextureWidget>(marker->transform(),
                                                                                  "Texture_Character", true);
        return dwtest::NamedPictures::NameOf(portrait ? portrait->MainTexture() : nullptr);
    }
    // A part that does not exist counts as not shown, so a check for hidden parts also passes for
    // a marker built without them.
    static bool PartShown(const pf::Component* marker, const char* name) {
        const pf::SceneObject* part = ZuUIComponent::FindChildObject(marker->transform(), name);
        return part && part->ActiveSelf();
    }
    static pf::ui::Sprite* PartSprite(const pf::Component* marker, const char* name) {
        return ZuUIComponent::FindComponent<pf::ui::Sprite>(marker->transform(), name, true);
    }
    // The marker added last is at the back of the list, so this is meant to be called right after
    // an add and needs at least one marker. It gives null when that marker is of another kind.
    template <class Marker>
    Marker* LastMarker() const {
        return dynamic_cast<Marker*>(radar->p_uiObjects().back().Get());
    }

    // Belongs to the scene object made in SetUp and is only borrowed here.
    ZuUIP_Search_RadarUI* radar = nullptr;
    std::unique_ptr<dwtest::NamedPictures> pictures;
};

TEST_F(SearchUIRadarTest, RingsTakeTheLooksOfTheirNoiseLevelClampedToTheTable) {
    struct Case {
        std::int32_t level;
        float height;
        const char* colour;
    };
    // The table covers levels 1 to 4. The cases 0 and 5 lie just outside and must take the looks
    // of level 1 and level 4.
    for (const Case c : {Case{0, 0.3f, "F1B86499"}, Case{1, 0.3f, "F1B86499"}, Case{2, 0.5f, "F1886499"},
                         Case{3, 0.8f, "F16372CC"}, Case{4, 1.0f, "DC64F1FF"}, Case{5, 1.0f, "DC64F1FF"}}) {
        SCOPED_TRACE(c.level);
        ExpeditionUnitData row = UnitRow();
        row.noiseLevel = c.level;
        auto team = std::make_shared<ZuPvETeam>();
        team->AddCharacter(Slot::FIRST, std::make_shared<ZuPvECharacter>(row));
        // The looks are settled when the marker is added, so the noise level has to be in the
        // unit's row before this call.
        radar->AddEnemy(team, 10);
        auto* enemy = LastMarker<ZuUIP_Search_EnemyObjectUI>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(enemy->p_ringHeight(), c.height);
        // The height is a scale on the effect object, so it is checked both as the stored value
        // and as what is really applied.
        EXPECT_FLOAT_EQ(enemy->p_goEff()->transform()->LocalScale().y, c.height);
        EXPECT_EQ(enemy->p_ringColour(), c.colour);
        const pf::ui::Sprite* ring = PartSprite(enemy, "Sprite_Ring");
        ASSERT_NE(ring, nullptr);
        const pf::Color want = ZuUIComponent::ConvertHex2Color(c.colour);
        EXPECT_FLOAT_EQ(ring->GetColor().r, want.r);
        EXPECT_FLOAT_EQ(ring->GetColor().a, want.a);
        EXPECT_FALSE(enemy->activeSelf()) << "hidden until seen or heard";
    }
    EXPECT_TRUE(Logged("Failed to load profile texture. UnitClass[1], skinCode[0]"))
        << "a monster without its picture keeps an empty portrait";
    // The party's ring follows the run's noise: 30 a level, 90 and above the top one.
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    // These colours are those of the enemy levels above: 29 still gives level 1, 30 starts level
    // 2, 89 is the end of level 3 and 90 starts level 4. The values sit on both sides of a step to
    // catch a rounding to the wrong level.
    for (auto [noise, colour] : {std::pair{29.0f, "F1B86499"}, std::pair{30.0f, "F1886499"},
                                 std::pair{89.0f, "F16372CC"}, std::pair{90.0f, "DC64F1FF"}}) {
        SCOPED_TRACE(noise);
        run->p_Noise = noise;
        // Called by hand, since changing the run's noise does not by itself refresh the ring
        // within this test.
        user->SetNosieEff();
        EXPECT_EQ(user->p_ringColour(), colour);
    }
}

TEST_F(SearchUIRadarTest, AnAllysRingGrowsWithItsLeadersLevelToItsFullHeightAt34) {
    // The heights follow 0.3 + 0.036 for each level, up to 1.5. Level 17 gives 0.3 + 0.612 = 0.912
    // and level 33 gives 1.488. Level 34 would give 1.524 and is the first to be cut to 1.5.
    for (auto [level, height] : {std::pair{0, 0.3f}, std::pair{17, 0.912f}, std::pair{33, 1.488f},
                                 std::pair{34, 1.5f}, std::pair{99, 1.5f}}) {
        SCOPED_TRACE(level);
        auto team = Team(false);
        // Set before the marker is added, because the ring's height is read from the leader's
        // level at that point.
        team->GetCharacter(Slot::FIRST)->p_Level = level;
        radar->AddAlly(team, 10);
        auto* ally = LastMarker<ZuUIP_Search_AllyObjectUI>();
        ASSERT_NE(ally, nullptr);
        EXPECT_NEAR(ally->p_ringHeight(), height, 1e-4);
        EXPECT_TRUE(ally->p_ringColour().empty()) << "an ally's ring has no noise colour";
    }
}

TEST_F(SearchUIRadarTest, ASeenEnemyShowsItsFaceAndAHeardOneItsSilhouetteFadingInAndOut) {
    ExpeditionUnitData row = UnitRow();
    row.playable = true;
    auto enemy = std::make_shared<ZuPvETeam>();
    enemy->AddCharacter(Slot::FIRST, std::make_shared<ZuPvECharacter>(row));
    // The skin must be known before AddEnemy, which picks the portrait. The picture's name carries
    // the code padded to five digits, so 301 becomes 00301.
    enemy->GetCharacter(Slot::FIRST)->SetSkinCode(301);
    run->AddEnemyTeam(enemy);
    radar->AddEnemy(enemy, 10); // out of sight: the pass keeps it hidden unless heard
    auto* marker = LastMarker<ZuUIP_Search_EnemyObjectUI>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(PortraitOf(marker), "GoodsTex_CharProfile_00301") << "a playable unit's face from its skin";
    // The handler is called directly, so the look can be checked without bringing the enemy into
    // sight.
    marker->OnDetectedInRange();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(PartShown(marker, "Eff"));
    EXPECT_TRUE(PartShown(marker, "Texture_Character"));
    EXPECT_FALSE(PartShown(marker, "Sprite_Unknown"));
    EXPECT_TRUE(PartShown(marker, "Sprite_Bg"));
    EXPECT_FLOAT_EQ(PartSprite(marker, "Sprite_Bg")->Alpha(), 1.0f);

    // The face gives way to the silhouette on the spot, while its alpha starts from nothing and
    // takes time to grow.
    marker->OnDetectedOutRange();
    EXPECT_FALSE(PartShown(marker, "Texture_Character"));
    EXPECT_TRUE(PartShown(marker, "Sprite_Unknown"));
    // 12 frames are 0.24 s. With a fade-in of half a second the alpha is then about 0.48, inside
    // the tolerance around 0.5.
    for (int i = 0; i < 12; ++i) Frame(); // about a quarter second into the fade-in
    EXPECT_NEAR(PartSprite(marker, "Sprite_Unknown")->Alpha(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(PartSprite(marker, "Sprite_Bg")->Alpha(), PartSprite(marker, "Sprite_Unknown")->Alpha());
    // Together 52 frames, or 1.04 s, just past the one-second flash. The marker then hides itself
    // without being told to.
    for (int i = 0; i < 40; ++i) Frame(); // past the fade-out
    EXPECT_FLOAT_EQ(PartSprite(marker, "Sprite_Unknown")->Alpha(), 0.0f);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(SearchUIRadarTest, ThePartysMarkerShowsTheFirstLivingFaceAndItsSightAndRingsOnlyWhileWalking) {
    auto units = run->myTeam->GetCharacters();
    const int skins[] = {101, 201, 301, 401}; // skins whose faces we ship
    // Moves on only when a slot holds a unit, so an empty slot does not use up a skin and the
    // first unit gets 101, the second 201.
    std::size_t next = 0;
    for (const auto& unit : units)
        if (unit && next < std::size(skins)) unit->SetSkinCode(skins[next++]);
    ASSERT_NE(units[0], nullptr);
    units[0]->set_p_CurHP(0);
    // The portrait is chosen in SetMyTeam. A unit's fall does not change it by itself here, so the
    // team is handed over again after each change of HP.
    radar->SetMyTeam(run->myTeam);
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    EXPECT_EQ(PortraitOf(user), "GoodsTex_CharProfile_00201") << "the first living unit";
    for (const auto& unit : units)
        if (unit) unit->set_p_CurHP(0);
    radar->SetMyTeam(run->myTeam);
    EXPECT_EQ(PortraitOf(user), "GoodsTex_CharProfile_00101") << "nobody lives: the first unit";

    const pf::ui::Sprite* vision = PartSprite(user, "Sprite_Visible");
    ASSERT_NE(vision, nullptr);
    EXPECT_TRUE(vision->gameObject()->ActiveSelf());
    EXPECT_EQ(vision->Width(), 50);
    EXPECT_EQ(vision->Height(), 50);
    const pf::SpriteMask* mask = ZuUIComponent::FindComponent<pf::SpriteMask>(user->transform(), true);
    ASSERT_NE(mask, nullptr);
    EXPECT_NEAR(mask->transform()->LocalScale().x, 246.67f, 0.01f);
    EXPECT_NEAR(mask->transform()->LocalScale().z, 246.67f, 0.01f);

    // While the party stands still it has no ring, although its sight stays drawn.
    EXPECT_FALSE(user->p_goEff()->ActiveSelf());
    // The count goes up before the message is sent, as in a real step: the marker walks to the
    // metre the run already stands at.
    run->p_SearchCount = 1;
    ZuPvEScene::RegistEvent(Id::SEARCH_UPDATE_MOVE, Obj::SEARCH_CONTROLLER, Obj::SEARCH_RADAR_UI);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(user->p_goEff()->ActiveSelf()) << "the ring shows the step's noise";
    // 70 frames in all, or 1.4 s, which is past the 1.2 s of a Normal step.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(user->p_goEff()->ActiveSelf());
}

TEST_F(SearchUIRadarTest, TheNoiseEventDrawsItsKindsSpritesAndFadesOutAfterASecond) {
    using Effect = ZuUIP_Search_NoiseRader_EventUI::SpriteEffect;
    // The event display owns three effects: a main one, a cover and an addition. Each kind of
    // alert sets up the ones it needs and must switch off those left over from the kind before.
    ZuUIP_Search_NoiseRader_EventUI* event = radar->p_uiEvent();
    ASSERT_NE(event->p_effMain(), nullptr);
    auto shown = [](const Effect* effect) { return effect->sceneObject()->ActiveSelf(); };
    auto prefix = [](const Effect* effect) { return effect->spriteAnim()->NamePrefix(); };

    // A shot is the kind that uses all three effects, so it comes first and leaves the most behind
    // for the next kind to clear.
    event->Show(EnvironmentAlert::GUN_SHOT);
    EXPECT_EQ(prefix(event->p_effMain()), "Fx_Event_Gunfire_Gun_");
    EXPECT_EQ(prefix(event->p_effCover()), "Fx_Event_Gunfire_Flash_");
    EXPECT_EQ(prefix(event->p_effAdd()), "Fx_Event_Gunfire_Bullet_");
    EXPECT_TRUE(shown(event->p_effMain()) && shown(event->p_effCover()) && shown(event->p_effAdd()));
    EXPECT_EQ(event->p_effMain()->spriteAnim()->FramesPerSecond(), 10);
    EXPECT_EQ(event->p_effAdd()->spriteAnim()->FramesPerSecond(), 8);
    EXPECT_TRUE(event->p_effAdd()->spriteAnim()->endActive) << "the bullet stays where it lands";
    EXPECT_FALSE(event->p_effMain()->spriteAnim()->endActive);
    EXPECT_FALSE(event->p_effMain()->spriteAnim()->Loop());
    EXPECT_FLOAT_EQ(event->p_effCover()->transform()->LocalPosition().x, 43.0f);
    EXPECT_FLOAT_EQ(event->p_effCover()->transform()->LocalPosition().y, 37.0f);
    // 30 frames are 0.6 s. The jump has ended by then, so the bullet is checked at its resting
    // place and not somewhere along its path.
    for (int i = 0; i < 30; ++i) Frame(); // past the bullet's half-second jump
    EXPECT_NEAR(event->p_effAdd()->transform()->LocalPosition().x, 88.1f, 0.5f);
    EXPECT_NEAR(event->p_effAdd()->transform()->LocalPosition().y, -12.6f, 0.5f);

    const pf::ui::Panel* panel = event->gameObject()->GetComponent<pf::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    // Shown over the shot without waiting for it to end. The panel must be fully visible again and
    // the two extra effects gone.
    event->Show(EnvironmentAlert::NOISE);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(prefix(event->p_effMain()), "Fx_Event_Pic_Noisy_");
    EXPECT_FALSE(shown(event->p_effCover()));
    EXPECT_FALSE(shown(event->p_effAdd()));
    EXPECT_FLOAT_EQ(event->p_effMain()->transform()->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(event->p_effMain()->transform()->LocalPosition().x, 10.0f);
    for (int i = 0; i < 48; ++i) Frame(); // 0.96 s: still held
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    // 78 frames since Show, or 1.56 s, which is past one second of holding plus half a second of
    // fading.
    for (int i = 0; i < 30; ++i) Frame(); // past the half-second fade
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);

    // The panel has just faded to 0, so the alpha of 1 below proves that even a kind without
    // pictures starts the display afresh. The kind is logged by its number.
    event->Show(EnvironmentAlert::NONE);
    EXPECT_TRUE(Logged("[ZuUIP_Search_NoiseRader_EventUI - Show] Invalid[0]"));
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f) << "an unknown kind still shows and fades";
    EXPECT_TRUE(event->activeSelf());
}

TEST_F(SearchUIRadarTest, ShowScalesTheStripToTheTrackAndThePartysSight) {
    // 600 units over 30 m make 20 a metre. The 5 m of sight are then 100 units, of which half lies
    // on each side of the party, hence the 50.
    EXPECT_FLOAT_EQ(radar->p_maxDistance(), 600.0f);
    EXPECT_FLOAT_EQ(radar->p_oneMeter(), 20.0f);
    EXPECT_FLOAT_EQ(radar->p_visionHalfRange(), 50.0f);
    EXPECT_FLOAT_EQ(radar->p_objCollisionRange(), 3.0f);
    EXPECT_EQ(radar->p_maxDistanceText(), "30M");
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    EXPECT_FLOAT_EQ(user->p_visionSize(), 50.0f);
    EXPECT_NEAR(user->p_maskScale(), 246.67f, 0.01f);
    EXPECT_EQ(user->p_distanceText(), ""); // no metre walked yet
}

TEST_F(SearchUIRadarTest, ShowWritesTheTrackLengthAndDrawsTheSelectedAreasPictureWhenItsRowIsKnown) {
    const pf::Transform* at = radar->transform();
    const auto* length = ZuUIComponent::FindComponent<pf::ui::Label>(at, "Label_End", true);
    const auto* picture = ZuUIComponent::FindComponent<pf::ui::TextureWidget>(at, "Texture", true);
    ASSERT_NE(length, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(length->Text(), "30M");
    // The length comes from the district and needs no table, whereas the picture does. Without the
    // table Show still has to work and simply leaves the picture empty.
    EXPECT_EQ(dwtest::NamedPictures::NameOf(picture->MainTexture()), "") << "no area table: no picture";

    FieldTypeDB::Model fields;
    FieldTypeData area;
    // The row is found by this code, so it must be the field type chosen in SetUp.
    area.code = 201; // the run's selected field type
    fields.fields = {area};
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
    // The picture is looked up during Show, so a table that arrives later takes effect only when
    // the radar is shown again.
    radar->Show();
    EXPECT_EQ(dwtest::NamedPictures::NameOf(picture->MainTexture()), "A1");
    // The table is shared through GameDB and must not reach other tests. No assertion that could
    // end the test early stands between setting and clearing it.
    GameDB::set_fieldType(nullptr);
}

TEST_F(SearchUIRadarTest, MetresMapToTheStripClampedAtBothEnds) {
    struct Case {
        float metres, placed, enemy;
    };
    // An enemy at the track's end or beyond is drawn one metre before it.
    for (const Case c : {Case{-5, -300, -300}, Case{0, -300, -300}, Case{15, 0, 0}, Case{29, 280, 280},
                         Case{30, 300, 280}, Case{45, 300, 280}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_NEAR(radar->PlacedX(c.metres), c.placed, 1e-3);
        EXPECT_NEAR(radar->EnemyX(c.metres), c.enemy, 1e-3);
    }
}

TEST_F(SearchUIRadarTest, AnEnemyThatReachesTheRestingPartyStrikesFirstButNotDuringAStep) {
    for (auto [state, enemyFirst] : {std::pair{"Ready2Action", true}, std::pair{"Searching", false}}) {
        SCOPED_TRACE(state);
        auto enemy = Team(true);
        // Placed at the party's own metre, so the distance is below the 3 units that count as a
        // touch.
        radar->AddEnemy(enemy, 0);
        run->ChangeState_Search(state);
        posted.clear();
        // One pass over the markers, which finds the contact and posts the battle. The frame after
        // it delivers the message.
        radar->LateUpdate();
        Frame();
        const auto battles = Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_CONTROLLER);
        // At least one request is needed and the first is the one read. It carries the enemy team
        // and then whether the enemy strikes first.
        ASSERT_FALSE(battles.empty());
        EXPECT_EQ(battles[0].param[0].TryObject<ZuPvETeam>(), enemy);
        EXPECT_EQ(*battles[0].param[1].TryValue<bool>(), enemyFirst);
        // The marker and the team are kept in separate lists, so both have to be cleared for the
        // next case to meet only its own enemy.
        radar->RemoveAllEnemy();
        run->RemoveEnemyTeam(enemy);
    }
}

TEST_F(SearchUIRadarTest, AnEnemyOutOfReachIsNotMet) {
    auto enemy = Team(true);
    // The team's own place on the track, which its AI keeps its marker at.
    enemy->p_Position = 10;
    // 10 m x 20 are 200 units against a sight of 50. The marker is kept in the list but stays
    // hidden, and no battle is asked for.
    radar->AddEnemy(enemy, 10); // 200 units away: beyond sight
    run->ChangeState_Search("Ready2Action");
    posted.clear();
    radar->LateUpdate();
    Frame();
    EXPECT_TRUE(Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_CONTROLLER).empty());
    ASSERT_EQ(radar->p_uiObjects().size(), 1u);
    EXPECT_FALSE(radar->p_uiObjects()[0]->activeSelf());
}

TEST_F(SearchUIRadarTest, AnAllyMetBySmallPartyIsOfferedAndByAFullOneFoughtAfterTheToast) {
    // Two in the party: the offer.
    run->myTeam->RemoveCharacter(Slot::THIRD);
    auto ally = Team(false);
    radar->AddAlly(ally, 0);
    // A hidden ally is passed over by the contact check, so the marker has to be visible before
    // the pass.
    radar->p_uiObjects()[0]->SetActive(true); // seen before it is touched
    run->ChangeState_Search("Ready2Action");
    posted.clear();
    radar->LateUpdate();
    Frame();
    const auto offers = Sent(Id::SEARCH_ALLY_POPUP_OPEN, Obj::SEARCH_CONTROLLER);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].param[0].TryObject<ZuPvETeam>(), ally);
    // The marker is only hidden, not removed, while the offer is open. The battle flag stays clear
    // too, since it belongs to the fight a full party gets into.
    EXPECT_FALSE(radar->p_uiObjects()[0]->activeSelf());
    EXPECT_FALSE(run->p_IsReady2Battle);
    radar->RemoveAllEnemy();
}

TEST_F(SearchUIRadarTest, AFullPartysAllyBattleStartsOnceEvenWhenAnotherToastReplacesOrHidesTheFirst) {
    enum class Toast { Runs, Replaced, Hidden };
    // The battle waits for the end of the toast, and a toast can end in three ways: it runs out,
    // another one takes its place, or it is hidden. Each must start the battle, and none may start
    // it twice.
    for (Toast toast : {Toast::Runs, Toast::Replaced, Toast::Hidden}) {
        SCOPED_TRACE(static_cast<int>(toast));
        auto ally = Team(false);
        radar->AddAlly(ally, 0);
        radar->p_uiObjects()[0]->SetActive(true);
        run->ChangeState_Search("Ready2Action");
        // The case before has set this flag, so it is cleared to show that this contact sets it
        // anew.
        run->p_IsReady2Battle = false;
        posted.clear();
        radar->LateUpdate();
        // Set at the contact itself and not at the end of the toast, so a step finishing in
        // between holds its result back.
        EXPECT_TRUE(run->p_IsReady2Battle);
        radar->LateUpdate(); // the hidden ally in reach is not met again
        Frame();
        // The toast is still up after this one frame, so the request must not have gone out yet.
        EXPECT_TRUE(Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_ALLY_POPUP).empty());
        if (toast == Toast::Replaced) ZuUIP_ToastMsgUI::Instance()->Show("another", 1.0f, nullptr);
        if (toast == Toast::Hidden) ZuUIP_ToastMsgUI::Instance()->Hide(); // every popup closed at once
        // 1.2 s, enough for the first toast to run out and for a second request to show up, should
        // ending it early have left one pending.
        for (int i = 0; i < 60; ++i) Frame();
        const auto battles = Sent(Id::SEARCH_ENTER_BATTLE, Obj::SEARCH_ALLY_POPUP);
        // Counts everything since the contact, so a battle sent both at the early end and at the
        // toast's own time would fail here. The sender is the ally popup, not the search
        // controller.
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].param[0].TryObject<ZuPvETeam>(), ally);
        EXPECT_FALSE(*battles[0].param[1].TryValue<bool>());
        EXPECT_TRUE(radar->p_uiObjects().empty()); // its marker is gone
    }
}

TEST_F(SearchUIRadarTest, AHeardEnemyFlashesAsASilhouetteForOneSecondThenHides) {
    auto enemy = Team(true);
    radar->AddEnemy(enemy, 10);
    auto* marker = dynamic_cast<ZuUIP_Search_EnemyObjectUI*>(radar->p_uiObjects()[0].Get());
    ASSERT_NE(marker, nullptr);
    ZuPvEScene::RegistEvent(Id::SEARCH_ALERT, Obj::GAME_MANAGER, Obj::SEARCH_RADAR_UI,
                            {pf::Box(EnvironmentAlert::NOISE), pf::Box(Team(true))}); // no marker: ignored
    Frame();
    // The alert named a team that is on no marker, so it must not light up this one.
    EXPECT_FALSE(marker->p_detectedOutRange());
    ZuPvEScene::RegistEvent(Id::SEARCH_ALERT, Obj::GAME_MANAGER, Obj::SEARCH_RADAR_UI,
                            {pf::Box(EnvironmentAlert::NOISE), pf::Box(enemy)});
    Frame();
    // The marker is 200 units away and out of sight, so it is the alert alone that makes it
    // visible.
    EXPECT_TRUE(marker->p_detectedOutRange());
    EXPECT_TRUE(marker->p_unknownShown());
    EXPECT_TRUE(marker->activeSelf());
    ZuUIP_Search_NoiseRader_EventUI* event = radar->p_uiEvent();
    EXPECT_EQ(event->p_alert(), EnvironmentAlert::NOISE);
    // The event is drawn at the place of the enemy that was heard, taking over its x, with a fixed
    // height of its own.
    EXPECT_FLOAT_EQ(event->transform()->LocalPosition().x, marker->p_Position().x);
    EXPECT_FLOAT_EQ(event->transform()->LocalPosition().y, -65.0f);
    // The radar's pass hides markers out of sight in just this way. If the marker obeyed during
    // the flash, it would vanish before anyone could see it.
    marker->SetActive(false); // ignored during the flash
    EXPECT_TRUE(marker->activeSelf());
    // About half a second in, where the fade-in has ended and the fade-out is about to begin, so
    // the alpha is at its peak.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_NEAR(marker->p_flashAlpha(), 1.0f, 0.05f);
    // Together 52 frames, or 1.04 s. The flash is over and the marker hides by itself.
    for (int i = 0; i < 27; ++i) Frame();
    EXPECT_FALSE(marker->p_detectedOutRange());
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(SearchUIRadarTest, ThePartysMarkerWalksOneStepAndShowsTheMetresWalkedExceptAtTheEnd) {
    run->ChangeState_Search("Ready2Action");
    Frame();
    ZuUIP_Search_UserObjectUI* user = radar->p_uiMyTeamObj();
    // The second case ends on the last metre of the 30 m track, where no distance is written any
    // more.
    for (auto [walked, text] : {std::pair{3, "3M"}, std::pair{30, ""}}) {
        SCOPED_TRACE(walked);
        // The marker takes its goal from this count when the message arrives, so the count has to
        // be set first.
        run->p_SearchCount = walked;
        ZuPvEScene::RegistEvent(Id::SEARCH_UPDATE_MOVE, Obj::SEARCH_CONTROLLER, Obj::SEARCH_RADAR_UI);
        // 0.2 s into the step. The label is blank while the party walks, and this also clears what
        // the case before had left.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(user->p_distanceText(), ""); // walking
        for (int i = 0; i < 60; ++i) Frame(); // past the 1.2 s step
        EXPECT_EQ(user->p_distanceText(), text);
        // For 3 metres this is -300 + 600 x 3 / 30 = -240, and for 30 it is 300, the end of the
        // strip.
        EXPECT_NEAR(user->p_Position().x, -300.0f + 600.0f * static_cast<float>(walked) / 30.0f, 1e-3);
    }
}

} // namespace
