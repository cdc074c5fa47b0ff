// The community screen as the UI manager makes it, against the development
// server's community state: the tab of each part, and each page asking for
// its data when shown, its placeholder following the kept list.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/SocialRegistration.h"
#include "features/social/community/ZuUIL_Community.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using CommunityPart = ZuE_UI_PART;

class CommunityQuietLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

bool CommunityShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

class CommunityScreenTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RegisterUi();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<CommunityQuietLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        SignInFreshUser();
        LocalizationDB::localData["SB_CM_016"] = "Friends {0}";
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }

    ZuUIL_Community* Open(CommunityPart part, ZuUIL_CommunityPart* (*page)(ZuUIL_Community&)) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Community, part);
        ZuUIL_Community* screen = ZuUIManager::Instance().p_communityUI();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page(*screen)->p_hasData() && !loading->shown; }));
        engine.Step(1.f / 60.f);
        return screen;
    }
    bool TabSelected(ZuUIL_Community* screen, const char* tab) {
        return CommunityShown(ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(screen->gameObject(), tab), "Selected"));
    }

    dwtest::RecordingMessageBox* box = nullptr;
    CommunityQuietLoading* loading = nullptr;
};

ZuUIL_CommunityPart* FriendPage(ZuUIL_Community& s) { return s.p_partFriend(); }
ZuUIL_CommunityPart* RequestPage(ZuUIL_Community& s) { return s.p_partRequest(); }
ZuUIL_CommunityPart* AddPage(ZuUIL_Community& s) { return s.p_partAddFriend(); }

} // namespace

TEST_F(CommunityScreenTest, EachPartHasItsTabAndNoOtherPartHasOne) {
    const std::vector<std::tuple<CommunityPart, const char*>> rows{
        {CommunityPart::L_Community_Request, "Btn_TabRequest"},
        {CommunityPart::L_Community_Friend, "Btn_TabFriend"},
        {CommunityPart::L_Community_AddFriend, "Btn_TabAdd"},
        {CommunityPart::L_Quest_Daily, nullptr},
    };
    for (const auto& [part, tab] : rows) {
        const char* found = ZuUIL_Community::TabOf(part);
        if (!tab) EXPECT_EQ(found, nullptr);
        else EXPECT_STREQ(found, tab);
    }
}

TEST_F(CommunityScreenTest, TheFriendPageLoadsTheFriendsAndHidesItsPlaceholder) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabFriend"));
    EXPECT_FALSE(TabSelected(screen, "Btn_TabRequest"));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listFriends.size(), 2u);
    EXPECT_FALSE(CommunityShown(ZuObjectFinder::FindChild(screen->p_partFriend()->gameObject(), "Label_ListNoData")));
    auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(screen->p_partFriend()->gameObject(), "Label_ListTitle", false);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), "Friends 2");
}

TEST_F(CommunityScreenTest, TheRequestTabOpensTheRequestPage) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_Friend, FriendPage);
    ASSERT_TRUE(screen);
    MarkRequests();
    dwtest::TapWidget(screen, "Btn_TabRequest");
    ASSERT_TRUE(StepUntil([&] { return RequestPage(*screen)->p_hasData() && !loading->shown; }));
    EXPECT_EQ(Received("/community/request/receiveList/" + std::to_string(userNum)), 1);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabRequest"));
    EXPECT_EQ(ZuPlayerInfo::Get().p_listReceiveRequests.size(), 1u);
}

TEST_F(CommunityScreenTest, TheAddPageShowsItsPlaceholderWithNothingSent) {
    ZuUIL_Community* screen = Open(CommunityPart::L_Community_AddFriend, AddPage);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(TabSelected(screen, "Btn_TabAdd"));
    EXPECT_TRUE(CommunityShown(ZuObjectFinder::FindChild(screen->p_partAddFriend()->gameObject(), "Label_NoData")));
}
