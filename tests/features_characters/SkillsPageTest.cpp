// The skills page of the character detail screen: which skill each of the
// six buttons shows as icon and as tooltip, the expedition buttons (locks,
// and the unit popup through the expedition's role), the tooltip's texts,
// size and status-effect rows, and when the tooltip closes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/characters/CharactersRoles.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_Skill.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/WidgetTaps.h"

namespace {

using namespace detailtest;
using SkillsPageUnderTest = ZuUIL_CharacterDetail_Part_Ability_Skill;
using Duskwarden::Model::SkillType;

// --- the two choice rules, on plain rows ---

SkillData SkillRowOf(std::int32_t id, SkillType type) {
    // One id fills both key fields, so rows in the choice cases differ only in id, kind and
    // position in the list; all other fields keep their defaults.
    SkillData row;
    row.id = id;
    row.skillId = id;
    row.skillType = type;
    return row;
}

// One case for both rules: the kinds form the character's skill list in order, and the expected
// values are zero-based indexes into that list. nullopt means there is no skill to show at that
// place.
struct SkillChoiceCase {
    const char* name;
    std::vector<SkillType> kinds;
    // Needs six entries, because the loop below reads it with an unchecked index from 0 to 5.
    std::vector<std::optional<std::size_t>> icons;    // positions 0 to 5
    // Needs four entries, for the same unchecked reading from 0 to 3.
    std::vector<std::optional<std::size_t>> tooltips; // buttons 0 to 3
};

// Both rules fall back to index p % 2, the classic skill of the same parity, and give nullopt if
// the list is too short even for that. The icon rule keeps position p's own skill only if it
// exists and has the kind of skill p % 2. The tooltip rule depends on the length: with three
// skills the third goes to the button whose classic skill shares its kind, with four each button
// keeps its own, and with five or six only the classic two appear.
TEST(SkillChoiceTest, IconsAndTooltipsFallBackToTheClassicSkillOfTheSameParity) {
    using std::nullopt;
    const SkillType P = SkillType::PASSIVE, C = SkillType::COMBAT, F = SkillType::FIELD;
    // Example for {P, C, F, C}: icon position 2 holds F while skill 0 is P, so it shows 0;
    // position 3 holds C like skill 1, so it stays 3; positions 4 and 5 lie past the end and give
    // 0 and 1. The tooltips for the same list are 0, 1, 2, 3.
    const SkillChoiceCase cases[] = {
        {"one skill keeps what it cannot fill", {P}, {0, nullopt, 0, nullopt, 0, nullopt}, {0, nullopt, 0, nullopt}},
        {"two skills repeat the classic ones", {P, C}, {0, 1, 0, 1, 0, 1}, {0, 1, 0, 1}},
        // The third matches the second's kind: the icon rule shows skill 1 at
        // position 3, the tooltip rule shows skill 2.
        {"three, the third like the second", {P, C, C}, {0, 1, 0, 1, 0, 1}, {0, 1, 0, 2}},
        {"three, the third like the first", {P, C, P}, {0, 1, 2, 1, 0, 1}, {0, 1, 2, 1}},
        // Four skills: the tooltip always shows the button's own skill.
        {"four, the third of another kind", {P, C, F, C}, {0, 1, 0, 3, 0, 1}, {0, 1, 2, 3}},
        {"four, all matching", {P, C, P, C}, {0, 1, 2, 3, 0, 1}, {0, 1, 2, 3}},
        {"six, all matching", {P, C, P, C, P, C}, {0, 1, 2, 3, 4, 5}, {0, 1, 0, 1}},
        {"five: tooltips fall back", {P, C, P, C, C}, {0, 1, 2, 3, 0, 1}, {0, 1, 0, 1}},
    };
    for (const SkillChoiceCase& c : cases) {
        std::vector<SkillData> rows;
        // Ids start at 1 while indexes start at 0, so a rule that returned a skill's id instead of
        // its index would fail here.
        for (std::size_t i = 0; i < c.kinds.size(); ++i) rows.push_back(SkillRowOf(static_cast<std::int32_t>(i + 1), c.kinds[i]));
        // The pointers are taken only once rows is complete: a later push_back could reallocate
        // the vector and leave them dangling.
        std::vector<const SkillData*> list;
        for (const SkillData& row : rows) list.push_back(&row);
        for (int p = 0; p < 6; ++p) EXPECT_EQ(SkillsPageUnderTest::IconSkillIndex(list, p), c.icons[p]) << c.name << ", icon " << p;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(SkillsPageUnderTest::TooltipSkillIndex(list, i), c.tooltips[i]) << c.name << ", tooltip " << i;
    }
    // With no skills even the first position has no classic skill to fall back to, so both rules
    // must answer nullopt and not index 0.
    EXPECT_EQ(SkillsPageUnderTest::IconSkillIndex({}, 0), std::nullopt);
    EXPECT_EQ(SkillsPageUnderTest::TooltipSkillIndex({}, 0), std::nullopt);
}

// --- the page on the detail screen ---

struct SkillUnitPopupCall {
    std::int32_t classCode;
    std::int32_t grade;
    // Tells the two expedition buttons apart: the first one passes false, the second true.
    bool combat;
    // Lets EXPECT_EQ compare whole call lists, so the number of calls and their order are checked
    // along with the values.
    friend bool operator==(const SkillUnitPopupCall&, const SkillUnitPopupCall&) = default;
};

// Takes the place of the expedition's popup role and opens nothing; it only notes the arguments of
// each call. It writes into a vector owned by the fixture, because the popup itself is handed over
// to the role registry and the tests keep no pointer to it.
class SkillRecordingUnitPopup final : public dw::CharacterPvEUnitPopup {
public:
    explicit SkillRecordingUnitPopup(std::vector<SkillUnitPopupCall>& calls) : _calls(calls) {}
    void ShowUnitDetail(std::int32_t classCode, std::int32_t grade, bool selectSkillCombat) override {
        _calls.push_back({classCode, grade, selectSkillCombat});
    }

private:
    // A reference, not a copy: the vector has to outlive every call made through the role.
    std::vector<SkillUnitPopupCall>& _calls;
};

// Class 1 holds skills 11 (passive, no cooldown, no effects), 12 (combat,
// 8 s, effects 903, 901, 902), 13 (field) and 14 (combat); class 2 holds 11
// and 12 and the expedition cannot play it; skill 99 of class 3 is unknown.
// Effect 901 is a red effect, 902 a green one, 903 a blue one.
constexpr const char* kSkillPageRows = R"({"skillData":[
  {"rid":11,"sid":11,"stp":1,"crh":true,"alh":false,"sat":2},
  {"rid":12,"sid":12,"stp":3,"cot":8,"crh":false,"alh":true,"sat":1,"sei":[903,901,902]},
  {"rid":13,"sid":13,"stp":2,"sat":2,"crh":true},
  {"rid":14,"sid":14,"stp":3,"sat":2,"crh":true,"sei":[901]},
  {"rid":901,"sid":901,"stp":4,"scol":3},
  {"rid":902,"sid":902,"stp":4,"scol":2},
  {"rid":903,"sid":903,"stp":4,"scol":4}
]})";

