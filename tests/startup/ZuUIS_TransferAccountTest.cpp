// The account-transfer host and its screens, touched on the headless view
// frame by frame, with the transfer requests answered by the development
// server: which notice an old identity sees, the moves between screens and
// their back actions, the code issue with its countdown on the wall clock,
// and the code entry with its check before anything is sent.
#include "startup/ZuUIS_TransferAccount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/TransferAccountApi.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuUIS_TransferAccount_CodeEnter.h"
#include "startup/ZuUIS_TransferAccount_CodeIssue.h"
#include "startup/ZuUIS_TransferAccount_Screens.h"
#include "startup/ZuUIS_TransferAccount_SelectUserAccount.h"
#include "tests/startup/LoginTestSupport.h"
#include "tests/support/DevServer.h"
#include "tests/support/InputFixture.h"
#include "tests/support/TempDir.h"
#include "ui/base/UiSound.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using AuthProvider = Duskwarden::Model::AuthProvider;
using Type = ZuE_TRANSFER_TYPE;

// The old identity the development server lists two accounts for.
constexpr std::int64_t kOld = 7001;

OldAuthCheckResult Answer(AuthProvider provider, int accounts = 0, std::int64_t old = kOld) {
    OldAuthCheckResult result;
    result.userIdentity.userNum = old;
    result.userIdentity.authProvider = provider;
    result.userIdentity.id = "old-id";
    for (int i = 0; i < accounts; ++i)
        result.wholeNicknameList.push_back(
            {"nick-" + std::to_string(i), 8001 + i, pf::DateTime::FromUnixTimeMilliseconds(1714521600000)});
    result.pandrelDetail = "https://help.test/move";
    result.pandrelDownloadIos = "https://store.test/ios";
    result.pandrelDownloadAndroid = "https://store.test/android";
    result.pandrelCs = "https://cs.test/";
    return result;
}

class TransferAccountTest : public uiinput::InputFixture {
protected:
    static void SetUpTestSuite() { server = new dwtest::DevServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    TransferAccountTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        savedData = pf::Application::DataPath();
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(dir.path());
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        RegisterStartup();
        box = logintest::FakeBox::Install();
        ApiConstants::SetServerUrl(server->url("/"));
        pf::Application::OpenURL("about:none");
        ZuPlayerInfo::Get().p_transferAccountSave = false;
    }
    ~TransferAccountTest() override {
        dw::SetUiSoundPlayerForTests({});
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::TypeRegistry::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(savedData);
    }

    // The host as the version step holds it: made from its template, created
    // (and so hidden) on the first frame.
    ZuUIS_TransferAccount* MakeHost() {
        pf::SceneObject* object = pf::BuildTemplate(
            pf::Resources::Load<pf::Template>(ZuUIS_TransferAccount::ObjectName), root);
        Step();
        return object->GetComponent<ZuUIS_TransferAccount>();
    }
    ZuUIS_TransferAccount* Host(AuthProvider provider, int accounts = 0, std::int64_t old = kOld) {
        ZuUIS_TransferAccount* host = MakeHost();
        host->SetNoticeTransferInfo(Answer(provider, accounts, old), [this] { ++exits; });
        Step();
        return host;
    }
    template <class T = ZuUIS_TransferAccount_Base>
    static T* Screen(ZuUIS_TransferAccount* host, Type type) {
        return dynamic_cast<T*>(host->GetPopup(type));
    }
    static Type Current(ZuUIS_TransferAccount* host) {
        ZuUIS_TransferAccount_Base* current = host->p_curPopup();
        return current ? current->GetType() : Type::None;
    }
    // The screens whose objects are active, in type order.
    static std::vector<Type> Shown(ZuUIS_TransferAccount* host) {
        std::vector<Type> out;
        for (int t = 1; t < static_cast<int>(Type::Count); ++t) {
            ZuUIS_TransferAccount_Base* screen = host->GetPopup(static_cast<Type>(t));
            if (screen && screen->gameObject()->ActiveInHierarchy()) out.push_back(static_cast<Type>(t));
        }
        return out;
    }
    static pf::SceneObject* Child(pf::Component* of, const char* path) {
        pf::Transform* child = of->transform()->Find(path);
        return child ? child->gameObject() : nullptr;
    }
    static std::string LabelOf(pf::Component* of, const char* path) {
        pf::SceneObject* child = Child(of, path);
        return child ? child->GetComponent<pf::ui::Label>()->Text() : "<none>";
    }
    // A touch on the object; the wall clock moves on first so no button's
    // double-click guard drops it.
    void Tap(pf::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        const pf::Vector3 at = target->transform()->Position();
        pf::ui::UiCamera::SimulateTap(InputFixture::Screen(at.x, at.y));
        Step();
    }
    void Tap(pf::Component* of, const char* path) { Tap(Child(of, path)); }

