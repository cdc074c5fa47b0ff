#include "settings/bridges/UIMain.h"

#include <exception>
#include <memory>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Gui.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Json.h"

namespace {

constexpr int kDemoLabelFont = 50;
constexpr int kDemoButtonFont = 40;
constexpr int kDemoToastFont = 20;

// How much there is of a text that the demo must not show or log.
std::string Withheld(const std::string& text) {
    if (text.empty()) return "";
    return "<" + std::to_string(text.size()) + " characters>";
}

pf::Rect DemoRow(int row, int rowHeight) {
    return pf::Rect(50.f, 10.f + static_cast<float>(row * rowHeight), static_cast<float>(pf::Screen::Width() - 100),
                    static_cast<float>(rowHeight - 10));
}

void DemoFonts() {
    pf::GUI::Skin().label.fontSize = kDemoLabelFont;
    pf::GUI::Skin().button.fontSize = kDemoButtonFont;
}

// Loads a demo scene, activating it once it has loaded.
pf::Routine LoadDemoScene(const char* name) {
    std::shared_ptr<pf::SceneOperation> load;
    try {
        load = pf::SceneManager::LoadSceneAsync(name);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[QJSDKDemo] cannot load ") + name + ": " + error.what());
        co_return;
    }
    load->SetAllowSceneActivation(false);
    while (load->Progress() < 0.9f) co_await pf::NextFrame{};
    load->SetAllowSceneActivation(true);
}

void LogAndShow(const std::string& line) {
    ZuLogger::Log(line);
    UIMain::message(line);
}

} // namespace

// --- QJUnionSdkCallback ---

void QJUnionSdkCallback::onQJSDKResult(int request, int result, const std::string& data) {
    LogAndShow("request:" + std::to_string(request) + ", result:" + std::to_string(result) +
               ", Data:" + Withheld(data));
    using namespace QJSDKConst;
    const auto labelled = [&](const char* label) { ZuLogger::Log(label + Withheld(data)); };
    if (result == RET_OK) {
        switch (request) {
        case REQ_INIT:
            ZuLogger::Log("imei: " + Withheld(QJSDKHelper::query("imei")));
            ZuLogger::Log("shumei_deviceid: " + Withheld(QJSDKHelper::query("shumei_deviceid")));
            break;
        case REQ_LOGIN: {
            labelled("login:");
            if (QJSDKHelper::query("qj_channelId") == "true") {
                try {
                    const pf::JsonValue login = pf::JsonValue::Parse(data);
                    ZuLogger::Log("loginJson:" + Withheld(login.Dump()));
                    const pf::JsonValue account = login.Get("accountid");
                    const pf::JsonValue name = login.Get("account");
                    UIMain::s_uid = account.IsNull() ? "" : account.ToString();
                    UIMain::s_uname = name.IsNull() ? "" : name.ToString();
                } catch (const std::exception& error) {
                    ZuLogger::LogWarning(std::string("[QJSDKDemo] the login result is not JSON: ") + error.what());
                }
            }
            QJSDKHelper::setTrackUserId(UIMain::s_uid);
            break;
        }
        case REQ_LOGOUT: break;
        case REQ_EXIT: pf::Application::Quit(); break;
        case REQ_SHARE:
            try {
                ZuLogger::Log("shareJson:" + Withheld(pf::JsonValue::Parse(data).Dump()));
            } catch (const std::exception&) {
                ZuLogger::Log("shareJson:" + Withheld(data));
            }
            break;
        case REQ_CID: labelled("GetChanneIdJson,ChannelID:"); break;
        case REQ_AD: labelled("AD:"); break;
        case REQ_REALNAMEAUTH: labelled("realNameAuth:"); break;
        case REQ_CHEKREAL: labelled("checkReal:"); break;
        case REQ_FACEBOOK_FRIENDS: labelled("FACEBOOK:"); break;
        case REQ_QUERY_BIND_PHONE: labelled("EQ_QUERY_BIND_PHONE:"); break;
        case REQ_SEND_SMS: labelled("REQ_SEND_SMS:"); break;
        case REQ_BIND_PHONE: labelled("REQ_BIND_PHONE:"); break;
        default: break;
        }
    } else if (result == RET_FAIL) {
        switch (request) {
        case REQ_REALNAMEAUTH: labelled("realNameAuth:"); break;
        case REQ_QUERY_BIND_PHONE: labelled("EQ_QUERY_BIND_PHONE:"); break;
        case REQ_SEND_SMS: labelled("REQ_SEND_SMS:"); break;
        case REQ_BIND_PHONE: labelled("REQ_BIND_PHONE:"); break;
        default: break;
        }
    }
}

