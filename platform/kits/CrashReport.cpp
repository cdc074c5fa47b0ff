/*
 * Mirrors engine log lines into a bounded queue, holding at most one log subscription, which must
 * end before the object does because the handler captures this.
 */
#include "platform/kits/CrashReport.h"

namespace pf::kits {

CrashReport::~CrashReport() { Stop(); }

void CrashReport::Start() {
    if (handler_) return;
    handler_ = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
        AddLine(std::string("[") + LogTypeName(type) + "] " + text);
    });
}

void CrashReport::Stop() {
    if (!handler_) return;
    RemoveLogHandler(handler_);
    handler_ = 0;
}

void CrashReport::SetCapacity(std::size_t capacity) {
    capacity_ = capacity;
    while (lines_.size() > capacity_) lines_.pop_front();
}

void CrashReport::AddLine(std::string line) {
    if (capacity_ == 0) return;
    // Equality is enough: SetCapacity trims at once, so the size never exceeds the capacity.
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back(std::move(line));
}

} // namespace pf::kits
