/*
 * Turns a stream of 64-bit draws into bounded integers, floats, bytes, text and GUIDs, and
 * separately hands out bytes from OpenSSL. Bounded integers and inclusive ranges go through Below,
 * which discards the few draws that would skew the result, so an overridden NextUInt64 steers them
 * too. The engine-wide generator sits behind one mutex, and whoever touches it must hold that
 * lock. The strong path has a second mutex for its replaceable source, plus a per-thread batch
 * that needs no lock and is cleared in a forked child.
 */
#include "platform/lib/Random.h"

#include "platform/lib/Exceptions.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>

namespace pf {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..63, since shifting a 64-bit value by 64 is undefined; the callers pass 7 and
// 45.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t FreshSeed() {
    static std::atomic<std::uint64_t> counter{0};
    std::random_device rd;
    std::uint64_t s = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    s ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The multiplier is odd, so different counts give different products and two seeds differ even
    // if the device and the clock repeat themselves.
    return s ^ (counter.fetch_add(1) * 0xD1B54A32D192ED03ull);
}

} // namespace

Random::Random() : Random(FreshSeed()) {}

Random::Random(std::uint64_t seed) {
    // Each call advances the local seed, so the four words come from four different states. The
    // mixing is one-to-one, so at most one word can be zero; an all-zero state would make the
    // generator return 0 forever.
    for (auto& s : s_) s = SplitMix64(seed);
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Both result and t need s_[1] as it was before this step, so they are taken before the xors.
    // The order of the xors is part of the algorithm, and changing it changes the sequence of
    // every seed.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// The high 64 bits of draw * bound are the answer and the low 64 bits decide rejection. For bound
// 6 the threshold is 2^64 mod 6 = 4, so a low part of 0 to 3 is drawn again. A scripted NextUInt64
// must sooner or later give an accepted value, or the loop does not end.
std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: exact uniformity with one draw almost always.
    unsigned __int128 m = static_cast<unsigned __int128>(NextUInt64()) * bound;
    auto low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // 0 - bound wraps to 2^64 - bound, which has the same remainder as 2^64. The division is
        // put off until low < bound, because the threshold is itself below bound.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

int Random::Next() { return static_cast<int>(Below(std::numeric_limits<int>::max())); }

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw ArgumentOutOfRangeException("maxValue must be non-negative, got " + std::to_string(maxExclusive));
    return static_cast<int>(Below(static_cast<std::uint64_t>(maxExclusive)));
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive)
        throw ArgumentOutOfRangeException("minValue " + std::to_string(minInclusive) + " is greater than maxValue " +
                                          std::to_string(maxExclusive));
    // Widened first because the distance may not fit an int: from the smallest int to the largest
    // it is 4294967295. Equal bounds give span 0, so minInclusive comes back without a draw.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

// Keeps the top 53 bits, which a double holds exactly; the largest result is (2^53 - 1) / 2^53,
// still below 1.
double Random::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

void Random::NextBytes(std::span<std::uint8_t> out) {
    std::size_t i = 0;
    while (i < out.size()) {
        std::uint64_t v = NextUInt64();
        // Low byte first, whatever the machine's byte order. Unused bytes of the last draw are
        // dropped, so two 4-byte calls use two draws where one 8-byte call uses one.
        for (int k = 0; k < 8 && i < out.size(); ++k, v >>= 8) out[i++] = static_cast<std::uint8_t>(v);
    }
}

int Random::NextInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    // The + 1 is done in 64 bits, so the full int range gives 2^32 without overflow. Equal bounds
    // give span 1, which still uses up a draw.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(Below(span)));
}

float Random::NextFloatInclusive() {
    // 2^24 + 1 equally likely steps from 0 to 1, both ends included.
    return static_cast<float>(static_cast<double>(Below((1u << 24) + 1)) / static_cast<double>(1u << 24));
}

float Random::RangeInclusive(float a, float b) {
    const float t = NextFloatInclusive();
    if (t >= 1.0f) return b; // exact end, whatever the rounding of a + (b - a) * 1
    return a + (b - a) * t;
}

double Random::RangeInclusive(double a, double b) {
    const double t = static_cast<double>(Below((1ull << 53) + 1)) * 0x1.0p-53;
    if (t >= 1.0) return b;
    return a + (b - a) * t;
}

namespace {

std::mutex& EngineMutex() {
    static std::mutex m;
    return m;
}

// Call only with EngineMutex held, and don't keep the reference afterwards: SetGenerator destroys
// the old generator.
std::unique_ptr<Random>& EngineGenerator() {
    static std::unique_ptr<Random> g = std::make_unique<Random>();
    return g;
}

} // namespace

int EngineRandom::Range(int a, int b) {
    std::lock_guard lock(EngineMutex());
    Random& r = *EngineGenerator();
    if (a == b) return a;
    // The reversed case below subtracts an offset that starts at 0, so Range(5, 2) gives 5, 4 or
    // 3. The equal case above uses no draw.
    if (a < b) return r.Next(a, b);
    // Reversed bounds: still never the second argument, (b, a].
    return a - r.Next(0, static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(a) - b,
                                                                    std::numeric_limits<int>::max())));
}

float EngineRandom::Range(float a, float b) {
    std::lock_guard lock(EngineMutex());
    return EngineGenerator()->RangeInclusive(a, b);
}

float EngineRandom::Value() {
    std::lock_guard lock(EngineMutex());
    return EngineGenerator()->NextFloatInclusive();
}

