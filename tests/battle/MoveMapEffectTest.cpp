// The area-move transition frame by frame on the manual clock: when the area
// switches behind the veil (the HUD's place, the monologue, the area
// picture), when the facade may move again, when taps and the search area
// come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

// One clock step in seconds. Times in these tests resolve to whole steps of this size: Run(0.3f)
// makes six of them and Run(2.f) makes forty.
constexpr float kMoveMapEffectStep = 0.05f;

// Drives the real effect together with a HUD, a monologue and a background, and records what
// reaches them as strings in `notes`. Step advances the engine by one frame, then Look turns fresh
// changes into notes and wipes them, so the order of the notes is the order in which the changes
// were seen.
class MoveMapEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kMoveMapEffectStep);
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBackground();
        // The rows carry just a code. AreaNamed looks up each listed code, so each one needs a row
        // here.
        FieldTypeDB::Model areas;
        for (int code : kMoveMapEffectAreas) {
            FieldTypeData row;
            row.code = code;
            areas.fields.push_back(row);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(areas), nullptr));
        // Each area's name, "Area 7", so that a text tells its area.
        std::vector<LocalizationDataRawData> names;
        for (int code : kMoveMapEffectAreas) {
            const auto area = static_cast<Duskwarden::Model::FieldType>(code);
            // The same text fills all 16 columns, so the name comes out the same whichever column
            // the language reads.
            names.push_back({"Concept/Map_Name/" + PfEnumTable(area).ToString(area),
                             std::vector<std::string>(16, "Area " + std::to_string(code))});
        }
        // The table is static and outlives a test, so it is emptied before loading here and again
        // in TearDown.
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, names);
        ASSERT_NE(Ingame::InitScenario(), nullptr);
        // What the area switch reaches: the HUD, the monologue, the area
        // picture and the effect layer the monologue belongs to.
        pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        Ingame_Monologue::BuildTemplate(*pf::SceneObject::Create("Ingame_Monologue"));
        BuildBackgroundObjects();
        engine.Step(kMoveMapEffectStep);
        // Look dereferences both instances without a null check, so a missing one has to stop
        // SetUp here.
        ASSERT_NE(Ingame_Monologue::Instance(), nullptr);
        ASSERT_NE(BackGroundMapEffect::Instance(), nullptr);
        Look(); // what their creation showed is not the move's
        notes.clear();
    }
    // The session and both tables are global and would leak into the next test. The session is
    // checked first because a failed assertion in SetUp can leave none to destroy.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_fieldType(nullptr);
        LocalizationDB::localData.clear();
    }
    // Looks before adding the line, so that changes made earlier in the same frame come before it.
    // Without this, "place 7" would be noted after the "action" that followed it, by the Look at
    // the end of Step.
    void Note(std::string line) {
        Look();
        notes.push_back(std::move(line));
    }
    // The area an area text names; 0 for none.
    static int AreaNamed(const std::string& text) {
        // A label wiped by Look is empty and must not match, hence the check on the text. 0 can
        // stand for none because it is not in the area list, and it also reads as false in Look's
        // conditions.
        for (int code : kMoveMapEffectAreas)
            if (!text.empty() && GameDB::fieldType()->Find(code)->Name() == text) return code;
        return 0;
    }
    // Notes what the HUD's place, the monologue and the picture show since
    // the last look, each once.
    void Look() {
        pf::Transform* placeObject = hudRoot()->transform()->Find("InfoCommand/LeftTime/Label_Place");
        pf::ui::Label* place = placeObject->gameObject()->GetComponent<pf::ui::Label>();
        if (const int area = AreaNamed(place->Text())) notes.push_back("place " + std::to_string(area));
        // Reading wipes the label, so a name is noted again only when something writes it again.
        // The title and the background's field below are reset for the same reason.
        place->SetText("");
        pf::ui::Label* title = Ingame_Monologue::Instance()->p_title();
        if (const int area = AreaNamed(title->Text())) notes.push_back("monologue " + std::to_string(area));
        title->SetText("");
        BackGroundMapEffect* background = BackGroundMapEffect::Instance();
        if (background->currentField) notes.push_back("background " + std::to_string(background->currentField->code));
        background->currentField = nullptr;
    }
    pf::SceneObject* hudRoot() const { return hud->gameObject(); }
    bool SearchArea() const { return hudRoot()->transform()->Find("SearchCollider")->gameObject()->ActiveSelf(); }
    // The button's object may stay visible during a move; what is read here is its collider, while
    // SearchArea reads whether the object is active.
    bool MoveButton() const {
        pf::Transform* button = hudRoot()->transform()->Find("FieldCommand/Button_01");
        return button->gameObject()->GetComponent<pf::Collider>()->Enabled();
    }
    // Steps the manual clock by about `seconds`.
    void Run(float seconds) {
        // The small margin absorbs the rounding error of adding 0.05f repeatedly; without it a sum
        // slightly below the target would cost one extra step.
        for (float t = 0; t < seconds - 1e-4f; t += kMoveMapEffectStep) Step();
    }
    // Steps until `seconds` after the first RunTo's start.
    void RunTo(float seconds) {
        while (elapsed < seconds - 1e-4f) Step();
    }
    // Looks after each frame, so a change is noted in the frame that made it. Run comes through
    // here too, so its steps count towards RunTo's time; the steps in SetUp call the engine
    // directly and do not.
    void Step() {
        engine.Step(kMoveMapEffectStep);
        Look();
        elapsed += kMoveMapEffectStep;
    }
    static MoveMapEffect& Effect() { return *MoveMapEffect::Instance(); }
    // A collider that is not there counts as not blocking.
    static bool TapsBlocked() { return Effect().MoveEffectCollider && Effect().MoveEffectCollider->ActiveSelf(); }

    // SetUp makes a row and a name for each of these, and a test can recognise no other area in
    // its notes. Keep 0 out, since AreaNamed returns it for no match.
    static constexpr int kMoveMapEffectAreas[] = {3, 4, 5, 7, 23};

    pf::Engine engine;
    Ingame_Basic* hud = nullptr;
    std::vector<std::string> notes;
    float elapsed = 0.f;
};

