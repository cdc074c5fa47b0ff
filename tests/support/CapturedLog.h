#pragma once
// The lines the logger keeps during a test, with their levels: LogLines for
// a test that has its engine already, CapturedLog with the engine whose life
// holds the logger.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"

namespace dw::test {

class LogLines {
public:
    LogLines() {
        ZuFirebase::SetLineView(
            [this](std::string_view text, dw::LogLevel level) { lines_.emplace_back(std::string(text), level); });
    }
    ~LogLines() { ZuFirebase::SetLineView({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& line : lines_) out.push_back(line.first);
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : lines_)
            if (line.second == dw::LogLevel::Error) out.push_back(line.first);
        return out;
    }
    // Some line, of any level, holds the fragment.
    bool Has(std::string_view fragment) const {
        for (const auto& line : lines_)
            if (line.first.find(fragment) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::pair<std::string, dw::LogLevel>> lines_;
};

namespace detail {
// A base, so that the engine is made before the lines' view is set and
// ended after it is taken down.
struct LogEngine {
    pf::Engine engine;
};
} // namespace detail

class CapturedLog : private detail::LogEngine, public LogLines {};

} // namespace dw::test
