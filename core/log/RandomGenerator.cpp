/*
 * Builds random texts one character at a time, each picked by an independent draw, so characters
 * can repeat. Both public calls share Draw and differ in alphabet and log tag.
 */
#include "core/log/RandomGenerator.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Random.h"

namespace {

std::string Draw(std::int32_t length, std::string_view alphabet) {
    std::string text;
    if (length > 0) text.reserve(static_cast<std::size_t>(length));
    // The size is compared as a signed number, so a negative length ends the loop at once instead
    // of converting to a huge unsigned value.
    while (static_cast<std::int64_t>(text.size()) < length)
        text.push_back(
            alphabet[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(alphabet.size())))]);
    return text;
}

} // namespace

std::string RandomGenerator::MakeRandomKey(std::int32_t length) {
    std::string text = Draw(length, letterAndNumber);
    ZuLogger::Log("[MakeRandomCode] :: " + text);
    return text;
}

std::string RandomGenerator::MakeRandomNumberKey(std::int32_t length) {
    std::string text = Draw(length, number);
    ZuLogger::Log("[MakeRandomNumberCode] :: " + text);
    return text;
}
