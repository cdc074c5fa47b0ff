// The field skill panel: what an opening refuses, how a sub-panel is built
// once and kept for its skill, the option values' lives, the frames, and the
// slots the HUD and the facade reach it through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/facade/IngameFailureEffects.h"
#include "battle/panels/CallOfCadmusSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/FieldSkillFixture.h"
#include "ui/studio/OvikTooltip.h"

namespace {

using dwtest::fieldskill::Skill;

// Adds nothing of its own: the panel, the log, the missingTemplates and instantiated records and
// the Open, Close and Step helpers come from the base fixture. The class only gives the tests
// below their suite name.
class FieldSkillPanelTest : public dwtest::FieldSkillPanelFixture {};

// A sub-panel class no marker names.
class UnmarkedSubPanel : public FieldSkillSubPanel {
public:
    // Left empty so that whatever the last marker test observes comes from the base class and not
    // from this one.
    void OnInit() override {}
};

// The cases share one panel and run in order. A bound skill is not unbound between them, so the
// case without a skill has to stay first; after any other case the panel would still hold that
// case's skill.
TEST_F(FieldSkillPanelTest, RefusedOpeningsAreLoggedAndCloseThePanel) {
    struct Case {
        const char* name;
        int skill;
        const char* missingTemplate;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no skill", 0, nullptr, "_bindSkill is default"},
        {"no context of the player", static_cast<int>(Skill::CONSECRATION), nullptr, "skillContext is Null"},
        {"no marker lists the skill", static_cast<int>(Skill::PEACEMAKER), nullptr,
         "_bindSkill is PEACEMAKER || Check ZuFieldSkillPanelAttribute"},
        {"the template is missing", static_cast<int>(Skill::CALL_OF_CADMUS), "CallOfCadmusSubPanel",
         "_currentOpenSubPanel is Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the clear, a message logged by an earlier case could satisfy the check of a
        // later one.
        log.Clear();
        missingTemplates.clear();
        if (c.missingTemplate) missingTemplates.insert(c.missingTemplate);
        // A skill of 0 means SetSkillId is not called at all, so the panel opens with the binding
        // it started with.
        if (c.skill) panel->SetSkillId(c.skill);
        panel->openPopup();
        // Half a second of steps lets the opening and the closing that follows a refusal run out
        // before the state is read.
        Step(0.5f);
        EXPECT_TRUE(Logged(c.message));
        EXPECT_FALSE(panel->IsOpened());
        EXPECT_EQ(panel->CurrentSubPanel(), nullptr);
    }
}

// 777777 is no value of the Skill enum. The second call must be dropped whole and neither clear
// the binding nor store the raw number.
TEST_F(FieldSkillPanelTest, AnUndefinedSkillValueLeavesTheBoundSkill) {
    panel->SetSkillId(static_cast<int>(Skill::CALL_OF_CADMUS));
    panel->SetSkillId(777777);
    EXPECT_EQ(panel->BindSkill(), Skill::CALL_OF_CADMUS);
}

TEST_F(FieldSkillPanelTest, ASecondOpeningForTheSameSkillReusesTheSubPanel) {
    Open(Skill::CALL_OF_CADMUS);
    FieldSkillSubPanel* first = panel->CurrentSubPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_TRUE(first->IsInit());
    EXPECT_EQ(first->transform()->parent()->gameObject()->Name(), "Anchor");
    Close();
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    // The overload without an argument asks whether the panel is showing, the one with a skill
    // asks the kept sub-panel. After a close the two answers differ, and callers must not swap
    // them.
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(panel->IsActive(Skill::CALL_OF_CADMUS)) << "the hidden sub-panel still answers for its skill";

    Open(Skill::CALL_OF_CADMUS);
    EXPECT_EQ(panel->CurrentSubPanel(), first);
    // The count backs up the pointer comparison: two openings, one instantiation, so the equal
    // address cannot be a new object in the old one's place.
    EXPECT_EQ(instantiated["CallOfCadmusSubPanel"], 1);
    EXPECT_TRUE(panel->IsActive());
}

// Int and bool options for one skill are stored apart. Here CONSECRATION gets 3, then true, then
// 0, then 3 again: the int reads 0 and later 3, while the bool stays true throughout.
TEST_F(FieldSkillPanelTest, IntOptionsAndParametersLastOneOpeningBoolOptionsTheBattle) {
    EXPECT_EQ(panel->GetOptionInt(Skill::CONSECRATION), 0);
    EXPECT_FALSE(panel->GetOptionBool(Skill::CONSECRATION));

    Open(Skill::CALL_OF_CADMUS);
    panel->AddOptionParam(Skill::CONSECRATION, 3);
    // The type of the second argument picks the store: true goes to the bool options, while the 0
    // two lines below goes to the int options.
    panel->AddOptionParam(static_cast<int>(Skill::CONSECRATION), true);
    panel->AddOptionParam(std::string("790011"));
    panel->AddOptionParam(static_cast<int>(Skill::CONSECRATION), 0);
    EXPECT_EQ(panel->GetOptionInt(static_cast<int>(Skill::CONSECRATION)), 0) << "a later value replaces";
    panel->AddOptionParam(Skill::CONSECRATION, 3);
    EXPECT_EQ(panel->GetOptionInt(Skill::CONSECRATION), 3);
    Close();
    EXPECT_EQ(panel->GetOptionInt(Skill::CONSECRATION), 3) << "kept until the next opening";

    // The reset belongs to the opening, not to the close before it. It empties the int options and
    // the parameter list and leaves the bool options alone.
    Open(Skill::CALL_OF_CADMUS);
    EXPECT_EQ(panel->GetOptionInt(Skill::CONSECRATION), 0);
    EXPECT_TRUE(panel->GetOptionParam().empty());
    EXPECT_TRUE(panel->GetOptionBool(Skill::CONSECRATION));
}

TEST_F(FieldSkillPanelTest, TheNormalFrameShowsTheTitleAndTooltipWhileOpen) {
    Open(Skill::CALL_OF_CADMUS);
    FieldSkillPanelFrame* normal = panel->Frame(ZuE_FrameType::NORMAL);
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->gameObject()->ActiveSelf());
    EXPECT_FALSE(panel->Frame(ZuE_FrameType::FLAT)->gameObject()->ActiveSelf());
    // Frame() hands out the base type, while the label and tooltip are members of the concrete
    // frame, hence the cast and its null check.
    auto* frame = dynamic_cast<FieldSkillPanelDefaultFrame*>(normal);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->_spriteToolTip->gameObject()->ActiveSelf());
    EXPECT_EQ(frame->_titleLabel->Text(), "Skill_PanelTitle/2030_sub")
        << "the title of a last evolution, its key as the text is missing";
    Close();
    EXPECT_FALSE(normal->gameObject()->ActiveSelf());
}