// Opens the detail screen over small hand-written tables. SetUp fills the tables, texts and role
// before the screen opens, so a test that needs other texts has to add them before it calls
// ShowPage.
class SkillsPageTest : public OfflineDetailTest {
protected:
    void SetUp() override {
        OfflineDetailTest::SetUp();
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101],"skil":[11,12,13,14]},)"
            R"({"cod":2,"dcs":100201,"acs":[100201],"skil":[11,12]},{"cod":3,"dcs":100301,"acs":[100301],"skil":[99]}]})")));
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(kSkillPageRows)));
        // Classes 1 and 3 have rows here and class 2 has none, which is how class 2 becomes the
        // character the expedition cannot play.
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":1,"ug":1,"pab":true},{"uc":3,"ug":1,"pab":true}],)"
            R"("unitClass":[{"cod":1,"ccs":1},{"cod":3,"ccs":3}]})")));
        // Only skill 12 and effect 901 get texts of their own, so exact wording is checked on
        // those two. "{0}초" carries the placeholder for the seconds: skill 12's 8 turns into "8s".
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"타입", "Type"}, {"패시브", "Passive"}, {"컴뱃", "Combat"}, {"필드", "Field"},
                 {"쿨타임", "Cooldown"}, {"{0}초", "{0}s"}, {"Skill_Name/12", "Strike"},
                 {"Skill_Desc/12", "Hits hard."}, {"Skill_Name/901", "Bleed"}, {"Skill_Desc_Add/901", "Loses health."}})
            LocalizationDB::localData[key] = text;
        // The role takes ownership of the recorder, while the calls stay readable in unitCalls.
        dw::SetRole<dw::CharacterPvEUnitPopup>(std::make_unique<SkillRecordingUnitPopup>(unitCalls));
        // Class 1 gets an explicit grade so that the popup test can check that the grade of the
        // player's record is passed on.
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::THREE_STAR),
                    Record(2, CharacterPurchaseType::PURCHASED, 100201), Record(3, CharacterPurchaseType::PURCHASED, 100301)});
        Enter(1);
        screen = Open();
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen
        // without checking it again.
        ASSERT_NE(screen, nullptr);
        Frame();
    }

    // Selects the class first and then switches to the skills part, so the page comes up for that
    // class; the frame lets the switch take effect before the page is read. It reports a null page
    // with EXPECT, since ASSERT cannot be used in a function that returns a value; callers stop
    // the test themselves.
    SkillsPageUnderTest* ShowPage(int characterClass) {
        screen->SetSelectedCharacterClassData(characterClass);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Ability_Skill);
        Frame();
        SkillsPageUnderTest* page = screen->p_partAbility_Skill();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // A null sprite gives a name no table uses, so the comparison fails with a readable text and
    // nothing is dereferenced.
    static std::string Icon(SkillsPageUnderTest& page, int position) {
        pf::ui::Sprite* icon = page.p_skillIcon(position);
        return icon ? icon->SpriteName() : std::string("<none>");
    }
    // Null counts as hidden, so callers can pass an object without checking it first.
    static bool Shown(pf::SceneObject* object) { return object && object->ActiveSelf(); }
    // A press in this frame while the UI kit has that object selected.
    void PressOn(pf::SceneObject* selected) {
        // The press and the selected object must both be in place before the frame runs, because
        // the tooltip decides from the two together whether it closes. The release gets a frame of
        // its own, so the next call counts as a new press.
        pf::Input::Driver().PressMouseButton(0);
        pf::ui::UiCamera::SetSelectedObject(selected);
        Frame();
        pf::Input::Driver().ReleaseMouseButton(0);
        Frame();
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    std::vector<SkillUnitPopupCall> unitCalls;
};

