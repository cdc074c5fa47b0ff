#pragma once
// Login tokens: the proof of identity a login provider gives, and the
// acquirers that fetch one.
//
// - Create(provider) on the installed factory gives an acquirer, or none
//   for GOOGLE (no game-services sign-in on this platform; logs "NO_GPGS").
//   The default factory's acquirers are not authenticated and answer every
//   request with a "not available here" error and no token.
// - FetchToken answers each request exactly once: an acquirer (or a double)
//   that answers the same request again is ignored.
// - Decided: every FetchToken call is its own request with its own
//   callback. A second call while the first is pending does not take over
//   the first one's answer, so neither caller is left without one.
// - Tokens are never written to the log by these classes.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf::kits {

// The numbers the server receives.
enum class AuthProvider {
    NONE = 0,
    GOOGLE = 1,
    APPLE = 2,
    LINE = 3,
    FACEBOOK = 4,
    LINKEDIN = 5,
    EMAIL = 6,
    DEVICE = 7,
    STEAM = 8,
    DMM = 10,
    OMBREL = 11,
    WECHAT = 12,
    QQ = 13,
    XSOLLA = 14,
    APPLE_LOGIN = 15,
    QUENFORD = 16,
    PANDREL_IOS = 17,
    PANDREL_ANDROID = 18,
    PANDREL_STEAM = 19,
    GUEST = 20,
    MOBTECH_QQ = 21,
    MOBTECH_SMS = 22,
};
const char* AuthProviderName(AuthProvider provider);

class AttributeMap;

// One value of a token's attribute map: null, text, a 64-bit number or a
// nested map.
class AttributeValue {
public:
    enum class Kind { Null, Text, Number, Map };
    AttributeValue() = default;
    AttributeValue(std::nullptr_t) {}
    AttributeValue(const char* text);
    AttributeValue(std::string text);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    AttributeValue(T number) : kind_(Kind::Number), number_(static_cast<std::int64_t>(number)) {}
    AttributeValue(AttributeMap map);

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    // The value of that kind; another kind is InvalidOperationException.
    const std::string& Text() const;
    std::int64_t Number() const;
    const AttributeMap& Map() const;

    friend bool operator==(const AttributeValue& a, const AttributeValue& b);

private:
    Kind kind_ = Kind::Null;
    std::string text_;
    std::int64_t number_ = 0;
    std::shared_ptr<const AttributeMap> map_;
};

// Keys in insertion order (the order they go into a request body).
class AttributeMap {
public:
    // Replaces the value of an existing key in place.
    AttributeMap& Set(const std::string& key, AttributeValue value);
    const AttributeValue* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, AttributeValue>>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // A JSON object text, keys in order.
    std::string ToJson() const;

    friend bool operator==(const AttributeMap& a, const AttributeMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<std::pair<std::string, AttributeValue>> entries_;
};

class LoginToken {
public:
    virtual ~LoginToken() = default;
    // Shown in logs; never the secret part.
    virtual std::string GetPlayerId() const = 0;
    virtual AttributeMap GetAttributesMap() const = 0;
};

// A token made of fixed values (what the doubles hand out).
class SimpleLoginToken final : public LoginToken {
public:
    SimpleLoginToken(std::string playerId, AttributeMap attributes)
        : playerId_(std::move(playerId)), attributes_(std::move(attributes)) {}
    std::string GetPlayerId() const override { return playerId_; }
    AttributeMap GetAttributesMap() const override { return attributes_; }

private:
    std::string playerId_;
    AttributeMap attributes_;
};

using TokenPtr = std::shared_ptr<const LoginToken>;
// An empty error means success.
using TokenCallback = std::function<void(const std::string& error, AuthProvider provider, TokenPtr token)>;
using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;

class TokenAcquirer {
public:
    explicit TokenAcquirer(AuthProvider provider) : provider_(provider) {}
    virtual ~TokenAcquirer() = default;
    TokenAcquirer(const TokenAcquirer&) = delete;
    TokenAcquirer& operator=(const TokenAcquirer&) = delete;

    AuthProvider Provider() const { return provider_; }
    virtual bool IsAuthenticated() const = 0;
    // No callback: nothing. Authenticated: (true, "") at once. Otherwise
    // the acquirer's own sign-in answers.
    void Authenticate(AuthenticateCallback callback);
    // A null callback still runs the request; its answer goes nowhere.
    void FetchToken(TokenCallback callback);

protected:
    // The answer to one FetchToken request; copies share it. Only the first
    // call delivers.
    class Answer {
    public:
        void operator()(const std::string& error, TokenPtr token) const;
        bool Answered() const;

    private:
        friend class TokenAcquirer;
        struct State;
        std::shared_ptr<State> state_;
    };
    virtual void AuthenticateInternal(AuthenticateCallback callback) = 0;
    virtual void FetchTokenInternal(Answer answer) = 0;

private:
    AuthProvider provider_;
};

class TokenAcquirerFactory {
public:
    virtual ~TokenAcquirerFactory() = default;
    // None for GOOGLE.
    virtual std::unique_ptr<TokenAcquirer> Create(AuthProvider provider) = 0;
};

// The default: nothing can sign in here.
class UnavailableTokenAcquirerFactory : public TokenAcquirerFactory {
public:
    std::unique_ptr<TokenAcquirer> Create(AuthProvider provider) override;
};

// A double: answers with a scripted token or error after a delay.
class ScriptedTokenAcquirer final : public TokenAcquirer {
public:
    struct Script {
        TokenPtr token;
        std::string error;  // non-empty: answered instead of the token
        int delayFrames = 0;
        int answers = 1;    // how many times the double answers each request
        bool authenticated = true;
    };
    ScriptedTokenAcquirer(AuthProvider provider, Script script) : TokenAcquirer(provider), script_(std::move(script)) {}
    bool IsAuthenticated() const override { return script_.authenticated; }
    int FetchCount() const { return fetchCount_; }

protected:
    void AuthenticateInternal(AuthenticateCallback callback) override;
    void FetchTokenInternal(Answer answer) override;

private:
    Script script_;
    int fetchCount_ = 0;
};

class ScriptedTokenAcquirerFactory final : public TokenAcquirerFactory {
public:
    void SetScript(AuthProvider provider, ScriptedTokenAcquirer::Script script);
    // Providers without a script get the default's unavailable acquirer
    // (none for GOOGLE).
    std::unique_ptr<TokenAcquirer> Create(AuthProvider provider) override;
    const std::vector<AuthProvider>& Created() const { return created_; }

private:
    std::map<AuthProvider, ScriptedTokenAcquirer::Script> scripts_;
    std::vector<AuthProvider> created_;
};

} // namespace pf::kits
