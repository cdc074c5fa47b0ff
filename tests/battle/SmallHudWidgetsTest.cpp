// The small HUD widgets: the mastery badge's marks and rank-up, the map's
// reopening note, which map marks are public, the floating-text column and
// the start-weapon card's colours and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/session/hud/LabelEffector.h"
#include "battle/session/hud/MapIconTypeExtension.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/hud/MiniMapDesc.h"
#include "battle/session/panels/PanelStartWeapon.h"
#include "core/config/ModelEnums.h"
#include "data/records/VeteranGrade.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/EmptyScene.h"

namespace {

using G = VeteranGrade;
using W = Duskwarden::Model::ZuE_WEAPON_TYPE;

class SmallHudWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        engine.Step(0.016f);
    }
    void Step(float dt = 0.05f) { engine.Step(dt); }

    pf::Engine engine;
};

// --- mastery badge ---

class MasteryBadge : public SmallHudWidgets {
protected:
    // Each call makes a badge with no grade, weapon or survivor behind it. A test that must not
    // inherit an earlier rise builds its own.
    MasteryUI* Badge(bool useEffect = true) {
        pf::SceneObject* root = pf::SceneObject::Create("Obj_Rank");
        MasteryUI::BuildTemplate(*root, useEffect);
        return root->GetComponent<MasteryUI>();
    }
    static bool RankPlays(pf::ui::Sprite* mark) {
        return mark->gameObject()->GetComponent<pf::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("rank");
    }
    // Gives the names in the fixed order bronze, silver, gold, gray, whatever order they started
    // in. Comparing the whole list also shows that no second system is running.
    static std::vector<std::string> Playing(MasteryEffect* effect) {
        std::vector<std::string> playing;
        for (auto* system : {effect->bronze.Get(), effect->silver.Get(), effect->gold.Get(), effect->gray.Get()})
            if (system->IsPlaying()) playing.push_back(system->gameObject()->Name());
        return playing;
    }
};

