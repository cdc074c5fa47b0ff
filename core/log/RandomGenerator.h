#pragma once
// Random texts of a given length from a fixed alphabet, drawn with the
// engine's global generator (pf::EngineRandom): identifiers such as the
// random part of the expedition's field-item keys, not secrets. Each text is
// logged ("[MakeRandomCode] :: " or "[MakeRandomNumberCode] :: " and the text).
//
// Decided: each call builds its text in a buffer of its own rather than one
// shared builder, so a call made from inside another (a log view that asks
// for a key, say) cannot spoil either text. A length of 0 or less gives "".
#include <cstdint>
#include <string>
#include <string_view>

class RandomGenerator {
public:
    RandomGenerator() = delete;

    // Upper-case letters, then digits, then lower-case letters (62).
    static constexpr std::string_view letterAndNumber =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view number = "0123456789";

    static std::string MakeRandomKey(std::int32_t length);
    static std::string MakeRandomNumberKey(std::int32_t length);
};