void QJUnionSdkCallback::onQJSDKResult(const std::string& request, int result, const std::string& data) {
    LogAndShow("request:" + request + ", result:" + std::to_string(result) + ", Data:" + Withheld(data));
}

// --- UIMain ---

const QJSDKCallbackPtr& UIMain::mUnionSdkCallback() {
    static const QJSDKCallbackPtr receiver = std::make_shared<QJUnionSdkCallback>();
    return receiver;
}

void UIMain::message(const std::string& text) { s_showMsgList.push_back({text, pf::Time::UnscaledTime()}); }

void UIMain::ResetDemo() {
    s_showMsgList.clear();
    s_uid.clear();
    s_uname.clear();
}

void UIMain::Start() {
    _maxHeight = pf::Screen::Height() / 9;
    _newHeight = _maxHeight - _spaceHeight;
    QJSDKHelper::init(mUnionSdkCallback());
}

void UIMain::DrawToasts() {
    if (s_showMsgList.empty()) return;
    pf::GUIStyle style = pf::GUI::Skin().box;
    style.fontSize = kDemoToastFont;
    pf::GUI::Box(pf::Rect(0.f, static_cast<float>(pf::Screen::Height() - 150), static_cast<float>(pf::Screen::Width()),
                          100.f),
                 s_showMsgList.front().msg, style);
    const float now = pf::Time::UnscaledTime();
    if (now - s_showMsgList.front().beginTime > TOAST_SECONDS) {
        s_showMsgList.pop_front();
        if (!s_showMsgList.empty()) s_showMsgList.front().beginTime = now;
    }
}

void UIMain::OnGUI() {
    DemoFonts();
    DrawToasts();
    pf::GUI::Label(DemoRow(0, _maxHeight), TITLE);
    if (pf::GUI::Button(DemoRow(1, _maxHeight), "Login")) QJSDKHelper::login(mUnionSdkCallback());
    if (pf::GUI::Button(DemoRow(2, _maxHeight), "Logout")) QJSDKHelper::logout(mUnionSdkCallback());
    if (pf::GUI::Button(DemoRow(5, _maxHeight), "openUserCenterHome"))
        QJSDKHelper::openUserCenter(QJJsonParam::Builder().put("areaId", "100").put("page", "home").toJson());
    if (pf::GUI::Button(DemoRow(6, _maxHeight), "openUserCenterPhone"))
        QJSDKHelper::openUserCenter(QJJsonParam::Builder().put("areaId", "101").put("page", "phone").toJson());
    if (pf::GUI::Button(DemoRow(7, _maxHeight), "exit")) QJSDKHelper::exit(mUnionSdkCallback());
    if (pf::GUI::Button(DemoRow(8, _maxHeight), "log")) StartRoutine(LoadLogScene());
}

pf::Routine UIMain::LoadLogScene() { return LoadDemoScene(QJLog::SCENE_NAME); }

void UIMain::Share() {
    ZuLogger::Log("persistentDataPath: " + pf::Application::PersistentDataPath());
    QJSDKShareContent content;
    content.desc = "Description 1";
    content.image = "/storage/emulated/0/Download/image.jpg";
    content.type = QJSDKShareType::shareType_image;
    content.platform = QJSDKSharePlatform::Platform_None;
    QJSDKHelper::share(content, mUnionSdkCallback());
}