    // Frames with real time between them, for replies over loopback.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
        while (std::chrono::steady_clock::now() < until) {
            Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The server's noted transfer requests whose path starts with `prefix`.
    static int Noted(const std::string& prefix) {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/requests"));
        const pf::JsonValue all = pf::JsonValue::Parse(r.body);
        int n = 0;
        for (std::size_t i = 0; i < all.Size(); ++i) {
            const pf::JsonValue& path = all.At(i).Get("path");
            n += path.IsString() && path.AsString().rfind(prefix, 0) == 0;
        }
        return n;
    }
    // A code the server issued for the old identity.
    std::string IssueCode() {
        auto request = TransferAccountApi::create(Answer(AuthProvider::EMAIL).userIdentity);
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"))
            .Get("rst")
            .Get("validationCode")
            .AsString();
    }

    static inline dwtest::DevServer* server = nullptr;
    dwtest::TempDir dir;
    std::string savedData;
    pf::ManualWallClock wall;
    logintest::FakeBox* box = nullptr;
    int exits = 0;
};

TEST_F(TransferAccountTest, TheOldProviderChoosesTheNoticeOrLeavesAtOnce) {
    struct Case {
        AuthProvider provider;
        Type shown; // None: nothing shown, the exit action ran
    };
    const Case cases[] = {
        {AuthProvider::MOBTECH_QQ, Type::NoticeMigration}, {AuthProvider::MOBTECH_SMS, Type::NoticeMigration},
        {AuthProvider::EMAIL, Type::NoticeTransfer_IOS},   {AuthProvider::GOOGLE, Type::None},
        {AuthProvider::PANDREL_ANDROID, Type::None},       {AuthProvider::NONE, Type::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.provider).ToString(c.provider));
        exits = 0;
        ZuUIS_TransferAccount* host = MakeHost();
        EXPECT_FALSE(host->gameObject()->ActiveSelf()) << "the host starts hidden";
        EXPECT_TRUE(Shown(host).empty()) << "and so does every screen";
        host->SetNoticeTransferInfo(Answer(c.provider), [this] { ++exits; });
        Step();
        EXPECT_EQ(Current(host), c.shown);
        EXPECT_EQ(host->gameObject()->ActiveSelf(), c.shown != Type::None);
        EXPECT_EQ(exits, c.shown == Type::None ? 1 : 0);
        if (c.shown != Type::None) {
            EXPECT_EQ(Shown(host), std::vector<Type>{c.shown});
        }
        pf::DestroyImmediate(host->gameObject());
    }
}

TEST_F(TransferAccountTest, OneScreenAtATimeEachBoundOnce) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    auto* notice = Screen(host, Type::NoticeTransfer_IOS);
    EXPECT_EQ(LabelOf(notice, "Label_Title"), "CT_Mig01");
    EXPECT_EQ(LabelOf(notice, "Label_Desc"), "CT_Mig04");
    EXPECT_EQ(LabelOf(notice, "Button_IOS/Label"), "CT_Mig05");
    EXPECT_TRUE(notice->p_doUISetting());

    Tap(notice, "Button_IOS");
    EXPECT_EQ(Current(host), Type::CodeIssue);
    EXPECT_EQ(Shown(host), std::vector<Type>{Type::CodeIssue});

    host->Show(Type::None);
    EXPECT_EQ(Current(host), Type::CodeIssue) << "None changes nothing";
    // A label changed after binding keeps its change: showing again binds nothing.
    Child(notice, "Label_Title")->GetComponent<pf::ui::Label>()->SetText("changed");
    host->Show(Type::NoticeTransfer_IOS);
    Step();
    EXPECT_EQ(Shown(host), std::vector<Type>{Type::NoticeTransfer_IOS});
    EXPECT_EQ(LabelOf(notice, "Label_Title"), "changed");

    Tap(notice, "Button_Help");
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://help.test/move");
    // The close button and the back key both run the notice's back: leave.
    Tap(host, "Button_Close");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(host->OnBack());
    EXPECT_EQ(exits, 2);
}

