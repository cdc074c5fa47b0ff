#pragma once
// What a reply's records cannot hold, refused as they are read, as the
// tables leave out a bad row, with one line for each list or map:
// - JsonNotNegative: a count, rank, balance or amount below 0 fails the
//   record it sits in;
// - JsonEpochMsNotNegative: a date before 1970, in epoch milliseconds (a
//   negative number) or written as text, fails its record; the forms read
//   as JsonEpochMs reads them;
// - JsonCheckedList<T, Keys>: a list whose records are read one by one: a
//   record that fails is left out, the first named with why in one line
//   for the list with the count of the others, one that
//   lost the keys Keys names ("a reply that lost its fields") is left out
//   with a line saying so; the others are kept in order. Keys is a type with
//   a static `names` array of the keys every record carries.
// The line of a list or map goes through the shared throttle (dw::LogThrottle)
// keyed by the kind of list and of line: a reply of many refused lists writes
// one line a second for each kind, and a kind never hides another.
// Used by the records of the mailbox, the vote lists, the rankings and the
// tournament; a list the reply lacks stays absent for an optional member, so
// a screen can tell "no list" from "an empty list".
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// Writes `line` unless a line of `kind` was written less than a second ago.
void ReplyChecksLog(std::string_view kind, const std::string& line);

struct JsonNotNegative {
    template <class T>
    static void Read(pf::JsonReader& r, T& out) {
        pf::JsonRead(r, out);
        if (out < 0) r.Fail("a count, rank or amount cannot be negative (" + std::to_string(out) + ")");
    }
    template <class T>
    static void Write(pf::JsonWriter& w, const T& v) {
        pf::JsonWrite(w, v);
    }
};

struct JsonEpochMsNotNegative {
    static void Read(pf::JsonReader& r, pf::DateTime& out) {
        if (r.Type() == pf::JsonType::Number && r.NumberIsInteger()) {
            const std::int64_t ms = r.ReadInt64(std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max(), "Int64");
            if (ms < 0) r.Fail("a date cannot be before 1970 (" + std::to_string(ms) + " ms)");
            try {
                out = pf::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime();
            } catch (const pf::Exception&) {
                r.Fail("Epoch milliseconds " + std::to_string(ms) + " are outside the range of dates");
            }
            return;
        }
        pf::JsonEpochMs::Read(r, out);
        // Written as text, the same date is held to the same rule.
        if (out.ToUniversalTime().Ticks() < pf::DateTime::UnixEpochTicks)
            r.Fail("a date cannot be before 1970 (" + out.ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ss") + " UTC)");
    }
    static void Write(pf::JsonWriter& w, const pf::DateTime& v) { pf::JsonEpochMs::Write(w, v); }
};

// A map of counts (the tournament's tickets by mode): an entry whose count
// is negative is left out, the first named in one line for the map with the
// count of the others, the others kept.
struct JsonNotNegativeValues {
    template <class K, class V>
    static void Read(pf::JsonReader& r, std::map<K, V>& out) {
        const std::string path = r.Path();
        pf::JsonRead(r, out);
        std::size_t refused = 0;
        std::string firstRefusal;
        for (auto it = out.begin(); it != out.end();) {
            if (it->second < 0) {
                if (refused++ == 0) firstRefusal = path + ": a negative count (" + std::to_string(it->second) + ") left out";
                it = out.erase(it);
            } else {
                ++it;
            }
        }
        if (refused > 0)
            ReplyChecksLog(typeid(std::map<K, V>).name(),
                           refused == 1 ? firstRefusal
                                        : firstRefusal + " (and " + std::to_string(refused - 1) + " more)");
    }
    template <class K, class V>
    static void Write(pf::JsonWriter& w, const std::map<K, V>& v) {
        pf::JsonWrite(w, v);
    }
};

template <class T, class Keys>
struct JsonCheckedList {
    static void Read(pf::JsonReader& r, std::vector<T>& out) {
        out.clear();
        const std::string listPath = r.Path();
        if (r.Type() != pf::JsonType::Array) {
            ReplyChecksLog(std::string(typeid(JsonCheckedList).name()) + " not a list",
                           listPath + " is not a list; read as empty");
            r.Skip();
            return;
        }
        // One line for the list, whatever the count: the first refusal and
        // how many more, so that a reply of refused records costs one line.
        std::size_t lost = 0, refused = 0;
        std::string firstRefusal;
        r.ReadArray([&](pf::JsonReader& element) {
            const std::string path = element.Path();
            const std::string raw = element.ReadRawText();
            try {
                const pf::JsonValue value = pf::JsonValue::Parse(raw);
                for (const std::string_view key : Keys::names)
                    if (!value.IsObject() || !value.Contains(key)) {
                        ++lost;
                        return;
                    }
                out.push_back(pf::FromJson<T>(raw));
            } catch (const pf::JsonException& e) {
                if (refused++ == 0) firstRefusal = path + " refused: " + e.what();
            }
        });
        if (refused > 0)
            ReplyChecksLog(std::string(typeid(JsonCheckedList).name()) + " refused",
                           refused == 1 ? firstRefusal
                                        : firstRefusal + " (and " + std::to_string(refused - 1) +
                                              " more record(s) of " + listPath + " refused)");
        if (lost > 0)
            ReplyChecksLog(std::string(typeid(JsonCheckedList).name()) + " lost",
                           listPath + ": " + std::to_string(lost) + " record(s) lost their fields (no \"" +
                           std::string(Keys::names[0]) + "\"); left out");
    }
    static void Write(pf::JsonWriter& w, const std::vector<T>& v) { pf::JsonWrite(w, v); }
};

} // namespace Duskwarden::Model
