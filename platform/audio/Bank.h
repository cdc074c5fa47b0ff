#pragma once
// A handle to a loaded (or loading) bank. Its path is "bank:/" + its name.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioTypes.h"

namespace pf::audio {

namespace detail {
struct BankData;
}
class EventDescription;

class Bank {
public:
    Bank() = default;

    bool IsValid() const;
    Result GetPath(std::string& path) const;
    Result GetLoadingState(LoadingState& state) const;
    // Its events in bank order; ERR_NOTREADY while the bank is loading.
    Result GetEventCount(int& count) const;
    Result GetEventList(std::vector<EventDescription>& events) const;

    // The path, or empty when invalid.
    std::string Path() const;

private:
    friend class RuntimeManager;
    explicit Bank(std::weak_ptr<const detail::BankData> bank) : bank_(std::move(bank)) {}
    std::weak_ptr<const detail::BankData> bank_;
};

} // namespace pf::audio
