/*
 * Issues scripted ticket handles whose answers come after a frame delay, and looks up price texts
 * by product id.
 */
#include "platform/kits/DesktopStore.h"

#include "platform/kits/KitSupport.h"

namespace pf::kits {

std::uint32_t ScriptedDesktopStore::GetAuthSessionTicket(std::size_t maxLength, SessionTicketCallback callback) {
    if (!initialised || ticket.size() > maxLength) return InvalidTicketHandle;
    std::uint32_t handle = nextHandle_++;
    // When the counter wraps from 4294967295 to 0, the invalid value is skipped.
    if (nextHandle_ == InvalidTicketHandle) nextHandle_ = 1;
    int answer = result;
    // Copied now, so later script changes do not matter; a failing result still gets a handle, but
    // no bytes.
    std::vector<std::uint8_t> bytes = answer == StoreResultOK ? ticket : std::vector<std::uint8_t>{};
    AfterFrames(delayFrames, [callback = std::move(callback), answer, bytes = std::move(bytes)] {
        if (callback) callback(answer, bytes);
    });
    return handle;
}

std::optional<std::string> StorePrices::Find(const std::string& productId) const {
    auto it = prices_.find(productId);
    if (it == prices_.end()) return std::nullopt;
    return it->second;
}

} // namespace pf::kits