TEST_F(TransferAccountTest, TheCodeIssueFollowsTheOldPlatform) {
    // EMAIL reads as PANDREL_ANDROID: neither the download nor the back key acts.
    struct Case {
        AuthProvider provider;
        const char* opened;
        Type back;
    };
    const Case cases[] = {
        {AuthProvider::EMAIL, "about:none", Type::CodeIssue},
        {AuthProvider::GOOGLE, "https://store.test/android", Type::NoticeTransfer_Android},
        {AuthProvider::APPLE, "https://store.test/ios", Type::NoticeTransfer_IOS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.provider).ToString(c.provider));
        pf::Application::OpenURL("about:none");
        ZuUIS_TransferAccount* host = MakeHost();
        host->SetNoticeTransferInfo(Answer(c.provider), [this] { ++exits; });
        host->Show(Type::CodeIssue);
        Step();
        auto* issue = Screen(host, Type::CodeIssue);
        EXPECT_EQ(issue->p_provider(), c.provider == AuthProvider::EMAIL ? AuthProvider::PANDREL_ANDROID : c.provider);
        EXPECT_EQ(LabelOf(issue, "Button_Downlode/Label"), "CT_Mig13");
        Tap(issue, "Button_Downlode");
        EXPECT_EQ(pf::Application::LastOpenedUrl(), c.opened);
        Tap(host, "Button_Close");
        EXPECT_EQ(Current(host), c.back);
        pf::DestroyImmediate(host->gameObject());
    }
}

TEST_F(TransferAccountTest, AnIssuedCodeCountsDownOnTheWallClockAndDisappearsAtZero) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    host->Show(Type::CodeIssue);
    Step();
    auto* issue = Screen<ZuUIS_TransferAccount_CodeIssue>(host, Type::CodeIssue);
    Tap(issue, "Button_Generate");
    ASSERT_TRUE(StepUntil([&] { return !LabelOf(issue, "Label_CordOutput").empty(); }));
    EXPECT_TRUE(TransferAccountApi::IsValidCode(LabelOf(issue, "Label_CordOutput")));
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "10:00") << "the server's 600 s, at once";
    EXPECT_EQ(Noted("/transferAccount/create/7001"), 1);

    // 90 s: shown at once as 01:30; hours are never shown.
    issue->SetCode({"AB12CD34", 90.f});
    EXPECT_EQ(LabelOf(issue, "Label_CordOutput"), "AB12CD34");
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "01:30");
    wall.Advance(pf::TimeSpan::FromSeconds(0.5));
    Step();
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "01:29");
    wall.Advance(pf::TimeSpan::FromSeconds(89));
    Step();
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "00:00") << "half a second is left";
    EXPECT_TRUE(issue->p_isCounting());
    wall.Advance(pf::TimeSpan::FromSeconds(0.5));
    Step();
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "");
    EXPECT_EQ(LabelOf(issue, "Label_CordOutput"), "");
    EXPECT_FALSE(issue->p_isCounting());

    issue->SetCode({"AB12CD34", 3700.f});
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "01:40") << "1 h 1 min 40 s shows minutes and seconds only";
    // Replies the clock cannot take as they are.
    struct Case {
        float seconds;
        const char* code;
        const char* time;
    };
    const Case cases[] = {
        {0.f, "", ""},
        {-5.f, "", ""},
        {std::numeric_limits<float>::quiet_NaN(), "", ""},
        {std::numeric_limits<float>::infinity(), "AB12CD34", "46:40"},
        {std::numeric_limits<float>::max(), "AB12CD34", "46:40"}, // 1e9 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        issue->SetCode({"AB12CD34", c.seconds});
        EXPECT_EQ(LabelOf(issue, "Label_CordOutput"), c.code);
        EXPECT_EQ(LabelOf(issue, "Label_Time"), c.time);
    }
}

