#include "settings/bridges/QJSDKHelper.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"

namespace {

using pf::android::AndroidJavaClass;
using pf::android::AndroidJavaObject;
using pf::android::AndroidJavaProxy;
using pf::android::JavaArgs;
using pf::android::JavaKind;
using pf::android::JavaValue;

// What a failed request answers its receiver with: the request's code, or
// for a request without one the method's name.
struct PublisherRequestCode {
    std::optional<int> number;
    std::string name;
};

void DeliverOnMainThread(std::function<void()> delivery) {
    pf::Engine* engine = pf::Engine::Current();
    if (!engine) return; // no frames left to run it
    engine->MainThread().Post(std::move(delivery));
}

// One request's way back: the plugin calls it on its own thread, the
// receiver runs on the main thread.
class QJCallbackProxy final : public AndroidJavaProxy {
public:
    explicit QJCallbackProxy(QJSDKCallbackPtr receiver)
        : AndroidJavaProxy(QJSDKHelper::CALLBACK_INTERFACE), receiver_(std::move(receiver)) {
        DefineMethod("onQJSDKResult", {JavaKind::Int, JavaKind::Int, JavaKind::String}, [this](const JavaArgs& a) {
            Deliver(a[0].AsInt(), a[1].AsInt(), a[2].AsString());
            return JavaValue();
        });
        DefineMethod("onQJSDKResult", {JavaKind::String, JavaKind::Int, JavaKind::String},
                     [this](const JavaArgs& a) {
                         Deliver(a[0].AsString(), a[1].AsInt(), a[2].AsString());
                         return JavaValue();
                     });
    }

    template <class Code>
    void Deliver(Code code, int result, std::string data) {
        if (!receiver_) return;
        DeliverOnMainThread([receiver = receiver_, code = std::move(code), result, data = std::move(data)] {
            receiver->onQJSDKResult(code, result, data);
        });
    }

private:
    QJSDKCallbackPtr receiver_;
};

void FailRequest(const QJSDKCallbackPtr& receiver, const PublisherRequestCode& code) {
    if (!receiver) return;
    DeliverOnMainThread([receiver, code] {
        if (code.number) receiver->onQJSDKResult(*code.number, QJSDKConst::RET_FAIL, std::string());
        else receiver->onQJSDKResult(code.name, QJSDKConst::RET_FAIL, std::string());
    });
}

void LogPluginFailure(const std::string& method, const std::exception_ptr& error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    ZuLogger::LogError("[QJSDKHelper] " + method + " failed: " + what);
}

AndroidJavaClass Helper() { return AndroidJavaClass(QJSDKHelper::HELPER_CLASS); }

// A new "java.util.HashMap" with the pairs in the map's order; null for none.
AndroidJavaObject dicToMap(const std::optional<QJStringMap>& dictionary) {
    if (!dictionary) return AndroidJavaObject();
    AndroidJavaObject map("java.util.HashMap");
    for (const auto& [key, value] : *dictionary) map.Call<JavaValue>("put", key, value);
    return map;
}

// Runs `call` on the Android UI thread; a throw there or in the posting is
// logged and fails the request.
void RunOnUiThread(const std::string& method, std::function<void()> call, QJSDKCallbackPtr receiver = nullptr,
                   PublisherRequestCode code = {}) {
    auto guarded = [method, call = std::move(call), receiver, code] {
        try {
            call();
        } catch (...) {
            LogPluginFailure(method, std::current_exception());
            FailRequest(receiver, code);
        }
    };
    try {
        AndroidJavaObject activity =
            AndroidJavaClass("com.unity3d.player.UnityPlayer").GetStatic<AndroidJavaObject>("currentActivity");
        activity.Call("runOnUiThread", pf::android::AndroidJavaRunnable(std::move(guarded)));
    } catch (...) {
        LogPluginFailure(method, std::current_exception());
        FailRequest(receiver, code);
    }
}

// A request whose result comes back: the plugin gets the arguments, then
// this request's own proxy.
template <class... A>
void Request(const std::string& method, int code, QJSDKCallbackPtr receiver, A... args) {
    RunOnUiThread(
        method,
        [method, receiver, args...] {
            auto proxy = std::make_shared<QJCallbackProxy>(receiver);
            Helper().CallStatic(method, args..., proxy);
        },
        receiver, PublisherRequestCode{code, method});
}

std::string StringObjectJson(const std::vector<std::pair<std::string, std::string>>& fields) {
    pf::JsonValue json = pf::JsonValue::Object();
    for (const auto& [key, value] : fields)
        if (!value.empty()) json.Set(key, value);
    return json.Dump();
}

} // namespace

