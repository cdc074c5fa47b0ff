// The failed REST exchange as the player meets it: which box the global
// message box is asked for, and what answering it does. The follow-ups are
// watched through fakes: the start screen (a change to the start scene while
// it is current restarts its steps), the link table and the platform's
// recorded URLs (the store, the community page), the platform's quit flag,
// the UI manager's screen observer, and the network slots of the modules
// above (journal lines).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/OvikAsync.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/NetRegistration.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// Turns an enum value into its name through the platform's enum table. Journal lines and traces
// use it, so expectations can be written as words such as "screen L_Shop/L_Shop_IAP" instead of
// numbers.
template <class E>
std::string NameOf(E value) {
    return PfEnumTable(value).ToString(value);
}

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using State = Tolvane::Http::HttpResultStates;

using Shown = dwtest::RecordingMessageBox::Shown;

// The loading overlay as the handler sees it. It is a ScriptBehaviour so that AddComponent can
// place it in the scene, and it carries both interfaces because InstallFakes hands the same object
// to the UI manager as a global UI and as the loading overlay.
class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // Only hiding leaves a line. A row that expects "loading hide" therefore proves a Show(false)
    // call, while a Show(true) passes without a trace.
    void Show(bool show, float) override {
        if (!show) journal->push_back("loading hide");
    }
    // Reports no running overlay whatever was asked of Show before, so a "loading hide" line never
    // depends on an earlier show.
    bool p_isLoading() const override { return false; }
    // Points at the fixture's journal and is null until InstallFakes sets it. Show(false) writes
    // through it unchecked, so the pointer has to be set before the overlay is registered. The
    // same holds for FakeStartUI.
    std::vector<std::string>* journal = nullptr;
};

// Stands in for the start screen. Its GameStart is what a return to the start scene ends in here,
// because the fixture's current scene is already StartScene, so that return appears as the line
// "start scene".
class FakeStartUI : public pf::ScriptBehaviour, public dw::IStartScreen {
public:
    void GameStart() override { journal->push_back("start scene"); }
    std::vector<std::string>* journal = nullptr;
};

// A link table backed by a plain map. Tests swap the links by calling SetURLData again, which goes
// through the factory that SetUp installs.
class FakeLinks : public dw::IUrlTable {
public:
    explicit FakeLinks(std::map<std::string, std::string> links) : links_(std::move(links)) {}
    // An unknown name gives an empty string rather than an error, so to the caller a missing link
    // looks the same as a link that was sent empty.
    std::string GetUrl(std::string_view name) const override {
        auto it = links_.find(std::string(name));
        return it == links_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string> links_;
};

// Each link has its own address, so the recorded URL tells which entry was chosen: the English
// rows expect cafeDefault's address and not cafeNaver's, and the update rows expect storeChina's.
const std::map<std::string, std::string> kLinks = {
    {"storeChina", "https://store.example/app"},
    {"cafeNaver", "https://cafe.naver.example/"},
    {"cafeDefault", "https://cafe.example/"},
    {"dmmPay", "https://pay.example/charge"},
};

// The texts of a few keys, so a looked-up text differs from its key.
const std::map<std::string, std::string> kTexts = {
    {"알림", "[Notice]"},   {"구매하기", "[Buy]"}, {"취소", "[Cancel]"}, {"실패", "[Failed]"},
    {"재시도", "[Retry]"}, {"서버 에러", "[Server error]"}, {"ServerError", "[looked up]"},
};

// Sets up a start scene, fake screens and recording slots for each test. A test calls the handler,
// looks at the box recorded in box->shown, answers it with Answer, and reads the side effects with
// Events.
class ApiErrorHandlerTest : public ::testing::Test {
protected:
    // The order matters: the start scene is loaded and one frame stepped before InstallFakes
    // creates objects in it, and the resets run before the language, texts and links are filled
    // in, or they would wipe them again.
    void SetUp() override {
        pf::SetLogEcho(false);
        // Time moves only by what the tests pass to engine.Step, so nothing here depends on how
        // fast the machine runs.
        pf::Time::UseManualClock();
        // The preferences a quit saves go to a folder of the test's own.
        pf::Application::SetDataFolder(folder.path());
        // Starts from an empty list because scenes are registered by fixed index and the rejoin
        // test adds a third one at index 2.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        engine.Step(0.016f);
        // Clears the handler's record of shown boxes, which is static and would otherwise carry
        // over from an earlier test. The rejoin test relies on BoxCount starting at 0.
        ApiErrorHandler::ResetForTests();
        LocalizationDB::ResetForTests();
        // The language decides some outcomes: in English code 9998 offers the community page, in
        // Korean its box quits. The tables below assume English, and the Korean test switches over
        // for itself.
        LocalizationDB::language = SupportLanguage::English;
        // Only a few keys get a text. An expected "[Notice]" means the handler looked the text up
        // before calling the box, while an expected "알림" means it passed the bare key on.
        for (const auto& [key, text] : kTexts) LocalizationDB::localData[key] = text;

        InstallFakes();
        // The factory goes in before SetURLData, so that kLinks ends up behind a FakeLinks object.
        dwtest::CoreRoles().Player().makeUrlTable = [](const std::map<std::string, std::string>& links) {
            return std::make_shared<FakeLinks>(links);
        };
        ZuGameManager::Instance().SetURLData(kLinks);
        // Writes each screen change as scene/part. The part is read from the UI manager at the
        // time of the callback, so "screen L_Shop/L_Shop_IAP" also shows that the part was already
        // set when the change was announced.
        ZuUIManager::Instance().p_changeSceneCallBack() = [this](int type) {
            journal.push_back("screen " + NameOf(static_cast<ZuE_UI_SCENE>(type)) + "/" +
                              NameOf(ZuUIManager::Instance().p_curUIPart()));
        };

        // The lambda reads the member at each call, so a test can flip retrySwitch between two
        // failures without installing the slot again. The admin slot below works the same way.
        dwtest::NetRoles().Session().isRetryRequestPopup = [this] { return retrySwitch; };
        dwtest::NetRoles().Session().isAdmin = [this] { return admin; };
        dwtest::NetRoles().Session().clearInvitation = [this] { journal.push_back("invitation cleared"); };
        dwtest::NetRoles().Lobby().showLobbyBackground = [this] { journal.push_back("lobby background"); };
        // Records the popup's texts and keeps both callbacks without running them. The test then
        // plays the player's choice by calling roomConfirm or roomCancel.
        dwtest::NetRoles().Shop().showSDRoomPurchasePopup = [this](const std::string& message, const std::string& title,
                                             std::function<void()> confirm, std::function<void()> cancel,
                                             const std::string& button) {
            journal.push_back("room popup " + message + " | " + title + " | " + button);
            roomConfirm = std::move(confirm);
            roomCancel = std::move(cancel);
        };
        dwtest::NetRoles().Shop().closeZovuzaPassPurchasePopup = [this] { journal.push_back("pass popup closed"); };
        dwtest::NetRoles().Shop().updatePromotions = [this] { journal.push_back("promotions"); };
        dwtest::NetRoles().Start().mobtechLogout = [this] { journal.push_back("sms logout"); };
        dwtest::NetRoles().Start().showPendingSmsInput = [this] { journal.push_back("sms input"); };
        dwtest::NetRoles().Start().startRunningGame = [this] { journal.push_back("running game"); };
    }
    // Returns the static state the tests changed (texts, platform records, box records, log echo)
    // to its defaults, so that later suites in the same process don't inherit it.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        pf::Application::Reset();
        ApiErrorHandler::ResetForTests();
        pf::SetLogEcho(true);
    }