TEST_F(TransferAccountTest, TheCountdownRunsOnlyWhileTheScreenIsShown) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    host->Show(Type::CodeIssue);
    Step();
    auto* issue = Screen<ZuUIS_TransferAccount_CodeIssue>(host, Type::CodeIssue);
    issue->SetCode({"AB12CD34", 90.f});
    host->Show(Type::NoticeTransfer_IOS);
    wall.Advance(pf::TimeSpan::FromSeconds(30));
    Step();
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "01:30") << "hidden: not updated";
    host->Show(Type::CodeIssue);
    Step();
    EXPECT_EQ(LabelOf(issue, "Label_Time"), "01:00") << "shown again: the expiry still counts";
}

TEST_F(TransferAccountTest, AFailedIssueOnlyLogsAndTheScreenStays) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    host->Show(Type::CodeIssue);
    Step();
    auto* issue = Screen<ZuUIS_TransferAccount_CodeIssue>(host, Type::CodeIssue);
    ApiConstants::SetServerUrl("http://127.0.0.1:9/"); // nothing listens on the discard port
    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) lines.emplace_back(text);
    });
    Tap(issue, "Button_Generate");
    const bool logged = StepUntil([&] { return !lines.empty(); });
    ZuFirebase::SetLineView({});
    ASSERT_TRUE(logged);
    EXPECT_EQ(LabelOf(issue, "Label_CordOutput"), "");
    EXPECT_FALSE(issue->p_isCounting());
    EXPECT_EQ(Current(host), Type::CodeIssue);
    EXPECT_TRUE(box->shown.empty()) << "the screen's requests handle no HTTP error in a box";
}

TEST_F(TransferAccountTest, TheMigrationNoticeLeadsMobtechAccountsToTheCodeEntry) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_SMS);
    auto* notice = Screen<ZuUIS_TransferAccount_NoticeMigration>(host, Type::NoticeMigration);
    EXPECT_EQ(LabelOf(notice, "Button_Migration/Label"), "Pd_Mig03");
    EXPECT_EQ(LabelOf(notice, "Button_Enter/Label"), "Pd_Mig04");
    EXPECT_EQ(LabelOf(notice, "Label_MigrationDesc"), "Pd_Mig03_add");
    EXPECT_FALSE(Child(notice, "Button_Check")->ActiveSelf());
    EXPECT_FALSE(Child(notice, "Label_CheckDesc")->ActiveSelf());

    // The toggle reports each change (shown here as a layout might show it),
    // and is off on every show.
    Child(notice, "Button_Check")->SetActive(true);
    Step();
    auto* toggle = Child(notice, "Button_Check")->GetComponent<pf::ui::Toggle>();
    toggle->Set(true);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_transferAccountSave);
    host->Show(Type::Migration_IOS);
    host->Show(Type::NoticeMigration);
    EXPECT_FALSE(toggle->Value());
    EXPECT_FALSE(ZuPlayerInfo::Get().p_transferAccountSave);

    Tap(notice, "Button_Migration");
    EXPECT_EQ(Current(host), Type::Migration_IOS);
    auto* ios = Screen(host, Type::Migration_IOS);
    EXPECT_EQ(LabelOf(ios, "Label_Desc"), "Pd_Mig08");
    EXPECT_EQ(LabelOf(ios, "Button_Migration/Label"), "Pd_Mig07");
    Tap(ios, "Button_Migration");
    EXPECT_EQ(Current(host), Type::CodeEnter);
    Tap(host, "Button_Close");
    EXPECT_EQ(Current(host), Type::Migration_IOS) << "back from the entry, for MobTech";
    Tap(host, "Button_Close");
    EXPECT_EQ(Current(host), Type::NoticeMigration);
    EXPECT_EQ(exits, 0);
    Tap(notice, "Button_Enter");
    EXPECT_EQ(exits, 1);
}

TEST_F(TransferAccountTest, TheMigrationNoticeSendsNoOtherProviderOn) {
    // Reached only through ChangeUI: an EMAIL identity on the MobTech notice.
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    host->Show(Type::NoticeMigration);
    Step();
    Tap(Screen(host, Type::NoticeMigration), "Button_Migration");
    EXPECT_EQ(Current(host), Type::NoticeMigration);
}

