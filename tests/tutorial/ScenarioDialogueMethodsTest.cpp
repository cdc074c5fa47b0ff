// The scenario's dialogue box, conversation line and choice driven by their
// methods in the interpreter, on the manual game clock: a line clicked
// through (with the box's one-second click guard), names, faces and
// positions, a job stopped halfway, and an answer picked into a switch.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioMethod.h"
#include "tutorial/scenario/methods/DialogueMethods.h"

namespace {

using Scenario::ChoiceUI;
using Scenario::ConversationUI;
using Scenario::DialogueUI;
using Scenario::JobContext;
using Scenario::JobQueue;
using Scenario::ScenarioManager;
using Scenario::ScenarioMethodGroups;

// Maps a mark's name to the frame in which it last started. The map is static and outlives each
// test, so SetUp empties it, and a test that plays the same mark name again must empty it first.
std::map<std::string, int>& Started() {
    static std::map<std::string, int> started;
    return started;
}

// Notes the frame it started in.
class TalkMark : public Scenario::ScenarioMethod {
public:
    std::string GetID() const override { return "talkMark"; }
    // A mark does not block, so it never holds up the queue itself; it only shows when its turn in
    // the script came.
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override {
        // A mark without a name is kept under the empty string, and a second start under the same
        // name overwrites the first.
        Started()[context.GetValue("name").value_or("")] = pf::Time::FrameCount();
    }
};

// Returns the new child already parented, so calls can be nested: a Label_Text inside a Scroll
// View becomes the path "Scroll View/Label_Text" that Label and Part look up.
pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
    pf::SceneObject* child = pf::SceneObject::Create(name);
    child->SetParentObject(parent);
    return child;
}

