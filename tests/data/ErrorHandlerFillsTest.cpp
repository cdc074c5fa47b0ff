// What the REST error handling reads and changes of the player state, through
// the slots the data model fills: the server's retry switch, the
// administrator's exemption from the bans, and the invitation a banned
// character's box clears.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiErrorHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

using State = Tolvane::Http::HttpResultStates;

class ErrorHandlerFillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        ApiErrorHandler::ResetForTests();
        RegisterData();
    }
    void TearDown() override {
        ApiErrorHandler::ResetForTests();
        pf::SetLogEcho(true);
    }
    // Whether a timed-out request was offered the retry dialog.
    static bool OffersRetry() {
        EXPECT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", [] {}));
        return ApiErrorHandler::LastBox() && ApiErrorHandler::LastBox()->offersRetry;
    }

    pf::Engine engine;
};

TEST_F(ErrorHandlerFillsTest, TheRetryDialogFollowsTheServersSwitchInThePlayerState) {
    ZuPlayerInfo::Clear();
    EXPECT_FALSE(OffersRetry()) << "no player state yet: the switch is off";
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    EXPECT_FALSE(OffersRetry());
    player.IsRetryRequestPopup = true;
    EXPECT_TRUE(OffersRetry());
}

TEST_F(ErrorHandlerFillsTest, BansSpareAdministratorsAndABannedCharacterEndsTheInvitation) {
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    player.p_Invited = true;
    player.p_invitationRegion = std::string("KR");
    player.p_isAdmin = true;
    EXPECT_FALSE(ApiErrorHandler::OnServerError(9262, ErrorAction::NONE, ""));
    EXPECT_FALSE(ApiErrorHandler::OnServerError(9260, ErrorAction::NONE, ""));
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
    EXPECT_TRUE(player.p_Invited);

    player.p_isAdmin = false;
    EXPECT_TRUE(ApiErrorHandler::OnServerError(9262, ErrorAction::NONE, ""));
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 1);
    EXPECT_FALSE(player.p_Invited);
    EXPECT_EQ(player.p_invitationRegion, std::nullopt);
}

} // namespace
