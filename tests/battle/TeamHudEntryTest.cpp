// A mate's status entry on the team HUD without a connection: the health
// rule (bar, low-health flicker, grey picture), the level and nickname
// labels, the same-area highlight, clearing, the dead animation, the hit
// shake and the equipment slots.
#include <gtest/gtest.h>

#include <string>

#include "battle/panels/BattlePanelsRegistration.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/ColorMath.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/ItemPopupFixture.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"

namespace {

// Exercises a single TeamPlayerStatusViewEntry on a bare scene object and reads the widgets it
// drives by their child names. Records go in through SetProfile, mostly by way of Show, or through
// UpdateStatus. Time passes only when a test steps the engine, so the flicker and the shake can be
// sampled at chosen moments. The session and the item table are global; a test that needs one sets
// it up, and TearDown removes both.
class TeamHudEntry : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        root = pf::SceneObject::Create("Entry");
        entry = TeamPlayerStatusViewEntry::Build(*root);
        engine.Step(0.1f);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_item(nullptr);
    }
    template <class T>
    T* Part(const char* name) {
        // `name` must be a part under the entry's root that carries a T. Reading the widget itself
        // checks what is displayed and not what the entry remembers.
        return root->transform()->Find(name)->gameObject()->GetComponent<T>();
    }
    // Sends a complete profile for user 7, "Ash", without an equipment record. Since the same
    // entry is reused, each call also has to replace whatever state the previous one left.
    void Show(float hp, float maxHp, int level = 3, int field = 4) {
        entry->SetProfile(7, "Ash", nullptr, level, field, 1, 0, hp, maxHp, false, nullptr);
    }
    // Frames of one fixed step each, for `seconds`.
    void Run(float seconds) {
        // The small tolerance absorbs the rounding error that builds up in t. Run(0.4f) is meant
        // to take 20 steps of 0.02 s; a sum ending just under 0.4 would otherwise add a 21st.
        for (float t = 0.f; t < seconds - 1e-4f; t += kStep) engine.Step(kStep);
    }
    pf::Color Picture() { return Part<pf::ui::TextureWidget>("Profile")->GetColor(); }
    pf::Color Bar() { return Part<pf::ui::ProgressBar>("Hp")->foregroundWidget->GetColor(); }

    static constexpr float kStep = 0.02f;

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    TeamPlayerStatusViewEntry* entry = nullptr;
};

