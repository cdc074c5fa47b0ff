// The battle chat against the development server's battle peer
// (content/battle/scenarios/chat-*.json): what a typed line and an emoji
// send, the line the accepted reply leaves, another player's line with its
// markup shown as text, and the peer refusing a dead player's third line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_Emoji.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SwearWordData.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/InputField.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using nlohmann::json;

// Each test builds the scene in SetUp, starts one peer scenario through Play, then types or pushes
// lines. Requests and replies cross a real connection, so results are polled with StepUntil
// instead of being read straight after the call.
class ChatPeerTest : public dwtest::DevServerSuite {
protected:
    // The session must exist before the player is filled in and before the popup is built. A
    // failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        pf::SetLogEcho(false);
        session = dwtest::StartChatScene(engine, 0.016f, true);
        ASSERT_NE(session, nullptr);
        session->player->fieldCharacter->userNickname = "Wren";
        // The area the player stands in. It comes back as chatSubType 1 when the picker sends its
        // "Comeon" emoji, while "Hello" goes out with 0.
        session->player->currentFieldType = 1;
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        LocalizationDB::localData.clear();
        // The area name that the "Comeon" line shows. The same text fills the sixteen columns, so
        // the expected line does not depend on which of them is read.
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"Concept/Map_Name/HARBOR", std::vector<std::string>(16, "Harbor")}});
        dwtest::AnswerPingsAtOnce();
        dw::RegisterSwearWordTemplate();
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/ChattingManager"), camera);
        chat = ChattingManager::inst();
        ASSERT_NE(chat, nullptr);
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
    }
    // The session, mode status, text table and log echo outlive the fixture object, so they are
    // put back for the next test. The session is checked first because SetUp may have stopped
    // before making it.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        LocalizationDB::localData.clear();
        pf::SetLogEcho(true);
    }
    // The scenario is loaded before connecting, so the peer has its answers ready for the first
    // request. The connect callback arrives during engine steps, hence the wait before the facade
    // is told the play mode.
    void Play(const std::string& scenario) {
        peer.LoadSample(scenario);
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        ASSERT_TRUE(StepUntil([&] { return called; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
    }
    // Steps the engine in real time until the condition holds, and gives false once the cap has
    // passed. With a condition that stays false it serves as a plain wait.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Picks the peer's received requests of one method and keeps their order, so the index tells
    // which was sent first. A request without "mtd" counts as having an empty method name.
    std::vector<json> Sent(const std::string& method) const {
        std::vector<json> found;
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) found.push_back(request);
        return found;
    }
    // Compares the whole line, so the sender's name, the escaping of markup and the masking must
    // match exactly.
    bool HistoryHas(const std::string& line) const {
        for (const auto& paragraph : chat->History())
            if (paragraph.chatLog == line) return true;
        return false;
    }
    // Typed into the open popup.
    void Type(const std::string& text) {
        // The popup may still be open from the line before, so several calls in a row work.
        if (!chat->IsOpened()) chat->openPopup();
        chat->Input()->SetValue(text);
        chat->Input()->Submit();
    }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    Ingame* session = nullptr;
    ChattingManager* chat = nullptr;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
};

TEST_F(ChatPeerTest, ATypedLineAndAnEmojiGoOutAndComeBackAsLinesAndAPeersMarkupStaysText) {
    Play("chat-room");
    ASSERT_TRUE(peer.Push({{"mtd", "userChat"},
                           {"prm", {{"message", "[ff0000]you are banned[-]"}, {"userNick", "[FF0000]Fox"},
                                    {"chatType", 0}, {"chatSubType", 0}}}}));
    // Each opening bracket is written as "[[]" and the closing ones stay: "[-]" becomes "[[]-]".
    // The nickname is escaped in the same way as the message, since either could carry colour
    // markup.
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("[[]FF0000]Fox : [[]ff0000]you are banned[[]-]"); }));

    Type("meet at [b]the dock");
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Wren : meet at [[]b]the dock"); }));
    EXPECT_EQ(chat->Input()->Value(), "");
    chat->SendEmojiMessage("Comeon_default", 1);
    ASSERT_TRUE(StepUntil([&] {
        // The newest line stands at the front of the history.
        const auto& newest = chat->History().front();
        return newest.type == AllLogType::EMOJI && newest.emoji == "Comeon_default";
    }));
    EXPECT_EQ(chat->History().front().chatLog, "Wren : Harbor ");

    // The pushed line is no request of the client's, so two remain. The typed text leaves with its
    // bracket as typed; the escaping seen above belongs to the shown line. Whole parameter objects
    // are compared, so an extra field would fail too.
    const std::vector<json> sent = Sent("chat");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["prm"], (json{{"message", "meet at [b]the dock"}, {"chatType", 0}, {"chatSubType", 0}}));
    EXPECT_EQ(sent[1]["prm"], (json{{"message", "Comeon_default"}, {"chatType", 10}, {"chatSubType", 1}}));
}