// Builds the three screens and the interpreter under one root, so a script given to Play drives
// the screens while the test clicks them directly. Texts come from table entries set here and
// images from a stub.
class ScenarioDialogueMethodsTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        // One frame is a tenth of a second, so frame counts in the tests read as time: ten frames
        // fill the one-second click guard.
        frameStep = 0.1f;
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        pf::ui::RegisterUiTypes();
        Started().clear();
        RegisterTutorial();
        ScenarioMethodGroups::Add<TalkMark>(std::string(ScenarioMethodGroups::kBaseGroup));
        LocalizationDB::localData.Set("Npc_Mira", "Mira");
        LocalizationDB::localData.Set("Line_One", "Hello there.");
        LocalizationDB::localData.Set("Answer_Yes", "Yes");
        LocalizationDB::localData.Set("Answer_No", "No");
        portrait = pf::Texture2D::Create(4, 4);
        // Notes every requested name and answers them all with the same portrait, so
        // loadedTextures, not the pointer, tells which image was asked for.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            loadedTextures.push_back(name);
            return portrait;
        };

        root = pf::SceneObject::Create("Scenario");
        pf::SceneObject* dialogue = Child(root, "Dialogue");
        dialogue->AddComponent<pf::ui::Panel>();
        collider = dialogue->AddComponent<pf::BoxCollider2D>();
        Child(dialogue, "Label_Name")->AddComponent<pf::ui::Label>();
        Child(dialogue, "Spr_CharProfile")->AddComponent<pf::ui::Sprite>();
        Child(dialogue, "Tex_CharProfile")->AddComponent<pf::ui::TextureWidget>();
        pf::SceneObject* text = Child(Child(dialogue, "Scroll View"), "Label_Text");
        text->AddComponent<pf::ui::Label>();
        // Ten letters a second means one letter per frame, so the twelve letters of "Hello there."
        // need about 1.2 s.
        text->AddComponent<pf::ui::Typewriter>()->charsPerSecond = 10;
        // The screen component goes on last, when its labels and sprites already stand under it,
        // so a search by child name can succeed from the moment it is added. The other two screens
        // follow the same order.
        box = dialogue->AddComponent<DialogueUI>();

        pf::SceneObject* conversation = Child(root, "Conversation");
        conversation->AddComponent<pf::ui::Panel>();
        Child(conversation, "Label_Name")->AddComponent<pf::ui::Label>();
        Child(conversation, "Spr_NameLine")->AddComponent<pf::ui::Sprite>();
        Child(conversation, "Spr_Arrow")->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* line = Child(Child(conversation, "Scroll View"), "Label_Text");
        line->AddComponent<pf::ui::Label>();
        line->AddComponent<pf::ui::Typewriter>()->charsPerSecond = 10;
        strip = conversation->AddComponent<ConversationUI>();

        pf::SceneObject* choices = Child(root, "Choices");
        choices->AddComponent<pf::ui::Panel>();
        for (const char* name : {"Select_01", "Select_02", "Select_03"}) {
            pf::SceneObject* button = Child(choices, name);
            button->AddComponent<pf::ui::Button>();
            Child(button, "Label_Name")->AddComponent<pf::ui::Label>();
        }
        choice = choices->AddComponent<ChoiceUI>();

        manager = root->AddComponent<ScenarioManager>();
    }
    void TearDown() override {
        // The stub sits in the shared role doubles and captures this fixture; left in place, a
        // later load would call into a destroyed object.
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        ScenarioStage::TearDown();
    }

    // Binds the body as a new queue and runs one frame, so the first elements have started when it
    // returns. The zero point is taken after that frame: a mark started in it gives StartOf 0, one
    // started in the next frame gives 1.
    void Play(const std::string& body) {
        manager->BindQueue(std::make_shared<JobQueue>("<contents>" + body + "</contents>"));
        Frames(1);
        first = pf::Time::FrameCount();
    }
    // Frames after the first one in which the mark started; -1: not yet.
    int StartOf(const std::string& name) const {
        const auto found = Started().find(name);
        return found == Started().end() ? -1 : found->second - first;
    }
    pf::ui::Label* Label(pf::Component* screen, std::string_view path) const {
        // The path is relative to the screen and the result of Find is used unchecked, so it must
        // match the names built in SetUp.
        return screen->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>();
    }
    pf::SceneObject* Part(pf::Component* screen, std::string_view path) const {
        return screen->transform()->Find(path)->gameObject();
    }

    pf::SceneObject* root = nullptr;
    DialogueUI* box = nullptr;
    ConversationUI* strip = nullptr;
    ChoiceUI* choice = nullptr;
    pf::BoxCollider2D* collider = nullptr;
    pf::Texture2D* portrait = nullptr;
    std::vector<std::string> loadedTextures;
    // Frame number at the end of the latest Play, the zero point for StartOf.
    int first = 0;
};

