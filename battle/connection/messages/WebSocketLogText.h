#pragma once
// The text of a socket message as log lines may show it: every value under a
// key that holds a seat's or a room's secret is replaced, at any depth, so the
// logs (and the crash-report service they go to) never carry one.
#include <span>
#include <string>
#include <string_view>

class WebSocketLogText {
public:
    WebSocketLogText() = delete;

    static constexpr std::string_view Hidden = "***";
    // "battleSeatKey", "roomKey", and a ready room's key and password ("rky", "pwd").
    static std::span<const std::string_view> SecretKeys();

    // The JSON text with the secrets' values replaced by Hidden; text that is
    // not JSON comes back as a note of its length only, since it cannot be
    // searched for secrets.
    static std::string Redacted(std::string_view json);
};