TEST_F(MoveMapEffectTest, TheAreaSwitchesBehindTheVeilAndTapsComeBackAfterTheOpening) {
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    // The test raises the flag itself, so finding it lowered later shows that the effect did it.
    facade->SetMovingMap(true);
    int finished = 0;
    Effect().OnStartMoveEffect(7, [&] {
        ++finished;
        Note("action");
    });
    // Checked before any step: the search area, the button and the taps are shut off within the
    // call itself, not on the next frame.
    EXPECT_FALSE(SearchArea());
    EXPECT_FALSE(MoveButton());
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    Run(2 * kMoveMapEffectStep);
    EXPECT_TRUE(Effect().isMovingMap());

    // The veil is complete after kAlphaTime (give or take the frame the
    // tween starts on).
    const float veiled = MoveMapEffect::kAlphaTime + kMoveMapEffectStep;
    RunTo(veiled - kMoveMapEffectStep);
    EXPECT_TRUE(notes.empty());
    RunTo(veiled);
    // Comparing the whole list checks order and count together: the three parts of the area switch
    // each appear once, and the caller's action runs after them, all by this frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"place 7", "monologue 7", "background 7", "action"}));
    EXPECT_FLOAT_EQ(Effect().sprMoveEffectMain->Alpha(), 1.f);

    RunTo(veiled + MoveMapEffect::kSettleSeconds - kMoveMapEffectStep);
    // Checks one frame before the settle time ends and then at its end, which pins the release to
    // a single step. The facade and the move button come back here, while taps and the search area
    // wait for the opening to finish.
    EXPECT_TRUE(facade->GetMovingMap());
    EXPECT_FALSE(MoveButton());
    RunTo(veiled + MoveMapEffect::kSettleSeconds);
    EXPECT_FALSE(facade->GetMovingMap());
    EXPECT_TRUE(MoveButton());

    // Held for 0.8 s after the veil was complete.
    const float open = veiled + MoveMapEffect::kSettleSeconds + MoveMapEffect::kAlphaTime;
    RunTo(open - kMoveMapEffectStep);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    EXPECT_FALSE(SearchArea());
    RunTo(open);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_FALSE(TapsBlocked());
    EXPECT_TRUE(SearchArea());
    EXPECT_FALSE(Effect().isMovingMap());
    RunTo(open + kMoveMapEffectStep);
    // The width is back at its minimum one frame after the effect stops reporting that it runs,
    // hence the extra step.
    EXPECT_EQ(Effect().sprMoveEffectLeft->Width(), Effect().sprMoveEffectLeft->MinWidth()) << "closed";
    EXPECT_EQ(finished, 1);
}