TEST_F(ChatPeerTest, BannedWordsAreMaskedInAPeersLineAndInATypedLineBeforeItLeaves) {
    Play("chat-room");
    ASSERT_TRUE(peer.Push({{"mtd", "userChat"},
                           {"prm",
                            {{"message", "you shit \xEB\xB3\x91\xEC\x8B\xA0"}, // 병신
                             {"userNick", "Fox"},
                             {"chatType", 0},
                             {"chatSubType", 0}}}}));
    // The mask has one star per character, not per byte: the two Korean syllables take six bytes
    // in UTF-8 and give two stars.
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Fox : you **** **"); }));

    Type("SHIT happens");
    // The request itself is checked, not just the history, because the mask must be in place
    // before the text reaches the peer.
    ASSERT_TRUE(StepUntil([&] { return Sent("chat").size() == 1; }));
    EXPECT_EQ(Sent("chat")[0]["prm"]["message"], "**** happens") << "the filter ignores case";
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Wren : **** happens"); }));
}

TEST_F(ChatPeerTest, OnlyTheComeOnEmojiOfThePickerCarriesTheAreaThePlayerStandsIn) {
    Play("chat-room");
    pf::SceneObject* root = pf::SceneObject::Create("Emoji");
    // The picker gets bare names; the messages sent carry "_default" after them.
    Ingame_Emoji::BuildContent(*root, {"Hello", "Comeon"});
    Ingame_Emoji* picker = Ingame_Emoji::inst();
    ASSERT_NE(picker, nullptr);
    picker->OpenSelectEmoji();
    for (const auto& button : picker->emojis) button->GetComponent<OvikTweenButton>()->Tap();
    ASSERT_TRUE(StepUntil([&] { return Sent("chat").size() == 2; }));
    EXPECT_EQ(Sent("chat")[0]["prm"], (json{{"message", "Hello_default"}, {"chatType", 10}, {"chatSubType", 0}}));
    EXPECT_EQ(Sent("chat")[1]["prm"], (json{{"message", "Comeon_default"}, {"chatType", 10}, {"chatSubType", 1}}));
}

TEST_F(ChatPeerTest, ADeadPlayersThirdLineIsRefusedByTheClientAndThePeerAlike) {
    Play("chat-dead");
    // In this state the player's lines count as last words, which are limited to two.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    // No engine step runs between the three lines, so the client has to count them as they are
    // typed and cannot wait for replies.
    for (const char* line : {"one", "two", "three"}) Type(line);
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Wren : two"); }));
    EXPECT_TRUE(HistoryHas("Wren : one"));
    // The notice says that last words can be entered only twice. It takes the place of the third
    // line.
    EXPECT_TRUE(HistoryHas("유언은 2번까지만 입력할 수 있습니다."));
    EXPECT_EQ(Sent("chat").size(), 2u) << "the client spares the third request";

    // A client that skips the rule still meets the peer's.
    session->player->LastWordCount(5);
    // Overwrites the client's own count so that the next line does go out, which the third request
    // below confirms.
    Type("four");
    ASSERT_TRUE(peer.WaitForRequests(peer.Requests().size()));
    // The condition is never true, so this simply steps for 0.3 s. A line that must not appear has
    // no event to wait for, so the reply gets time to arrive before the history is checked.
    StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(Sent("chat").size(), 3u);
    EXPECT_FALSE(HistoryHas("Wren : four"));
}

} // namespace
