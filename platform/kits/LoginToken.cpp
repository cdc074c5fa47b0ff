/*
 * Implements token attributes, their JSON form and the two families of token acquirers. FetchToken
 * wraps the caller's callback in an Answer whose copies share one State, then hands it to the
 * subclass's FetchTokenInternal, which may answer at once or frames later. Authenticate
 * short-circuits when already signed in and otherwise goes to AuthenticateInternal. The scripted
 * factory falls back to the unavailable one for providers without a script, so both give the same
 * result there.
 */
#include "platform/kits/LoginToken.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/kits/KitSupport.h"
#include "platform/lib/Exceptions.h"

namespace pf::kits {

// There is no default case, so a value outside the enum, such as 9 in the gap between STEAM and
// DMM, falls through to the empty string. A new provider needs a case here as well.
const char* AuthProviderName(AuthProvider provider) {
    switch (provider) {
    case AuthProvider::NONE: return "NONE";
    case AuthProvider::GOOGLE: return "GOOGLE";
    case AuthProvider::APPLE: return "APPLE";
    case AuthProvider::LINE: return "LINE";
    case AuthProvider::FACEBOOK: return "FACEBOOK";
    case AuthProvider::LINKEDIN: return "LINKEDIN";
    case AuthProvider::EMAIL: return "EMAIL";
    case AuthProvider::DEVICE: return "DEVICE";
    case AuthProvider::STEAM: return "STEAM";
    case AuthProvider::DMM: return "DMM";
    case AuthProvider::OMBREL: return "OMBREL";
    case AuthProvider::WECHAT: return "WECHAT";
    case AuthProvider::QQ: return "QQ";
    case AuthProvider::XSOLLA: return "XSOLLA";
    case AuthProvider::APPLE_LOGIN: return "APPLE_LOGIN";
    case AuthProvider::QUENFORD: return "QUENFORD";
    case AuthProvider::PANDREL_IOS: return "PANDREL_IOS";
    case AuthProvider::PANDREL_ANDROID: return "PANDREL_ANDROID";
    case AuthProvider::PANDREL_STEAM: return "PANDREL_STEAM";
    case AuthProvider::GUEST: return "GUEST";
    case AuthProvider::MOBTECH_QQ: return "MOBTECH_QQ";
    case AuthProvider::MOBTECH_SMS: return "MOBTECH_SMS";
    }
    return "";
}

// A null pointer leaves the value as Kind::Null; building a std::string from it would be undefined
// behaviour.
AttributeValue::AttributeValue(const char* text) {
    if (text) {
        kind_ = Kind::Text;
        text_ = text;
    }
}
AttributeValue::AttributeValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
// The nested map sits behind a pointer to const, so copies of this value share it and none can
// change it for the others.
AttributeValue::AttributeValue(AttributeMap map)
    : kind_(Kind::Map), map_(std::make_shared<const AttributeMap>(std::move(map))) {}

const std::string& AttributeValue::Text() const {
    if (kind_ != Kind::Text) throw InvalidOperationException("AttributeValue: not a text value");
    return text_;
}
std::int64_t AttributeValue::Number() const {
    if (kind_ != Kind::Number) throw InvalidOperationException("AttributeValue: not a number value");
    return number_;
}
const AttributeMap& AttributeValue::Map() const {
    if (kind_ != Kind::Map) throw InvalidOperationException("AttributeValue: not a map value");
    return *map_;
}

// Kinds are compared first, so the number 0 does not equal null or an empty text. Nested maps are
// compared by content, not by pointer, and in entry order: {a:1, b:2} differs from {b:2, a:1}.
bool operator==(const AttributeValue& a, const AttributeValue& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case AttributeValue::Kind::Null: return true;
    case AttributeValue::Kind::Text: return a.text_ == b.text_;
    case AttributeValue::Kind::Number: return a.number_ == b.number_;
    case AttributeValue::Kind::Map: return *a.map_ == *b.map_;
    }
    return false;
}

// Setting a, b and then a again leaves the order a, b with the new value for a. The linear scan is
// what keeps keys unique.
AttributeMap& AttributeMap::Set(const std::string& key, AttributeValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(key, std::move(value));
    return *this;
}

// The pointer refers into the entry vector: a later Set that adds a key can reallocate the vector
// and leave it dangling.
const AttributeValue* AttributeMap::Find(const std::string& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

namespace {
// Must be declared before the overload below. Without it, the call for a nested map would convert
// the map back into an AttributeValue implicitly and recurse without end.
nlohmann::ordered_json ToJsonValue(const AttributeMap& map);

nlohmann::ordered_json ToJsonValue(const AttributeValue& value) {
    switch (value.GetKind()) {
    case AttributeValue::Kind::Null: return nullptr;
    case AttributeValue::Kind::Text: return value.Text();
    case AttributeValue::Kind::Number: return value.Number();
    case AttributeValue::Kind::Map: return ToJsonValue(value.Map());
    }
    return nullptr;
}

nlohmann::ordered_json ToJsonValue(const AttributeMap& map) {
    auto out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map.Entries()) out[key] = ToJsonValue(value);
    return out;
}
} // namespace

