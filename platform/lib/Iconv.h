#pragma once
// One glibc iconv descriptor, closed with its owner. A descriptor carries
// conversion state between calls, so it must not be shared across threads.
#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace pf {

class Iconv {
public:
    // Names as iconv knows them ("UTF-8", "EUC-KR", ...); a pair it cannot
    // convert between raises pf::NotSupportedException.
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Back to the initial shift state, dropping any half-read input.
    void Reset();

    // Appends the converted text to out. At a byte that cannot be converted
    // (invalid, unmappable or cut short) it stops, keeps what came before,
    // resets, stores that byte's offset in *failedAt and returns false.
    bool Convert(std::string_view in, std::string& out, std::size_t* failedAt = nullptr);

private:
    iconv_t cd_;
};

} // namespace pf
