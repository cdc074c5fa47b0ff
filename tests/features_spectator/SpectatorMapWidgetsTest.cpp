// The minimap's area widgets: the area states as shown, the red pulse, the
// sound marks' second, the area-effect icons' places and the wild-animal
// icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/spectator/model/MapFieldObject.h"
#include "features/spectator/model/MapFieldSound.h"
#include "features/spectator/model/MapFieldStatusEffect.h"
#include "features/spectator/model/MobFieldObject.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "ui/studio/OvikTweenButton.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::FieldSoundType;
using Duskwarden::Model::FieldStatus;

// Drives each minimap widget by itself, with no scene views around it. A test creates bare scene
// objects, adds the component, sets its references by hand where needed, then calls the widget's
// methods and reads colours, active flags and positions back from the parts. Time moves in two
// ways: Frame runs the tweens and the sound timers, while an effect icon's time is advanced
// directly through its Progress.
class SpectatorMapWidgetsTest : public SpectatorModelTest {
protected:
    pf::SceneObject* UiObject(const std::string& name, pf::SceneObject* parent = nullptr) {
        return parent ? pf::CreateChild(*parent, name, pf::TemplateRoot::UI) : pf::SceneObject::Create(name);
    }
    // The parts are built first, then the component is added and _OnCreate is called by hand, so
    // the area can take state calls without waiting for a frame. Each call gives a separate area.
    MapFieldObject* Area() {
        pf::SceneObject* area = UiObject("7");
        MapFieldObject::BuildParts(*area);
        auto* field = area->AddComponent<MapFieldObject>();
        field->_OnCreate();
        return field;
    }
    // Reads the object's own active flag. The reference must be set, since Get() is dereferenced
    // without a check.
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object.Get()->ActiveSelf(); }
};

