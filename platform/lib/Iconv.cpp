#include "platform/lib/Iconv.h"

#include <cerrno>

#include "platform/lib/Exceptions.h"

namespace pf {

Iconv::Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
        throw NotSupportedException(std::string("No converter from ") + from + " to " + to + " is available.");
}

Iconv::~Iconv() { iconv_close(cd_); }

void Iconv::Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

bool Iconv::Convert(std::string_view in, std::string& out, std::size_t* failedAt) {
    // iconv never writes through the input pointer; its signature is just old.
    char* ip = const_cast<char*>(in.data());
    std::size_t il = in.size();
    char buf[1024];
    while (il > 0) {
        char* op = buf;
        std::size_t ol = sizeof buf;
        const std::size_t r = iconv(cd_, &ip, &il, &op, &ol);
        out.append(buf, static_cast<std::size_t>(op - buf));
        // E2BIG only means the buffer filled up: flush it and go on.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            if (failedAt) *failedAt = in.size() - il;
            Reset();
            return false;
        }
    }
    return true;
}

} // namespace pf