TEST_F(SkillsPageTest, IconsFollowTheClassesSkillsAndTheExpeditionButtonsOpenTheUnitPopup) {
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->p_listSkills().size(), 4u);
    // Skill 13 is a field skill where the first is passive: position 2 falls back.
    const std::string expected[] = {"SkillIcon_11", "SkillIcon_12", "SkillIcon_11", "SkillIcon_14",
                                    "SkillIcon_11", "SkillIcon_12"};
    // Position 3 keeps skill 14, which is a combat skill like skill 12; positions 4 and 5 lie past
    // the four skills and repeat 11 and 12.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(Icon(*page, p), expected[p]) << p;
    EXPECT_TRUE(page->p_isPlayable());
    EXPECT_FALSE(Shown(page->p_goPvEUndeveloped()));
    EXPECT_FALSE(Shown(page->p_goLockPvESkill(0)));
    EXPECT_FALSE(Shown(page->p_goLockPvESkill(1)));

    dwtest::TapWidget(page, "Button_PvE_First");
    dwtest::TapWidget(page, "Button_PvE_Second");
    const std::int32_t three = static_cast<std::int32_t>(CharacterGrade::THREE_STAR);
    // Both calls carry the same class and grade and differ only in the flag, in the order of the
    // taps.
    EXPECT_EQ(unitCalls, (std::vector<SkillUnitPopupCall>{{1, three, false}, {1, three, true}}));

    // The team-mode button of the other kind still shows the third skill's tooltip.
    dwtest::TapWidget(page, "Button_TeamSkill_First");
    ASSERT_TRUE(page->p_skillTooltip()->IsShown());
    // Skill 13 has no text in the fixture, so the expected name comes from the same lookup and not
    // from a literal. The icon at this place is skill 11's, which shows that icon and tooltip
    // follow different rules.
    EXPECT_EQ(page->p_skillTooltip()->p_skillNameLabel()->Text(), LocalizationDB::Dynamic("Skill_Name/13"));
}

