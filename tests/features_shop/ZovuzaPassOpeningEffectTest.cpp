// The season pass episode's opening scene on the manual clock: the date set
// into the digit cells, the cells rolling until the stop signal and then
// stopping `rate` changes later on their characters, and the clip's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/sound/SoundEnums.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/pass/VP_Random_Number.h"
#include "features/shop/pass/VP_SceneEffect.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "platform/ui/Sprite.h"
#include "ui/base/UiSound.h"

namespace {

// Length in seconds of one manual frame. Times in these tests are sums of it, so an event can be
// seen up to one frame late; the 0.011 tolerances further down are that frame plus a little for
// rounding.
constexpr float kOpeningFrame = 0.01f;

// Gives each test a fresh engine, one scene component and two recorders: sounds with the time they
// were asked for, and the text of error lines. Tests add cells with AddCell, move time with Step
// and then read sprite names, sounds or errors. Time passes only through Step, so `elapsed` and
// the engine's clock advance together.
class ZovuzaPassOpeningEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // A fixed seed makes the rolled digits the same in each run, so the check that enough
        // different digits appear cannot pass or fail by luck.
        pf::EngineRandom::InitState(7);
        RegisterFeaturesShop();
        // The stamp is `elapsed` as it stands before the running frame is added, so a sound played
        // directly by a call or during the first frame is recorded at 0.
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back({s, elapsed}); });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        root = pf::SceneObject::Create("VP_SceneEffect");
        scene = root->AddComponent<VP_SceneEffect>();
    }
    // Both hooks capture the fixture. They are emptied here because `sounds` and `errors` are
    // destroyed before `engine`, and a late sound or log line would otherwise write into a dead
    // vector.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        dw::SetUiSoundPlayerForTests({});
        pf::SetLogEcho(true);
    }

    // A cell three levels below the scene, shown once its rate and character
    // are set, as the template holds it.
    VP_Random_Number* AddCell(int rate, const std::string& character) {
        pf::SceneObject* row = pf::SceneObject::Create("Row");
        row->transform()->SetParent(root->transform());
        pf::SceneObject* slot = pf::SceneObject::Create("Slot");
        slot->transform()->SetParent(row->transform());
        pf::SceneObject* cell = pf::SceneObject::Create("Cell");
        // Inactive before the component is added, so rate and character can be filled in first.
        // The rolling test activates its cells itself; the date test leaves them inactive and
        // reads only `number`.
        cell->SetActive(false);
        cell->transform()->SetParent(slot->transform());
        // "template" is no rolled name, so a cell that still shows it has never changed its
        // sprite.
        cell->AddComponent<pf::ui::Sprite>()->SetSpriteName("template");
        auto* number = cell->AddComponent<VP_Random_Number>();
        number->rate = rate;
        number->number = character;
        // The order of AddCell calls is the order of the row: the first cell added takes the first
        // character of the date.
        scene->numberList.emplace_back(number);
        return number;
    }
    static std::string SpriteOf(VP_Random_Number* cell) { return cell->gameObject()->GetComponent<pf::ui::Sprite>()->SpriteName(); }
    void Step(float seconds) {
        // The small margin keeps rounding in the summed time from adding a frame. Step(0.01f) runs
        // one frame: 0 is below the limit, 0.01 is not.
        for (float t = 0; t < seconds - 1e-6f; t += kOpeningFrame) {
            engine.Step(kOpeningFrame);
            // Added after the frame has run, so whatever happens inside a frame carries the time
            // at which that frame began.
            elapsed += kOpeningFrame;
        }
    }

    struct Sound {
        ZuE_SOUND_FX_TYPE type;
        float at;
    };
    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    VP_SceneEffect* scene = nullptr;
    std::vector<Sound> sounds;
    std::vector<std::string> errors;
    float elapsed = 0;
};

TEST_F(ZovuzaPassOpeningEffectTest, TheDateIsSetIntoTheCellsOnlyWhenItsLengthMatchesTheRow) {
    std::vector<VP_Random_Number*> cells;
    for (char c : std::string("00000000")) cells.push_back(AddCell(0, std::string(1, c)));
    scene->SetShowDate("2026.12a");
    std::string set;
    // Joining the characters in cell order checks position as well as content: the first cell must
    // hold 2, the fifth the dot and the eighth the a.
    for (VP_Random_Number* cell : cells) set += cell->number;
    EXPECT_EQ(set, "2026.12a");
    EXPECT_TRUE(errors.empty());

    // A date of the wrong length must leave the whole row alone. Writing as many characters as
    // there are would give "2027.01a" here, a mix of both dates.
    scene->SetShowDate("2027.01");
    set.clear();
    for (VP_Random_Number* cell : cells) set += cell->number;
    EXPECT_EQ(set, "2026.12a") << "seven characters for eight cells change nothing";
    EXPECT_EQ(errors, (std::vector<std::string>{"[VP_SceneEffect.SetShowDate] Set is Failed"}));
}