TEST_F(FieldSkillPanelTest, TheFlatFrameNeverShowsATooltipAndKeepsItsTitleForAnEmptyOne) {
    FieldSkillPanelFrame* flat = panel->Frame(ZuE_FrameType::FLAT);
    ASSERT_NE(flat, nullptr);
    // No opening takes place in this test, so the frame is switched on by hand. SetLabel writes
    // only to a frame that is active, as the BIG frame at the end shows.
    flat->gameObject()->SetActive(true);
    panel->SetLabel("Paint", "a tip");
    // The empty title is skipped instead of written, so the label still reads Paint from the call
    // before.
    panel->SetLabel("", "another tip");
    auto* frame = dynamic_cast<FieldSkillPanelFlatFrame*>(flat);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->_titleLabel->Text(), "Paint");
    EXPECT_EQ(flat->transform()->Find("Spr_Tooltip"), nullptr);
    pf::Transform* hidden = panel->Frame(ZuE_FrameType::BIG)->transform()->Find("TitleLabel");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->gameObject()->GetComponent<pf::ui::Label>()->Text(), "") << "a hidden frame is not written";
}

TEST_F(FieldSkillPanelTest, ASubPanelClassWithoutMarkerRemovesItself) {
    pf::SceneObject* object = pf::SceneObject::Create("Unmarked");
    object->AddComponent<UnmarkedSubPanel>();
    // No engine step lies between adding and looking, so the component has to be gone by the time
    // AddComponent returns.
    EXPECT_EQ(object->GetComponent<FieldSkillSubPanel>(), nullptr);
    EXPECT_TRUE(Logged("UnmarkedSubPanel Not Implemented CustomAttribute. Please Add ZuFieldSkillPanelAttribute."));
}

TEST_F(FieldSkillPanelTest, TheHudButtonOpensThePanelAndTheFailedReplyAsksByTheMarker) {
    const auto open = [this](int skillId) { panel->OpenForSkill(skillId); };
    // Asks through the facade's default effects, not through the panel pointer, so the check also
    // covers the link between the two.
    const auto active = [](int skillId) { return DefaultEffects().IsFieldSkillPanelActive(skillId); };
    EXPECT_FALSE(active(static_cast<int>(Skill::CALL_OF_CADMUS)));
    open(static_cast<int>(Skill::CALL_OF_CADMUS));
    Step(0.3f);
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_NE(dynamic_cast<CallOfCadmusSubPanel*>(panel->CurrentSubPanel()), nullptr);
    EXPECT_TRUE(active(static_cast<int>(Skill::CALL_OF_CADMUS)));
    // The question is answered per skill: an open panel does not count as active for a skill that
    // its sub-panel does not serve.
    EXPECT_FALSE(active(static_cast<int>(Skill::GO_SQUIRREL_GO)));
}

} // namespace