    // The fakes live in the loaded scene; after a scene change they are made again.
    void InstallFakes() {
        ZuUIManager& ui = ZuUIManager::Instance();
        // The start screen first: it looks for its own overlays, which the fakes then replace.
        startUI = pf::SceneObject::Create("UIS_StartSceneUI")->AddComponent<FakeStartUI>();
        // Set before the screen is handed to the UI manager, so that a GameStart call can't meet a
        // null journal.
        startUI->journal = &journal;
        // The same object is passed twice, once as the scene component and once as the start
        // screen interface.
        ui.SetStartSceneUI(startUI, startUI);
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // The box is made known in two ways, as the registered global UI and as the manager's
        // message box pointer, so that either route leads to the same recorder. The loading
        // overlay below is treated alike.
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<FakeLoading>();
        loading->journal = &journal;
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ui.set_p_s_loading(loading);
    }

    // What happened since the last call, one line per event; quits and
    // opened addresses included.
    std::string Events() {
        std::vector<std::string> lines = journal;
        journal.clear();
        for (const std::string& url : pf::Application::OpenedUrls()) lines.push_back("url " + url);
        if (pf::Application::IsQuitRequested()) lines.push_back("quit");
        // Clears the recorded URLs and the quit flag, which would otherwise show up again in the
        // next call. The data folder is set again afterwards, so that preferences saved later
        // still land in the test's folder.
        pf::Application::Reset();
        pf::Application::SetDataFolder(folder.path());
        // Joins the lines with "; " and gives an empty string when nothing happened, which is what
        // the rows with "" expect.
        std::string all;
        for (const std::string& line : lines) all += (all.empty() ? "" : "; ") + line;
        return all;
    }
    // The confirming answer of a box of that type.
    static Confirm ConfirmOf(BoxType type) {
        // Boxes of the ERROR family report their confirm button as ERROR_OK, the others as OK. So
        // a row of type EOKC is answered with ERROR_OK and one of type OKC with OK.
        switch (type) {
        case BoxType::ERROR_OK:
        case BoxType::ERROR_OK_CANCEL:
        case BoxType::ERROR_YES_NO: return Confirm::ERROR_OK;
        default: return Confirm::OK;
        }
    }
    // Answers the last box and lets a frame pass.
    void Answer(Confirm answer) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(box->shown.empty());
        // The handler is copied out before it is called, because a follow-up may show another box,
        // and a growing list could move the stored entry while its handler still runs.
        Callback_MESSAGE_BOX handler = box->shown.back().handler;
        // A box may come without a handler. Answering it then does nothing, which fits the rows
        // whose "after" is empty.
        if (handler) handler(answer);
        // The frame gives follow-ups that are put off to the next step the chance to run before
        // the test reads Events.
        engine.Step(0.016f);
    }

    // Declared first and therefore destroyed last, so the folder still exists while the engine and
    // the other members are torn down.
    dwtest::TempDir folder;
    pf::Engine engine;
    // The three pointers don't own their objects. The scene does, so they must not be used after
    // another scene was loaded unless InstallFakes ran again.
    dwtest::RecordingMessageBox* box = nullptr;
    FakeLoading* loading = nullptr;
    FakeStartUI* startUI = nullptr;
    std::vector<std::string> journal;
    // The defaults match the conditions the tables are written for: the retry dialog is allowed
    // and the player is no administrator.
    bool retrySwitch = true;
    bool admin = false;
    std::function<void()> roomConfirm;
    std::function<void()> roomCancel;
};

// Short names for the box types, so that a table row stays readable. NO_BOX marks the rows where
// no box may appear.
constexpr BoxType OK = BoxType::OK;
constexpr BoxType EOK = BoxType::ERROR_OK;
constexpr BoxType OKC = BoxType::OK_CANCEL;
constexpr BoxType EOKC = BoxType::ERROR_OK_CANCEL;
constexpr BoxType NO_BOX = BoxType::None;
// What a confirmed purchase box leaves in the journal: first the change to the lobby, then its
// background, then the shop's part. The first line appears only when the current screen is not
// already the lobby.
constexpr const char* kToShop = "screen L_Lobby/None; lobby background; screen L_Shop/L_Shop_IAP";