std::string QJSDKShareContent::toJson() const {
    return StringObjectJson({{"title", title},
                             {"desc", desc},
                             {"image", image},
                             {"imageUrl", imageUrl},
                             {"thumbImage", thumbImage},
                             {"thumbImageUrl", thumbImageUrl},
                             {"linkUrl", linkUrl},
                             {"platform", std::to_string(platform)},
                             {"type", std::to_string(type)}});
}

std::string QJSDKAdInfo::toJson() const {
    return StringObjectJson({{"uid", uid}, {"adType", std::to_string(adType)}});
}

QJParam& QJParam::put(const std::string& key, const std::string& value) {
    paramsDic.Add(key, value);
    return *this;
}

QJJsonParam& QJJsonParam::put(const std::string& key, const std::string& value) {
    json.Set(key, value);
    return *this;
}

QJJsonParam& QJJsonParam::put(const std::string& key, int value) { return put(key, std::to_string(value)); }

std::string QJJsonParam::toJson() const {
    pf::JsonValue object = pf::JsonValue::Object();
    for (const auto& [key, value] : json) object.Set(key, value);
    return object.Dump();
}

QJArrayParam& QJArrayParam::put(const std::string& value) {
    list.push_back(value);
    return *this;
}

std::string QJArrayParam::toJson() const {
    if (list.empty()) return {};
    pf::JsonValue array = pf::JsonValue::Array();
    for (const std::string& value : list) array.Push(value);
    return array.Dump();
}

void QJSDKHelper::init(QJSDKCallbackPtr callback) { Request("init", QJSDKConst::REQ_INIT, std::move(callback)); }
void QJSDKHelper::login(QJSDKCallbackPtr callback) { Request("login", QJSDKConst::REQ_LOGIN, std::move(callback)); }
void QJSDKHelper::logout(QJSDKCallbackPtr callback) {
    Request("logout", QJSDKConst::REQ_LOGOUT, std::move(callback));
}

void QJSDKHelper::gameInviteBestowal(const std::optional<QJStringMap>& data, QJSDKCallbackPtr callback) {
    const std::string method = "gameInviteBestowal";
    RunOnUiThread(
        method,
        [method, data, callback] {
            auto proxy = std::make_shared<QJCallbackProxy>(callback);
            Helper().CallStatic(method, dicToMap(data), proxy);
        },
        callback, PublisherRequestCode{std::nullopt, method});
}

