// The reply-header reader over arbitrary bytes, cut into lines after each LF
// as curl hands them over. The first byte chooses whether redirects are
// followed. A block the reader takes as sound must hold a three-digit final
// status and at most one Content-Length, a plain decimal number.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/lib/Ascii.h"
#include "platform/lib/HttpTransport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    pf::HttpReplyHeaderReader reader((data[0] & 1) != 0);
    std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!in.empty()) {
        const std::size_t lf = in.find('\n');
        const std::string_view line = in.substr(0, lf == std::string_view::npos ? in.size() : lf + 1);
        in.remove_prefix(line.size());
        const auto step = reader.Line(line);
        if (step != pf::HttpReplyHeaderReader::Step::Complete) continue;
        if (reader.status() < 200 || reader.status() > 999) __builtin_trap();
        int lengths = 0;
        for (const auto& [name, value] : reader.headers()) {
            if (!pf::ascii::EqualsIgnoreCase(name, "Content-Length")) continue;
            ++lengths;
            if (value.empty()) __builtin_trap();
            for (char c : value)
                if (!pf::ascii::IsDigit(c)) __builtin_trap();
        }
        if (lengths > 1) __builtin_trap();
    }
    return 0;
}