TEST_F(ScenarioDialogueMethodsTest, ADialogueIsClickedThroughWithASecondBetweenAcceptedClicks) {
    Play("<dialogue name='Npc_Mira' text='Line_One'/><talkMark name='after'/>");
    EXPECT_EQ(box->GetState(), DialogueUI::State::Typing);
    EXPECT_EQ(Label(box, "Label_Name")->Text(), "Mira") << "names come from the text database";
    EXPECT_TRUE(Part(box, "Label_Name")->ActiveSelf());

    box->OnClick();
    EXPECT_EQ(box->GetState(), DialogueUI::State::TypeFinished) << "the first click finishes the reveal";
    // The state changes within the click itself, while the typewriter and the full text are looked
    // at a frame later.
    Frames(1);
    EXPECT_FALSE(box->typewriter->IsActive());
    EXPECT_EQ(Label(box, "Scroll View/Label_Text")->ProcessedText(), "Hello there.");

    Frames(8); // 0.9 s after the first click
    box->OnClick();
    EXPECT_EQ(box->GetState(), DialogueUI::State::TypeFinished) << "within a second the click is ignored";
    Frames(1);
    EXPECT_EQ(StartOf("after"), -1) << "the job waits for the line to be clicked away";
    // This click comes ten frames, 1.0 s, after the first. The ignored one at 0.9 s must not have
    // restarted the guard, or this one would be refused too.
    box->OnClick();
    EXPECT_EQ(box->GetState(), DialogueUI::State::Idle) << "a second after the first, the click is accepted";
    // Counted from the same zero point as StartOf: 1 + 8 + 1 frames make this 10, so the mark has
    // to start in frame 12.
    const int clicked = pf::Time::FrameCount() - first;
    Frames(2);
    EXPECT_EQ(StartOf("after"), clicked + 2) << "the job ends in the frame after the click, the next batch then";
    EXPECT_EQ(box->GetState(), DialogueUI::State::Disable) << "0.1 s after the click the box fades out";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScenarioDialogueMethodsTest, ALineRevealedByTheClockNeedsOneClickAndAnEmptyNameIsHidden) {
    // A name of blanks only counts as no name, just like an empty one.
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name '") + name + "'");
        // Without this, the first round's mark would still be found in the second round. Its frame
        // lies before the new zero point, giving a negative number other than -1, and the last
        // check would pass even if no mark had started.
        Started().clear();
        Play(std::string("<dialogue name='") + name + "' text='Line_One'/><talkMark name='after'/>");
        EXPECT_FALSE(Part(box, "Label_Name")->ActiveSelf());
        Frames(20); // twelve letters at ten a second
        EXPECT_EQ(box->GetState(), DialogueUI::State::TypeFinished);
        // The reveal ended by itself and no click fell within the last second, so this one is
        // accepted and goes straight from TypeFinished to Idle.
        box->OnClick();
        EXPECT_EQ(box->GetState(), DialogueUI::State::Idle);
        Frames(2);
        EXPECT_NE(StartOf("after"), -1);
        Frames(20); // past the click guard for the next round
    }
}

TEST_F(ScenarioDialogueMethodsTest, PositionsNeedBothCoordinatesAndFacesTakeTwoKinds) {
    // A start away from the origin shows both a move along one axis and a reset to zero.
    box->transform()->SetLocalPosition({5.f, 6.f, 0.f});
    Play("<dialogue text='Line_One' x='100'/>");
    EXPECT_EQ(box->transform()->LocalPosition(), (pf::Vector3{5.f, 6.f, 0.f})) << "x without y moves nothing";
    // Nobody clicks the line away, so its job is still waiting; it is stopped before the next
    // script is bound.
    manager->ClearContext();
    manager->Init();
    Play("<dialogue text='Line_One' y='100'/>");
    EXPECT_EQ(box->transform()->LocalPosition(), (pf::Vector3{5.f, 6.f, 0.f})) << "y without x neither";
    manager->ClearContext();
    manager->Init();
    Play("<dialogue text='Line_One' x='120' y='-40.5'/>");
    EXPECT_EQ(box->transform()->LocalPosition(), (pf::Vector3{120.f, -40.5f, 0.f}));
    // The offset is the negative of the whole new position, not of the distance moved: from x 5 to
    // 120 the box moves 115, yet the offset is -120. Position plus offset is zero on both axes.
    EXPECT_EQ(collider->Offset(), (pf::Vector2{-120.f, 40.5f})) << "the click area stays on the screen";

    auto* sprite = Part(box, "Spr_CharProfile")->GetComponent<pf::ui::Sprite>();
    auto* texture = Part(box, "Tex_CharProfile")->GetComponent<pf::ui::TextureWidget>();
    // The part before the first underscore picks the kind: CharProfile goes to the atlas sprite,
    // Resource to a loaded texture. The widget in use gets alpha 1 and the other 0, so two faces
    // never overlap.
    box->SetFace("CharProfile_Mira_Smile");
    EXPECT_EQ(sprite->SpriteName(), "CharProfile_Mira_Smile") << "the atlas sprite of the whole name";
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(texture->Alpha(), 0.f);
    box->SetFace("Resource_Boss");
    EXPECT_EQ(loadedTextures, std::vector<std::string>{"Resource_Boss"});
    EXPECT_EQ(texture->MainTexture(), portrait);
    EXPECT_FLOAT_EQ(texture->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.f);
    // An unknown kind and an empty name are refused with an error and leave the face from
    // Resource_Boss showing.
    for (const char* bad : {"Portrait_Mira", "", "Resource"}) {
        SCOPED_TRACE(bad);
        // Emptied so that an error from the round before cannot satisfy this round's check.
        errors.clear();
        box->SetFace(bad);
        if (std::string_view(bad) == "Resource") {
            EXPECT_EQ(loadedTextures.back(), "Resource_") << "a kind alone still names an image";
            // The stub answers this name as well, so the checks for a refused face do not apply.
            continue;
        }
        EXPECT_TRUE(LoggedError("[DialogueUI]"));
        EXPECT_EQ(texture->MainTexture(), portrait) << "the previous portrait stays";
        EXPECT_FLOAT_EQ(texture->Alpha(), 1.f);
    }
}