void QJSDKHelper::facebookFriends(const std::string& param, QJSDKCallbackPtr callback) {
    Request("facebookFriends", QJSDKConst::REQ_FACEBOOK_FRIENDS, std::move(callback), param);
}
void QJSDKHelper::checkRealName(QJSDKCallbackPtr callback) {
    Request("checkRealName", QJSDKConst::REQ_CHEKREAL, std::move(callback));
}
void QJSDKHelper::realNameAuth(QJSDKCallbackPtr callback) {
    Request("realNameAuth", QJSDKConst::REQ_REALNAMEAUTH, std::move(callback));
}
void QJSDKHelper::link(QJSDKCallbackPtr callback) { Request("link", QJSDKConst::REQ_LINK, std::move(callback)); }
void QJSDKHelper::link(const std::string& param, QJSDKCallbackPtr callback) {
    Request("link", QJSDKConst::REQ_LINK, std::move(callback), param);
}
void QJSDKHelper::queryBindPhone(const std::string& param, QJSDKCallbackPtr callback) {
    Request("queryBindPhone", QJSDKConst::REQ_QUERY_BIND_PHONE, std::move(callback), param);
}
void QJSDKHelper::sendSMS(const std::string& param, QJSDKCallbackPtr callback) {
    Request("sendSMS", QJSDKConst::REQ_SEND_SMS, std::move(callback), param);
}
void QJSDKHelper::bindPhone(const std::string& param, QJSDKCallbackPtr callback) {
    Request("bindPhone", QJSDKConst::REQ_BIND_PHONE, std::move(callback), param);
}

void QJSDKHelper::playAd(const std::optional<QJStringMap>& adInfo, QJSDKCallbackPtr callback) {
    const std::string method = "playAd";
    RunOnUiThread(
        method,
        [method, adInfo, callback] {
            auto proxy = std::make_shared<QJCallbackProxy>(callback);
            Helper().CallStatic(method, dicToMap(adInfo), proxy);
        },
        callback, PublisherRequestCode{QJSDKConst::REQ_AD, method});
}

void QJSDKHelper::getChannelId(QJSDKCallbackPtr callback) {
    const std::string method = "requireChannelId";
    RunOnUiThread(
        method,
        [method, callback] {
            auto proxy = std::make_shared<QJCallbackProxy>(callback);
            Helper().CallStatic(method, proxy);
        },
        callback, PublisherRequestCode{QJSDKConst::REQ_CID, method});
}

void QJSDKHelper::share(const QJSDKShareContent& content, QJSDKCallbackPtr callback) {
    Request("share", QJSDKConst::REQ_SHARE, std::move(callback), content.toJson());
}

void QJSDKHelper::exit(QJSDKCallbackPtr callback) { Request("exit", QJSDKConst::REQ_EXIT, std::move(callback)); }

void QJSDKHelper::setGameUserInfo(const std::string& type, const std::string& gameUserInfo) {
    RunOnUiThread("setGameUserInfo", [type, gameUserInfo] { Helper().CallStatic("setGameUserInfo", type, gameUserInfo); });
}

void QJSDKHelper::showFloat(QJSDKCallbackPtr) {
    RunOnUiThread("showFloat", [] { Helper().CallStatic("showFloat"); });
}

void QJSDKHelper::hideFloat(QJSDKCallbackPtr) {
    RunOnUiThread("hideFloat", [] { Helper().CallStatic("hideFloat"); });
}

void QJSDKHelper::setTrackUserId(const std::string& userId) {
    RunOnUiThread("setUid", [userId] { Helper().CallStatic("setUid", userId); });
}

void QJSDKHelper::track(const std::string& eventName, const std::optional<QJStringMap>& params) {
    AndroidJavaObject map;
    try {
        map = dicToMap(params);
    } catch (...) {
        LogPluginFailure("track", std::current_exception());
        return;
    }
    RunOnUiThread("track", [eventName, map] { Helper().CallStatic("track", eventName, map); });
}

void QJSDKHelper::log(const std::string&, const std::optional<QJStringMap>& params) {
    AndroidJavaObject map;
    try {
        map = dicToMap(params);
    } catch (...) {
        LogPluginFailure("log", std::current_exception());
        return;
    }
    RunOnUiThread("log", [map] { Helper().CallStatic("log", map); });
}

void QJSDKHelper::openUserCenter(const std::string& param) {
    RunOnUiThread("openUserCenter", [param] { Helper().CallStatic("openUserCenter", param); });
}

std::string QJSDKHelper::query(const std::string& key) {
    try {
        return Helper().CallStatic<std::string>("query", key);
    } catch (...) {
        LogPluginFailure("query", std::current_exception());
        return {};
    }
}