TEST_F(SpectatorMapWidgetsTest, AreaStatesAsTheMinimapShowsThem) {
    MapFieldObject* field = Area();
    // What one SetupMapStatus call must leave on the area. `shifted` picks which of the plate's
    // two name positions is expected; the position itself is asked of the plate, so the test holds
    // no coordinates.
    struct Case {
        FieldStatus state;
        pf::Color32 button;
        bool grey, warning, ban, shifted;
        pf::Color32 name;
        bool safety;
    };
    const pf::Color32 white{255, 255, 255, 255}, banName{120, 114, 114, 255};
    // The rows run in this order on one area, so each also checks that the marks of the row before
    // are gone: PreBan's warning under Normal, ForeverBan's ban mark and dark button under Ban.
    // Ban comes last because the None check below needs a grey image with the ban mark hidden.
    const Case cases[] = {
        {FieldStatus::PreBan, white, false, true, false, true, {252, 175, 42, 220}, false},
        {FieldStatus::Normal, white, false, false, false, false, {252, 255, 255, 255}, true},
        {FieldStatus::ForeverBan, {70, 70, 70, 255}, true, false, true, true, banName, false},
        {FieldStatus::Ban, white, true, false, false, false, banName, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        field->SetupMapStatus(c.state);
        EXPECT_EQ(field->button.Get()->color().ToColor32(), c.button);
        EXPECT_EQ(field->MapImg.Get()->IsGray(), c.grey);
        EXPECT_EQ(Shown(field->Warning), c.warning);
        EXPECT_EQ(Shown(field->Ban), c.ban);
        EXPECT_EQ(field->mapName.Get()->GetColor().ToColor32(), c.name);
        EXPECT_EQ(field->mapName.Get()->gameObject()->transform()->LocalPosition(),
                  field->plate.NamePosition(c.shifted));
        // The glow's object and its sprite are switched separately: under Normal the object is
        // active although the sprite on it is disabled.
        EXPECT_EQ(field->SafetyEffect.Get()->gameObject()->ActiveSelf(), c.safety);
        EXPECT_FALSE(field->SafetyEffect.Get()->Enabled()) << "the glow's sprite goes off in every state";
    }
    // Follows Ban. Had None been treated as Normal or PreBan the grey would be gone, and as
    // ForeverBan the ban mark would show.
    field->SetupMapStatus(FieldStatus::None);
    EXPECT_TRUE(Shown(field->Ban) == false && field->MapImg.Get()->IsGray()) << "None changes nothing";
}

// The minimap redraws an area only when its state changes: whatever came
// before (another state, the same one, the creation's look, the end of the
// red pulse), an area asked to show a state looks as a new area that was
// asked only that.
TEST_F(SpectatorMapWidgetsTest, AnAreaShowsItsStateWhateverItShowedBefore) {
    // A snapshot of the parts that the states change. The defaulted comparison covers exactly
    // these members, so a part that a state newly changes must be added here, or a leftover in it
    // goes unnoticed.
    struct Look {
        pf::Color32 button, sprite;
        bool grey, warning, ban;
        pf::Color32 name;
        pf::Vector3 namePosition;
        bool safety, safetySprite;
        bool operator==(const Look&) const = default;
    };
    const auto look = [](MapFieldObject& field) {
        return Look{field.button.Get()->color().ToColor32(),
                    field.MapImg.Get()->GetColor().ToColor32(),
                    field.MapImg.Get()->IsGray(),
                    Shown(field.Warning),
                    Shown(field.Ban),
                    field.mapName.Get()->GetColor().ToColor32(),
                    field.mapName.Get()->gameObject()->transform()->LocalPosition(),
                    field.SafetyEffect.Get()->gameObject()->ActiveSelf(),
                    field.SafetyEffect.Get()->Enabled()};
    };
    const FieldStatus states[] = {FieldStatus::Normal, FieldStatus::Ban, FieldStatus::PreBan,
                                  FieldStatus::ForeverBan};
    struct Between {
        const char* what;
        std::function<void(MapFieldObject&)> run;
    };
    // What may disturb an area between two state calls. The creation form darkens the map image
    // instead of the button, and the pulse recolours that same image; a redraw skipped because the
    // state is unchanged would leave either one visible.
    const Between betweens[] = {
        {"nothing", [](MapFieldObject&) {}},
        {"the creation's look", [](MapFieldObject& field) { field.SetupMapStatus(FieldStatus::Ban, true); }},
        {"a red pulse that ended",
         [this](MapFieldObject& field) {
             // The first frame starts the tween at 0 and the second takes it 0.25 s in, halfway to
             // red, so the pulse is switched off in mid-colour.
             field.EnableColorTween(true);
             Frame(0.25f);
             Frame(0.25f);
             field.EnableColorTween(false);
         }},
    };
    // 4 x 4 x 3 = 48 combinations, equal states included. Ban, the creation's look, then Ban again
    // is the telling one: the state never changes, yet the image must go from 70 back to white.
    for (const FieldStatus before : states)
        for (const FieldStatus after : states)
            for (const Between& between : betweens) {
                SCOPED_TRACE(std::to_string(static_cast<int>(before)) + " then " +
                             std::to_string(static_cast<int>(after)) + ", " + between.what + " between");
                // Both areas are new in each pass: one is asked only for the final state, the
                // other goes through the whole sequence.
                MapFieldObject* fresh = Area();
                fresh->SetupMapStatus(after);
                MapFieldObject* shown = Area();
                shown->SetupMapStatus(before);
                between.run(*shown);
                shown->SetupMapStatus(after);
                EXPECT_TRUE(look(*shown) == look(*fresh));
                // Removed at once, so that the frames run in later passes do not also update areas
                // already compared; 48 passes make 96 of them.
                pf::DestroyImmediate(fresh->gameObject());
                pf::DestroyImmediate(shown->gameObject());
            }
}

TEST_F(SpectatorMapWidgetsTest, AreaStatesAtCreationWorkOnTheSprite) {
    MapFieldObject* field = Area();
    EXPECT_TRUE(field->SafetyEffect.Get()->gameObject()->ActiveSelf()) << "made Normal";
    EXPECT_EQ(field->plate.panelAppend, 24) << "a short name keeps its plate";
    // With true as second argument the dark colour goes on the map image, and plain Ban shows the
    // ban mark, which it does not do in the other form.
    field->SetupMapStatus(FieldStatus::Ban, true);
    EXPECT_EQ(field->MapImg.Get()->GetColor().ToColor32(), (pf::Color32{70, 70, 70, 255}));
    EXPECT_TRUE(field->MapImg.Get()->IsGray());
    EXPECT_TRUE(Shown(field->Ban));
    // The same state with the flag off is still a change: the image turns white and the ban mark
    // goes. The flag therefore counts as well as the state when deciding whether to redraw.
    field->SetupMapStatus(FieldStatus::Ban, false);
    EXPECT_EQ(field->MapImg.Get()->GetColor().ToColor32(), (pf::Color32{255, 255, 255, 255}));
    EXPECT_FALSE(Shown(field->Ban));
    field->SetupMapStatus(FieldStatus::PreBan, false);
    EXPECT_FALSE(field->MapImg.Get()->IsGray());
    EXPECT_TRUE(Shown(field->Warning));
}

TEST_F(SpectatorMapWidgetsTest, RedPulseTakesHalfASecondEachWay) {
    MapFieldObject* field = Area();
    field->EnableColorTween(true);
    // Green is 1 in white and 0 in red, so this one channel tells how far the pulse has gone.
    const auto green = [&] { return field->MapImg.Get()->GetColor().g; };
    Frame(0.25f); // the first frame starts at 0
    Frame(0.25f);
    EXPECT_NEAR(green(), 0.5f, 0.01f) << "halfway to red";
    Frame(0.25f);
    EXPECT_NEAR(green(), 0.0f, 0.01f) << "red after half a second";
    EXPECT_EQ(field->phase, MapFieldObject::Phase::RED);
    // The second half-cycle starts from red without a new call: 0.25 s of its 0.5 s brings green
    // back to 0.5.
    Frame(0.25f);
    EXPECT_NEAR(green(), 0.5f, 0.01f) << "on its way back";
    Frame(0.25f);
    EXPECT_NEAR(green(), 1.0f, 0.01f) << "white again after the second half-cycle";
    EXPECT_EQ(field->phase, MapFieldObject::Phase::WHITE);
    // One more frame after switching off shows that no tween is left to move the colour away from
    // white.
    field->EnableColorTween(false);
    Frame(0.25f);
    EXPECT_EQ(field->MapImg.Get()->GetColor().ToColor32(), (pf::Color32{255, 255, 255, 255}));
}

TEST_F(SpectatorMapWidgetsTest, ASecondSoundGetsItsFullSecond) {
    pf::SceneObject* area = UiObject("sounds");
    std::vector<pf::SceneObject*> templates;
    for (const char* name : {"screamP", "noisyP", "gunP"}) {
        pf::SceneObject* mark = UiObject(name);
        mark->AddComponent<pf::Animator>();
        templates.push_back(mark);
    }
    auto* sound = area->AddComponent<MapFieldSound>();
    // The templates must be set before the first frame, by whose end the widget has its own three
    // marks.
    sound->screamP = pf::Ref<pf::SceneObject>(templates[0]);
    sound->noisyP = pf::Ref<pf::SceneObject>(templates[1]);
    sound->gunP = pf::Ref<pf::SceneObject>(templates[2]);
    Frame(0.1f);
    ASSERT_TRUE(sound->scream && sound->noisy && sound->gun);
    const auto shown = [](const pf::Ref<pf::Animator>& a) { return a.Get()->gameObject()->ActiveSelf(); };
    EXPECT_FALSE(shown(sound->scream) || shown(sound->noisy) || shown(sound->gun));
    // The test sets no scale anywhere, so 120 is given by the widget.
    EXPECT_EQ(sound->gun.Get()->gameObject()->transform()->LocalScale().x, 120);

    sound->Play(FieldSoundType::NOISY);
    Frame(0.5f);
    // Half a second into the noisy mark's second. Its timer would end 0.5 s from here, so the gun
    // mark still showing after three steps of 0.3 s proves that the old timer no longer counts;
    // 0.2 s more makes 1.1 s, past the gun's own second.
    sound->Play(FieldSoundType::GUN);
    EXPECT_FALSE(shown(sound->noisy)) << "the earlier mark goes";
    EXPECT_TRUE(shown(sound->gun));
    Frame(0.3f);
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_TRUE(shown(sound->gun)) << "0.9 s: the first mark's timer did not hide it";
    Frame(0.2f);
    EXPECT_FALSE(shown(sound->gun));

    sound->Play(FieldSoundType::NONE);
    EXPECT_FALSE(shown(sound->scream) || shown(sound->noisy) || shown(sound->gun));
    area->SetActive(false);
    sound->Play(FieldSoundType::SCREAM);
    EXPECT_FALSE(shown(sound->scream)) << "a hidden widget plays nothing";
}

TEST_F(SpectatorMapWidgetsTest, AreaEffectIconsTakeTheOffsetsInTurn) {
    pf::SceneObject* area = UiObject("effects");
    auto* effects = area->AddComponent<MapFieldStatusEffect>();
    for (const std::int32_t id : {101, 102, 103}) effects->AddIcon(id, 5, {});
    effects->AddIcon(4242, 5, {}); // no row: nothing
    effects->AddIcon(101, 9, {});  // shown: its time only
    // Five calls leave three icons: the id without a row adds none, and the repeated 101 only has
    // its time changed from 5 to 9.
    ASSERT_EQ(effects->icons.size(), 3u);
    EXPECT_FLOAT_EQ(effects->icons[0]->LeftTime(), 9);

    // Two more kinds in one area: the fourth offset, then the first again.
    SkillDB::Model more;
    // Rows for the new ids, with only the id filled in; an icon is made only for an id that has a
    // row.
    for (const std::int32_t id : {104, 105, 106}) {
        SkillData row;
        row.id = id;
        more.skillData.push_back(row);
    }
    // The current rows are copied before the new table replaces the old one, so 101 to 103 can
    // still be found.
    for (const SkillData& row : GameDB::skill()->skillData) more.skillData.push_back(row);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(more)));
    effects->AddIcon(104, 5, {});
    effects->AddIcon(105, 5, {});
    std::vector<pf::Vector3> at;
    for (const auto& icon : effects->icons) at.push_back(icon->GetSprite()->gameObject()->transform()->LocalPosition());
    // The offsets repeat every four icons: the fifth has index 4, and 4 mod 4 = 0 gives the first
    // place again.
    EXPECT_EQ(at, (std::vector<pf::Vector3>{{-20, 0, 0}, {0, -20, 0}, {20, 0, 0}, {0, 20, 0}, {-20, 0, 0}}));
    EXPECT_EQ(effects->icons[0]->GetSprite()->gameObject()->Name(), "FieldStatusIcon");

    // A freed icon is taken again where it stands.
    bool expired = false;
    // More than the 5 s this icon was given, so it runs out and becomes free.
    effects->icons[1]->Progress(10);
    ASSERT_TRUE(effects->icons[1]->Free());
    effects->AddIcon(106, 3, [&] { expired = true; });
    EXPECT_EQ(effects->icons.size(), 5u);
    EXPECT_EQ(effects->icons[1]->Id(), 106);
    // Exactly the 3 s it was given: reaching zero already counts as expired and runs the callback.
    effects->icons[1]->Progress(3);
    EXPECT_TRUE(expired);
}