std::pair<float, float> EngineRandom::InsideUnitCircle() {
    std::lock_guard lock(EngineMutex());
    Random& r = *EngineGenerator();
    for (;;) {
        const float x = r.RangeInclusive(-1.0f, 1.0f);
        const float y = r.RangeInclusive(-1.0f, 1.0f);
        // Points in the square's corners are drawn again, which keeps the rest uniform over the
        // disc: (0.9, 0.9) sums to 1.62 and is rejected.
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

int EngineRandom::RangeInclusive(int a, int b) {
    std::lock_guard lock(EngineMutex());
    return EngineGenerator()->NextInclusive(a, b);
}

void EngineRandom::InitState(std::uint64_t seed) { SetGenerator(std::make_unique<Random>(seed)); }

void EngineRandom::SetGenerator(std::unique_ptr<Random> generator) {
    std::lock_guard lock(EngineMutex());
    EngineGenerator() = generator ? std::move(generator) : std::make_unique<Random>();
}

// The mutex is not recursive, so fn must not call back into EngineRandom.
void EngineRandom::With(const std::function<void(Random&)>& fn) {
    std::lock_guard lock(EngineMutex());
    fn(*EngineGenerator());
}

std::string RandomText(Random& rng, std::size_t length, std::string_view alphabet) {
    // Without this check Below(0) would return 0 and the loop would read alphabet[0] of an empty
    // view. Length 0 is fine with an empty alphabet.
    if (alphabet.empty() && length > 0) throw ArgumentException("RandomText needs a non-empty alphabet");
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) out += alphabet[rng.Below(alphabet.size())];
    return out;
}

namespace {

std::string GuidFromBytes(std::uint8_t b[16]) {
    // Overwrites the version nibble in the caller's array, so 0xAB becomes 0x4B; the next line
    // forces the top two bits of b[8] to 10, so 0xFF becomes 0xBF.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 0x0F];
    }
    return out;
}

std::mutex& StrongMutex() {
    static std::mutex m;
    return m;
}

std::function<void(std::span<std::uint8_t>)>& StrongSource() {
    static std::function<void(std::span<std::uint8_t>)> f;
    return f;
}

// Set while a test source replaces RAND_bytes, so a batched draw need not take the lock.
std::atomic<bool> strongSourceScripted{false};

void SystemStrongFill(std::span<std::uint8_t> out) {
    while (!out.empty()) {
        // RAND_bytes takes its length as an int, so large requests go in pieces of at most 1 MiB.
        const std::size_t n = std::min<std::size_t>(out.size(), 1u << 20);
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1)
            throw CryptographicException("the system's strong random source failed");
        out = out.subspan(n);
    }
}

constexpr std::size_t kStrongBatchBytes = 4096;

// Only ever RAND_bytes output, never a test source's, so a test that sets and
// clears a source cannot leave predictable bytes behind.
struct StrongBatch {
    std::array<std::uint8_t, kStrongBatchBytes> bytes;
    // Bytes from this offset on have not been handed out yet.
    std::size_t used = kStrongBatchBytes; // all of it: the first draw fills it
};
thread_local StrongBatch strongBatch;

// Runs in the child, whose only thread is the one that forked.
void DropStrongBatchAfterFork() {
    std::memset(strongBatch.bytes.data(), 0, strongBatch.bytes.size());
    strongBatch.used = kStrongBatchBytes;
}

} // namespace

std::string NewGuidText(Random& rng) {
    std::uint8_t b[16];
    rng.NextBytes(b);
    return GuidFromBytes(b);
}

std::string NewGuidText() {
    std::uint8_t b[16];
    StrongRandom::Fill(b);
    return GuidFromBytes(b);
}

void StrongRandom::Fill(std::span<std::uint8_t> out) {
    std::function<void(std::span<std::uint8_t>)> source;
    {
        std::lock_guard lock(StrongMutex());
        // Copied under the lock and called outside it, so a source may itself use StrongRandom
        // without deadlock.
        source = StrongSource();
    }
    if (source) {
        source(out);
        return;
    }
    SystemStrongFill(out);
}

void StrongRandom::FillBatched(std::span<std::uint8_t> out) {
    if (out.size() > kStrongBatchBytes / 8 || strongSourceScripted.load(std::memory_order_acquire)) {
        Fill(out);
        return;
    }
    // A static local is initialised once, even with several threads arriving together, so the
    // handler is registered a single time and before this call fills a batch.
    static const bool forkHandled = pthread_atfork(nullptr, nullptr, &DropStrongBatchAfterFork) == 0;
    (void)forkHandled;
    StrongBatch& batch = strongBatch;
    // A remainder too small for the request is overwritten, not joined to new bytes: with 6 left
    // and 16 wanted, those 6 are never used. The offset is reset only after the fill has
    // succeeded.
    if (kStrongBatchBytes - batch.used < out.size()) {
        SystemStrongFill(batch.bytes);
        batch.used = 0;
    }
    std::uint8_t* from = batch.bytes.data() + batch.used;
    std::memcpy(out.data(), from, out.size());
    std::memset(from, 0, out.size());
    batch.used += out.size();
}

std::vector<std::uint8_t> StrongRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    Fill(out);
    return out;
}

void StrongRandom::SetSourceForTesting(std::function<void(std::span<std::uint8_t>)> source) {
    std::lock_guard lock(StrongMutex());
    StrongSource() = std::move(source);
    // Stored after the source is in place; the release pairs with the acquire in FillBatched,
    // which then goes through Fill.
    strongSourceScripted.store(static_cast<bool>(StrongSource()), std::memory_order_release);
}

} // namespace pf
