#pragma once
// The client side of the publisher's Android plugin: each request of the
// game (initialise, login, logout, share, phone binding, real-name checks,
// advert, user centre, tracking, exit) is a call of a static method of the
// plugin's helper class "com.qjplugin.bridge.QJBridgeHelper", made on the
// Android UI thread, and the plugin's results come back to the request's
// receiver through a Java callback proxy.
//
// Decided:
// - Every request that expects a result hands the plugin a proxy of its
//   own, bound to that request's receiver: a result reaches the receiver of
//   the request it answers, whatever order the plugin answers in and
//   whichever request came later.
// - Results arrive on the plugin's thread; the proxy hands them to the main
//   thread, where the receiver runs at the next frame. A result that
//   arrives with no engine running is dropped.
// - A plugin call that throws (a missing class or method, a wrong argument,
//   no activity to post to) is caught: an error line names the method, and
//   a request with a receiver gets RET_FAIL with empty data (on the main
//   thread, like any result), so its caller is not left waiting. query
//   answers "" then.
// - Nothing of the requests' parameters or results is written to the log:
//   they carry account, device and phone data.
// - The parameter builders hand each caller a builder of its own, so two
//   callers building at once do not lose each other's entries.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/OrderedMap.h"

namespace QJSDKConst {
inline constexpr int REQ_INIT = 0;
inline constexpr int REQ_LOGIN = 1;
inline constexpr int REQ_EXIT = 3;
inline constexpr int REQ_LOGOUT = 4;
inline constexpr int REQ_SHARE = 5;
inline constexpr int REQ_CID = 6;
inline constexpr int REQ_AD = 7;
inline constexpr int REQ_QUERY = 21;
inline constexpr int REQ_REALNAMEAUTH = 22;
inline constexpr int REQ_LINK = 23;
inline constexpr int REQ_CHEKREAL = 31;
inline constexpr int REQ_FACEBOOK_FRIENDS = 61;
inline constexpr int REQ_QUERY_BIND_PHONE = 101;
inline constexpr int REQ_SEND_SMS = 102;
inline constexpr int REQ_BIND_PHONE = 103;
inline constexpr int RET_OK = 0;
inline constexpr int RET_FAIL = 1;
} // namespace QJSDKConst

namespace QJSDKSharePlatform {
inline constexpr int Platform_None = 0;
inline constexpr int Platform_QQ = 1;
inline constexpr int Platform_Wechat_session = 2;
inline constexpr int Platform_Wechat_timeline = 3;
inline constexpr int Platform_Sina = 4;
} // namespace QJSDKSharePlatform

namespace QJSDKShareType {
inline constexpr int shareType_link = 0;
inline constexpr int shareType_image = 1;
} // namespace QJSDKShareType

using QJStringMap = pf::OrderedMap<std::string, std::string>;

// A receiver of the plugin's results.
class IQJSDKCallback {
public:
    virtual ~IQJSDKCallback() = default;
    virtual void onQJSDKResult(int requestCode, int resultCode, const std::string& resultData) = 0;
    virtual void onQJSDKResult(const std::string& requestCode, int resultCode, const std::string& resultData) = 0;
};
using QJSDKCallbackPtr = std::shared_ptr<IQJSDKCallback>;

struct QJSDKShareContent {
    std::string title;
    std::string desc;
    std::string image; // a local file path
    std::string imageUrl;
    std::string thumbImage;
    std::string thumbImageUrl;
    std::string linkUrl;
    int platform = QJSDKSharePlatform::Platform_None;
    int type = QJSDKShareType::shareType_link;

    // The fields in this order under their names, as strings; empty ones
    // are left out (so the two numbers always travel).
    std::string toJson() const;
};

struct QJSDKAdInfo {
    std::string uid;
    int adType = 0;

    std::string toJson() const;
};

// A string map for the plugin; a repeated key is a pf::ArgumentException.
class QJParam {
public:
    static QJParam Builder() { return QJParam(); }
    QJParam& put(const std::string& key, const std::string& value);
    const QJStringMap& toDictionary() const { return paramsDic; }

private:
    QJStringMap paramsDic;
};

// A JSON object of strings; a repeated key replaces the value in its place.
class QJJsonParam {
public:
    static QJJsonParam Builder() { return QJJsonParam(); }
    QJJsonParam& put(const std::string& key, const std::string& value);
    QJJsonParam& put(const std::string& key, int value);
    std::string toJson() const;

private:
    QJStringMap json;
};

class QJArrayParam {
public:
    static QJArrayParam Builder() { return QJArrayParam(); }
    QJArrayParam& put(const std::string& value);
    // "" for an empty list, else a JSON array of the strings in order.
    std::string toJson() const;

private:
    std::vector<std::string> list;
};

class QJSDKHelper {
public:
    QJSDKHelper() = delete;

    static constexpr float VERSION = 1.31f;
    static constexpr const char* HELPER_CLASS = "com.qjplugin.bridge.QJBridgeHelper";
    static constexpr const char* CALLBACK_INTERFACE = "com.qjplugin.bridge.QJBridgeHelper$IQJBridgeCallback";

    static void init(QJSDKCallbackPtr callback);
    static void login(QJSDKCallbackPtr callback);
    static void logout(QJSDKCallbackPtr callback);
    static void gameInviteBestowal(const std::optional<QJStringMap>& data, QJSDKCallbackPtr callback);
    static void facebookFriends(const std::string& param, QJSDKCallbackPtr callback);
    static void checkRealName(QJSDKCallbackPtr callback);
    static void realNameAuth(QJSDKCallbackPtr callback);
    static void link(QJSDKCallbackPtr callback);
    static void link(const std::string& param, QJSDKCallbackPtr callback);
    static void queryBindPhone(const std::string& param, QJSDKCallbackPtr callback);
    static void sendSMS(const std::string& param, QJSDKCallbackPtr callback);
    static void bindPhone(const std::string& param, QJSDKCallbackPtr callback);
    static void playAd(const std::optional<QJStringMap>& adInfo, QJSDKCallbackPtr callback);
    static void getChannelId(QJSDKCallbackPtr callback);
    static void share(const QJSDKShareContent& content, QJSDKCallbackPtr callback);
    static void exit(QJSDKCallbackPtr callback);

    static void setGameUserInfo(const std::string& type, const std::string& gameUserInfo);
    static void showFloat(QJSDKCallbackPtr callback = nullptr);
    static void hideFloat(QJSDKCallbackPtr callback = nullptr);
    static void setTrackUserId(const std::string& userId);
    static void track(const std::string& eventName, const std::optional<QJStringMap>& params);
    static void log(const std::string& eventId, const std::optional<QJStringMap>& params);
    static void openUserCenter(const std::string& param);
    // Asked at once on the caller's thread.
    static std::string query(const std::string& key);
};
