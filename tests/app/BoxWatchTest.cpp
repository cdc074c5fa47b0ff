// The headless run's view of message boxes: the real box from its template,
// its request printed once, and the button --answer presses.
#include "app/BoxWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_MessageBox.h"

namespace {

using Type = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Lines = std::vector<std::string>;

class BoxWatchTest : public ::testing::Test {
protected:
    BoxWatchTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        LocalizationDB::localData.clear();
        LocalizationDB::localData["확인"] = "Confirm";
        LocalizationDB::localData["취소"] = "Cancel";
        RegisterUi();
        auto* source = pf::Resources::Load<pf::Template>("UIG_MessageBox");
        box = pf::Instantiate(source)->GetComponent<ZuUIG_MessageBox>();
    }
    ~BoxWatchTest() override {
        LocalizationDB::localData.clear();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // One frame, then the watch; the wall clock moves on past the buttons' guard.
    Lines Frame(app::BoxWatch& watch) {
        engine.Step(1.f / 60.f);
        wall.Advance(pf::TimeSpan::FromSeconds(1.0));
        Lines lines;
        watch.AfterFrame(lines);
        return lines;
    }
    Callback_MESSAGE_BOX Note() {
        return [this](Answer a) { answers.push_back(PfEnumTable(a).ToString(a)); };
    }

    pf::Engine engine;
    pf::ManualWallClock wall;
    ZuUIG_MessageBox* box = nullptr;
    Lines answers;
};

TEST_F(BoxWatchTest, PrintsEachRequestOnceWithItsShownTextsAndButtons) {
    app::BoxWatch watch(true, "");
    box->ShowMessage("The server is busy.", "Notice", Type::OK_CANCEL, Note());
    EXPECT_EQ(Frame(watch), Lines{"box \"Notice\": The server is busy. [OK] [Cancel]"});
    // Still the same request: nothing new, and nothing is pressed without --answer.
    EXPECT_EQ(Frame(watch), Lines{});
    EXPECT_TRUE(box->p_isShowing());
    EXPECT_TRUE(answers.empty());
}

TEST_F(BoxWatchTest, AnswersWithTheAskedButtonOrTheOnlyOneOffered) {
    struct Case {
        const char* answer;
        Type type;
        const char* line;
        const char* handlerGot;
    };
    const Case cases[] = {
        {"ok", Type::OK_CANCEL, "answered OK", "OK"},
        {"cancel", Type::OK_CANCEL, "answered Cancel", "CANCEL"},
        // A box that offers one button gets it, whatever was asked.
        {"cancel", Type::OK, "answered OK", "OK"},
        {"ok", Type::CANCEL, "answered Cancel", "CANCEL"},
        {"cancel", Type::ERROR_OK, "answered OK", "ERROR_OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + PfEnumTable(c.type).ToString(c.type));
        answers.clear();
        app::BoxWatch watch(false, c.answer);
        box->ShowMessage("message", "", c.type, Note());
        EXPECT_EQ(Frame(watch), Lines{c.line});
        EXPECT_EQ(answers, Lines{c.handlerGot});
        EXPECT_FALSE(box->p_isShowing());
    }
}

TEST_F(BoxWatchTest, AQueuedRequestIsPrintedAndAnsweredInItsTurn) {
    app::BoxWatch watch(true, "ok");
    box->ShowMessage("first", "", Type::OK, Note());
    box->ShowMessage("second", "", Type::OK, Note());
    EXPECT_EQ(Frame(watch), (Lines{"box \"\": first [OK]", "answered OK"}));
    EXPECT_EQ(Frame(watch), (Lines{"box \"\": second [OK]", "answered OK"}));
    EXPECT_EQ(answers, (Lines{"OK", "OK"}));
    EXPECT_EQ(Frame(watch), Lines{});
}

TEST_F(BoxWatchTest, AClickTheButtonGuardIgnoresIsRepeatedNextFrame) {
    app::BoxWatch watch(false, "ok");
    box->ShowMessage("first", "", Type::OK, Note());
    EXPECT_EQ(Frame(watch), Lines{"answered OK"});
    // The second box comes within the guard's half second of wall time: its
    // first press is ignored, the press of a later frame goes through.
    box->ShowMessage("second", "", Type::OK, Note());
    engine.Step(1.f / 60.f);
    Lines lines;
    watch.AfterFrame(lines);
    EXPECT_EQ(lines, Lines{"answered OK"});
    EXPECT_TRUE(box->p_isShowing());
    EXPECT_EQ(answers, Lines{"OK"});
    EXPECT_EQ(Frame(watch), Lines{});
    EXPECT_EQ(answers, (Lines{"OK", "OK"}));
}

// The watch asks the boxes that exist whether one shows: a box cloned after
// quiet frames is listed and shown in its first frame, and a destroyed one
// leaves the list, so nothing is asked of it afterwards.
TEST_F(BoxWatchTest, EveryBoxThatExistsIsWatchedFromItsFirstFrameOnScreen) {
    app::BoxWatch watch(true, "ok");
    EXPECT_EQ(Frame(watch), Lines{});
    EXPECT_EQ(Frame(watch), Lines{});
    auto* copy = pf::Instantiate(box->gameObject())->GetComponent<ZuUIG_MessageBox>();
    ASSERT_NE(copy, nullptr);
    // The copy of a hidden box is hidden and not yet created: it creates (and hides) itself when first shown.
    copy->gameObject()->SetActive(true);
    EXPECT_FALSE(copy->p_isShowing());
    EXPECT_EQ(ZuUIG_MessageBox::Existing(), (std::vector<ZuUIG_MessageBox*>{box, copy}));
    EXPECT_EQ(Frame(watch), Lines{});
    copy->ShowMessage("from the copy", "Copy", Type::OK, Note());
    EXPECT_EQ(Frame(watch), (Lines{"box \"Copy\": from the copy [OK]", "answered OK"}));
    EXPECT_EQ(answers, Lines{"OK"});

    pf::DestroyImmediate(box->gameObject());
    EXPECT_EQ(ZuUIG_MessageBox::Existing(), std::vector<ZuUIG_MessageBox*>{copy});
    EXPECT_EQ(Frame(watch), Lines{});
    copy->ShowMessage("again", "", Type::OK, Note());
    EXPECT_EQ(Frame(watch), (Lines{"box \"\": again [OK]", "answered OK"}));
    EXPECT_EQ(answers, (Lines{"OK", "OK"}));
}

} // namespace

namespace {

// Counts the clicks its object gets.
class Clicks : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    void OnClick() override { ++count; }
    int count = 0;
};

TEST_F(BoxWatchTest, APressedButtonIsClickedOnceEachTimeItComesOnScreen) {
    pf::SceneObject* panel = pf::SceneObject::Create("Choice");
    pf::SceneObject* button = pf::SceneObject::Create("BTN_QQ");
    button->transform()->SetParent(panel->transform(), false);
    auto* clicks = button->AddComponent<Clicks>();
    app::BoxWatch watch(false, "", {"BTN_QQ", "BTN_Absent"});

    EXPECT_EQ(Frame(watch), Lines{"pressed BTN_QQ"});
    EXPECT_EQ(Frame(watch), Lines{});
    EXPECT_EQ(clicks->count, 1);
    // Hidden with its parent, then shown again: one more click.
    panel->SetActive(false);
    EXPECT_EQ(Frame(watch), Lines{});
    panel->SetActive(true);
    EXPECT_EQ(Frame(watch), Lines{"pressed BTN_QQ"});
    EXPECT_EQ(clicks->count, 2);
}

} // namespace