TEST_F(TeamHudEntry, HealthFillsTheBarAndMarksLowHealthAtThirtyPercentAndBelow) {
    // Low health means above zero and at most 30 percent: 30/100 is low, 31/100 is not, and 0/100
    // is down instead. The bar is clamped to 0..1, so 150/100 gives 1 and -5/100 gives 0, and a
    // maximum of 0 gives an empty bar, not a division result.
    const struct {
        float hp, maxHp;
        float bar;
        bool low, grey;
    } cases[] = {
        {30.f, 100.f, 0.3f, true, false},  // at the limit
        {31.f, 100.f, 0.31f, false, false}, // one past it
        {1.f, 100.f, 0.01f, true, false},
        {0.f, 100.f, 0.f, false, true},    // down: grey, no low-health state
        {150.f, 100.f, 1.f, false, false}, // above the maximum: full
        {10.f, 0.f, 0.f, false, true},     // no maximum: counts as down
        {-5.f, 100.f, 0.f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        // The order of the rows matters too: 31/100 must end the flicker that 30/100 started, and
        // 0/100 the one from 1/100.
        Show(c.hp, c.maxHp);
        engine.Step(kStep);
        EXPECT_FLOAT_EQ(Part<pf::ui::ProgressBar>("Hp")->Value(), c.bar);
        EXPECT_EQ(entry->IsLowHealth(), c.low);
        EXPECT_EQ(entry->IsFlickering(), c.low) << "the low-health state is the flicker";
        EXPECT_EQ(Part<pf::ui::TextureWidget>("Profile")->IsGray(), c.grey);
    }
}

TEST_F(TeamHudEntry, LabelsShowTheLevelFromOneAndTheNicknameWithoutMarkup) {
    // Level 0 is displayed as 1, so the label never goes below "Lv.1" in these cases.
    for (const auto& [level, text] : {std::pair{0, "Lv.1"}, {1, "Lv.1"}, {2, "Lv.2"}, {15, "Lv.15"}}) {
        Show(50.f, 100.f, level);
        EXPECT_EQ(Part<pf::ui::Label>("Level")->Text(), text) << level;
    }
    entry->SetProfile(7, "[FF0000]Ash", nullptr, 3, 4, 1, 0, 50.f, 100.f, true, nullptr);
    // The opening bracket is escaped as "[[]", which makes the label print the colour code as
    // plain text. The entry keeps the raw name separately, because records are matched by it.
    EXPECT_EQ(Part<pf::ui::Label>("NickName")->Text(), "[[]FF0000]Ash") << "a mate's name colours nothing";
    EXPECT_TRUE(entry->IsSamePlayer("[FF0000]Ash")) << "known by the name as sent";
    // The tag follows the `true` passed to SetProfile above; Show passes false there.
    EXPECT_TRUE(root->transform()->Find("TagSlayer")->gameObject()->ActiveSelf());
}

TEST_F(TeamHudEntry, TheSharedAreaIsWrappedGreenUntilTheLocalPlayerMovesAway) {
    Ingame* session = Ingame::InitScenario();
    // Must be set before Show, since the area label is already wrapped when the profile is
    // applied.
    session->player->currentFieldType = 4;
    Show(50.f, 100.f, 3, /*field=*/4);
    const std::string plain = Part<pf::ui::Label>("FieldName")->Text();
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with the colour code.
    ASSERT_EQ(plain.rfind("[00DD13FF]", 0), 0u) << plain;
    entry->UpdateSameField(5);
    // Area 5 differs from the entry's area 4, so the wrapping goes. Rebuilding the wrapped text
    // from the plain one avoids depending on the area's actual name.
    EXPECT_EQ(plain, "[00DD13FF]" + Part<pf::ui::Label>("FieldName")->Text() + "[-]");
}

TEST_F(TeamHudEntry, AClearedEntryIsOutOfUseAndHidden) {
    Show(50.f, 100.f);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(entry->IsDirty());
    entry->Clear();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(entry->IsDirty());
    // Number 0 marks an entry without a player; both the 7 and the name from Show must be
    // forgotten.
    EXPECT_EQ(entry->UserNumber(), 0);
    EXPECT_FALSE(entry->IsSamePlayer("Ash"));
    entry->Clear(); // already hidden: harmless
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(TeamHudEntry, TheFlickerTurnsRedHoldsFadesBackAndEndsWhenHealthRecovers) {
    using Entry = TeamPlayerStatusViewEntry;
    // One cycle is a 0.5 s wait, a 0.05 s turn to red, a 0.5 s hold and a 1.5 s fade, about 2.55 s
    // in all. The checks fall at 0.4 s (waiting), 0.7 s (held red), 1.95 s (fading) and 2.85 s
    // (waiting in the second cycle).
    Show(20.f, 100.f);
    ASSERT_TRUE(entry->IsFlickering());
    Run(0.4f);
    EXPECT_EQ(entry->FlickerPhase(), Entry::Phase::waitAtWhite);
    EXPECT_EQ(Picture(), pf::ColorMath::white) << "waits half a second at the captured colour";
    Run(0.3f); // past the wait and the 0.05 s turn to red
    EXPECT_EQ(entry->FlickerPhase(), Entry::Phase::waitAtRed);
    EXPECT_TRUE(pf::ColorMath::ApproximatelyEqual(Picture(), Entry::TargetColor));
    EXPECT_TRUE(pf::ColorMath::ApproximatelyEqual(Bar(), Entry::BarRed));
    Run(0.5f + 0.75f); // the hold, then half the fade back
    EXPECT_EQ(entry->FlickerPhase(), Entry::Phase::original);
    // Green is the channel to watch, as it drops with the red tint and climbs back to 1 at white.
    EXPECT_GT(Picture().g, 0.2f);
    EXPECT_LT(Picture().g, 0.8f) << "half way back to white";
    Run(0.9f);
    EXPECT_EQ(entry->FlickerPhase(), Entry::Phase::waitAtWhite) << "the cycle starts over";

    Run(0.6f); // red again
    // At about 3.45 s the second cycle is holding red. The colours are checked without another
    // step, so the update itself has to restore them.
    entry->UpdateStatus(31.f, 100.f, 3, 4, 1, 0, nullptr);
    EXPECT_FALSE(entry->IsFlickering()) << "a recovery above 30 % ends it at once";
    EXPECT_EQ(Picture(), pf::ColorMath::white);
    EXPECT_EQ(Bar(), Entry::SafeColor);

    // Hidden mid-flicker (the HUD switches tabs): a later low status flickers again.
    Show(10.f, 100.f);
    Run(0.6f);
    // The picture is red again at this point. Hiding must put the original colour back at once,
    // because the next flicker captures the current colour as the one to return to.
    root->SetActive(false);
    EXPECT_FALSE(entry->IsFlickering());
    EXPECT_EQ(Picture(), pf::ColorMath::white) << "no red left over to capture";
    root->SetActive(true);
    entry->UpdateStatus(10.f, 100.f, 3, 4, 1, 0, nullptr);
    EXPECT_TRUE(entry->IsFlickering());
}

TEST_F(TeamHudEntry, TheDeadAnimationPlaysOnceOnAShownEntryOnly) {
    auto* dead = Part<pf::ui::SpriteAnimation>("AnimationDead");
    ASSERT_NE(dead, nullptr);
    EXPECT_FALSE(dead->Enabled()) << "disabled when the entry is made";
    // No profile has been applied yet, so the request must be dropped and not saved up for when
    // the entry is shown.
    entry->ShowDeadAnimation(); // hidden entry
    EXPECT_FALSE(dead->gameObject()->ActiveSelf());

    Show(0.f, 100.f);
    entry->ShowDeadAnimation();
    EXPECT_TRUE(dead->Enabled());
    EXPECT_TRUE(dead->gameObject()->ActiveSelf());
    EXPECT_TRUE(dead->IsPlaying());
    EXPECT_FALSE(dead->Loop());
    EXPECT_EQ(dead->FramesPerSecond(), TeamPlayerStatusViewEntry::DeadFramesPerSecond);
}

TEST_F(TeamHudEntry, AHitShakesThePictureSidewaysAndItSettles) {
    Show(50.f, 100.f);
    pf::Transform* picture = root->transform()->Find("Profile");
    // Taken before the first hit, since afterwards the picture may be displaced.
    const pf::Vector3 rest = picture->LocalPosition();
    entry->DamagedEffect();
    engine.Step(0.05f);
    EXPECT_NE(picture->LocalPosition().x, rest.x);
    EXPECT_EQ(picture->LocalPosition().y, rest.y);
    // The picture is off its resting place now. If the new shake took the current position as its
    // origin, the picture would settle with that offset.
    entry->DamagedEffect(); // a second hit mid-shake
    // Two steps of 0.3 s outlast the shake, and the position must then equal the resting one.
    engine.Step(0.3f);
    engine.Step(0.3f);
    EXPECT_EQ(picture->LocalPosition(), rest) << "no offset left by the shake it cut short";
}

TEST_F(TeamHudEntry, EquipmentSlotsShowGradeColoursTheWeaponIconOrTheEmptyLook) {
    using Duskwarden::Model::EquipableItemType;
    using Duskwarden::Model::ItemType;
    // The table has to be loaded before the profile is applied, because a slot's colour comes from
    // the item's row. The two grades are set here so the test controls them.
    dwtest::LoadItemTable([](ItemDB::Model& model) {
        dwtest::RowOf(model, dwtest::kShirt).itemGrade = Duskwarden::Model::ItemGrade::RARE;
        dwtest::RowOf(model, dwtest::kKnife).itemGrade = Duskwarden::Model::ItemGrade::EPIC;
    });
    Duskwarden::Model::Equipments worn;
    // The record is keyed by ItemType, while the slot objects are named after EquipableItemType;
    // the two enums are not interchangeable.
    worn.equips[static_cast<int>(ItemType::CHEST_PROTECTOR)] = dwtest::Field(dwtest::kShirt, "s");
    worn.equips[static_cast<int>(ItemType::WEAPON)] = dwtest::Field(dwtest::kKnife, "k");
    const int blade = static_cast<int>(Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE);
    entry->SetProfile(7, "Ash", nullptr, 3, 4, blade, 0, 50.f, 100.f, false, &worn);
    auto slot = [&](EquipableItemType type) {
        return root->transform()->Find("Equipments/Slot_" + std::to_string(static_cast<int>(type)))->gameObject()
            ->GetComponent<pf::ui::Sprite>();
    };
    const pf::Color off = pf::Color::FromColor32(TeamPlayerEquipIcon::ColorOff);
    const ItemData* shirt = nullptr;
    const ItemData* knife = nullptr;
    // Asserted, not merely expected, as both pointers are dereferenced below.
    ASSERT_TRUE(GameDB::item()->TryFind(dwtest::kShirt, shirt) && GameDB::item()->TryFind(dwtest::kKnife, knife));
    EXPECT_EQ(slot(EquipableItemType::CHEST_PROTECTOR)->GetColor(), shirt->GetEquipColor());
    EXPECT_EQ(slot(EquipableItemType::WEAPON)->GetColor(), knife->GetEquipColor());
    EXPECT_EQ(slot(EquipableItemType::WEAPON)->SpriteName(),
              Duskwarden::Model::WeaponTypeExtension::GetIconName(Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE));
    for (EquipableItemType empty : {EquipableItemType::ARM_PROTECTOR, EquipableItemType::HEAD_PROTECTOR,
                                    EquipableItemType::LEG_PROTECTOR, EquipableItemType::TRINKET})
        EXPECT_EQ(slot(empty)->GetColor(), off) << static_cast<int>(empty);

    // A refresh without a record keeps the slots; one without the weapon shows the bare hand.
    entry->UpdateStatus(50.f, 100.f, 3, 4, blade, 0, nullptr);
    EXPECT_EQ(slot(EquipableItemType::WEAPON)->GetColor(), knife->GetEquipColor());
    worn.equips.erase(static_cast<int>(ItemType::WEAPON));
    worn.equips[static_cast<int>(ItemType::ARM_PROTECTOR)] = dwtest::Field(424242, "unknown row");
    entry->UpdateStatus(50.f, 100.f, 3, 4, blade, 0, &worn);
    // The update still passes the blade as weapon type, yet the bare hand is expected: a record
    // without a weapon takes precedence over that argument.
    EXPECT_EQ(slot(EquipableItemType::WEAPON)->GetColor(), off);
    EXPECT_EQ(slot(EquipableItemType::WEAPON)->SpriteName(),
              Duskwarden::Model::WeaponTypeExtension::GetIconName(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH));
    EXPECT_EQ(slot(EquipableItemType::ARM_PROTECTOR)->GetColor(), off) << "an item the table lacks shows as empty";
}

} // namespace