// One call of OnServerError with its complete expected outcome. Code and action are the input; the
// rest describes the return value, the box, and the events around the answer.
struct Row {
    int code;
    ErrorAction action;
    // The expected return value: true when the handler has taken care of the failure, false when
    // the caller has to. It doesn't follow from whether a box appears: 9209 shows one and returns
    // false, 60001 shows none and returns true.
    bool handled;
    // The box: its form ("" for none), texts as the message box gets them, type.
    const char* form;
    // With the form "key" the texts are the raw keys given to the box; with "text" and "custom"
    // they are the final strings. This is why the same title stands as "알림" in one row and
    // "[Notice]" in another.
    const char* message;
    const char* title;
    const char* ok;
    const char* cancel;
    BoxType type;
    // What happened before any answer, and after the confirming answer.
    const char* before;
    // Checked only for rows with a box, since without one there is nothing to answer.
    const char* after;
};

// Every row of the per-code table and every error action, in the lobby
// (not the avatar room), for a player who is no administrator, with English
// texts. The server's message is "server says".
const Row kRows[] = {
    {9000, ErrorAction::NONE, true, "text", "server says", "[Notice]", "", "", EOK, "", "start scene"},
    {9061, ErrorAction::NONE, true, "key", "서버와 세션이 만료", "알림", "", "", EOK, "", "start scene"},
    {9062, ErrorAction::NONE, true, "key", "유저 정보가 없습니다.", "", "", "", EOK, "sms logout", "quit"},
    {9063, ErrorAction::NONE, true, "key", "유저 정보가 일치하지 않습니다.\\n다시 계정을 선택해주세요.", "알림", "", "",
     EOK, "", "start scene"},
    {9065, ErrorAction::NONE, true, "key", "입장이 제한된 유저입니다.", "", "", "", EOK, "", ""},
    {9066, ErrorAction::NONE, true, "key", "CNYV_SMS_Confirm_Auth", "", "", "", OK, "sms input", ""},
    {9070, ErrorAction::LOGIN, true, "", "", "", "", "", NO_BOX, "", ""},
    {9071, ErrorAction::LOGIN, true, "", "", "", "", "", NO_BOX, "", ""},
    {9081, ErrorAction::NONE, true, "key", "SB_EXPERIENCE_SKIN_11", "", "", "", EOK, "", ""},
    {9083, ErrorAction::NONE, true, "key", "이미 보유중인 캐릭터입니다.", "", "", "", OK, "", ""},
    {9084, ErrorAction::NONE, true, "key", "이미 보유중인 스킨입니다.", "", "", "", OK, "", ""},
    {9087, ErrorAction::NONE, true, "key", "회복 단계부터\\n출전이 가능합니다.", "", "", "", EOK, "", ""},
    {9088, ErrorAction::NONE, true, "key", "이미 라이브2D가 활성화된 스킨입니다.", "", "", "", EOK, "", ""},
    {9120, ErrorAction::NONE, true, "key", "유효하지 않은 쿠폰 번호입니다.", "", "", "", EOK, "", ""},
    {9121, ErrorAction::NONE, true, "key", "사용할 수 없는 쿠폰입니다.", "", "", "", EOK, "", ""},
    {9124, ErrorAction::NONE, true, "key", "사용할 수 없는 쿠폰입니다.", "", "", "", EOK, "", ""},
    {9122, ErrorAction::NONE, true, "key", "이미 사용한 쿠폰입니다.", "", "", "", EOK, "", ""},
    {9123, ErrorAction::NONE, true, "key", "쿠폰 유효 기간이 만료되었습니다.", "", "", "", EOK, "", ""},
    {9125, ErrorAction::NONE, true, "key", "사용할 수 없는 채널입니다.", "", "", "", EOK, "", ""},
    {9131, ErrorAction::NONE, true, "custom", "보석부족", "[Notice]", "[Buy]", "[Cancel]", OKC, "loading hide", kToShop},
    {9132, ErrorAction::NONE, true, "custom", "금화부족", "[Notice]", "[Buy]", "[Cancel]", OKC, "loading hide", kToShop},
    {9133, ErrorAction::NONE, true, "custom", "포인트부족_상점이동", "[Notice]", "[Buy]", "[Cancel]", OKC, "",
     "screen L_Shop/L_Shop_IAP"},
    {9135, ErrorAction::NONE, true, "custom", "SB_IP_21", "[Notice]", "[Buy]", "[Cancel]", OKC, "loading hide",
     "screen L_Lobby/None; lobby background; screen L_Shop/L_Shop_Item"},
    {9136, ErrorAction::NONE, true, "key", "크레딧부족", "", "", "", OK, "", ""},
    {9137, ErrorAction::NONE, true, "key", "마일리지부족", "", "", "", OK, "", ""},
    {9138, ErrorAction::NONE, true, "key", "액세스코드부족", "", "", "", OK, "", ""},
    {9139, ErrorAction::NONE, true, "key", "토너먼트 포인트가 부족합니다", "", "", "", OK, "", ""},
    {9140, ErrorAction::NONE, true, "custom", "TOURNAMENT_SP_08", "", "TOURNAMENT_SP_08_1", "TOURNAMENT_SP_08_2", EOKC,
     "", "lobby background; screen L_Shop/L_Shop_Item"},
    {9141, ErrorAction::NONE, true, "key", "VOTE_VOTING_LACK_POPUP", "", "", "", OK, "", ""},
    {9142, ErrorAction::NONE, true, "key", "VOTE_VOTE_STAMP_LACK_POPUP", "", "", "", OK, "", ""},
    {9143, ErrorAction::NONE, true, "key", "PVE_LACKING_POINT_POPUP_LABEL_01", "", "", "", OK, "loading hide", ""},
    {9151, ErrorAction::NONE, true, "key", "저런, 할인 판매 기간이 종료되었습니다.", "실패", "", "", EOK, "",
     "promotions"},
    {9153, ErrorAction::NONE, true, "key", "팀전 잠재력으로 참가할 수 없습니다.", "알림", "", "", EOK, "", ""},
    {9154, ErrorAction::NONE, true, "text", "server says", "", "", "", EOK, "", ""},
    {9155, ErrorAction::NONE, true, "key", "판매 기간 종료", "알림", "", "", EOK, "", "start scene"},
    {9156, ErrorAction::NONE, true, "key", "한번만 구매가능한 상품입니다.", "실패", "", "", EOK, "", ""},
    {9157, ErrorAction::NONE, true, "key", "하루에 한번만 구매가능한 상품입니다.", "실패", "", "", EOK, "", ""},
    {9158, ErrorAction::NONE, true, "key", "최대 70일을 초과하여 구매할 수 없습니다.", "실패", "", "", EOK, "", ""},
    {9160, ErrorAction::NONE, true, "key", "TITLE_ITEM_01", "", "", "", OK, "loading hide", ""},
    // 9161's follow-up asks the server for the potential list first; without a signed-in user nothing
    // follows (ApiErrorHandlerRequestTest follows the reset against the server).
    {9161, ErrorAction::NONE, true, "key", "LOBBY_START_READY_SP_POTENTIAL_EXPIRED", "", "", "", OK, "loading hide", ""},
    {9199, ErrorAction::NONE, true, "key", "ARTBOOK_RESERVATION_POPUP_DESC_01", "ARTBOOK_RESERVATION_POPUP_TITLE_01", "",
     "", OK, "loading hide", ""},
    {9200, ErrorAction::NONE, true, "key", "해당 아이템이 존재하지 않습니다.", "", "", "", EOK, "", ""},
    {9201, ErrorAction::NONE, true, "key", "사용할 수 없는 아이템입니다.", "", "", "", EOK, "", ""},
    {9202, ErrorAction::NONE, true, "key", "아이템 수량이 부족합니다.", "", "", "", EOK, "", ""},
    {9203, ErrorAction::NONE, true, "key", "이미 소유하고 있는 아이템입니다.", "", "", "", EOK, "", ""},
    {9204, ErrorAction::NONE, true, "key", "라이브2D 활성화 가능 스킨이 아닙니다.", "", "", "", EOK, "", ""},
    {9205, ErrorAction::NONE, true, "key", "구입할 수 없는 아이템입니다.", "", "", "", EOK, "", ""},
    {9206, ErrorAction::NONE, true, "key", "VOTE_ERROR_NOT_ALLOWED_USE_TIME", "", "", "", EOK, "", ""},
    // Shows its box, yet the caller is told too (its action NONE takes nothing).
    {9209, ErrorAction::NONE, false, "key", "VOTE_ERROR_NOT_EXACT_PHASE", "", "", "", EOK, "", ""},
    {9220, ErrorAction::NONE, true, "key", "소유하지 않은 아이템입니다.", "", "", "", EOK, "", ""},
    {9250, ErrorAction::NONE, true, "key", "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.",
     "실패", "", "", EOK, "", ""},
    {9251, ErrorAction::NONE, true, "key", "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.",
     "실패", "", "", EOK, "", ""},
    {9252, ErrorAction::NONE, true, "key", "TRANSFER_PROHIBITION", "실패", "", "", EOK, "", ""},
    {9260, ErrorAction::NONE, true, "key", "사용할 수 없는 모드입니다.", "", "", "", EOK, "", ""},
    {9261, ErrorAction::NONE, true, "key", "등록되지 않은 유저입니다.", "", "", "", EOK, "", ""},
    {9262, ErrorAction::NONE, true, "key", "사용할수 없는 캐릭터입니다.", "", "", "", EOK, "invitation cleared", ""},
    {9280, ErrorAction::NONE, true, "key", "점검 준비중입니다.", "", "", "", EOK, "", ""},
    {9281, ErrorAction::NONE, true, "key", "점검 중입니다.", "", "", "", EOK, "", ""},
    {9400, ErrorAction::NONE, true, "key", "구매 불가", "", "", "", OK, "loading hide", ""},
    {9401, ErrorAction::NONE, true, "key", "아이템 수량이 부족합니다.", "", "", "", OK, "loading hide", ""},
    {9402, ErrorAction::NONE, true, "key", "예외 오류", "", "", "", OK, "loading hide", ""},
    {9404, ErrorAction::NONE, true, "key", "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01", "", "", "", OK, "loading hide", ""},
    {9500, ErrorAction::NONE, true, "key", "없는 PRODUCT ID 입니다", "", "", "", OK, "", ""},
    {9501, ErrorAction::NONE, true, "key", "없는 PRODUCT 입니다", "", "", "", OK, "", ""},
    {9502, ErrorAction::NONE, true, "key", "해당 유저의 상품이 아닙니다", "", "", "", OK, "", ""},
    {9503, ErrorAction::NONE, true, "key", "더 이상 새로고침할 수 없습니다", "", "", "", OK, "", ""},
    {9504, ErrorAction::NONE, true, "key", "이미 구매했습니다", "", "", "", OK, "", ""},
    {9600, ErrorAction::NONE, true, "key", "DNA가 존재하지 않습니다", "", "", "", OK, "", ""},
    {9601, ErrorAction::NONE, true, "key", "DNA 수량이 부족합니다", "", "", "", OK, "", ""},
    // The table wins over the action; in English the box names the community page.
    {9998, ErrorAction::CHECK, true, "custom", "server says", "", "네이버카페", "확인", EOKC, "",
     "start scene; url https://cafe.example/"},
    {10001, ErrorAction::NONE, true, "key", "서버에 접속할 수 없습니다", "", "", "", EOK, "", ""},
    {10002, ErrorAction::NONE, true, "key", "방을 찾을 수 없습니다.", "", "", "", EOK, "", ""},
    {10003, ErrorAction::NONE, true, "key", "방이 차서 들어갈 수 없습니다.", "", "", "", EOK, "", ""},
    {10008, ErrorAction::NONE, true, "key", "랭크대전에 사용할 수 없는 캐릭터입니디다.", "", "", "", EOK, "", ""},
    {10009, ErrorAction::NONE, true, "key", "VOZU_CustomGameLobby_CGCreate_Private_Password_Guide", "", "", "", EOK, "",
     ""},
    {10100, ErrorAction::NONE, true, "key", "미니리그에 참여중이 아닙니다.", "", "", "", EOK, "", ""},
    {10101, ErrorAction::NONE, true, "key", "아직 미니리그 기간이 진행중입니다.", "", "", "", EOK, "", ""},
    {10102, ErrorAction::NONE, true, "key", "지난 리그의 보상을 아직 수령하지 않았습니다.", "", "", "", EOK, "", ""},
    {10350, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_07", "", "", "", OK, "loading hide", ""},
    {10351, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_03", "", "", "", OK, "loading hide", ""},
    {10352, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_06", "", "", "", OK, "loading hide", ""},
    {10353, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_04", "", "", "", OK, "loading hide", ""},
    {10354, ErrorAction::SERVER_ERROR, true, "", "", "", "", "", NO_BOX, "", ""},
    {10355, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_05", "", "", "", OK, "loading hide", ""},
    {10356, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_15", "", "", "", OK, "loading hide", ""},
    {10357, ErrorAction::NONE, true, "key", "TOURNAMENT_SP_14", "", "", "", OK, "loading hide", ""},
    {30001, ErrorAction::NONE, true, "key", "이미 계정 이전이 예약된 유저입니다.", "", "", "", EOK, "", ""},
    {50050, ErrorAction::NONE, true, "custom", "DMM 포인트가 부족합니다.", "[Notice]", "충전", "[Cancel]", EOKC, "",
     "url https://pay.example/charge"},
    {50099, ErrorAction::NONE, true, "key", "DMM 세션 만료", "알림", "", "", EOK, "", "quit"},
    {60001, ErrorAction::NONE, true, "", "", "", "", "", NO_BOX, "", ""},
    {60002, ErrorAction::NONE, true, "", "", "", "", "", NO_BOX, "", ""},

    // Codes without a row fall back to the error action.
    {9130, ErrorAction::NONE, false, "", "", "", "", "", NO_BOX, "", ""},
    {9130, ErrorAction::LOGIN, true, "key", "서버와 세션이 만료", "알림", "", "", EOK, "", "start scene"},
    {9130, ErrorAction::FORCEUPDATE, true, "key", "새로운 버전으로 업데이트가 필요합니다.", "알림", "", "", EOK, "",
     "url https://store.example/app"},
    {9130, ErrorAction::BATTLE_RESUME, true, "", "", "", "", "", NO_BOX, "running game", ""},
    {9130, ErrorAction::SERVER_ERROR, true, "text", "ServerError", "RACK_OF_CURRENCY", "", "", EOK, "", ""},
    {9130, ErrorAction::CHECK, true, "text", "server says", "[Notice]", "", "", EOK, "",
     "start scene; url https://cafe.example/"},
    {9130, ErrorAction::UPDATE_REQUIRED, true, "text", "server says", "[Notice]", "", "", EOK, "",
     "url https://store.example/app"},
    // INVALID_LABTYPE is 9033; 9303 has no name. Neither has a row.
    {9033, ErrorAction::NONE, false, "", "", "", "", "", NO_BOX, "", ""},
    {9303, ErrorAction::NONE, false, "", "", "", "", "", NO_BOX, "", ""},
    {9033, ErrorAction::SERVER_ERROR, true, "text", "ServerError", "INVALID_LABTYPE", "", "", EOK, "", ""},
    {9303, ErrorAction::SERVER_ERROR, true, "text", "ServerError", "9303", "", "", EOK, "", ""},
    {10000, ErrorAction::SERVER_ERROR, true, "text", "ServerError", "NO_SUCH_ADMIN", "", "", EOK, "", ""},
    {10006, ErrorAction::NONE, false, "", "", "", "", "", NO_BOX, "", ""},
    {200, ErrorAction::NONE, false, "", "", "", "", "", NO_BOX, "", ""},
};

// Runs all rows in one fixture, so each pass has to clear what the one before it left behind: the
// recorded boxes, the events and the current screen.
TEST_F(ApiErrorHandlerTest, EveryCodeAndActionEndsInItsBoxAndFollowUp) {
    // On a lobby screen other than the lobby itself, so a change to it shows.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character, ZuE_UI_PART::None);
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::to_string(row.code) + " action " + NameOf(row.action));
        box->shown.clear();
        // Drops older events, for the first row the change to L_Character made above, so that
        // "before" holds only what this call did.
        Events();
        // The handler's count keeps rising over the rows, so each row is checked by the
        // difference: plus one with a box, unchanged without.
        const int boxesBefore = ApiErrorHandler::BoxCount();

        EXPECT_EQ(ApiErrorHandler::OnServerError(row.code, row.action, "server says"), row.handled);
        EXPECT_EQ(Events(), row.before);
        if (row.type == NO_BOX) {
            EXPECT_TRUE(box->shown.empty());
            EXPECT_EQ(ApiErrorHandler::BoxCount(), boxesBefore);
            // Skips the return to L_Character as well, which holds because the rows without a box
            // don't expect a screen change.
            continue;
        }
        ASSERT_EQ(box->shown.size(), 1u) << "one box a row";
        EXPECT_EQ(ApiErrorHandler::BoxCount(), boxesBefore + 1);
        // A copy, so the recorded box can still be compared whatever happens to the list later.
        const Shown shown = box->shown.back();
        EXPECT_EQ(shown.form(), row.form);
        EXPECT_EQ(shown.message, row.message);
        EXPECT_EQ(shown.title, row.title);
        EXPECT_EQ(shown.ok, row.ok);
        EXPECT_EQ(shown.cancel, row.cancel);
        EXPECT_EQ(shown.type, row.type);
        // The answer has to suit the box type. For 9131, type OKC, ConfirmOf gives OK and the
        // events become kToShop; for 50050, type EOKC, it gives ERROR_OK and the payment link
        // opens.
        Answer(ConfirmOf(row.type));
        EXPECT_EQ(Events(), row.after);
        // The shop rows end on L_Shop. Going back makes the next row start from the same screen,
        // so that 9132 after 9131 again shows its "screen L_Lobby/None" line. The event of this
        // change is then thrown away.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character, ZuE_UI_PART::None);
        Events();
    }
}

// Pairs a box with an answer that the big table doesn't use. One-button boxes must act on whatever
// answer arrives, since the player has no other way on, while two-button boxes must tell confirm
// and cancel apart.
TEST_F(ApiErrorHandlerTest, OneButtonBoxesFollowUpOnAnyAnswerTwoButtonBoxesOnlyOnConfirm) {
    struct Case {
        int code;
        ErrorAction action;
        Confirm answer;
        const char* after;
    };
    const Case cases[] = {
        // The back key's answer still leaves the expired session.
        {9130, ErrorAction::LOGIN, Confirm::CANCEL, "start scene"},
        {9061, ErrorAction::NONE, Confirm::OK, "start scene"},
        {9132, ErrorAction::NONE, Confirm::CANCEL, ""},
        {9140, ErrorAction::NONE, Confirm::CANCEL, ""},
        {50050, ErrorAction::NONE, Confirm::CANCEL, ""},
        // The other button of the community box quits.
        {9998, ErrorAction::NONE, Confirm::CANCEL, "quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        box->shown.clear();
        // Every code here is one the handler takes over and shows a box for, otherwise Answer
        // would have nothing to answer.
        ASSERT_TRUE(ApiErrorHandler::OnServerError(c.code, c.action, "server says"));
        // Removes what happened before the answer, such as the "loading hide" of 9132, which would
        // otherwise be counted as a result of cancelling.
        Events();
        Answer(c.answer);
        EXPECT_EQ(Events(), c.after);
    }
}

// Covers the two maintenance paths whose result depends on the language: the row of code 9998, and
// the action CHECK for a code without a row. Both open the community page in English and only quit
// in Korean.
TEST_F(ApiErrorHandlerTest, KoreanMaintenanceBoxesQuit) {
    LocalizationDB::language = SupportLanguage::Korean;
    // APACHE_ERROR: the plain box with the server's text, whose OK quits.
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9998, ErrorAction::NONE, "점검"));
    // Events also clears the quit flag, so the second "quit" below comes from the second box and
    // isn't left over from the first.
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "text");
    EXPECT_EQ(box->shown[0].message, "점검");
    EXPECT_EQ(box->shown[0].title, "");
    EXPECT_EQ(box->shown[0].type, EOK);
    Answer(Confirm::ERROR_OK);
    EXPECT_EQ(Events(), "quit");
    // The CHECK action: the titled box, whose OK quits as well.
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9130, ErrorAction::CHECK, "점검"));
    EXPECT_EQ(box->shown.back().title, "[Notice]");
    Answer(Confirm::ERROR_OK);
    EXPECT_EQ(Events(), "quit");
}