// Each case climbs from B to B_PLUS and varies one thing. The rise counts only when the weapon and
// the survivor are both those of the update before; the grade itself is taken over in every case.
TEST_F(MasteryBadge, ARiseForTheSameSurvivorAndWeaponPlaysTheRankUp) {
    struct Case {
        const char* name;
        W secondWeapon;
        std::int64_t secondUser;
        bool rankUp;
    } cases[] = {
        {"same survivor and weapon", W::BLADE, 0, true},
        {"after a weapon change", W::GUN, 0, false},
        {"another survivor", W::BLADE, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MasteryUI* badge = Badge();
        badge->UpdateRank(G::B, W::BLADE, 0);
        EXPECT_FALSE(badge->p_isNewRankUp()) << "the first grade is no rise: the weapon was none";
        badge->UpdateRank(G::B_PLUS, c.secondWeapon, c.secondUser);
        // The animator needs a frame to enter the "rank" state, so the marks are read only after a
        // step.
        Step();
        EXPECT_EQ(badge->p_isNewRankUp(), c.rankUp);
        EXPECT_EQ(RankPlays(badge->p_mainRank()), c.rankUp);
        EXPECT_EQ(RankPlays(badge->p_subRank()), c.rankUp);
        EXPECT_EQ(Playing(badge->p_effect()), c.rankUp ? std::vector<std::string>{"bronze"} : std::vector<std::string>{});
        EXPECT_EQ(badge->p_grade(), G::B_PLUS);
    }
    // A fall, or the same grade again, is no rise.
    MasteryUI* badge = Badge();
    // The first A comes from a fresh badge and so is no rise either. The repeat then compares A
    // with A, and the last update falls from A to B.
    badge->UpdateRank(G::A, W::BLADE, 0);
    badge->UpdateRank(G::A, W::BLADE, 0);
    EXPECT_FALSE(badge->p_isNewRankUp());
    badge->UpdateRank(G::B, W::BLADE, 0);
    EXPECT_FALSE(badge->p_isNewRankUp());
}

// Whether a grade is a rise is decided apart from showing it: the flag is still set, while neither
// the animation nor the particles start.
TEST_F(MasteryBadge, WithoutTheEffectARiseOnlyChangesTheMarks) {
    MasteryUI* badge = Badge(false);
    EXPECT_FALSE(badge->p_effect()->gameObject()->ActiveSelf());
    badge->UpdateRank(G::B, W::BLADE, 0);
    badge->UpdateRank(G::B_PLUS, W::BLADE, 0);
    Step();
    EXPECT_TRUE(badge->p_isNewRankUp());
    EXPECT_FALSE(RankPlays(badge->p_mainRank()));
    EXPECT_TRUE(Playing(badge->p_effect()).empty());
}

TEST_F(MasteryBadge, TheSecondMarkFollowsTheGrade) {
    const pf::Color iron = pf::Color::FromColor32(MasteryUI::IRON_COLOR);
    const pf::Color bronze = pf::Color::FromColor32(MasteryUI::BRONZE_COLOR);
    const pf::Color silver = pf::Color::FromColor32(MasteryUI::SILVER_COLOR);
    const pf::Color white{1.f, 1.f, 1.f, 1.f};
    struct Case {
        // `shown` stands for the second mark's alpha, 1 or 0. The main mark sits at the origin
        // except for SS, which moves it 8 to the left to make room for the wider second mark.
        G grade;
        bool shown;
        pf::Vector3 subAt;
        int width, height;
        pf::Color colour;
        pf::Vector3 mainAt;
    } cases[] = {
        {G::E_PLUS, true, {23, 11, 0}, 23, 25, iron, {}},
        {G::C_PLUS, true, {23, 11, 0}, 23, 25, iron, {}},
        {G::B_PLUS, true, {23, 11, 0}, 23, 25, bronze, {}},
        {G::A_PLUS, true, {23, 11, 0}, 23, 25, silver, {}},
        {G::SS, true, {11, 0, 0}, 34, 42, white, {-8, 0, 0}},
        {G::S, false, {}, 0, 0, {}, {}},
        {G::B, false, {}, 0, 0, {}, {}},
        {G::NONE, false, {}, 0, 0, {}, {}},
    };
    // One badge goes through all cases on purpose, so leftovers show up. S comes right after SS
    // and must bring the main mark back from -8 to 0 and hide the second one.
    MasteryUI* badge = Badge();
    for (const Case& c : cases) {
        SCOPED_TRACE(VeteranGradeExtension::GetName(c.grade));
        badge->UpdateRank(c.grade, W::BLADE, 0);
        pf::ui::Sprite* sub = badge->p_subRank();
        EXPECT_EQ(badge->p_mainRank()->SpriteName(), VeteranGradeExtension::GetMainRankSprName(c.grade));
        EXPECT_EQ(badge->p_mainRank()->transform()->LocalPosition(), c.mainAt);
        EXPECT_EQ(sub->GetColor().a, c.shown ? 1.f : 0.f);
        // A hidden mark is only made transparent. Its sprite, place and size mean nothing then, so
        // they are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(sub->SpriteName(), VeteranGradeExtension::GetSubRankSprName(c.grade));
        EXPECT_EQ(sub->transform()->LocalPosition(), c.subAt);
        EXPECT_EQ(sub->Width(), c.width);
        EXPECT_EQ(sub->Height(), c.height);
        EXPECT_EQ(sub->GetColor(), c.colour);
    }
}

TEST_F(MasteryBadge, EachTierHasItsParticles) {
    struct Case {
        G grade;
        const char* system;
    } cases[] = {
        {G::NONE, "gray"}, {G::C_PLUS, "gray"}, {G::B, "bronze"},  {G::B_PLUS, "bronze"},
        {G::A, "silver"},  {G::A_PLUS, "silver"}, {G::S, "gold"}, {G::SS, "gold"},
    };
    for (const Case& c : cases) {
        // A fresh badge per case, because a system started for one grade could still be playing
        // when the next is checked. PlayEffect is called directly, so no rise is needed to reach
        // it.
        MasteryUI* badge = Badge();
        badge->p_effect()->PlayEffect(c.grade);
        EXPECT_EQ(Playing(badge->p_effect()), std::vector<std::string>{c.system}) << static_cast<int>(c.grade);
    }
}

// --- map note and public marks ---

TEST_F(SmallHudWidgets, TheMapNoteCountsReopeningsUntilNoneAreLeft) {
    // The note shows one less than the step, so steps 3 and 5 read 2 and 4, and a limit of 6 reads
    // as 4. From the step that equals the limit onwards the closing sentence replaces the count.
    pf::SceneObject* root = pf::SceneObject::Create("MiniMapDesc");
    MiniMapDesc::BuildTemplate(*root);
    MiniMapDesc* note = root->GetComponent<MiniMapDesc>();
    struct Case {
        int current, reopenable;
        std::string text;
    } cases[] = {
        {3, 6, "금지구역 재개방 (2/4)"},
        {5, 6, "금지구역 재개방 (4/4)"},
        {6, 6, "금지구역이 이제 재개방 되지 않습니다."},
        {7, 6, "금지구역이 이제 재개방 되지 않습니다."},
    };
    for (const Case& c : cases) {
        note->SetRestrictionStep(c.current, c.reopenable);
        EXPECT_EQ(note->desc->Text(), c.text) << c.current;
    }
}

TEST_F(SmallHudWidgets, OnlyTheSharedMapMarksArePublic) {
    using T = Duskwarden::Model::MapIconType;
    const std::vector<T> shared = {T::TEAM_Monster, T::PeaceZone, T::NoItemSearchZone, T::BurnZone,
                                   T::Octagon,      T::ShrineOfCorruption, T::ElenaRink, T::EnhancedElenaRink};
    // Walks every value of the enum, so a newly added map mark is expected to be private until it
    // is listed above. A mark listed twice would count 2 and be expected private too, so keep the
    // list free of duplicates.
    for (T type : PfEnumTable(T{}).Values())
        EXPECT_EQ(MapIconTypeExtension::IsPublic(type), std::count(shared.begin(), shared.end(), type) == 1)
            << static_cast<int>(type);
}

// --- floating texts ---

class FloatingTexts : public SmallHudWidgets {
protected:
    // The three labels start inactive, as free ones. Their order in `labels` is the order in which
    // texts take them.
    void SetUp() override {
        SmallHudWidgets::SetUp();
        pf::SceneObject* root = pf::SceneObject::Create("LabelEffector");
        effector = root->AddComponent<LabelEffector>();
        for (int i = 0; i < 3; ++i) {
            pf::SceneObject* label = pf::CreateChild(*root, "Label_0" + std::to_string(i), pf::TemplateRoot::UI);
            effector->labels.emplace_back(label->AddComponent<pf::ui::Label>());
            label->SetActive(false);
        }
    }
    // One entry per label, in order; "-" stands for a hidden label as well as for a missing one,
    // so a gap in the column can be compared too.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& label : effector->labels)
            texts.push_back(label && label->gameObject()->ActiveSelf() ? label->Text() : "-");
        return texts;
    }
    // Steps until `seconds` of game time have passed.
    void Run(float seconds) {
        // The small slack absorbs the error of adding 0.05 again and again. Without it a sum just
        // short of the goal could cost one step too many; 0.2 s is meant to be four steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Step(0.05f);
    }

    LabelEffector* effector = nullptr;
};