TEST_F(ScenarioDialogueMethodsTest, AStoppedDialogueLeavesTheBoxDiedAndTheNextOneStillShowsItsLine) {
    Play("<dialogue name='Npc_Mira' text='Line_One'/>");
    manager->ClearContext();
    EXPECT_EQ(box->GetState(), DialogueUI::State::Died);
    EXPECT_EQ(Label(box, "Scroll View/Label_Text")->Text(), "");
    // The same keys were accepted under Play, so only the Died state can be the reason this call
    // changes nothing.
    box->SetDialogue("Npc_Mira", "Line_One", nullptr);
    EXPECT_EQ(box->GetState(), DialogueUI::State::Died) << "a dead box ignores new lines";

    // Binding a new queue is enough here: the same box component goes from Died back to Typing.
    Play("<dialogue text='Line_One'/><talkMark name='after'/>");
    EXPECT_EQ(box->GetState(), DialogueUI::State::Typing) << "the next method looks the box up again";
    box->OnClick();
    EXPECT_EQ(Label(box, "Scroll View/Label_Text")->Text(), "Hello there.");
    // Together 1.1 s, just past the click guard started by the click above.
    Frames(11);
    box->OnClick();
    Frames(2);
    EXPECT_NE(StartOf("after"), -1);
}

TEST_F(ScenarioDialogueMethodsTest, AConversationShowsItsTextAsWrittenAndTakesClicksWithoutAGuard) {
    // Line_One is also a key in the text table, standing for "Hello there.", so a lookup would
    // show at once in the name label.
    Play("<conversation name='Line_One' text='Plain words'/><talkMark name='after'/>");
    EXPECT_EQ(Label(strip, "Label_Name")->Text(), "Line_One") << "no text-database lookup";
    EXPECT_TRUE(Part(strip, "Spr_NameLine")->ActiveSelf());
    EXPECT_FALSE(Part(strip, "Spr_Arrow")->ActiveSelf());
    strip->OnClick();
    Frames(1);
    EXPECT_EQ(strip->GetState(), ConversationUI::State::TypeFinished);
    EXPECT_TRUE(Part(strip, "Spr_Arrow")->ActiveSelf()) << "the arrow shows once the text is complete";
    // Only one frame, 0.1 s, after the first click; the dialogue box would still ignore this one.
    strip->OnClick();
    EXPECT_EQ(strip->GetState(), ConversationUI::State::Idle);
    Frames(2);
    EXPECT_NE(StartOf("after"), -1);
    EXPECT_EQ(Label(strip, "Scroll View/Label_Text")->Text(), "") << "an idle line is emptied";
    // With the two frames above this makes 0.5 s since the accepted click.
    Frames(3);
    EXPECT_EQ(strip->GetState(), ConversationUI::State::Disable);

    Started().clear();
    Play("<conversation text='No name'/>");
    EXPECT_FALSE(Part(strip, "Label_Name")->ActiveSelf());
    EXPECT_FALSE(Part(strip, "Spr_NameLine")->ActiveSelf());
}