// An open tooltip, short or tall with its effects, leaves every tab and skill
// button to a finger: the next skill is tapped straight from the tooltip of
// the last, and a tab leaves the page.
TEST_F(SkillsPageTest, WhileATooltipShowsAFingerReachesEveryTabAndSkillButton) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> controls;
    // Paths are relative to the screen's transform. Find's result is used directly below, so each
    // path has to exist in the screen's layout.
    for (const char* tab : {"Tab_Main/BTN_Normal", "Tab_Main/BTN_Ability", "Tab_Main/BTN_Signature", "Tab_Main/BTN_Data",
                            "Tab_Ability/BTN_State", "Tab_Ability/BTN_Skill"})
        controls.push_back(tab);
    // Taken from the page's own list of names, so a button added there is covered here as well.
    for (const char* name : ZuUIL_CharacterDetail_Part_Ability_Skill::BUTTON_NAMES)
        controls.push_back(std::string("Part_Ability_Skill/") + name);
    // Skill 11 has no effects, skill 12 three.
    for (const char* skill : {"Button_ClassicSkill_First", "Button_ClassicSkill_Second"}) {
        SCOPED_TRACE(skill);
        // On the second round the first skill's tooltip is still open, so this tap also goes
        // straight from one tooltip to the next.
        dwtest::TapWidget(page, skill);
        ASSERT_TRUE(page->p_skillTooltip()->IsShown());
        for (const std::string& path : controls) {
            pf::SceneObject* control = screen->transform()->Find(path)->gameObject();
            // The object reached must be the control itself; a tooltip part lying over it would be
            // returned instead and named in the message.
            pf::SceneObject* reached = dwtest::FingerReaches(control, camera);
            EXPECT_EQ(reached, control) << path << " reached " << (reached ? reached->Name() : "nothing");
        }
    }
    // The short one's background takes the finger that keeps it open.
    dwtest::TapWidget(page, "Button_ClassicSkill_First");
    pf::SceneObject* bg = page->p_skillTooltip()->p_bgSprite()->gameObject();
    EXPECT_EQ(dwtest::FingerReaches(bg, camera), bg);
}

TEST_F(SkillsPageTest, TheTraitsTextIsTheHeadingABlankLineAndEachGuideLine) {
    // These entries go in before the page is shown, since its text is built from them. Class 1 is
    // looked up as "001", and the underscore in the guide text separates its lines: "Runs
    // fast_Hides well" becomes two.
    LocalizationDB::localData["{0}의 특성"] = "{0}'s traits";
    LocalizationDB::localData["Character/Name/001"] = "Zividu";
    LocalizationDB::localData["Character/Guide_Play/001"] = "Runs fast_Hides well";
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->p_descLabel()->Text(), "Zividu's traits\n\nRuns fast\nHides well");
}

