// The battle chat popup on its own: the history's capacity and scrolling,
// the send checks (last words, the restriction, a winner), the action-log
// lines made of chat messages, peers' markup shown as text, and the input in
// modes without chat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/ChattingManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/engine/Transform.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/support/WidgetTaps.h"

namespace {

using Duskwarden::Model::ChatModel;
using Duskwarden::Model::ChatType;
using Duskwarden::Model::PlayMode;

// Shared by the scene's start and every later step, so ten frames advance the engine by 0.5.
constexpr float kChatPanelStep = 0.05f;

const std::vector<std::pair<std::string, std::string>> Texts = {
    {"Concept/Map_Name/HARBOR", "Harbor"},
    {"피스존", "peace zone"},
    {"발굴금지구역", "no-dig zone"},
    {"불이야!", "Fire in {0}!"},
    {"일정시간동안공통필드스킬입니다", "{0}: {1} for a while"},
    {"비정상적인접근행위가감지", "Intrusion in {0}"},
    {"누군가가 해킹을 시도하고있습니다.", "Someone is hacking"},
    {"유언은 2번까지만 입력할 수 있습니다.", "Two last words only"},
    {"밝고 아름다운 채팅창을 만들어 보아요.", "Keep it friendly"},
};

class ChatPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = dwtest::StartChatScene(engine, kChatPanelStep);
        // A fatal check: without a session the lines below would dereference null, and gtest skips
        // the test body when SetUp fails this way.
        ASSERT_NE(session, nullptr);
        session->player->fieldCharacter->userNickname = "Wren";
        // The mode and the win flag live in singletons that outlast the test, so they are set here
        // and put back in TearDown.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        ZuNetworkManager::Instance().isGameWin = false;
        std::vector<LocalizationDataRawData> records;
        // The same text fills all 16 columns, so the result does not depend on which language's
        // column is read.
        for (const auto& [key, text] : Texts) records.push_back({key, std::vector<std::string>(16, text)});
        // Emptied before loading so that no entry from an earlier test can answer for a key
        // missing above.
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
        // Keeps the text and the emoji but drops the log type; the type is checked through the
        // panel's history instead.
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string& emoji) { actionLog.push_back({text, emoji}); });
    }
    void TearDown() override {
        // The check covers a SetUp that stopped before there was a session.
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        ZuNetworkManager::Instance().isGameWin = false;
        LocalizationDB::localData.clear();
    }
    // Builds the panel on first use, under a camera tagged as the main one, and afterwards returns
    // the same instance. A test that destroys the panel gets a new one from the next call.
    ChattingManager& Chat() {
        if (!ChattingManager::inst()) {
            pf::SceneObject* camera = pf::SceneObject::Create("Camera");
            camera->AddComponent<pf::Camera>();
            camera->SetTag("MainCamera");
            pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/ChattingManager"), camera);
        }
        return *ChattingManager::inst();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kChatPanelStep);
    }
    void Post(int count) {
        for (int i = 0; i < count; ++i) session->eventManager->MakeActionLog(AllLogType::LOG, "line " + std::to_string(i));
    }
    // The frames after opening give the popup time to finish its opening and fill its views before
    // anything is read from them.
    void OpenAndSettle() {
        Chat().openPopup();
        Frames(10);
    }
    // Views are numbered from the newest line, so view 0 holds what was posted last. Reads the
    // existing panel and does not build one.
    std::string ShownText(std::size_t view) const {
        return ChattingManager::inst()->Logs()[view]->Message()->Text();
    }

    pf::Engine engine;
    Ingame* session = nullptr;
    std::vector<std::pair<std::string, std::string>> actionLog;
};

TEST_F(ChatPanelTest, TheHistoryKeepsTheNewestHundredAndScrollsOnlyPastTwentyLines) {
    ChattingManager& chat = Chat();
    Post(101);
    ASSERT_EQ(chat.History().size(), 100u);
    EXPECT_EQ(chat.History().front().chatLog, "line 100");
    EXPECT_EQ(chat.History().back().chatLog, "line 1") << "the 101st line drops the oldest";

    // Twenty lines exactly fill the twenty views and need no scrolling; one more is the smallest
    // history that does.
    for (const auto& [lines, scrolls] : std::vector<std::pair<int, bool>>{{20, false}, {21, true}}) {
        SCOPED_TRACE(lines);
        // Session and panel are both replaced so that the round starts from an empty history; the
        // hundred lines from above would make either case scroll.
        Ingame::Destroy();
        session = Ingame::InitScenario();
        pf::DestroyImmediate(ChattingManager::inst()->gameObject());
        Frames(1);
        ChattingManager& fresh = Chat();
        Post(lines);
        OpenAndSettle();
        EXPECT_EQ(fresh.Scrolling(), scrolls);
        EXPECT_EQ(ShownText(0), "line " + std::to_string(lines - 1));
        // Index 19 is the last view, so even the case without scrolling has to use all twenty.
        EXPECT_TRUE(fresh.Logs()[19]->gameObject()->ActiveSelf());
        fresh.close();
        Frames(10);
    }
}