// The same codes as in the table under other conditions: another current screen, or an
// administrator. The steps share one fixture, so each drains its events or clears the boxes before
// it checks.
TEST_F(ApiErrorHandlerTest, SteppingOutsideTheLobbyAndForAdministrators) {
    // 9131 in the avatar room: its popup, not the box; its confirm leads to the shop.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
    // Drops the line of the change to L_SDRoom.
    Events();
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9131, ErrorAction::NONE, "server says"));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Events(), "loading hide; room popup 보석부족 | [Notice] | [Buy]");
    // Checked before use, because calling an empty std::function throws.
    ASSERT_TRUE(roomConfirm);
    ASSERT_TRUE(roomCancel);
    // Cancel goes first and must change nothing, so the screen is still L_SDRoom when confirm runs
    // and the change to the lobby shows in kToShop.
    roomCancel();
    EXPECT_EQ(Events(), "");
    roomConfirm();
    EXPECT_EQ(Events(), kToShop);

    // 9135 on the season pass's detail screen closes the pass popup first.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9135, ErrorAction::NONE, "server says"));
    // Drops the change to the detail screen and the "loading hide" of 9135, leaving only the steps
    // that follow the answer.
    Events();
    Answer(Confirm::OK);
    EXPECT_EQ(Events(), "pass popup closed; screen L_Lobby/None; lobby background; screen L_Shop/L_Shop_Item");

    // For an administrator the bans show nothing and fall back to the action.
    admin = true;
    box->shown.clear();
    // Returning false hands the code back to the caller, since the row is passed over and the
    // action NONE takes nothing. For other players both codes return true and show a box, and 9262
    // also clears the invitation.
    EXPECT_FALSE(ApiErrorHandler::OnServerError(9260, ErrorAction::NONE, "server says"));
    EXPECT_FALSE(ApiErrorHandler::OnServerError(9262, ErrorAction::NONE, "server says"));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Events(), "") << "the invitation stays";
    // The same code with the action LOGIN now ends in the expired-session box. Since the list was
    // cleared before the two refused calls, a size of 1 also confirms that they added nothing.
    EXPECT_TRUE(ApiErrorHandler::OnServerError(9260, ErrorAction::LOGIN, "server says"));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "서버와 세션이 만료");
}

