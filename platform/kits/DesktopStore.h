#pragma once
// The desktop store's client library (session tickets for login, the
// player's persona name and the store's language), and the store's price
// texts per product.
//
// The default is not initialised: no persona, an empty language and no
// ticket (GetAuthSessionTicket gives InvalidTicketHandle and never calls
// back). Decided: a double whose scripted ticket is longer than the buffer
// asked for also gives InvalidTicketHandle, as the real library does when
// the ticket would overflow; the caller reports that error.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pf::kits {

inline constexpr std::size_t SessionTicketMaxLength = 1024;
inline constexpr int StoreResultOK = 1;
inline constexpr std::uint32_t InvalidTicketHandle = 0;

// result == StoreResultOK: `ticket` holds the ticket bytes; otherwise empty.
using SessionTicketCallback = std::function<void(int result, const std::vector<std::uint8_t>& ticket)>;

class DesktopStore {
public:
    virtual ~DesktopStore() = default;
    virtual bool Initialised() const = 0;
    virtual std::string Language() const = 0;
    virtual std::string PersonaName() const = 0;
    // Asks for a ticket of at most maxLength bytes; the callback answers once.
    virtual std::uint32_t GetAuthSessionTicket(std::size_t maxLength, SessionTicketCallback callback) = 0;
};

class UnavailableDesktopStore : public DesktopStore {
public:
    bool Initialised() const override { return false; }
    std::string Language() const override { return {}; }
    std::string PersonaName() const override { return {}; }
    std::uint32_t GetAuthSessionTicket(std::size_t, SessionTicketCallback) override { return InvalidTicketHandle; }
};

class ScriptedDesktopStore final : public DesktopStore {
public:
    bool initialised = true;
    std::string language = "english";
    std::string personaName;
    std::vector<std::uint8_t> ticket;
    int result = StoreResultOK;
    int delayFrames = 0;

    bool Initialised() const override { return initialised; }
    std::string Language() const override { return initialised ? language : std::string(); }
    std::string PersonaName() const override { return initialised ? personaName : std::string(); }
    std::uint32_t GetAuthSessionTicket(std::size_t maxLength, SessionTicketCallback callback) override;

private:
    std::uint32_t nextHandle_ = 1;
};

// Price texts as the store shows them ("₩1,200"), set per product id.
// A product without one has none; the caller shows its own fallback.
class StorePrices {
public:
    void Set(const std::string& productId, std::string priceText) { prices_[productId] = std::move(priceText); }
    void Clear() { prices_.clear(); }
    std::optional<std::string> Find(const std::string& productId) const;

private:
    std::map<std::string, std::string> prices_;
};

} // namespace pf::kits