TEST_F(ScenarioDialogueMethodsTest, AChoiceShowsItsFirstAnswersAndThePickedOneSetsItsSwitch) {
    struct Case {
        std::string answers;
        std::vector<float> heights; // of the buttons shown, in order
    };
    // The buttons stand 120 apart and are centred on -140. With n answers, button i (from 0) sits
    // at -140 + 60 * (n - 1) - 120 * i: for two answers -80 and -200, for three -20, -140 and
    // -260.
    const Case cases[] = {
        {"id1='yes' text1='Answer_Yes'", {-140.f}},
        {"id1='yes' text1='Answer_Yes' id2='no' text2='Answer_No'", {-80.f, -200.f}},
        {"id1='a' text1='Answer_Yes' id2='b' text2='Answer_No' id3='c' text3='Answer_No'", {-20.f, -140.f, -260.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // The choice of the previous round was never answered and would still be waiting, so it is
        // stopped first.
        manager->ClearContext();
        manager->Init();
        Play("<choice " + c.answers + "/>");
        for (int i = 0; i < 3; ++i) {
            pf::SceneObject* button = Part(choice, "Select_0" + std::to_string(i + 1));
            const bool shown = i < static_cast<int>(c.heights.size());
            EXPECT_EQ(button->ActiveSelf(), shown) << i;
            if (shown) {
                EXPECT_FLOAT_EQ(button->transform()->LocalPosition().y, c.heights[i]) << i;
            }
        }
    }
    // The labels still hold the texts of the last case, the one with three answers.
    EXPECT_EQ(Label(choice, "Select_01/Label_Name")->Text(), "Yes");
    EXPECT_EQ(Label(choice, "Select_02/Label_Name")->Text(), "No");

    manager->ClearContext();
    manager->Init();
    Play("<choice id1='yes' text1='Answer_Yes' id2='no' text2='Answer_No'/><talkMark name='after'/>");
    Frames(5);
    EXPECT_EQ(StartOf("after"), -1) << "no answer yet";
    auto* second = Part(choice, "Select_02")->GetComponent<pf::ui::Button>();
    // Runs what the button is wired to instead of calling the choice directly, so the link between
    // them is tested too. The result counts from 1, so 2 stands for id2.
    pf::ui::EventDelegate::Execute(second->onClick);
    EXPECT_EQ(choice->result, 2);
    Frames(1);
    // The picked id itself becomes the switch name, with the string "true" as its value. The other
    // id stays unset rather than becoming "false". The switch is written one frame after the click
    // and the mark follows in the next.
    EXPECT_EQ(manager->GetSwitch("no"), "true");
    EXPECT_EQ(manager->GetSwitch("yes"), std::nullopt);
    Frames(1);
    EXPECT_NE(StartOf("after"), -1);
}

TEST_F(ScenarioDialogueMethodsTest, AChoiceWithoutAnswerIdsIsRefusedAndDoesNotWaitForever) {
    Play("<choice text1='Answer_Yes'/><talkMark name='after'/>");
    Frames(2);
    EXPECT_TRUE(LoggedError("no answer"));
    // Frame 1 is the one right after the choice's own, so the refused choice ended without waiting
    // for a click.
    EXPECT_EQ(StartOf("after"), 1);
    EXPECT_EQ(manager->Lines().size(), 1u);

    // An answer between two given ones left out: picking it sets no switch.
    Started().clear();
    // Two ids are given, so two buttons show, and they are the first two, not those numbered 1 and
    // 3.
    Play("<choice id1='yes' text1='Answer_Yes' id3='late' text3='Answer_No'/><talkMark name='after'/>");
    EXPECT_TRUE(Part(choice, "Select_02")->ActiveSelf()) << "the first two buttons are shown";
    // Button 2 stands for id2, which the script leaves out. The job still has to end, or the mark
    // below would never start.
    choice->Select2();
    Frames(2);
    EXPECT_EQ(manager->GetSwitch("yes"), std::nullopt);
    EXPECT_EQ(manager->GetSwitch("late"), std::nullopt);
    EXPECT_NE(StartOf("after"), -1);
}

} // namespace
