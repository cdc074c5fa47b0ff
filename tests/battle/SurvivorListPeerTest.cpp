// The survivor list against the battle peer (content/battle/scenarios/
// survivors-room.json), which counts the reconnaissance uses and keeps the
// mute list: a reconnaissance refreshes the rows and the uses, one without
// uses left is refused and changes nothing, and the mute toggle mutes and
// unmutes a player whose ordinary chat and emojis are then dropped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ChattingManager.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/battle/SurvivorListFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using nlohmann::json;

// The fixture starts each test with one of two reconnaissance uses left, Moss and Ash known and
// the list open. Members are destroyed in reverse order, so the engine, declared first, outlives
// the peer and the scene.
class SurvivorListPeer : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        Ingame* session = dwtest::StartChatScene(engine, 0.016f, true);
        ASSERT_NE(session, nullptr);
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        // Must be set before scene.Open() below, since the list takes its uses from this record at
        // its first start; hence the "(1/2)" the first test reads.
        session->player->fieldCharacter->reconCount = 1;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        dwtest::AnswerPingsAtOnce();
        scene.Build(*session);
        ASSERT_NE(scene.list, nullptr);
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/ChattingManager"),
                          scene.list->transform()->parent()->gameObject());
        chat = ChattingManager::inst();
        ASSERT_NE(chat, nullptr);
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();

        peer.LoadSample("survivors-room");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
        scene.Know({scene.Player("Moss", 30), scene.Player("Ash", 40)});
        scene.Open();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an ASSERT in SetUp has failed, so the session may not
        // exist here.
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        LocalizationDB::localData.clear();
        pf::SetLogEcho(true);
    }
    bool StepUntil(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 5.0); }
    std::vector<json> Sent(const std::string& method) const {
        std::vector<json> found;
        // A request without "mtd" reads as an empty name and is passed over; indexing the const
        // object with a missing key would be undefined.
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) found.push_back(request);
        return found;
    }
    // The peer's replies, in order, as sent.
    std::vector<json> Replies() const {
        std::vector<json> replies;
        // The log is kept in a local because the loop below walks a reference into it. Each reply
        // is stored as text, so it is parsed again before its fields can be read.
        const json log = peer.Log();
        for (const json& sent : log["sent"])
            if (sent["kind"] == "reply") replies.push_back(json::parse(sent["text"].get<std::string>()));
        return replies;
    }
    bool HistoryHas(const std::string& line) const {
        for (const auto& paragraph : chat->History())
            if (paragraph.chatLog == line) return true;
        return false;
    }
    // An ASSERT in a helper returns from the helper only, so a failed push marks the test failed
    // but lets it run on.
    void PushChat(const std::string& nick, const std::string& message, int type) const {
        ASSERT_TRUE(peer.Push({{"mtd", "userChat"},
                               {"prm", {{"message", message}, {"userNick", nick}, {"chatType", type}, {"chatSubType", 0}}}}));
    }
    // The row is found by its present nickname. Without a match the first row is returned merely
    // to have a valid reference; the test is already marked failed, even when the call came from
    // inside a StepUntil condition that might have come true later.
    AliveListItem& RowOf(const std::string& nick) const {
        for (int i = 0; i < Ingame_AliveList::MAX_USER_LIST; ++i)
            if (scene.Row(i).GetNickName() == nick) return scene.Row(i);
        ADD_FAILURE() << nick << " has no row";
        return scene.Row(0);
    }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    dwtest::SurvivorScene scene;
    ChattingManager* chat = nullptr;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
};

TEST_F(SurvivorListPeer, AReconnaissanceRefreshesTheRowsAndTheLastUseIsTheServersToRefuse) {
    EXPECT_EQ(scene.list->reconLabel->Text(), "정찰\n(1/2)");
    scene.list->reconButton->Tap();
    // The fixture gives players level 3, so "Lv. 7" can only have come from the peer's reply.
    ASSERT_TRUE(StepUntil([&] { return RowOf("Moss").UserLevel->Text() == "Lv. 7"; }));
    EXPECT_EQ(scene.list->reconLabel->Text(), "정찰\n(0/2)");
    EXPECT_FALSE(scene.list->reconButton->isColliderEnabled());
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Moss", "Ash"})) << "Ash is dead now";
    EXPECT_EQ(RowOf("Moss").lbLastTime->Text(), "조금전 [Harbor]") << "a reconnaissance is no meeting";

    // A tap on the greyed button sends nothing; a request all the same is refused.
    scene.list->reconButton->Tap();
    // Calling the handler goes past the switched-off collider that stopped the tap. The count
    // below is thus 2: one for the first tap, none for the greyed tap, one for this call.
    scene.list->OnClickReconnoiter();
    ASSERT_TRUE(StepUntil([&] { return Replies().size() >= 2; }));
    EXPECT_EQ(Sent("reconnoiter").size(), 2u);
    EXPECT_EQ(Replies().back()["cod"], 4999);
    // Replies() tells what the peer has sent, not what the client has handled; the extra frame
    // lets the refusal be processed before the label and the level are checked.
    engine.Step(0.016f);
    EXPECT_EQ(scene.list->reconLabel->Text(), "정찰\n(0/2)");
    EXPECT_EQ(RowOf("Moss").UserLevel->Text(), "Lv. 7");
}

TEST_F(SurvivorListPeer, TheMuteToggleMutesAndUnmutesAndAMutedPlayersChatAndEmojisAreDropped) {
    AliveListItem& moss = RowOf("Moss");
    moss.muteButton->Tap();
    ASSERT_TRUE(StepUntil([&] { return scene.session->player->IsMuteUser("Moss"); }));
    EXPECT_EQ(Sent("silenceChat").back()["prm"], (json{{"enemyNick", "Moss"}, {"silenceType", 1}}));
    // Mind the names: MuteOffSprite is the look of a muted player, MuteOnSprite that of one who is
    // heard.
    EXPECT_EQ(moss.muteIcon->SpriteName(), AliveListItem::MuteOffSprite);

    PushChat("Moss", "hello", 0);
    PushChat("Moss", "Hello_default", 10);
    // Ash's line is pushed last as a marker: once it is in the history, the two from Moss have had
    // their turn, so their absence means they were dropped. Its "[" is stored as "[[]", which
    // turns "[b]hi" into "[[]b]hi".
    PushChat("Ash", "[b]hi", 0);
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Ash : [[]b]hi"); }));
    EXPECT_FALSE(HistoryHas("Moss : hello"));
    for (const auto& paragraph : chat->History()) EXPECT_NE(paragraph.emoji, "Hello_default");

    moss.muteButton->Tap();
    ASSERT_TRUE(StepUntil([&] { return !scene.session->player->IsMuteUser("Moss"); }));
    EXPECT_EQ(Sent("silenceChat").back()["prm"], (json{{"enemyNick", "Moss"}, {"silenceType", 2}}));
    EXPECT_EQ(moss.muteIcon->SpriteName(), AliveListItem::MuteOnSprite);
    PushChat("Moss", "back again", 0);
    ASSERT_TRUE(StepUntil([&] { return HistoryHas("Moss : back again"); }));
}

TEST_F(SurvivorListPeer, TheServerRefusesToMuteAPlayerOfNoMatchAndNothingChanges) {
    facade->MuteChat("Stranger", 1);
    ASSERT_TRUE(StepUntil([&] { return !Replies().empty(); }));
    EXPECT_EQ(Replies().back()["cod"], 4999);
    engine.Step(0.016f);
    EXPECT_FALSE(scene.session->player->IsMuteUser("Stranger"));
}

} // namespace
