// The community screen end to end: the client binary signs in as a guest on
// the development server and the input script drives the screens. From the
// lobby's hamburger menu the community screen opens on the friends the
// server seeded (devserver/routes/community.py: 7001 and 7002); the request
// tab accepts the request 7003 sent, and 7003 is then listed among the
// friends; the add tab searches "player7004" typed into its field and asks
// that user from the result card, which puts the request in the sent list.
// The server holds the new friendship and the sent request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200 (the replies keep real time); the
// community steps take a few hundred frames after it.
constexpr long kCommunityFrames = 3000;
constexpr double kCommunitySeconds = 90;
// The guest the sign-in makes (routes/users.py).
constexpr int kCommunityGuest = 8001;

class CommunityE2E : public e2e::RoadTest {
protected:
    // The requests of `method` on `path` the server saw, and the body of the last.
    int Sent(const std::string& method, const std::string& path, pf::JsonValue* body = nullptr) const {
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i) {
            if (all.At(i).Get("path").AsString() != path || all.At(i).Get("method").AsString() != method) continue;
            ++count;
            if (body) *body = all.At(i).Get("body");
        }
        return count;
    }
    pf::JsonValue CommunityState() const {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, pf::Format("/_dev/community/state?userNum={0}", kCommunityGuest)));
    }
    static std::vector<double> Numbers(const pf::JsonValue& list) {
        std::vector<double> out;
        for (std::size_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i).As<double>());
        return out;
    }
    // The nicknames of every row `row` under the page `page` of a view, in
    // order: a list's rows are its template's clones ("NAME(Clone)0").
    static std::vector<std::string> Rows(const std::string& view, const std::string& page, const std::string& row) {
        const std::string block = e2e::ViewBlock(view, page);
        std::vector<std::string> names;
        const std::string clone = row + "(Clone)";
        for (std::size_t at = block.find(clone); at != std::string::npos; at = block.find(clone, at + 1)) {
            const std::size_t line = block.rfind('\n', at) + 1;
            if (block.find_first_not_of(' ', line) != at) continue;
            // The row's own line and every deeper one below it.
            const std::size_t indent = at - line;
            std::size_t end = block.find('\n', at);
            while (end != std::string::npos && end + 1 < block.size() &&
                   block.find_first_not_of(' ', end + 1) - (end + 1) > indent)
                end = block.find('\n', end + 1);
            names.push_back(e2e::ViewLabel(block.substr(line, end - line), "Label_NicName"));
        }
        return names;
    }
};

TEST_F(CommunityE2E, TheRequestPageAcceptsTheSeededRequestAndTheAddPageAsksAFoundUser) {
    // The road `scripts/run --road lobby-shop` plays this run last: the
    // recommendation card tells the add page's data came; the type step
    // selects the nickname field as a touch would and types into it.
    const e2e::Road road("lobby-shop");
    StartServer();
    const std::string script = road.InlineSteps(5);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kCommunityFrames, "none"), kCommunitySeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(5, run.out) + road.ReceivedFaults(5, *server), "") << tail;

    ASSERT_TRUE(Has(run, "script: step 26 wait")) << "every step ran\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 6u) << tail;

    // The friend page first, newest friendship first; the lobby left.
    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Community").empty()) << views[0];
    EXPECT_TRUE(e2e::ViewBlock(views[0], "UIL_Lobby").empty()) << views[0];
    EXPECT_EQ(Rows(views[0], "Part_Friend", "UIL_Community_FriendItem"),
              (std::vector<std::string>{"player7002", "player7001"}))
        << views[0];
    EXPECT_FALSE(e2e::ViewBlock(e2e::ViewBlock(views[0], "Btn_TabFriend"), "Selected").empty()) << views[0];

    // Accepted: the request page has nothing left.
    const std::string requests = e2e::ViewBlock(views[1], "Part_Request");
    ASSERT_FALSE(requests.empty()) << views[1];
    EXPECT_TRUE(e2e::ViewBlock(requests, "UIL_Community_RequestItem").empty()) << requests;
    EXPECT_FALSE(e2e::ViewBlock(requests, "Label_NoData").empty()) << requests;

    // The new friend leads the list.
    EXPECT_EQ(Rows(views[2], "Part_Friend", "UIL_Community_FriendItem"),
              (std::vector<std::string>{"player7003", "player7002", "player7001"}))
        << views[2];

    // The add page: the stranger recommended (the friends and the sender
    // are not), nothing sent yet, the field showing its hint.
    const std::string opened = e2e::ViewBlock(views[3], "Part_Add");
    ASSERT_FALSE(opened.empty()) << views[3];
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(opened, "Recommend_Item"), "Label_NicName"), "player7005") << opened;
    EXPECT_TRUE(e2e::ViewBlock(opened, "Label_RecommendEmpty").empty()) << opened;
    EXPECT_FALSE(e2e::ViewBlock(opened, "Label_NoData").empty()) << opened;
    EXPECT_TRUE(e2e::ViewBlock(opened, "UserInfo").empty()) << opened;
    EXPECT_FALSE(e2e::ViewBlock(opened, "Label_Empty").empty()) << opened;
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(opened, "Input_NickName"), "Label"), "Enter a nickname") << opened;

    // The found user's card, the search placeholder hidden, the field emptied.
    const std::string add = e2e::ViewBlock(views[4], "Part_Add");
    ASSERT_FALSE(add.empty()) << views[4];
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(add, "UserInfo"), "Label_NicName"), "player7004") << add;
    EXPECT_TRUE(e2e::ViewBlock(add, "Label_Empty").empty()) << add;
    EXPECT_NE(e2e::ViewBlock(add, "Input_NickName").find("InputField value \"\""), std::string::npos) << add;

    // Asked: the card gone, the placeholder back and the request listed.
    const std::string asked = e2e::ViewBlock(views[5], "Part_Add");
    EXPECT_TRUE(e2e::ViewBlock(asked, "UserInfo").empty()) << asked;
    EXPECT_FALSE(e2e::ViewBlock(asked, "Label_Empty").empty()) << asked;
    EXPECT_TRUE(e2e::ViewBlock(asked, "Label_NoData").empty()) << asked;
    EXPECT_EQ(Rows(views[5], "Part_Add", "UIL_Community_AddFriendItem"), (std::vector<std::string>{"player7004"}))
        << asked;

    // Each request once; the search carried the typed name.
    const std::string guest = std::to_string(kCommunityGuest);
    EXPECT_EQ(Sent("GET", "/community/friend/accept/" + guest + "/7003"), 1);
    pf::JsonValue searched;
    EXPECT_EQ(Sent("POST", "/community/friend/find/" + guest, &searched), 1);
    EXPECT_EQ(searched.IsString() ? searched.AsString() : searched.Dump(), "player7004");
    EXPECT_EQ(Sent("GET", "/community/friend/add/" + guest + "/7004"), 1);
    // The server holds the friendship and the request.
    const pf::JsonValue state = CommunityState();
    EXPECT_EQ(Numbers(state.Get("friends")), (std::vector<double>{7001, 7002, 7003})) << state.Dump();
    EXPECT_TRUE(Numbers(state.Get("received")).empty()) << state.Dump();
    EXPECT_EQ(Numbers(state.Get("sent")), (std::vector<double>{7004})) << state.Dump();
}

} // namespace