// Covers side effects that happen as the row is handled, before any answer, so the boxes are left
// unanswered here.
TEST_F(ApiErrorHandlerTest, RowsThatChangeStateBeforeTheirBox) {
    // 9063 forgets the stored account; 10002 the private room's key.
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-1");
    ZuNetworkManager::Instance().secretRoomKey = "room-7";
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9063, ErrorAction::NONE, ""));
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
    // The room key survives 9063, so each row clears only its own piece of state. It goes with
    // 10002 below.
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "room-7");
    ASSERT_TRUE(ApiErrorHandler::OnServerError(10002, ErrorAction::NONE, ""));
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "");

    // 9020's text is formatted with the providers' names.
    LocalizationDB::localData["이미 다른 {0} ID와 연동되어 있으므로 가져올 수 없어요.\\n\\n계정은 단 하나의 {0} ID와 "
                              "연결할 수 있어요."] = "Linked to another {0} ID.";
    ASSERT_TRUE(ApiErrorHandler::OnServerError(9020, ErrorAction::NONE, ""));
    // The form is "text" because the names are already filled in for {0}; the finished sentence is
    // no longer a key the box could look up.
    EXPECT_EQ(box->shown.back().form(), "text");
    EXPECT_EQ(box->shown.back().message, "Linked to another QQ or SMS ID.");
    EXPECT_EQ(box->shown.back().type, EOK);
}

