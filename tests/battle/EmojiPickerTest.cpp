// The emoji picker on the manual clock: two emojis per window, the warning
// line for more, a new window after it lapses, the area a "Comeon" emoji
// carries, the emoticon set of the pictures and the toggle area.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_Emoji.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ChatSceneFixture.h"
#include "ui/UiRegistration.h"
#include "ui/base/FadeControl.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::ChatType;

constexpr float kEmojiPickerStep = 0.05f;

// The chat popup as the picker reaches it, keeping what it was asked to
// send instead of asking a facade.
class SentEmojis : public ChattingManager {
public:
    std::vector<std::string> sent;
    ChatType lastType{};
    bool CheckMessage(ChatType chatType, const std::string& message) override {
        lastType = chatType;
        sent.push_back(message);
        return false;
    }
};

class EmojiPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = dwtest::StartChatScene(engine, kEmojiPickerStep);
        ASSERT_NE(session, nullptr);
        session->player->currentFieldType = 7;
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        chat = pf::SceneObject::Create("Chat")->AddComponent<SentEmojis>();
        // Present, so the chat goes as far as its checks.
        pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    Ingame_Emoji& Picker() {
        if (!picker) {
            pf::SceneObject* root = pf::SceneObject::Create("Emoji");
            Ingame_Emoji::BuildContent(*root, {"smile", "Comeon"});
            picker = Ingame_Emoji::inst();
        }
        return *picker;
    }
    // Taps the button of that kind, as the player does.
    void Tap(std::size_t button) {
        Picker().emojis[button]->GetComponent<OvikTweenButton>()->Tap();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kEmojiPickerStep);
    }
    void Open() { Picker().OpenSelectEmoji(); }

    pf::Engine engine;
    Ingame* session = nullptr;
    SentEmojis* chat = nullptr;
    Ingame_Emoji* picker = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(EmojiPickerTest, ThreeTapsInASecondSendTwoAndWarnOnceThenANewWindowSendsAgain) {
    Open();
    Tap(0);
    Frames(5);
    Tap(0);
    Frames(5);
    Tap(0);
    EXPECT_EQ(chat->sent.size(), 2u);
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_EQ(actionLog[0], "메시지 숫자를 초과했습니다. 잠시 후에 시도해주세요.");
    EXPECT_EQ(chat->lastType, ChatType::Emoji);
    EXPECT_TRUE(Picker().TimerIsEnabled());

    Frames(110); // six seconds after the first
    EXPECT_FALSE(Picker().TimerIsEnabled());
    Tap(0);
    EXPECT_EQ(chat->sent.size(), 3u);
    EXPECT_EQ(actionLog.size(), 1u);
}

TEST_F(EmojiPickerTest, ATapSendsTheTappedButtonsPicture) {
    Open();
    Tap(0);
    Tap(1);
    EXPECT_EQ(chat->sent, (std::vector<std::string>{"smile_default", "Comeon_default"}));
}

TEST_F(EmojiPickerTest, PicturesComeFromTheActiveEmoticonSetOrTheDefaultOne) {
    for (const auto& [active, expected] :
         std::vector<std::pair<std::string, std::string>>{{"", "smile_default"}, {"cat", "smile_cat"}}) {
        SCOPED_TRACE(active);
        if (picker) {
            pf::DestroyImmediate(picker->gameObject());
            picker = nullptr;
        }
        session->player->fieldCharacter->activeEmoticon = active;
        Open();
        EXPECT_EQ(Picker().emojis[0]->sprite->SpriteName(), expected);
    }
}

TEST_F(EmojiPickerTest, TheCloseAreaTogglesThePickerAndTheBackKeyClosesIt) {
    pf::ui::EventTrigger* area =
        Picker().transform()->Find("More/closeArea")->gameObject()->GetComponent<pf::ui::EventTrigger>();
    EXPECT_FALSE(Picker().IsOpen());
    area->OnClick();
    EXPECT_TRUE(Picker().IsOpen());
    EXPECT_TRUE(Picker().IsBackKeyActive(dw::BackKeyTarget::EmojiSelect));
    area->OnClick();
    EXPECT_FALSE(Picker().IsOpen());
    area->OnClick();
    Picker().OnBackKey(dw::BackKeyTarget::EmojiSelect);
    EXPECT_FALSE(Picker().IsOpen());
}

TEST_F(EmojiPickerTest, APickerWithAFadeStaysOpenUntilItHasFadedOut) {
    RegisterUi(); // the fade's finish runs its method by name
    pf::SceneObject* panel = Picker().transform()->Find("SelectEmoji")->gameObject();
    panel->AddComponent<pf::ui::Panel>();
    auto* fade = panel->AddComponent<FadeControl>();
    Open();
    Frames(4);
    ASSERT_TRUE(Picker().IsOpen());

    Picker().CloseSelectEmoji();
    EXPECT_TRUE(fade->IsFading());
    EXPECT_TRUE(Picker().IsOpen()) << "fading, not yet closed";
    Frames(1);
    Picker().CloseSelectEmoji(); // a second close while fading starts nothing new
    Frames(static_cast<int>(fade->FADE_SPEED / kEmojiPickerStep) + 2);
    EXPECT_FALSE(Picker().IsOpen());
    EXPECT_FALSE(fade->IsFading());

    // Open again: it shows at once and a close fades it again.
    Open();
    Frames(4);
    EXPECT_TRUE(Picker().IsOpen());
    Picker().CloseSelectEmoji();
    Frames(static_cast<int>(fade->FADE_SPEED / kEmojiPickerStep) + 2);
    EXPECT_FALSE(Picker().IsOpen());
}

} // namespace
