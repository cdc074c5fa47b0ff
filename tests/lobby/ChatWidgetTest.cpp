// The chat widgets of the rooms before a match: the kept lines and their
// limit, the log panel, the ticker and the idle line, blocked chat, the list
// line, the matching variant on the matching socket's queue, and the waiting
// room's chat sent through the battle facade to the development server's
// battle peer and shown once the peer accepts it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/matching/MatchingSocket.h"
#include "data/records/BattleOptionParam.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_Chat_Item.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "platform/engine/BoxCollider.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Markup.h"
#include "tests/lobby/WaitingRoomFixture.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace waitingtest {
namespace {

using nlohmann::json;

// The idle line is expected as a caption of the input and is not kept as a line. The blocked line
// below is added to the kept lines like any other.
constexpr const char* kIdle = "대화를 할 수 있습니다.";
constexpr const char* kBlocked = "밝고 아름다운 채팅창을 만들어 보아요.";

// Tests of the widget alone build one with Make() and feed it lines directly. Tests of sending
// call EnterPeerRoom() and use the chat of the waiting room, whose lines travel to the peer and
// back. In both, the list is read after engine.Step() has run a frame.
class ChatWidgetTest : public WaitingRoomFixture {
protected:
    // A widget of its own from the template, set up as an owner sets it up.
    template <class Widget>
    Widget* Make(void (*build)(pf::SceneObject&)) {
        pf::SceneObject* go = pf::SceneObject::Create("Chat");
        // The template's children are built before the component is added and Init() runs last, so
        // the widget finds its labels and input in place.
        build(*go);
        auto* widget = go->AddComponent<Widget>();
        widget->Init();
        engine.Step(0.016f);
        return widget;
    }
    ZuUIL_Chat* Chat() { return Make<ZuUIL_Chat>(&ZuUIL_Chat::BuildTemplate); }

    // The list's lines as shown, top first.
    static std::vector<std::string> Listed(const ZuUIL_Chat& chat) {
        std::vector<std::string> lines;
        auto items = chat.p_scrollView()->GetItemList<ZuUIL_Chat_Item>(true);
        // A missing item list gives the same empty result as a list without lines, so tests can
        // compare with plain vectors.
        if (!items) return lines;
        for (ZuUIL_Chat_Item* item : *items) lines.push_back(item->p_chatLabel()->Text());
        return lines;
    }
    static pf::ui::InputField* Input(ZuUIL_Chat& chat, const char* name = "Label_Input") {
        return ZuObjectFinder::FindChild(chat.gameObject(), name)->GetComponent<pf::ui::InputField>();
    }
    static bool InputTouchable(ZuUIL_Chat& chat) {
        return ZuObjectFinder::FindChild(chat.gameObject(), "Label_Input")->GetComponent<pf::BoxCollider>()->Enabled();
    }
    static void Type(pf::ui::InputField* input, const std::string& text) {
        // Setting the value just fills the field. Submit() is what makes the widget take the text.
        input->SetValue(text);
        input->Submit();
    }
    static json Scenario(const std::string& name) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        // A scenario that can't be opened leaves the text empty, and parsing that throws, so the
        // test ends here instead of running with an empty peer.
        return json::parse(text.str());
    }
    // The waiting room of a private room on the peer, with its chat answered
    // as the scenario's "chat" entry says.
    void EnterPeerRoom(const json& chatReplies) {
        json scenario = Scenario("waiting-room");
        // The replies must be in place before Load() hands the scenario to the peer. An entry with
        // "rst" accepts a line, and one with "cod" and "msg" refuses it.
        scenario["methods"]["chat"] = chatReplies;
        peer.Load(scenario);
        ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::HIDDEN;
        Duskwarden::Model::BattleOptionParam options;
        options.SetLocation("GO").SetHost(true);
        MakeFacade()->CreatePrivateRoom(options, PlayMode::HIDDEN);
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so a room
        // that never reaches WAIT also shows up as later failures in the test.
        ASSERT_TRUE(StepUntil([&] { return Room()->p_waitRoomStatus() == State::WAIT; }));
    }
};

TEST_F(ChatWidgetTest, TheHundredAndFirstLineDropsTheOldest) {
    ZuUIL_Chat* chat = Chat();
    for (int i = 1; i <= 100; ++i) chat->CreateChat("line " + std::to_string(i));
    EXPECT_EQ(chat->p_lines().size(), 100u);
    EXPECT_EQ(chat->p_lines().front(), "line 1");
    chat->CreateChat("line 101");
    ASSERT_EQ(chat->p_lines().size(), 100u);
    EXPECT_EQ(chat->p_lines().front(), "line 2");
    EXPECT_EQ(chat->p_lines().back(), "line 101");
}

