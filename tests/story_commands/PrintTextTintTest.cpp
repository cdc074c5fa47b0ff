// The print command's speaker highlight on the whole engine as the story
// registration makes it (the stock printers and backlog): each character
// whose metadata asks for it takes its speaking tint while it speaks and its
// other tint while anyone else does or nobody does; the others keep theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/PrintText.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::printtint_test {

// Starts the engine with three characters described in JSON, prints lines by different speakers
// and reads back the tint each sprite is drawn with. Print returns once its command completes, and
// the test then steps until the colours match instead of reading them at once. The cases share one
// engine, so each starts from the tints the one before it left. The first two colours repeat the
// tints in the JSON of SetUp and have to change together with them.
const pf::Color kSpeaking{1.f, 0.9f, 0.8f, 1.f};
const pf::Color kListening{0.3f, 0.3f, 0.4f, 1.f};
const pf::Color kUntinted{1.f, 1.f, 1.f, 1.f};

class PrintTextTintTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
        // Two characters highlighted when they speak, one that is not.
        const std::string highlighted = R"({"HighlightWhenSpeaking": true,
            "SpeakingTint": {"r": 1.0, "g": 0.9, "b": 0.8, "a": 1.0},
            "NotSpeakingTint": {"r": 0.3, "g": 0.3, "b": 0.4, "a": 1.0}})";
        // Ids and metas are paired by position, so Mira gets the empty object. The asset is
        // registered ahead of InitializeAsync, so the engine starts with this metadata in place.
        pf::Resources::Register("Kestrova/Configuration/CharactersConfiguration",
                                pf::TextAsset::Create("CharactersConfiguration",
                                                      R"({"Metadata": {"ids": ["Ilse", "Tovu", "Mira"], "metas": [)" +
                                                          highlighted + "," + highlighted + R"(, {}]}})"));
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterStoryCommands();
        BacklogPanel::RegisterStockTemplate();
        pf::Task<void> start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        // A fatal failure in SetUp keeps the test body from running, so no case is tried on an
        // engine that did not start.
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        for (const char* id : {"Ilse", "Tovu", "Mira"}) {
            // The characters are added one after another and each is awaited, since Drawn can only
            // find an actor that already exists.
            pf::Task<ICharacterActor*> added = Engine::GetService<CharacterManager>()->AddActorAsync(id);
            ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return added.IsCompleted(); }));
            ASSERT_NE(added.GetResult(), nullptr);
        }
    }
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        // The time scale is global, so it goes back to 1 for whichever test runs next.
        pf::Time::SetTimeScale(1);
    }

    // The tint the character's picture is drawn with.
    static pf::Color Drawn(const std::string& id) {
        // A missing actor, or one of another class, ends as a null pointer here and gives a
        // default colour, so the check can go on and report instead of crashing.
        auto* character =
            dynamic_cast<SpriteCharacter*>(Engine::GetService<CharacterManager>()->GetActor(id));
        return character ? character->SpriteRenderer()->TintColor() : pf::Color{};
    }

    // The colour only: the drawn alpha also carries the character's visibility.
    static bool Near(pf::Color a, pf::Color b) {
        // Each channel may be off by less than 0.0001, which leaves room for float rounding:
        // 0.89995 passes for 0.9, 0.8998 does not.
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
    static std::string Describe(pf::Color c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
    }

    // A line by `speaker` ("" for the narrator) printed until it waits, then
    // the wait ended as a tap would.
    void Print(const std::string& speaker) {
        auto print = std::make_shared<PrintText>();
        print->Text.Assign("The bell rang twice below the walls.");
        // For the narrator ActorId is left unassigned, which is not the same as assigning it an
        // empty name.
        if (!speaker.empty()) print->ActorId.Assign(speaker);
        print->Duration.Assign(0.2f);
        pf::Task<void> printed = print->ExecuteAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return printed.IsCompleted(); }));
        // IsCompleted also holds for a task that ended in an error; fetching the result brings
        // that error out here.
        printed.GetResult();
        // Without this the player would still be marked as waiting for input when the next case
        // prints.
        Engine::GetService<ScriptPlayer>()->SetWaitingForInputActive(false);
    }

    dwtest::TempDir data;
    pf::Engine engine;
};

TEST_F(PrintTextTintTest, TheSpeakerTakesItsSpeakingTintAndTheOthersTheirOther) {
    struct Case {
        const char* speaker;
        pf::Color ilse, tovu;
    };
    // The order matters: Ilse to Tovu swaps the two tints, Mira and then the narrator must leave
    // both on the listening one, and the last row brings Ilse back from there.
    const Case cases[] = {
        {"Ilse", kSpeaking, kListening},
        {"Tovu", kListening, kSpeaking},
        {"Mira", kListening, kListening},
        {"", kListening, kListening},
        {"Ilse", kSpeaking, kListening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("speaker ") + (*c.speaker ? c.speaker : "none"));
        Print(c.speaker);
        // Both colours are tested in one condition, so they have to be right in the same frame and
        // not merely one after the other.
        EXPECT_TRUE(
            dwtest::StepUntilReal(engine, [&] { return Near(Drawn("Ilse"), c.ilse) && Near(Drawn("Tovu"), c.tovu); }))
            << "Ilse " << Describe(Drawn("Ilse")) << ", Tovu " << Describe(Drawn("Tovu"));
        EXPECT_TRUE(Near(Drawn("Mira"), kUntinted)) << "not highlighted, yet drawn " << Describe(Drawn("Mira"));
    }
}

} // namespace Kestrova::printtint_test