TEST_F(ZovuzaPassOpeningEffectTest, CellsRollDigitsUntilTheStopThenStopRateChangesLaterOnTheirCharacter) {
    VP_Random_Number* still = AddCell(0, "1");
    VP_Random_Number* early = AddCell(3, "A");
    VP_Random_Number* late = AddCell(6, "B");
    for (VP_Random_Number* cell : {still, early, late}) cell->gameObject()->SetActive(true);

    std::vector<std::string> rolled;
    // One second of frames against a change about every 0.03 s, so the same name is recorded
    // several times in a row; the set below counts the different ones. Even the first frame has to
    // show a digit, since each recorded name is checked.
    for (int frame = 0; frame < 100; ++frame) {
        Step(kOpeningFrame);
        rolled.push_back(SpriteOf(early));
        rolled.push_back(SpriteOf(late));
    }
    EXPECT_EQ(SpriteOf(still), "template") << "a cell of rate 0 never rolls";
    for (const std::string& name : rolled) {
        // Six characters of prefix and one digit. This has to be an ASSERT, because name[6] is
        // read two lines further on.
        ASSERT_EQ(name.size(), 7u) << name;
        EXPECT_EQ(name.rfind("vpnum0", 0), 0u) << name;
        EXPECT_TRUE(name[6] >= '0' && name[6] <= '8') << name << ": 9 never shows while rolling";
    }
    EXPECT_GT(std::set<std::string>(rolled.begin(), rolled.end()).size(), 3u) << "the digits change";

    // Each cell reads the signal at its next change, shows that digit and
    // then `rate` more, 0.03 s apart. The characters are letters, which no
    // rolling digit can show.
    scene->numberstop();
    // -1 stands for not seen yet, and only the first sighting is kept. The loop allows 0.6 s, well
    // above the roughly 0.2 s that the cell of rate 6 needs, so a cell that never stops fails the
    // checks below and does not hang the test.
    float earlyAt = -1, lateAt = -1;
    const float signalled = elapsed;
    for (int frame = 0; frame < 60 && (earlyAt < 0 || lateAt < 0); ++frame) {
        Step(kOpeningFrame);
        if (earlyAt < 0 && SpriteOf(early) == "vpnum0a") earlyAt = elapsed - signalled;
        if (lateAt < 0 && SpriteOf(late) == "vpnum0b") lateAt = elapsed - signalled;
    }
    ASSERT_GE(earlyAt, 0) << "the early cell ends on its character in lower case";
    ASSERT_GE(lateAt, 0);
    // Rates 6 and 3 differ by three changes, 3 * 0.03 = 0.09 s. Both cells were activated
    // together, so the difference does not depend on when the signal fell between two changes.
    EXPECT_NEAR(lateAt - earlyAt, 3 * VP_Random_Number::ROLL_INTERVAL, 0.011f) << "three changes later";
    // Waiting for the next change and then three more takes up to about 0.12 s; the bound of five
    // intervals, 0.15 s, leaves one to spare.
    EXPECT_LE(earlyAt, (3 + 2) * VP_Random_Number::ROLL_INTERVAL + 0.011f);
    Step(0.5f);
    EXPECT_EQ(SpriteOf(early), "vpnum0a") << "the stopped cell stays";
    EXPECT_EQ(SpriteOf(late), "vpnum0b");
}

TEST_F(ZovuzaPassOpeningEffectTest, TheClipEventsPlayTheirSoundsAndKeySoundsAreSpacedByAFifthOfASecond) {
    // The number of key sounds that one "keysound" event is expected to play.
    scene->keynum = 4;
    for (const char* event : {"opening", "footstep", "keysound"})
        EXPECT_TRUE(pf::CallNamedMethod(*scene, event)) << event << " is reachable by name";
    // Long enough for the sounds at 0, 0.2, 0.4 and 0.6 s, and for a fifth at 0.8 s to be noticed
    // if the count were not kept.
    Step(1.f);
    std::vector<ZuE_SOUND_FX_TYPE> types;
    std::vector<float> keys;
    for (const Sound& s : sounds) {
        types.push_back(s.type);
        if (s.type == ZuE_SOUND_FX_TYPE::INTRO_START) keys.push_back(s.at);
    }
    EXPECT_EQ(std::count(types.begin(), types.end(), ZuE_SOUND_FX_TYPE::INTRO_BGM), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), ZuE_SOUND_FX_TYPE::COMMAND_MOVE), 1);
    ASSERT_EQ(keys.size(), 4u);
    // Four sounds have three gaps between them, 3 * 0.2 = 0.6 s.
    EXPECT_NEAR(keys.back() - keys.front(), 0.6f, 0.011f);
    EXPECT_NEAR(keys.front(), 0.f, 0.001f) << "the first at once";

    EXPECT_FALSE(scene->numstop);
    // The flag is expected straight after the call, with no frame in between; the cells read it
    // later, at their own next change.
    EXPECT_TRUE(pf::CallNamedMethod(*scene, "numberstop"));
    EXPECT_TRUE(scene->numstop);
}

TEST_F(ZovuzaPassOpeningEffectTest, TheOffsetReachesTheMaterialEveryFrame) {
    auto* renderer = root->AddComponent<pf::SpriteRenderer>();
    scene->_spriterender = pf::Ref<pf::SpriteRenderer>(renderer);
    Step(kOpeningFrame);
    // 3 is the value the scene sends before the test has touched `offset`. The second step then
    // shows that a changed offset is sent again and not only once at the start.
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("_Size"), 3.f);
    scene->offset = 5.5f;
    Step(kOpeningFrame);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("_Size"), 5.5f);
}

} // namespace