TEST_F(TransferAccountTest, WithoutAccountsTheAndroidMigrationOffersOnlyTheCodeInTheMiddle) {
    struct Case {
        int accounts;
        bool choice;
        const char* desc;
        float codeX;
    };
    const Case cases[] = {{0, false, "Pd_Mig08", 0.f}, {2, true, "Pd_Mig05", 150.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accounts);
        ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ, c.accounts);
        auto* useCode = Child(Screen(host, Type::Migration_Android), "Button_UseCode");
        const pf::Vector3 before = useCode->transform()->LocalPosition();
        host->Show(Type::Migration_Android);
        Step();
        auto* android = Screen(host, Type::Migration_Android);
        EXPECT_EQ(Child(android, "Button_Migration")->ActiveSelf(), c.choice);
        EXPECT_EQ(LabelOf(android, "Label_Desc"), c.desc);
        EXPECT_EQ(LabelOf(android, "Button_UseCode/Label"), "Pd_Mig07");
        const pf::Vector3 after = useCode->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(after.x, c.codeX);
        EXPECT_FLOAT_EQ(after.y, before.y) << "its height kept";
        EXPECT_FLOAT_EQ(after.z, 0.f);
        Tap(useCode);
        EXPECT_EQ(Current(host), Type::CodeEnter);
        host->Show(Type::Migration_Android);
        Tap(host, "Button_Close");
        EXPECT_EQ(Current(host), Type::NoticeMigration);
        pf::DestroyImmediate(host->gameObject());
    }
}

TEST_F(TransferAccountTest, AMalformedCodeShowsTheFailureAndSendsNothing) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ);
    host->Show(Type::CodeEnter);
    Step();
    auto* enter = Screen(host, Type::CodeEnter);
    auto* input = Child(enter, "CordInput")->GetComponent<pf::ui::InputField>();
    const int before = Noted("/transferAccount/enter/");

    input->SetValue("");
    Tap(enter, "Button_Migration");
    EXPECT_TRUE(box->shown.empty()) << "an empty input does nothing";

    const char* malformed[] = {"AB12/D34", "AB12?D34",  "..",       "../../init",
                               "AB12CD3",  "AB12CD345", "AB12 D34", "AB12CD3\xC3\xA9"};
    for (const char* code : malformed) {
        SCOPED_TRACE(code);
        box->shown.clear();
        input->SetValue(code);
        Tap(enter, "Button_Migration");
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, ZuUIS_TransferAccount_CodeEnter::FailMessageKey);
        EXPECT_EQ(box->shown[0].title, "실패");
        EXPECT_TRUE(box->shown[0].fromGameText());
        EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_FALSE(box->shown[0].handler);
    }
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Noted("/transferAccount/enter/"), before) << "no malformed code reached the server";
    EXPECT_EQ(exits, 0);
}

TEST_F(TransferAccountTest, AWrongCodeFailsARightOneClearsTheDeviceAccountAndLeaves) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-42");
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ);
    host->Show(Type::CodeEnter);
    Step();
    auto* enter = Screen(host, Type::CodeEnter);
    EXPECT_EQ(LabelOf(enter, "Button_Migration/Label"), "Pd_Mig06");
    EXPECT_EQ(LabelOf(enter, "Label_Title"), "Pd_Mig09");
    auto* input = Child(enter, "CordInput")->GetComponent<pf::ui::InputField>();

    input->SetValue("ZZZZ9999");
    Tap(enter, "Button_Migration");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->shown[0].message, ZuUIS_TransferAccount_CodeEnter::FailMessageKey);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-42");
    EXPECT_EQ(exits, 0);

    // Surrounding blanks from a paste are not part of the code.
    input->SetValue(" " + IssueCode() + "\n");
    Tap(enter, "Button_Migration");
    ASSERT_TRUE(StepUntil([&] { return exits == 1; }));
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");

    host->Show(Type::Migration_IOS);
    host->Show(Type::CodeEnter);
    EXPECT_EQ(input->Value(), "") << "shown again: the input is empty";
    Tap(enter, "Button_CS");
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://cs.test/");
}