TEST_F(ChatWidgetTest, AClosedLogShowsTheNewLineInTheInputAndOpeningShowsAllOldestFirst) {
    ZuUIL_Chat* chat = Chat();
    EXPECT_FALSE(chat->IsLogOpen());
    // While the log is closed the input field serves as the ticker, so its collider is off and a
    // tap can't start typing into it.
    EXPECT_FALSE(InputTouchable(*chat));
    EXPECT_EQ(chat->InputCaption(), kIdle);

    chat->UpdateChat("Moss", "hi");
    chat->UpdateChat("Ash", "hello");
    EXPECT_EQ(chat->InputCaption(), "Ash : hello") << "the ticker shows the latest line";
    EXPECT_TRUE(Listed(*chat).empty()) << "nothing is listed while the log is closed";

    chat->OnClick_Btn_Chat();
    engine.Step(0.016f);
    EXPECT_TRUE(chat->IsLogOpen());
    EXPECT_TRUE(InputTouchable(*chat));
    EXPECT_EQ(chat->InputCaption(), "");
    EXPECT_EQ(Listed(*chat), (std::vector<std::string>{"Moss : hi", "Ash : hello"}));

    chat->UpdateChat("Fox", "yo");
    engine.Step(0.016f);
    EXPECT_EQ(Listed(*chat), (std::vector<std::string>{"Moss : hi", "Ash : hello", "Fox : yo"}));

    // The same button closes the log again, and the caption returns to the latest line, including
    // one that arrived while the log was open.
    chat->OnClick_Btn_Chat();
    EXPECT_FALSE(chat->IsLogOpen());
    EXPECT_FALSE(InputTouchable(*chat));
    EXPECT_EQ(chat->InputCaption(), "Fox : yo");
}

TEST_F(ChatWidgetTest, ClosingWithNoLinesShowsTheIdleLine) {
    ZuUIL_Chat* chat = Chat();
    chat->OnClick_Btn_Chat();
    ASSERT_TRUE(chat->IsLogOpen());
    chat->OnClick_Btn_Close();
    EXPECT_FALSE(chat->IsLogOpen());
    EXPECT_FALSE(InputTouchable(*chat));
    EXPECT_EQ(chat->InputCaption(), kIdle);
    EXPECT_EQ(CountOf(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE), 1);

    chat->CreateChat("one");
    // Clearing must also reset the ticker, which would otherwise keep showing "one" after the line
    // is gone.
    chat->Clear();
    EXPECT_TRUE(chat->p_lines().empty());
    EXPECT_EQ(chat->InputCaption(), kIdle);
}

TEST_F(ChatWidgetTest, PlayersCannotFakeMarkupInTheirLines) {
    ZuUIL_Chat* chat = Chat();
    chat->UpdateChat("[ff0000]Ash", "[C9C9C9]system[-]");
    EXPECT_EQ(chat->p_lines().back(), pf::ui::Markup::EscapeSymbols("[ff0000]Ash") + " : " +
                                          pf::ui::Markup::EscapeSymbols("[C9C9C9]system[-]"));
    // The check above would pass even if EscapeSymbols() returned its input unchanged. This one
    // proves that the stored line really differs from the raw text.
    EXPECT_NE(chat->p_lines().back(), "[ff0000]Ash : [C9C9C9]system[-]");
}

TEST_F(ChatWidgetTest, ALineItemShowsTextsAndIgnoresOtherData) {
    pf::SceneObject* go = pf::SceneObject::Create("Item");
    // This template brings its own component, so it is fetched and not added as in Make().
    ZuUIL_Chat_Item::BuildTemplate(*go);
    auto* item = go->GetComponent<ZuUIL_Chat_Item>();
    item->SetData(std::any(std::string("Moss : hi")));
    EXPECT_EQ(item->p_chatLabel()->Text(), "Moss : hi");
    // Neither a number nor an empty value may throw or blank the label, so the earlier text has to
    // survive both.
    item->SetData(std::any(42));
    item->SetData(std::any());
    EXPECT_EQ(item->p_chatLabel()->Text(), "Moss : hi");
}