TEST_F(ChatPanelTest, AHundredLinesScrollThroughTheTwentyViewsBothWays) {
    ChattingManager& chat = Chat();
    // A full history: with 100 lines and 20 views the index can run from 0 to 100 - 20 = 80.
    Post(100);
    OpenAndSettle();
    ASSERT_TRUE(chat.Scrolling());
    // The views always show twenty neighbouring lines from the index, in order.
    const auto inOrder = [&chat] {
        // View i has to show history entry Index + i. At index 30, for example, view 0 shows entry
        // 30 and view 19 shows entry 49. The failure names the first view that differs.
        for (std::size_t i = 0; i < chat.Logs().size(); ++i) {
            const std::string& expected = chat.History()[static_cast<std::size_t>(chat.Index()) + i].chatLog;
            if (chat.Logs()[i]->Message()->Text() != expected) return ::testing::AssertionFailure() << "view " << i;
        }
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(inOrder());
    // The twenty views together are taller than the visible area: the first is in sight and the
    // last is not, which leaves room to move views before a gap can be seen.
    EXPECT_TRUE(chat.Logs().front()->IsShowing());
    EXPECT_FALSE(chat.Logs().back()->IsShowing());

    int deepest = 0;
    // The limit of 2000 steps ends the loop if the index stops advancing, so a stuck list fails
    // the check below instead of hanging the test.
    for (int step = 0; step < 2000 && chat.Index() < 80; ++step) {
        chat.Scroll()->MoveRelative({0.f, 10.f, 0.f});
        ASSERT_TRUE(inOrder()) << "down, step " << step;
        // Remembers the highest index passed, so a step that jumped beyond 80 would show even
        // though the loop then ends.
        deepest = std::max(deepest, chat.Index());
    }
    EXPECT_EQ(deepest, 80) << "the last line view reaches the oldest line";
    // Another 500 units of movement at the end of the list; an index above 80 would make the last
    // view read past the history.
    for (int step = 0; step < 50; ++step) chat.Scroll()->MoveRelative({0.f, 10.f, 0.f});
    EXPECT_EQ(chat.Index(), 80) << "no view past the oldest line";

    // The way back is walked separately because views are then reused from the other end, and the
    // order is checked after each move here too.
    for (int step = 0; step < 2000 && chat.Index() > 0; ++step) {
        chat.Scroll()->MoveRelative({0.f, -10.f, 0.f});
        ASSERT_TRUE(inOrder()) << "up, step " << step;
    }
    EXPECT_EQ(chat.Index(), 0);
    EXPECT_EQ(chat.Logs().front()->Message()->Text(), "line 99");
    // The newest line comes into view a little further up, and no view goes past it.
    for (int step = 0; step < 15; ++step) chat.Scroll()->MoveRelative({0.f, -10.f, 0.f});
    EXPECT_TRUE(chat.Logs().front()->IsShowing());
    EXPECT_EQ(chat.Index(), 0);
    EXPECT_TRUE(inOrder());
}

TEST_F(ChatPanelTest, ALineWhileClosedOnlyEntersTheHistoryAndOneWhileOpenIsShownHighlighted) {
    ChattingManager& chat = Chat();
    // Posted while the popup is closed: the history takes the line, and opening later fills the
    // views from it.
    Post(1);
    EXPECT_FALSE(chat.IsOpening());
    EXPECT_EQ(ShownText(0), "") << "closed, the views are not refilled";
    OpenAndSettle();
    EXPECT_EQ(ShownText(0), "line 0");
    // One line needs one view, so the second stays hidden rather than showing an empty row.
    EXPECT_FALSE(chat.Logs()[1]->gameObject()->ActiveSelf());

    session->eventManager->SendNotiMsg("Storm");
    EXPECT_TRUE(chat.IsOpening());
    Frames(3);
    // A notice is wrapped in its own colour tag before it is stored, so the tag is part of the
    // text that is compared.
    EXPECT_EQ(ShownText(0), "[ffdf48]Storm[-]");
    EXPECT_TRUE(chat.Logs()[0]->Highlight()->Enabled());
    chat.close();
    EXPECT_FALSE(chat.IsOpening());
    // Checked without stepping a frame: closing switches the highlight off at once, so it is not
    // still lit at the next opening.
    EXPECT_FALSE(chat.Logs()[0]->Highlight()->Enabled());
}

// The check matrix: whether the message may go out and the line a refusal leaves.
struct CheckCase {
    const char* name;
    ChatType type;
    bool ended;      // the player's game is over
    bool won;
    bool restricted;
    int lastWords;   // last words left
    bool allowed;
    const char* line; // the refusal's history line, "" for none
    int lastWordsAfter;
};

TEST_F(ChatPanelTest, CheckMessageFollowsLastWordsRestrictionAndTheWinner) {
    // After the end, a sender who has not won spends one last word per message: 2, 1, 0, then
    // refusal. The type DEADWORD is held to the same count even while alive. A winner spends none.
    // The restriction stops ordinary, team and emoji messages, the winner's included, but lets
    // last words and hacking messages through.
    const std::vector<CheckCase> cases = {
        {"ordinary", ChatType::NONE, false, false, false, 2, true, "", 2},
        {"dead, first", ChatType::NONE, true, false, false, 2, true, "", 1},
        {"dead, second", ChatType::TEAM, true, false, false, 1, true, "", 0},
        {"dead, third", ChatType::NONE, true, false, false, 0, false, "Two last words only", 0},
        {"last words while alive", ChatType::DEADWORD, false, false, false, 0, false, "Two last words only", 0},
        {"hacking after the end", ChatType::Hacking, true, false, false, 0, true, "", 0},
        {"winner after the end", ChatType::NONE, true, true, false, 0, true, "", 0},
        {"restricted ordinary", ChatType::NONE, false, false, true, 2, false, "[ff0000]Wren : Keep it friendly[-]", 2},
        {"restricted team", ChatType::TEAM, false, false, true, 2, false, "[ff0000]Wren : Keep it friendly[-]", 2},
        {"restricted emoji", ChatType::Emoji, false, false, true, 2, false, "[ff0000]Wren : Keep it friendly[-]", 2},
        {"restricted last words", ChatType::NONE, true, false, true, 2, true, "", 1},
        {"restricted hacking", ChatType::Hacking, false, false, true, 2, true, "", 2},
        {"restricted winner", ChatType::NONE, true, true, true, 2, false, "[ff0000]Wren : Keep it friendly[-]", 2},
    };
    ChattingManager& chat = Chat();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A finished game is expressed by the mode status alone; together with the win flag it
        // separates the dead from the winner.
        ZuGameManager::Instance().set_p_modeStatus(c.ended ? ZuE_GAME_MODE::PLAYEND : ZuE_GAME_MODE::PLAYING);
        ZuNetworkManager::Instance().isGameWin = c.won;
        session->game->isChatRestricted = c.restricted;
        // With an argument this sets the count and without one it reads it. Setting it for each
        // case keeps the words spent by one from affecting the next.
        session->player->LastWordCount(c.lastWords);
        // The cases share one history, so a refusal is recognised by its growth. This works while
        // the history stays below its capacity of 100; when full, a new line would leave the size
        // unchanged.
        const std::size_t before = chat.History().size();
        EXPECT_EQ(chat.CheckMessage(c.type, "hi"), c.allowed);
        EXPECT_EQ(session->player->LastWordCount(), c.lastWordsAfter);
        const std::string line = chat.History().size() > before ? chat.History().front().chatLog : std::string();
        // An allowed message has to leave no line here: CheckMessage only decides, and adding the
        // text is a separate call.
        EXPECT_EQ(line, c.line);
    }
    EXPECT_FALSE(chat.CheckMessage(ChatType::NONE, "")) << "an empty message";
}