std::string AttributeMap::ToJson() const {
    // Replacement keeps invalid UTF-8 from outside from throwing mid-request.
    return ToJsonValue(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Shared by all copies of one Answer, so an answer through any copy marks the request as done for
// the rest.
struct TokenAcquirer::Answer::State {
    TokenCallback callback;
    AuthProvider provider;
    bool answered = false;
};

void TokenAcquirer::Answer::operator()(const std::string& error, TokenPtr token) const {
    if (!state_ || state_->answered) return;
    state_->answered = true;
    // The flag is set and the callback moved out before the call, so a callback that answers again
    // is ignored. Clearing the stored one releases its captures even while copies of the Answer
    // live on.
    auto callback = std::move(state_->callback);
    state_->callback = nullptr;
    if (callback) callback(error, state_->provider, std::move(token));
}

bool TokenAcquirer::Answer::Answered() const { return state_ && state_->answered; }

void TokenAcquirer::Authenticate(AuthenticateCallback callback) {
    if (!callback) return;
    if (IsAuthenticated()) {
        callback(true, {});
        return;
    }
    // Only a non-empty callback gets this far, which is why the overrides call theirs without a
    // check.
    AuthenticateInternal(std::move(callback));
}

void TokenAcquirer::FetchToken(TokenCallback callback) {
    Answer answer;
    answer.state_ = std::make_shared<Answer::State>();
    answer.state_->callback = std::move(callback);
    // The provider is copied into the state so that a late answer does not need the acquirer to be
    // alive.
    answer.state_->provider = provider_;
    FetchTokenInternal(answer);
}

namespace {
class UnavailableTokenAcquirer final : public TokenAcquirer {
public:
    explicit UnavailableTokenAcquirer(AuthProvider provider) : TokenAcquirer(provider) {}
    bool IsAuthenticated() const override { return false; }

protected:
    void AuthenticateInternal(AuthenticateCallback callback) override { callback(false, Text()); }
    void FetchTokenInternal(Answer answer) override { answer(Text(), nullptr); }

private:
    std::string Text() const { return NotAvailableText(std::string("Sign-in with ") + AuthProviderName(Provider())); }
};
} // namespace

// Callers must check for null, since GOOGLE gives no acquirer at all rather than one that fails.
std::unique_ptr<TokenAcquirer> UnavailableTokenAcquirerFactory::Create(AuthProvider provider) {
    if (provider == AuthProvider::GOOGLE) {
        LogError("NO_GPGS");
        return nullptr;
    }
    return std::make_unique<UnavailableTokenAcquirer>(provider);
}

void ScriptedTokenAcquirer::AuthenticateInternal(AuthenticateCallback callback) {
    // The error is captured by value and not through this, so the acquirer may be destroyed before
    // the delay ends.
    AfterFrames(script_.delayFrames, [callback = std::move(callback), error = script_.error] {
        callback(error.empty(), error);
    });
}

void ScriptedTokenAcquirer::FetchTokenInternal(Answer answer) {
    ++fetchCount_;
    // At least one answer is scheduled even if the script asks for 0 or fewer. With answers = 3,
    // three calls run but share one Answer, so the first delivers and the other two do nothing.
    for (int i = 0; i < std::max(1, script_.answers); ++i) {
        AfterFrames(script_.delayFrames, [answer, token = script_.token, error = script_.error] {
            if (error.empty()) answer({}, token);
            else answer(error, nullptr);
        });
    }
}

void ScriptedTokenAcquirerFactory::SetScript(AuthProvider provider, ScriptedTokenAcquirer::Script script) {
    scripts_[provider] = std::move(script);
}

std::unique_ptr<TokenAcquirer> ScriptedTokenAcquirerFactory::Create(AuthProvider provider) {
    // Recorded before the lookup, so requests that end in an unavailable acquirer or in null are
    // listed too.
    created_.push_back(provider);
    auto it = scripts_.find(provider);
    if (it == scripts_.end()) return UnavailableTokenAcquirerFactory().Create(provider);
    // The acquirer gets its own copy of the script; a later SetScript affects only acquirers
    // created after it.
    return std::make_unique<ScriptedTokenAcquirer>(provider, it->second);
}

} // namespace pf::kits
