#pragma once
// Random numbers. Nothing here reproduces .NET's System.Random sequences;
// what is kept are the ranges each call promises:
//   Random::Next(n)                 [0, n)
//   Random::Next(a, b)              [a, b), a when a == b
//   Random::NextDouble()            [0, 1)
//   Random::NextInclusive(a, b)     [a, b]          (ints)
//   Random::RangeInclusive(a, b)    [a, b]          (floats, either order)
//   EngineRandom::Range(int a, b)   [a, b), a when a == b, (b, a] when a > b
//   EngineRandom::Range(float a, b) [a, b] inclusive, either order
//   EngineRandom::Value()           [0, 1] inclusive
//   EngineRandom::InsideUnitCircle  a point with x*x + y*y <= 1
//
// Generators are xoshiro256** seeded through SplitMix64, so a seed gives the
// same numbers on every platform. A default-constructed Random takes a fresh
// seed from the system (two made in the same instant still differ). Tests seed
// generators, or derive from Random and override NextUInt64 to script them;
// EngineRandom's global generator is replaced with SetGenerator / InitState.
//
// StrongRandom (OpenSSL's RAND_bytes) is for WebSocket masks and keys; its
// source can be swapped for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

class Random {
public:
    Random();                             // unpredictable seed
    explicit Random(std::uint64_t seed);  // repeatable sequence
    virtual ~Random() = default;

    // The 64 random bits everything else is built on.
    virtual std::uint64_t NextUInt64();

    int Next();                      // [0, 2^31 - 1)
    int Next(int maxExclusive);      // [0, max); max < 0 is a pf::ArgumentOutOfRangeException
    int Next(int minInclusive, int maxExclusive); // min > max is a pf::ArgumentOutOfRangeException
    double NextDouble();             // [0, 1)
    void NextBytes(std::span<std::uint8_t> out);

    int NextInclusive(int a, int b); // [min(a,b), max(a,b)]
    float NextFloatInclusive();      // [0, 1], both ends reachable
    float RangeInclusive(float a, float b);
    double RangeInclusive(double a, double b);

    // Uniform in [0, bound) without modulo bias; bound 0 gives 0.
    std::uint64_t Below(std::uint64_t bound);

private:
    std::uint64_t s_[4];
};

// The engine-wide generator the game calls as Random.Range and friends.
// Guarded by a mutex, so it may be called from any thread.
class EngineRandom {
public:
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float Value();
    static std::pair<float, float> InsideUnitCircle();
    static int RangeInclusive(int a, int b);

    static void InitState(std::uint64_t seed);
    // Replace the generator (tests); null restores a freshly seeded one.
    static void SetGenerator(std::unique_ptr<Random> generator);
    // Runs `fn` with the generator under the lock.
    static void With(const std::function<void(Random&)>& fn);
};

// Text of `length` characters drawn uniformly from `alphabet`.
inline constexpr std::string_view kAlphanumeric62 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
std::string RandomText(Random& rng, std::size_t length, std::string_view alphabet = kAlphanumeric62);

// A version 4 GUID as 36 lower-case characters, "xxxxxxxx-xxxx-4xxx-Nxxx-xxxxxxxxxxxx"
// with N one of 8, 9, a, b (the runtime's default text form).
std::string NewGuidText(Random& rng);
// The same from the strong source, for identifiers that must not be guessed.
std::string NewGuidText();

class StrongRandom {
public:
    static void Fill(std::span<std::uint8_t> out);
    // Fill for small draws made often (a WebSocket frame's mask key): served
    // from a per-thread batch of a few KiB of RAND_bytes output, refilled when
    // used up, so a draw costs a copy instead of a call into OpenSSL. Each byte
    // is handed out once and wiped from the batch; a forked child drops the
    // batch it inherited, so parent and child never hand out the same bytes.
    // A test source is called for every draw, as by Fill.
    static void FillBatched(std::span<std::uint8_t> out);
    static std::vector<std::uint8_t> Bytes(std::size_t count);
    // Replaces the source (tests); an empty function restores RAND_bytes.
    static void SetSourceForTesting(std::function<void(std::span<std::uint8_t>)> source);
};

} // namespace pf