TEST_F(ChatWidgetTest, TheWaitingRoomSendsTeamChatAsTypeFourAndOtherwiseZero) {
    // This one accepting entry answers all three lines sent below.
    EnterPeerRoom(json::array({{{"rst", json::object()}}}));
    ZuUIL_Chat* chat = Room()->p_chat();
    ASSERT_NE(chat, nullptr);

    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::TEAM;
    Type(Input(*chat), "team line");
    EXPECT_EQ(Input(*chat)->Value(), "") << "the input is emptied at once";
    ASSERT_TRUE(StepUntilReceived("chat", 1));
    // TEAM_PRIVATE does not count as team chat: its line goes out with type 0, just like the one
    // sent in NORMAL.
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::TEAM_PRIVATE;
    Type(Input(*chat), "private line");
    ZuPlayerInfo::Instance()->p_PlayMode = PlayMode::NORMAL;
    Type(Input(*chat), "normal line");
    ASSERT_TRUE(StepUntilReceived("chat", 3));
    const auto sent = Received("chat");
    EXPECT_EQ(sent[0]["prm"], (json{{"message", "team line"}, {"chatType", 4}, {"chatSubType", 0}}));
    EXPECT_EQ(sent[1]["prm"]["chatType"], 0);
    EXPECT_EQ(sent[2]["prm"]["chatType"], 0);

    // Each accepted line comes back to the room's chat with the user's nickname.
    ASSERT_TRUE(StepUntil(
        [&] { return chat->p_lines().size() >= 3 && chat->p_lines().back() == MyNick() + " : normal line"; }));
    Type(Input(*chat), "");
    EXPECT_EQ(Received("chat").size(), 3u) << "an empty text is not sent";
}

TEST_F(ChatWidgetTest, ARefusedLineIsShownNowhere) {
    EnterPeerRoom(json::array({{{"cod", 4999}, {"msg", "refused"}}}));
    ZuUIL_Chat* chat = Room()->p_chat();
    // The room may already hold lines of its own, so the count is compared and not expected to be
    // zero.
    const std::size_t before = chat->p_lines().size();
    Type(Input(*chat), "not allowed");
    ASSERT_TRUE(StepUntilReceived("chat", 1));
    for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    // Waiting for the logged refusal makes sure the answer has been handled. Comparing the count
    // before that would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return Logged("[Ingame_Socket.Debug] ErrorCode: 4999"); }));
    EXPECT_EQ(chat->p_lines().size(), before);
}

TEST_F(ChatWidgetTest, BlockedChatAddsTheBlockedLineAndSendsNothing) {
    EnterPeerRoom(json::array({{{"rst", json::object()}}}));
    ZuUIL_Chat* chat = Room()->p_chat();
    Room()->set_p_isBlockChat(true);
    chat->OnClick_Btn_Chat(); // the button takes the room's flag
    EXPECT_TRUE(chat->p_isBlockChat);
    Type(Input(*chat), "hello");
    EXPECT_EQ(chat->p_lines().back(), kBlocked);
    // These frames give a wrongly sent line time to reach the peer before the check that nothing
    // arrived.
    for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    EXPECT_TRUE(Received("chat").empty());
}

TEST_F(ChatWidgetTest, TheMatchingChatShowsTheSocketsQueueEscapedAndKeepsItOnClear) {
    pf::SceneObject* host = pf::SceneObject::Create("MatchingSocket");
    // The socket has to exist before the widget is shown, because the widget takes its lines from
    // the socket's queue.
    MatchingSocket* socket = host->AddComponent<MatchingSocket>();
    ASSERT_EQ(MatchingSocket::Instance(), socket);
    socket->CreateChat("[ff0000]Moss", "hi");
    socket->CreateChat("Ash", "yo");

    auto* chat = Make<ZuUIL_Chat_Matching>(&ZuUIL_Chat_Matching::BuildTemplate);
    // Two lines are already queued, but a newly made widget does not show them. They appear once
    // it is hidden and shown again.
    EXPECT_EQ(chat->InputCaption(), kIdle);
    chat->gameObject()->SetActive(false);
    chat->gameObject()->SetActive(true); // shown again: the socket's queue
    engine.Step(0.016f);
    // The socket keeps the raw joined line and the widget escapes it as a whole, while the room's
    // chat escapes name and text separately before joining them.
    EXPECT_EQ(Listed(*chat),
              (std::vector<std::string>{pf::ui::Markup::EscapeSymbols("[ff0000]Moss : hi"), "Ash : yo"}));

    socket->CreateChat("Fox", "new");
    chat->UpdateChat(socket->p_chatQueue());
    engine.Step(0.016f);
    // UpdateChat() takes the whole queue and replaces the list. Appending it to the two lines
    // already shown would give five.
    EXPECT_EQ(Listed(*chat).size(), 3u);

    chat->Clear();
    engine.Step(0.016f);
    EXPECT_TRUE(Listed(*chat).empty());
    EXPECT_EQ(socket->p_chatQueue().size(), 3u) << "the lines belong to the socket";
    EXPECT_EQ(chat->InputCaption(), kIdle);
}

} // namespace
} // namespace waitingtest