TEST_F(TransferAccountTest, TheCodeEntryBackKeyDoesNothingForOtherProviders) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::EMAIL);
    host->Show(Type::CodeEnter);
    Step();
    EXPECT_TRUE(host->OnBack());
    EXPECT_EQ(Current(host), Type::CodeEnter);
}

using Select = ZuUIS_TransferAccount_SelectUserAccount;
using Item = ZuUIS_TransferAccount_SelectUserAccount_Item;

std::vector<Item*> Items(Select* select) {
    std::vector<Item*> out;
    for (ZuUIScrollViewItem* item : select->p_scrollView()->LiveItems())
        if (item->gameObject()->ActiveInHierarchy()) out.push_back(dynamic_cast<Item*>(item));
    return out;
}

bool Marked(Item* item) {
    pf::Transform* marker = item->transform()->Find("Selected");
    return marker && marker->gameObject()->ActiveSelf();
}

TEST_F(TransferAccountTest, TheFirstAccountIsChosenAtOnceATouchChoosesAnother) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ, 2);
    host->Show(Type::Migration_Android);
    Step();
    Tap(Screen(host, Type::Migration_Android), "Button_Migration");
    ASSERT_EQ(Current(host), Type::SelectUserAccount);
    auto* select = Screen<Select>(host, Type::SelectUserAccount);
    EXPECT_FALSE(Child(select, "ButtonItem")->ActiveSelf()) << "the template stays hidden";
    EXPECT_EQ(LabelOf(select, "Button_Confirm/Label"), "Pd_Mig16");
    EXPECT_EQ(LabelOf(select, "Label_Desc"), "Pd_Mig15");

    const std::vector<Item*> items = Items(select);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(LabelOf(items[0], "Label_NicName"), "nick-0");
    EXPECT_EQ(LabelOf(items[1], "Label_NicName"), "nick-1");
    EXPECT_FALSE(LabelOf(items[0], "Label_Time").empty());
    EXPECT_EQ(select->p_selectItem(), items[0]);
    EXPECT_EQ(LabelOf(select, "Label_Title"), "nick-0");
    EXPECT_TRUE(Marked(items[0]));
    EXPECT_FALSE(Marked(items[1]));

    Tap(items[1]->gameObject());
    EXPECT_EQ(select->p_selectItem(), items[1]);
    EXPECT_EQ(LabelOf(select, "Label_Title"), "nick-1");
    EXPECT_FALSE(Marked(items[0]));
    EXPECT_TRUE(Marked(items[1]));

    Tap(host, "Button_Close");
    EXPECT_EQ(Current(host), Type::Migration_Android);
}

TEST_F(TransferAccountTest, TheConfirmationJoinsTheChosenAccountAndLeaves) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-42");
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ, 2);
    host->Show(Type::SelectUserAccount);
    Step();
    auto* select = Screen<Select>(host, Type::SelectUserAccount);
    Tap(Items(select).at(1)->gameObject());
    const int before = Noted("/transferAccount/confirm/8002/7001");
    Tap(select, "Button_Confirm");
    ASSERT_TRUE(StepUntil([&] { return exits == 1; }));
    EXPECT_EQ(Noted("/transferAccount/confirm/8002/7001"), before + 1);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
}

TEST_F(TransferAccountTest, ARefusedConfirmationChangesNothing) {
    // The server lists no accounts for this old identity.
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-42");
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ, 1, kOld + 1);
    host->Show(Type::SelectUserAccount);
    Step();
    auto* select = Screen<Select>(host, Type::SelectUserAccount);
    const std::string path = "/transferAccount/confirm/8001/" + std::to_string(kOld + 1);
    const int before = Noted(path);
    Tap(select, "Button_Confirm");
    ASSERT_TRUE(StepUntil([&] { return Noted(path) == before + 1; }));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-42");
    EXPECT_EQ(Current(host), Type::SelectUserAccount);
}

TEST_F(TransferAccountTest, AnItemGivenOtherDataShowsNothing) {
    ZuUIS_TransferAccount* host = Host(AuthProvider::MOBTECH_QQ, 1);
    host->Show(Type::SelectUserAccount);
    Step();
    Item* item = Items(Screen<Select>(host, Type::SelectUserAccount)).at(0);
    ASSERT_TRUE(item->p_info());
    item->SetData(std::any(42));
    EXPECT_FALSE(item->p_info());
}

} // namespace