TEST_F(SkillsPageTest, ACharacterTheExpeditionCannotPlayShowsLocksAndItsButtonsDoNothing) {
    SkillsPageUnderTest* page = ShowPage(2);
    ASSERT_NE(page, nullptr);
    // Two skills leave positions 2 to 5 to the fallback, so even positions show 11 and odd ones
    // 12.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(Icon(*page, p), p % 2 ? "SkillIcon_12" : "SkillIcon_11") << p;
    EXPECT_FALSE(page->p_isPlayable());
    EXPECT_TRUE(Shown(page->p_goPvEUndeveloped()));
    EXPECT_TRUE(Shown(page->p_goLockPvESkill(0)));
    EXPECT_TRUE(Shown(page->p_goLockPvESkill(1)));
    dwtest::TapWidget(page, "Button_PvE_First");
    dwtest::TapWidget(page, "Button_PvE_Second");
    // The recorder is installed here too, so an empty list means that the taps never reached the
    // popup role.
    EXPECT_TRUE(unitCalls.empty());
    // With two skills the team-mode buttons show the classic tooltips.
    dwtest::TapWidget(page, "Button_TeamSkill_Second");
    EXPECT_EQ(page->p_skillTooltip()->p_skillNameLabel()->Text(), "Strike");
}

TEST_F(SkillsPageTest, ACharacterWhoseSkillsTheTableLacksShowsNoTooltipAndKeepsItsIcons) {
    // Class 1 comes first so that the icons hold known sprites, which the check on class 3 can
    // then find unchanged.
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    // Through the stats page: a switch to the part shown now is ignored.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Ability_State);
    Frame();
    page = ShowPage(3);
    // Class 3 names only skill 99, which has no row in the skill table, so nothing enters the
    // list.
    EXPECT_TRUE(page->p_listSkills().empty());
    EXPECT_EQ(Icon(*page, 0), "SkillIcon_11") << "an empty list changes no icon";
    dwtest::TapWidget(page, "Button_ClassicSkill_First");
    EXPECT_FALSE(page->p_skillTooltip()->IsShown());
}

TEST_F(SkillsPageTest, TheTooltipTextsSizeAndRowsFollowTheSkill) {
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    ZuUIL_CharacterDetail_SkillTooltip* tooltip = page->p_skillTooltip();

    // Skill 11: passive, no cooldown, no effects.
    dwtest::TapWidget(page, "Button_ClassicSkill_First");
    ASSERT_TRUE(tooltip->IsShown());
    // The type line ends with a line break even when no cooldown follows; with one, the cooldown
    // text stands after that break, as skill 12 shows below.
    EXPECT_EQ(tooltip->p_skillTypeLabel()->Text(), "Type: Passive\n");
    EXPECT_FALSE(Shown(tooltip->p_lineObj()));
    EXPECT_FALSE(Shown(tooltip->p_noMissIconObj()));
    EXPECT_FALSE(Shown(tooltip->p_noCriticalIconObj()));
    EXPECT_FALSE(Shown(tooltip->p_noAnimalIconObj()));
    EXPECT_TRUE(tooltip->p_statusEffectItems().empty());
    EXPECT_EQ(tooltip->p_bgSprite()->Width(), 750);
    // Without effects the background is the description's height plus a fixed 148, so the tooltip
    // grows with its text.
    EXPECT_EQ(tooltip->p_bgSprite()->Height(), tooltip->p_skillDescLabel()->Height() + 148);

    // Skill 12: combat, 8 s, never misses, no critical, targets characters, three effects.
    dwtest::TapWidget(page, "Button_ClassicSkill_Second");
    EXPECT_EQ(tooltip->p_skillNameLabel()->Text(), "Strike");
    EXPECT_EQ(tooltip->p_skillTypeLabel()->Text(), "Type: Combat\nCooldown: 8s");
    // The description is wrapped in a colour tag, and [-] ends the colour.
    EXPECT_EQ(tooltip->p_skillDescLabel()->Text(), "[BABABA]Hits hard.[-]");
    EXPECT_TRUE(Shown(tooltip->p_noMissIconObj()));
    EXPECT_TRUE(Shown(tooltip->p_noCriticalIconObj()));
    EXPECT_TRUE(Shown(tooltip->p_noAnimalIconObj()));
    EXPECT_TRUE(Shown(tooltip->p_lineObj()));
    const auto& rows = tooltip->p_statusEffectItems();
    ASSERT_EQ(rows.size(), 3u);
    // In ascending code order: red, green, and blue keeps white.
    const std::tuple<const char*, pf::Color> looks[] = {
        {"SkillIcon_901", ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::_RED_COLOR},
        {"SkillIcon_902", ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::_GREEN_COLOR},
        {"SkillIcon_903", pf::Color{1.f, 1.f, 1.f, 1.f}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(rows[i]->gameObject())) << i;
        EXPECT_EQ(rows[i]->p_iconSprite()->SpriteName(), std::get<0>(looks[i])) << i;
        EXPECT_EQ(rows[i]->p_bgSprite()->GetColor(), std::get<1>(looks[i])) << i;
    }
    // The rows stand one under another inside the tooltip's width.
    const float middle = tooltip->p_bgSprite()->transform()->Position().x;
    for (std::size_t i = 0; i < 3; ++i) {
        // 375 is half of the background's width of 750, so each row's position has to lie between
        // the left and right edges.
        EXPECT_LT(std::abs(rows[i]->transform()->Position().x - middle), 375.f) << i;
        if (i > 0) {
            // Lower on the screen means a smaller y, so each row must have a smaller y than the
            // one before it.
            EXPECT_LT(rows[i]->transform()->Position().y, rows[i - 1]->transform()->Position().y) << i;
        }
    }
    EXPECT_EQ(rows[0]->p_descLabel()->Text(), "Bleed\n[BABABA]Loses health.[-]");
    EXPECT_EQ(ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::_GREEN_COLOR.ToColor32(),
              (pf::Color32{161, 255, 100, 255}));
    // The row heights are summed from the rows themselves, since they depend on the text. The 6 is
    // added once for the whole list and not per row: it is the same for three rows here and for
    // one row below. With rows of 40, 50 and 60 the list would take 156 and the background the
    // description's height plus 148 plus 156.
    int effects = 0;
    for (const auto& row : rows) effects += row->GetSize();
    EXPECT_EQ(tooltip->GetStatusEffectViewSize(), effects + 6) << "no padding in this table";
    EXPECT_EQ(tooltip->p_bgSprite()->Height(), tooltip->p_skillDescLabel()->Height() + 148 + effects + 6);

    // Skill 14 (one effect) reuses the rows and hides the others.
    dwtest::TapWidget(page, "Button_TeamSkill_Second");
    // The list keeps its three rows and only their visibility changes, so its size does not tell
    // how many effects the current skill has.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(Shown(rows[0]->gameObject()));
    EXPECT_FALSE(Shown(rows[1]->gameObject()));
    EXPECT_FALSE(Shown(rows[2]->gameObject()));
    // Hidden rows do not count towards the height.
    EXPECT_EQ(tooltip->GetStatusEffectViewSize(), rows[0]->GetSize() + 6);
}