void UIMain::ShowFloatView() { QJSDKHelper::showFloat(mUnionSdkCallback()); }
void UIMain::HideFloatView() { QJSDKHelper::hideFloat(mUnionSdkCallback()); }
void UIMain::RequireChannelId() { QJSDKHelper::getChannelId(mUnionSdkCallback()); }

void UIMain::PlayAd() {
    QJSDKHelper::playAd(
        QJParam::Builder().put("uid", "123456").put("adType", "1").put("methodName", "couldPlayName").toDictionary(),
        mUnionSdkCallback());
}

void UIMain::Query() {
    ZuLogger::Log("imei: " + Withheld(QJSDKHelper::query("imei")));
    ZuLogger::Log("shumei_deviceid: " + Withheld(QJSDKHelper::query("shumei_deviceid")));
}

void UIMain::RealNameAuth() { QJSDKHelper::realNameAuth(mUnionSdkCallback()); }
void UIMain::BindPhone() { QJSDKHelper::queryBindPhone("", mUnionSdkCallback()); }

void UIMain::SetGameUserInfo() {
    QJSDKHelper::setGameUserInfo("CREATE_ROLE", QJJsonParam::Builder()
                                                    .put("areaId", "100")
                                                    .put("areaName", "火烧赤壁")
                                                    .put("roleId", "1000010000")
                                                    .put("roleName", "MESS")
                                                    .put("roleLevel", "1")
                                                    .put("roleVipLevel", "0")
                                                    .put("userGuild", "无")
                                                    .put("roleBalance", "0")
                                                    .put("roleCTime", "1514881870")
                                                    .toJson());
}

// --- QJLog ---

void QJLog::Start() { _maxHeight = pf::Screen::Height() / 9; }

void QJLog::OnGUI() {
    DemoFonts();
    pf::GUI::Label(DemoRow(0, _maxHeight), SCENE_NAME);
    if (pf::GUI::Button(DemoRow(1, _maxHeight), "Back")) StartRoutine(LoadMainScene());
    if (pf::GUI::Button(DemoRow(5, _maxHeight), "ups log")) QJSDKHelper::track("ups_delay", UpsDelaySample());
    if (pf::GUI::Button(DemoRow(6, _maxHeight), "fps log")) QJSDKHelper::track("ups_fps", UpsFpsSample());
}

pf::Routine QJLog::LoadMainScene() { return LoadDemoScene(UIMain::SCENE_NAME); }

QJStringMap QJLog::UpsDelaySample() {
    return QJParam::Builder()
        .put("fps", "30")
        .put("zid", "102")
        .put("server_id", "1")
        .put("role_id", "1000010000")
        .put("user_id", "123456")
        .put("scene", "battle")
        .put("scene_id", "2")
        .put("server_ip", "192.0.2.10")
        .put("server_port", "6678")
        .put("avg_ping", "200")
        .put("min_ping", "100")
        .put("max_ping", "300")
        .put("server_respond_avg", "50")
        .put("server_respond_max", "80")
        .put("server_respond_min", "20")
        .put("netspeed_state", "1")
        .put("netspeed_ip", "192.0.2.20")
        .put("netspeed_type", "wifi")
        .put("track_platform", "morvash")
        .toDictionary();
}

QJStringMap QJLog::UpsFpsSample() {
    return QJParam::Builder()
        .put("zid", "102")
        .put("server_id", "1")
        .put("role_id", "1000010000")
        .put("user_id", "123456")
        .put("scene", "battle")
        .put("scene_id", "2")
        .put("under30_cnt", "10")
        .put("under30_fps_avg", "10")
        .put("under30_fps_max", "10")
        .put("under30_fps_min", "10")
        .toDictionary();
}

void RegisterPublisherDemoScenes(int mainIndex, int logIndex) {
    pf::SceneManager::RegisterScene(mainIndex, UIMain::SCENE_NAME,
                                    [](pf::Scene&) { pf::SceneObject::Create("UIMain")->AddComponent<UIMain>(); });
    pf::SceneManager::RegisterScene(logIndex, QJLog::SCENE_NAME,
                                    [](pf::Scene&) { pf::SceneObject::Create("QJLog")->AddComponent<QJLog>(); });
}