// Uses the payment box of 50050, since its confirm does nothing but open the dmmPay link. Any
// event after the answer is therefore an opened address.
TEST_F(ApiErrorHandlerTest, ServerSentLinksOpenOnlyAsWebAddresses) {
    // Other schemes, an empty link, and a web scheme with nothing behind it. The last shows that
    // the prefix alone is not enough.
    const char* const refused[] = {"javascript:alert(1)", "file:///data/app", "intent://pay#Intent;end", "", "http://"};
    for (const char* link : refused) {
        SCOPED_TRACE(link);
        // Replaces the whole table, so dmmPay is the only link left for this pass.
        ZuGameManager::Instance().SetURLData({{"dmmPay", link}});
        // The box appears and the code counts as handled whatever the link is; the link is judged
        // only when the player confirms.
        ASSERT_TRUE(ApiErrorHandler::OnServerError(50050, ErrorAction::NONE, ""));
        Events();
        Answer(Confirm::ERROR_OK);
        EXPECT_EQ(Events(), "");
    }
    // The scheme is compared without regard to case, and the address is opened exactly as it was
    // sent, not rewritten to lower case.
    ZuGameManager::Instance().SetURLData({{"dmmPay", "HTTPS://pay.example/x"}});
    ASSERT_TRUE(ApiErrorHandler::OnServerError(50050, ErrorAction::NONE, ""));
    Answer(Confirm::ERROR_OK);
    EXPECT_EQ(Events(), "url HTTPS://pay.example/x");
}