TEST_F(ChatPanelTest, ChatMessagesBecomeActionLogLinesWithPeersMarkupShownAsText) {
    struct Case {
        const char* nick;
        const char* message;
        ChatType type;
        int sub;
        std::string line;
        std::string emoji;
    };
    // An opening bracket from a peer becomes "[[]", so "[-]" turns into "[[]-]" and is read as
    // text, while the tags the panel adds itself stay active. A sub of 1 puts the map's name into
    // the line and 0 leaves it out. An emoji's name travels in its own field, and a hacking
    // message with no known text is shown as it came, escaped and in red.
    const std::vector<Case> cases = {
        {"Mina", "hello", ChatType::NONE, 0, "Mina : hello", ""},
        {"[FF0000]Admin", "[ff0000]you are banned[-]", ChatType::TEAM, 0,
         "[[]FF0000]Admin : [[]ff0000]you are banned[[]-]", ""},
        {"Mina", "farewell", ChatType::DEADWORD, 0, "[ff0000]Mina : farewell[-]", ""},
        {"Mina", "smile_default", ChatType::Emoji, 0, "Mina : ", "smile_default"},
        {"Mina", "Comeon_default", ChatType::Emoji, 1, "Mina : Harbor ", "Comeon_default"},
        {"", "PEACEMAKER_TEAM", ChatType::Public, 1, "[FFFFFF]Harbor: peace zone for a while[-]", ""},
        {"", "NO_EXCAVATION", ChatType::Public, 1, "[FFFFFF]Harbor: no-dig zone for a while[-]", ""},
        {"", "SUPER_EYE", ChatType::Public, 1, "[FFFFFF]Harbor:  for a while[-]", ""},
        {"", "ARSON", ChatType::Public, 1, "[FFFFFF]Fire in Harbor![-]", ""},
        {"Mina", "HackMsg1", ChatType::Hacking, 0, "[ff0000]Someone is hacking[-]", ""},
        {"Mina", "HackMsg2", ChatType::Hacking, 1, "[ff0000]Intrusion in Harbor[-]", ""},
        {"Mina", "[b]raw", ChatType::Hacking, 0, "[ff0000][[]b]raw[-]", ""},
    };
    ChattingManager& chat = Chat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case, so the size check below also proves that one message makes
        // exactly one line.
        actionLog.clear();
        chat.ChatTextAdd(c.nick, c.message, c.type, c.sub);
        ASSERT_EQ(actionLog.size(), 1u);
        EXPECT_EQ(actionLog[0].first, c.line);
        EXPECT_EQ(actionLog[0].second, c.emoji);
        // The history tells emoji lines from plain ones by type, and a line counts as an emoji
        // line exactly when it carries an emoji name.
        EXPECT_EQ(chat.History().front().type, c.emoji.empty() ? AllLogType::LOG : AllLogType::EMOJI);
    }
}

