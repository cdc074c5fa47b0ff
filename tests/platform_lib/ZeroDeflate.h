#pragma once
// Deflate data that inflates to far more than it takes, for tests of caps.
#include "tests/support/Bytes.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace deflatetest {

// Raw deflate data of `mebibytes` MiB of zeros, about a kilobyte a MiB: one
// fully flushed block of a MiB (it refers to nothing before it, so copies
// chain) repeated, then an empty final block.
inline dwtest::Bytes ZeroDeflate(std::size_t mebibytes) {
    static const std::vector<Bytef> zeros(1u << 20);
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    dwtest::Bytes block(deflateBound(&z, zeros.size()) + 64);
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = block.data();
    z.avail_out = static_cast<uInt>(block.size());
    EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
    EXPECT_EQ(z.avail_in, 0u);
    block.resize(block.size() - z.avail_out);
    deflateEnd(&z);
    dwtest::Bytes out;
    for (std::size_t i = 0; i < mebibytes; ++i) out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), {0x03, 0x00});
    return out;
}

} // namespace deflatetest