TEST_F(SkillsPageTest, APressOnTheBackgroundOrAPropertyIconKeepsTheTooltipAndAnyOtherObjectClosesIt) {
    SkillsPageUnderTest* page = ShowPage(1);
    ASSERT_NE(page, nullptr);
    ZuUIL_CharacterDetail_SkillTooltip* tooltip = page->p_skillTooltip();
    // Skill 12 is used because it shows all three property icons, so each can be pressed while it
    // is visible.
    dwtest::TapWidget(page, "Button_ClassicSkill_Second");
    for (pf::SceneObject* keeps : {tooltip->p_bgSprite()->gameObject(), tooltip->p_noMissIconObj(),
                                   tooltip->p_noCriticalIconObj(), tooltip->p_noAnimalIconObj()}) {
        // One tooltip stays open through the whole loop, so a press that closed it would also fail
        // the checks after it.
        PressOn(keeps);
        EXPECT_TRUE(tooltip->IsShown()) << keeps->Name();
    }
    // This label belongs to the page and not to the tooltip, so it stands for any other object.
    PressOn(page->p_descLabel()->gameObject());
    EXPECT_FALSE(tooltip->IsShown());

    // The press above closed the tooltip, so it has to be opened again before leaving the page can
    // be seen to hide it.
    dwtest::TapWidget(page, "Button_ClassicSkill_First");
    ASSERT_TRUE(tooltip->IsShown());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Ability_State);
    Frame();
    EXPECT_FALSE(tooltip->IsShown()) << "leaving the page hides it";
}

} // namespace