TEST_F(ChatPanelTest, AnotherPlayersLineGoesToTheActionLogAndTheHistory) {
    Chat();
    // Called directly, as for a message received from a peer: the one call has to reach both the
    // event's listeners and the panel's own history.
    ChattingManager::inst()->ChatTextAdd("Mina", "over here", ChatType::NONE, 0);
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_EQ(actionLog[0].first, "Mina : over here");
    EXPECT_EQ(ChattingManager::inst()->History().front().chatLog, "Mina : over here");
}

TEST_F(ChatPanelTest, ModesWithoutChatDisableTheInputWithAnOrangeNotice) {
    const pf::Camera* touch = dwtest::MakeTouchCamera();
    // NONE is the session's mode before any record set it: chat stays open.
    for (PlayMode mode : {PlayMode::AI, PlayMode::RANK, PlayMode::TOURNURMENT, PlayMode::TUTORIAL, PlayMode::NORMAL,
                          PlayMode::TEAM, PlayMode::NONE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each mode gets a new panel, so an input disabled by the previous mode cannot carry over.
        if (ChattingManager* old = ChattingManager::inst()) pf::DestroyImmediate(old->gameObject());
        Frames(1);
        // Set before the panel is built and opened, so the mode is in place whichever of the two
        // steps reads it.
        session->game->mode = static_cast<int>(mode);
        ChattingManager& chat = Chat();
        OpenAndSettle();
        // Leaves AI, RANK, TOURNURMENT and TUTORIAL as the modes in which the input must be off.
        const bool chatless = mode != PlayMode::NORMAL && mode != PlayMode::TEAM && mode != PlayMode::NONE;
        EXPECT_EQ(chat.Input()->Enabled(), !chatless);
        // A finger on the input's place reaches it only where chat is open.
        pf::SceneObject* input = chat.Input()->touchArea.Get();
        // Checks the touch itself and not just the flag: a disabled input must not be what the
        // finger hits at that place.
        EXPECT_EQ(dwtest::FingerReaches(input, touch) == input, !chatless);
        const std::string& text = chat.InputLabel()->Text();
        // rfind with position 0 can match only at the very start, so this tests for a prefix; the
        // colour tag must be there in the modes without chat and absent in the others.
        EXPECT_EQ(text.rfind("[FF4500]", 0) == 0, chatless) << text;
        // TEAM is the one mode whose messages go out as team chat; the modes without chat keep the
        // plain type.
        EXPECT_EQ(chat.MyChatType(), mode == PlayMode::TEAM ? ChatType::TEAM : ChatType::NONE);
        // Closed and given frames to finish before the next round destroys the panel.
        chat.close();
        Frames(10);
    }
}

} // namespace
