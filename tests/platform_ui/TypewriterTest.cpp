#include "platform/ui/Typewriter.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/ui/Label.h"

namespace {

using pf::ui::Label;
using pf::ui::Typewriter;

class TypewriterTest : public uicore::CoreFixture {
protected:
    // Tearing the scene down disables the effects, which finishes them and
    // runs the callbacks: do it while this fixture is still whole.
    ~TypewriterTest() override { engine.reset(); }

    // A label with the text and a typewriter that starts on the next frame.
    Typewriter* Make(const std::string& text) {
        label = MakeWidget<Label>("Text");
        label->SetText(text);
        auto* tw = label->gameObject()->AddComponent<Typewriter>();
        tw->onFinished.push_back(pf::ui::EventDelegate([this] { ++finished; }));
        return tw;
    }
    // 40 characters/s is one every 0.025 s; 0.03 s frames take one each.
    void Frame(float dt = 0.03f) { engine->Step(dt); }

    Label* label = nullptr;
    int finished = 0;
};

TEST_F(TypewriterTest, WritesFortyCharactersASecond) {
    Typewriter* tw = Make("abcd");
    EXPECT_EQ(tw->charsPerSecond, 40);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Frame();
        shown.push_back(label->Text());
        EXPECT_EQ(finished, i == 3 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    EXPECT_FALSE(tw->IsActive());
    Frame();
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->Text(), "abcd");
}

TEST_F(TypewriterTest, LongFramesWriteSeveralCharacters) {
    Make("abcdefgh");
    Frame();
    Frame(0.1f);   // four more steps are due
    EXPECT_EQ(label->Text(), "abcde");
}

TEST_F(TypewriterTest, MarkupIsWrittenWhole) {
    Make("[FF0000]ab[-]c");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        Frame();
        shown.push_back(label->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"[FF0000]a", "[FF0000]ab[-]", "[FF0000]ab[-]c"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, FinishShowsAllAtOnceAndNotifiesOnce) {
    Typewriter* tw = Make("a long text");
    Frame();
    ASSERT_TRUE(tw->IsActive());
    Typewriter* seen = nullptr;
    tw->onFinished.push_back(pf::ui::EventDelegate([&] { seen = Typewriter::current; }));
    tw->Finish();
    EXPECT_EQ(label->Text(), "a long text");
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen, tw);
    EXPECT_EQ(Typewriter::current, nullptr);
    tw->Finish();
    Frame();
    EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, RestartWritesTheLabelsNewTextFromTheStart) {
    Typewriter* tw = Make("first");
    Frame();
    tw->Finish();
    EXPECT_EQ(finished, 1);
    label->SetText("xyz");
    tw->ResetToBeginning();   // the first character shows at once
    EXPECT_TRUE(tw->IsActive());
    EXPECT_EQ(label->Text(), "x");
    Frame();
    Frame();
    EXPECT_EQ(label->Text(), "xyz");
    EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterTest, DisablingFinishesARunUnderWay) {
    Typewriter* tw = Make("abcdef");
    Frame();
    tw->SetEnabled(false);
    EXPECT_EQ(label->Text(), "abcdef");
    EXPECT_EQ(finished, 1);

    // Enabled and disabled again before writing anything: nothing to finish.
    tw->SetEnabled(true);
    tw->SetEnabled(false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->IsActive());
}

} // namespace
