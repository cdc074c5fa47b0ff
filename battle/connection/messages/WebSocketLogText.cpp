/*
 * Parses a message, walks its objects and arrays while counting the depth, and writes it back with
 * the secret values masked. The result is the parsed value serialised again, so its spacing may
 * differ from the received text.
 */
#include "battle/connection/messages/WebSocketLogText.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/lib/Json.h"

namespace {

constexpr std::array<std::string_view, 4> Secrets = {"battleSeatKey", "roomKey", "rky", "pwd"};

bool IsSecret(std::string_view key) { return std::find(Secrets.begin(), Secrets.end(), key) != Secrets.end(); }

void Redact(pf::JsonValue& value, int depth) {
    if (depth > pf::kMaxJsonDepth) return;
    if (value.IsObject()) {
        for (const std::string& key : value.Keys()) {
            pf::JsonValue member = value.Get(key);
            // A secret is masked whole, even when it holds an object or an array, and a null one
            // stays null, so the log still shows that it was unset: {"rky":"a","pwd":null} becomes
            // {"rky":"***","pwd":null}.
            if (IsSecret(key) && !member.IsNull()) {
                value.Set(key, pf::JsonValue(WebSocketLogText::Hidden));
            } else if (member.IsObject() || member.IsArray()) {
                Redact(member, depth + 1);
                value.Set(key, std::move(member));
            }
        }
    } else if (value.IsArray()) {
        pf::JsonValue copy = pf::JsonValue::Array();
        for (std::size_t i = 0; i < value.Size(); ++i) {
            pf::JsonValue element = value.At(i);
            Redact(element, depth + 1);
            copy.Push(std::move(element));
        }
        value = std::move(copy);
    }
}

} // namespace

std::span<const std::string_view> WebSocketLogText::SecretKeys() { return Secrets; }

std::string WebSocketLogText::Redacted(std::string_view json) {
    try {
        pf::JsonValue value = pf::JsonValue::Parse(json);
        Redact(value, 0);
        return value.Dump();
    } catch (const std::exception&) {
        return "(not JSON, " + std::to_string(json.size()) + " bytes)";
    }
}