TEST_F(SpectatorMapWidgetsTest, WildAnimalIconsFollowTheClasses) {
    pf::SceneObject* area = UiObject("mobs");
    auto* mobs = area->AddComponent<MobFieldObject>();
    mobs->grid = pf::Ref<pf::ui::Grid>(area->AddComponent<pf::ui::Grid>());
    for (int i = 0; i < 3; ++i)
        mobs->mobIcons.emplace_back(UiObject("mob" + std::to_string(i), area)->AddComponent<pf::ui::Sprite>());
    // One entry per icon slot, with "-" for a hidden one, so a sprite name left on a hidden icon
    // does not matter.
    const auto state = [&] {
        std::vector<std::string> out;
        for (const auto& icon : mobs->mobIcons)
            out.push_back(icon.Get()->gameObject()->ActiveSelf() ? icon.Get()->SpriteName() : "-");
        return out;
    };
    const std::vector<std::int32_t> classes{9, 54, 77};
    mobs->UpdateMonster(&classes);
    EXPECT_EQ(state(), (std::vector<std::string>{"Ingame_Mob_Abil_Icon_009", "Ingame_Mob_Abil_Icon_004", "-"}))
        << "a second-map class shows its first-map picture; an undefined class is hidden";
    // A shorter list after a longer one: the second icon, which showed a picture a moment ago,
    // must be hidden again.
    const std::vector<std::int32_t> one{1};
    mobs->UpdateMonster(&one);
    EXPECT_EQ(state(), (std::vector<std::string>{"Ingame_Mob_Abil_Icon_001", "-", "-"}));
    // No list at all is accepted and hides every icon, the same as having no animals.
    mobs->UpdateMonster(nullptr);
    EXPECT_EQ(state(), (std::vector<std::string>{"-", "-", "-"}));
}

} // namespace
} // namespace spectator_model_test