// Area 0 has no row. The action must still run, or a caller waiting for it would hang, and the
// controls must come back. This action does not call Note, so an empty list means that no place,
// monologue or picture changed.
TEST_F(MoveMapEffectTest, AMoveToNoAreaPlaysThroughAndRunsTheActionOnly) {
    int finished = 0;
    Effect().OnStartMoveEffect(0, [&] { ++finished; });
    Run(2.f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(SearchArea());
}

TEST_F(MoveMapEffectTest, TheTutorialStepsWithTheirOwnLinesHideTheMoveMonologue) {
    struct Case {
        int tutorialCode;
        bool shown;
    };
    dwtest::TutorialDouble tutorial;
    // Declared after the double it refers to, so it is destroyed first and the role does not
    // outlast the object.
    const dwtest::ScopedRole<dw::BattleTutorial> playing(tutorial);
    // 200 and 203 sit on either side of the two hiding codes, which catches a range that is one
    // too wide. Code 0 covers the plain case.
    for (const Case c : {Case{0, true}, Case{200, true}, Case{201, false}, Case{202, false}, Case{203, true}}) {
        // The same area is used in each pass, so an old "monologue 5" would otherwise satisfy the
        // search.
        notes.clear();
        tutorial.code = [c] { return c.tutorialCode; };
        Effect().OnStartMoveEffect(5, nullptr);
        Run(2.f);
        const bool shown = std::find(notes.begin(), notes.end(), "monologue 5") != notes.end();
        EXPECT_EQ(shown, c.shown) << c.tutorialCode;
        // Hiding the monologue must not hold back the area switch itself.
        EXPECT_NE(std::find(notes.begin(), notes.end(), "background 5"), notes.end()) << c.tutorialCode;
    }
}

TEST_F(MoveMapEffectTest, AMoveStartedDuringAnotherVeilsAgainWithTheNewAction) {
    std::vector<int> finished;
    Effect().OnStartMoveEffect(23, [&finished] { finished.push_back(23); });
    Run(0.3f);
    Effect().OnStartMoveEffect(7, [&finished] { finished.push_back(7); });
    // This is 0.75 s after the first call but just 0.45 s into the second veiling, so an action
    // here would mean that the first veil had carried on.
    Run(0.45f);
    EXPECT_TRUE(finished.empty()) << "the veiling starts over";
    Run(3.0f);
    // The replaced move is dropped entirely: its action does not run late, and area 23 leaves no
    // note either.
    EXPECT_EQ(finished, std::vector<int>{7});
    EXPECT_EQ(notes, (std::vector<std::string>{"place 7", "monologue 7", "background 7"}));

    // During the holding a new move stops the opening and veils again.
    Effect().OnStartMoveEffect(3, nullptr);
    Run(MoveMapEffect::kAlphaTime + 0.1f);
    Effect().OnStartMoveEffect(4, nullptr);
    Run(MoveMapEffect::kAlphaTime + MoveMapEffect::kSettleSeconds + 0.2f);
    // Measured from the second call, the veil and the settle time are over but the opening is not.
    // If the first move's opening had continued, it could have ended the effect early.
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    Run(1.f);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_EQ(Effect().FieldType(), 4);
    EXPECT_TRUE(SearchArea());
}

TEST_F(MoveMapEffectTest, TheDarkScreenOpensInHalfTheFadeTime) {
    Effect().SetupDarkScreen();
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    EXPECT_TRUE(TapsBlocked());
    EXPECT_FLOAT_EQ(Effect().sprMoveEffectLeft->Alpha(), 1.f);
    // Stops one step short of half the fade time. The three steps that follow end two steps past
    // it, which leaves room for the tween's start and end frames.
    Run(MoveMapEffect::kAlphaTime * 0.5f - kMoveMapEffectStep);
    EXPECT_TRUE(Effect().IsRunningMoveEffect());
    // The veil's tween starts on the frame after the call and ends on the
    // frame after its last step.
    Run(3 * kMoveMapEffectStep);
    EXPECT_FALSE(Effect().IsRunningMoveEffect());
    EXPECT_FALSE(TapsBlocked());
    EXPECT_FALSE(Effect().isMovingMap());
    EXPECT_FALSE(Effect().sprMoveEffectLeft->gameObject()->ActiveSelf());
    // Opening from the dark screen switches no area, so nothing is noted.
    EXPECT_TRUE(notes.empty());
}

} // namespace