// --- HTTP failures ---

struct HttpRow {
    State state;
    // False for NotFinished and OK, which are no failures: no box is shown then and the other
    // fields are not read.
    bool handled;
    // With the retry dialog: message, title (as shown).
    const char* retryMessage;
    const char* retryTitle;
    // The one-button box: its form, message and title as the box gets them.
    const char* plainForm;
    // The retry dialog gets looked-up texts and the plain box may get keys, so ServerError's title
    // reads "[Server error]" in one and "서버 에러" in the other. The states with the general message
    // build their title from the state's name, as in "[Aborted]OnUnhandledException".
    const char* plainMessage;
    const char* plainTitle;
};

const HttpRow kHttpRows[] = {
    {State::NotFinished, false, "", "", "", "", ""},
    {State::OK, false, "", "", "", "", ""},
    {State::Redirected, true, "통신 에러가 발생했습니다", "[Redirected]OnUnhandledException", "text",
     "통신 에러가 발생했습니다", "[Redirected]OnUnhandledException"},
    {State::ClientError, true, "통신 에러가 발생했습니다", "[ClientError]OnUnhandledException", "text",
     "통신 에러가 발생했습니다", "[ClientError]OnUnhandledException"},
    {State::ServerError, true, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "[Server error]", "key",
     "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "서버 에러"},
    {State::Aborted, true, "통신 에러가 발생했습니다", "[Aborted]OnUnhandledException", "text",
     "통신 에러가 발생했습니다", "[Aborted]OnUnhandledException"},
    {State::TimedOut, true, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "요청 시간 초과", "key",
     "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "요청 시간 초과"},
    {State::Exception, true, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "네트워크 오류", "key",
     "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.", "네트워크 오류"},
};

// Runs each state with the switch on and off, always with a re-send at hand, so the switch alone
// decides between the two boxes.
TEST_F(ApiErrorHandlerTest, HttpFailuresOfferTheRetryOnlyWhileTheServerSwitchIsOn) {
    for (const HttpRow& row : kHttpRows) {
        SCOPED_TRACE(Tolvane::Http::ToString(row.state));
        for (const bool on : {true, false}) {
            SCOPED_TRACE(on ? "switch on" : "switch off");
            retrySwitch = on;
            box->shown.clear();
            // Counted anew in each pass. The lambda holds it by reference, so the box has to be
            // answered while this variable is still alive, which Answer does within the pass.
            int resent = 0;
            // The text "detail" stands in none of the expected messages or titles: it isn't shown
            // to the player.
            EXPECT_EQ(ApiErrorHandler::OnHttpError(row.state, "detail", [&] { ++resent; }), row.handled);
            if (!row.handled) {
                EXPECT_TRUE(box->shown.empty());
                continue;
            }
            ASSERT_EQ(box->shown.size(), 1u);
            const Shown shown = box->shown[0];
            if (on) {
                EXPECT_EQ(shown.form(), "custom");
                EXPECT_EQ(shown.message, row.retryMessage);
                EXPECT_EQ(shown.title, row.retryTitle);
                EXPECT_EQ(shown.ok, "[Retry]");
                EXPECT_EQ(shown.cancel, "[Cancel]");
                EXPECT_EQ(shown.type, EOKC);
                Answer(Confirm::ERROR_OK);
                EXPECT_EQ(resent, 1);
                // A confirmed retry must only re-send; a "start scene" line here would mean the
                // game was also restarted.
                EXPECT_EQ(Events(), "");
            } else {
                EXPECT_EQ(shown.form(), row.plainForm);
                EXPECT_EQ(shown.message, row.plainMessage);
                EXPECT_EQ(shown.title, row.plainTitle);
                EXPECT_EQ(shown.type, EOK);
                Answer(Confirm::ERROR_OK);
                // Although a re-send was passed in, the plain box must not run it: its one button
                // leads back to the start scene.
                EXPECT_EQ(resent, 0);
                EXPECT_EQ(Events(), "start scene");
            }
        }
    }
}

// The re-send can be reached through the box's handler and through the LastBox record. Both must
// share one guard, or a double press would send the request twice.
TEST_F(ApiErrorHandlerTest, TheRetryRunsAtMostOnceAndCancelLeavesForTheStartScene) {
    int resent = 0;
    ASSERT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", [&] { ++resent; }));
    const Shown shown = box->shown.back();
    // The handler is called directly and twice, as if the button had been pressed again before the
    // box closed. Together with onConfirm below that makes three attempts and one re-send.
    shown.handler(Confirm::ERROR_OK);
    shown.handler(Confirm::ERROR_OK);
    ASSERT_TRUE(ApiErrorHandler::LastBox());
    ASSERT_TRUE(ApiErrorHandler::LastBox()->onConfirm);
    ApiErrorHandler::LastBox()->onConfirm();
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(Events(), "");

    // A new failure gets a box of its own. Cancelling it leaves the count at 1 and goes to the
    // start scene.
    ASSERT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", [&] { ++resent; }));
    Answer(Confirm::CANCEL);
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(Events(), "start scene");

    // No re-send given (a request not safe to send twice): the one-button box.
    box->shown.clear();
    // The switch is still on here, so the missing re-send alone is what takes the retry dialog
    // away.
    ASSERT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", {}));
    EXPECT_EQ(box->shown.back().form(), "key");
    EXPECT_EQ(box->shown.back().type, EOK);
    EXPECT_FALSE(ApiErrorHandler::LastBox()->offersRetry);
}

// While a group of parallel requests runs, a failure gets the one-button box even though the
// switch is on and a re-send is given. The dialog comes back once the group has ended.
TEST_F(ApiErrorHandlerTest, ARunningRequestGroupSwitchesTheRetryDialogOff) {
    RegisterNet();
    Callbcak_Bool finishTask;
    // The task keeps its done callback instead of calling it, which holds the group open for as
    // long as the test needs.
    OvikAsync::Parallel({[&](Callbcak_Bool done) { finishTask = std::move(done); }})->Execute({});
    // The task has to have started within Execute; without its callback the group could not be
    // ended below.
    ASSERT_TRUE(finishTask);
    int resent = 0;
    ASSERT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", [&] { ++resent; }));
    EXPECT_EQ(box->shown.back().type, EOK) << "one button while the group runs";
    Answer(Confirm::ERROR_OK);
    EXPECT_EQ(resent, 0);
    EXPECT_EQ(Events(), "start scene");

    // Reports the only task as done, so the group ends and the next identical failure offers the
    // retry again.
    finishTask(true);
    ASSERT_TRUE(ApiErrorHandler::OnHttpError(State::TimedOut, "", [&] { ++resent; }));
    EXPECT_EQ(box->shown.back().type, EOKC) << "the group has ended";
}

// Needs no fixture, as the answer depends on the method name alone. A method counts as repeatable
// when sending it twice has the same effect as once, which isn't promised for POST or PATCH.
TEST(ApiErrorHandlerResend, OnlyIdempotentMethodsAreSentAgain) {
    struct Case {
        const char* method;
        bool safe;
    };
    // Upper and lower case are treated alike, and the whole name has to match: "get" passes,
    // "GETX" doesn't, and an empty name is refused.
    const Case cases[] = {{"GET", true},   {"get", true},   {"HEAD", true},   {"PUT", true}, {"DELETE", true},
                          {"POST", false}, {"post", false}, {"PATCH", false}, {"", false},   {"GETX", false}};
    for (const Case& c : cases) EXPECT_EQ(ApiErrorHandler::IsResendSafe(c.method), c.safe) << c.method;
}

// What a rejoin does depends on the current scene, so the test walks through the start scene, a
// scene that is neither start nor lobby, and the lobby.
TEST_F(ApiErrorHandlerTest, RejoinBattleFromTheStartSceneOrNowhere) {
    ApiErrorHandler::RejoinBattle();
    EXPECT_EQ(Events(), "running game");
    EXPECT_TRUE(box->shown.empty());

    // Neither the start scene nor the lobby (a battle scene): nothing.
    pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(2);
    // The frame completes the scene change; the rejoin asks for the current scene and must already
    // find the new one.
    engine.Step(0.016f);
    ApiErrorHandler::RejoinBattle();
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);

    // In the lobby before any server was chosen, the running-battle request
    // cannot be made: the rejoin stops, and nothing escapes the handler.
    const std::string savedRoot = ApiConstants::apiRoot;
    ApiConstants::apiRoot.clear();
    pf::SceneManager::LoadScene(1);
    engine.Step(0.016f);
    EXPECT_NO_THROW(ApiErrorHandler::RejoinBattle());
    // A few frames let anything the rejoin has started run on, so that a late failure would still
    // show up as a box in the count below.
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.016f);
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0);
    ApiConstants::apiRoot = savedRoot;
}

} // namespace
