#pragma once
// The lines the logger keeps during a test, with their levels, and the engine
// whose life holds the logger.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"

namespace dw::test {

class CapturedLog {
public:
    CapturedLog() {
        ZuFirebase::SetLineView(
            [this](std::string_view text, dw::LogLevel level) { lines_.emplace_back(std::string(text), level); });
    }
    ~CapturedLog() { ZuFirebase::SetLineView({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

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
    void Clear() { lines_.clear(); }

private:
    pf::Engine engine_;
    std::vector<std::pair<std::string, dw::LogLevel>> lines_;
};

} // namespace dw::test
