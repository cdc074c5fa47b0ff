#include "ui/studio/OvikByteCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"
#include "ui/UiRegistration.h"

namespace {

class OvikByteCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        RegisterUi();
    }
    void TearDown() override { pf::SetLogEcho(true); }

    // An input field, a count label and the limiter, wired before the object
    // wakes up, as a template would have them.
    OvikByteCount* Make(int maxBytes) {
        auto* go = pf::SceneObject::Create("Name");
        go->SetActive(false);
        input = go->AddComponent<pf::ui::InputField>();
        auto* labelGo = pf::SceneObject::Create("Count");
        labelGo->transform()->SetParent(go->transform(), false);
        label = labelGo->AddComponent<pf::ui::Label>();
        auto* counter = go->AddComponent<OvikByteCount>();
        counter->MAX_BYTE_COUNT = maxBytes;
        counter->textInput = pf::Ref<pf::ui::InputField>(input);
        counter->targetLabel = pf::Ref<pf::ui::Label>(label);
        go->SetActive(true);
        return counter;
    }

    pf::Engine engine;
    pf::ui::InputField* input = nullptr;
    pf::ui::Label* label = nullptr;
};

struct Case {
    const char* what;
    int maxBytes;
    std::string typed;
    std::string kept;
    std::string shown;
};

// Each limit at the count and one past it. A character EUC-KR cannot hold
// (똠 lies outside KS X 1001, an emoji and U+20000 outside the BMP) costs
// the one byte of the "?" that replaces it when the text is encoded.
TEST_F(OvikByteCountTest, CutsTheValueToTheLimitInWholeCharacters) {
    const std::vector<Case> cases = {
        {"ascii at the limit", 5, "abcde", "abcde", "5/5 byte"},
        {"ascii one past", 5, "abcdef", "abcde", "5/5 byte"},
        {"ten syllables in 20", 20, "가나다라마바사아자차", "가나다라마바사아자차", "20/20 byte"},
        {"an eleventh syllable", 20, "가나다라마바사아자차카", "가나다라마바사아자차", "20/20 byte"},
        {"no half syllable", 5, "가나다", "가나", "4/5 byte"},
        {"mixed", 4, "a가b", "a가b", "4/4 byte"},
        {"unmappable syllable at the limit", 3, "ab똠", "ab똠", "3/3 byte"},
        {"unmappable syllable one past", 3, "ab똠c", "ab똠", "3/3 byte"},
        {"emoji at the limit", 7, "가나다\xF0\x9F\x98\x80", "가나다\xF0\x9F\x98\x80", "7/7 byte"},
        {"emoji one past", 6, "가나다\xF0\x9F\x98\x80", "가나다", "6/6 byte"},
        {"supplementary CJK at the limit", 2, "a\xF0\xA0\x80\x80", "a\xF0\xA0\x80\x80", "2/2 byte"},
        {"supplementary CJK one past", 2, "a\xF0\xA0\x80\x80" "b", "a\xF0\xA0\x80\x80", "2/2 byte"},
        {"a zero limit", 0, "a", "", "0/0 byte"},
        {"well under", 10, "a", "a", "1/10 byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.maxBytes);
        input->SetValue(c.typed);
        EXPECT_EQ(input->Value(), c.kept);
        EXPECT_EQ(label->Text(), c.shown);
    }
}

// Typing one character more than fits is one change: the cut does not raise
// the change event again, and no listener ever sees half a surrogate pair.
TEST_F(OvikByteCountTest, TheCutRaisesNoFurtherChangeAndLeavesNoHalfPair) {
    Make(6);
    input->SetValue("가나다");
    std::vector<std::string> seen;
    input->onChange.emplace_back([this, &seen] { seen.push_back(input->Value()); });
    input->Insert("\xF0\x9F\x98\x80");
    EXPECT_EQ(seen, std::vector<std::string>{"가나다"});
    EXPECT_EQ(input->Value(), "가나다");
    EXPECT_EQ(label->Text(), "6/6 byte");
}

TEST_F(OvikByteCountTest, JoinsOnlyAnEmptyChangeList) {
    auto* go = pf::SceneObject::Create("Name");
    go->SetActive(false);
    auto* field = go->AddComponent<pf::ui::InputField>();
    int other = 0;
    field->onChange.emplace_back([&other] { ++other; });
    auto* counter = go->AddComponent<OvikByteCount>();
    counter->MAX_BYTE_COUNT = 2;
    counter->textInput = pf::Ref<pf::ui::InputField>(field);
    go->SetActive(true);
    EXPECT_EQ(field->onChange.size(), 1u);
    field->SetValue("abc");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(field->Value(), "abc");
}

TEST_F(OvikByteCountTest, WithoutALabelNothingIsCut) {
    OvikByteCount* counter = Make(2);
    counter->targetLabel = {};
    input->SetValue("abc");
    EXPECT_EQ(input->Value(), "abc");
}

} // namespace