// The clock reads 0.05 s at "a", 0.25 s at "b" and 0.45 s at "c". The first label is still on "a"
// at 1.95 s and has taken "d" by 2.35 s.
TEST_F(FloatingTexts, TextsTakeTheLabelsInTurnAndWaitForAFreeOne) {
    // `later` is shared by the calls for "b", "c" and "d". It ends at 1 because "a", "b" and "c"
    // are reported to the first call's action, and only "d" goes to one of the later ones.
    int first = 0, later = 0;
    effector->ShowText("a", [&] { ++first; });
    for (const char* text : {"b", "c", "d"}) effector->ShowText(text, [&] { ++later; });
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "-", "-"}));
    EXPECT_EQ(effector->labels[0]->Depth(), 50);
    Run(0.2f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "-"}));
    Run(0.2f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(effector->p_queued(), 1u) << "every label is rising";
    // The first label is free again 2 s after it rose (at 40, whole units).
    Run(1.5f);
    EXPECT_EQ(Shown()[0], "a");
    Run(0.4f);
    EXPECT_EQ(Shown()[0], "d");
    EXPECT_EQ(effector->p_queued(), 0u);
    Run(3.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(effector->labels[0]->transform()->LocalPosition().y, 40.f);
    // Every label reported to the call that started its round.
    // The round that took "d" was started by a later call, waiting for the
    // first round to end.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(effector->p_isDone());
}

// The gap costs no text: "b" moves on to the third label. A hidden column, however, drops a new
// text outright, so nothing old pops up when it is shown again.
TEST_F(FloatingTexts, AMissingLabelIsLoggedAndSkippedAndAHiddenColumnTakesNothing) {
    std::vector<std::string> logged;
    ZuFirebase::SetLineView([&logged](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    effector->labels[1] = {};
    effector->ShowText("a", {});
    effector->ShowText("b", {});
    Run(0.5f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "-", "b"}));
    // The view holds a reference to the local `logged`, so it must be taken out before the test
    // returns.
    ZuFirebase::SetLineView({});
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[BossLabelEffector.ShowLabel] label1 is null"), logged.end());

    effector->gameObject()->SetActive(false);
    effector->ShowText("c", {});
    EXPECT_EQ(effector->p_queued(), 0u);
}

// --- start-weapon card ---

TEST_F(SmallHudWidgets, AGreyedStartWeaponCardDimsItsName) {
    // The card is used in sequence: greying sets the name to 69 in each channel and undoing it
    // must restore full white. Setting an item makes the card dirty, and Clear must take that
    // back.
    pf::SceneObject* root = pf::SceneObject::Create("Weapon_01");
    StartWeaponView::BuildTemplate(*root, 1);
    StartWeaponView* card = root->GetComponent<StartWeaponView>();
    card->SetGrayScale(true);
    EXPECT_EQ(card->p_name()->GetColor(), pf::Color::FromColor32({69, 69, 69, 255}));
    card->SetGrayScale(false);
    EXPECT_EQ(card->p_name()->GetColor(), pf::Color::FromColor32({255, 255, 255, 255}));
    card->SetItem(13000, "blade", nullptr);
    EXPECT_TRUE(card->IsDirty());
    EXPECT_EQ(card->GetItemCode(), 13000);
    card->Clear();
    EXPECT_FALSE(card->IsDirty());
}

} // namespace
