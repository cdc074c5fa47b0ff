#pragma once
// An ordered list of key and value pairs for JSON bodies, forms and query
// strings: keys may repeat and insertion order is kept.
//
// Keys are optional text (a key that was not text becomes none); values are
// pf::Box. A list value is a boxed std::vector<pf::Box>. Text forms of values:
// text as is, bool as "True"/"False", integers and floating-point numbers as
// the runtime prints them, anything else its runtime type name.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lib/Box.h"
#include "platform/lib/OrderedMap.h"
#include "platform/lib/UrlEncoding.h"

namespace Tolvane::Http {

using KeyValuePair = std::pair<std::optional<std::string>, pf::Box>;

class KeyValueList : public std::vector<KeyValuePair> {
public:
    using StringValueList = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;

    KeyValueList() = default;
    explicit KeyValueList(std::vector<KeyValuePair> pairs);
    // "a=1&b&c=x%20y": split at every "&", each side of the first "=" unescaped; no "=" gives none.
    explicit KeyValueList(std::string_view query);
    // One pair per key of the dictionary, in its order.
    explicit KeyValueList(const pf::OrderedMap<std::string, pf::Box>& dictionary);
    // Alternating keys and values; a key that is not text becomes none, an odd last key gets none.
    static KeyValueList FromObjects(const std::vector<pf::Box>& objects);

    void Add(std::optional<std::string> key, pf::Box value);
    // Replaces the last pair with this key in its place, or appends.
    void Set(const std::optional<std::string>& key, pf::Box value);
    pf::Box Get(const std::optional<std::string>& key) const;
    pf::Box GetLast(const std::optional<std::string>& key) const;
    std::vector<pf::Box> GetAll(const std::optional<std::string>& key) const;

    // List values are spread into one pair per element.
    StringValueList ToStringValueList() const;
    pf::WwwForm ToForm() const;
    std::string ToQuery() const;
    // A repeated key collects its values into a list, in order. A none key is
    // pf::ArgumentNullException, as a hash table refuses one.
    pf::OrderedMap<std::string, pf::Box> ToHashtable() const;

    // The text form of a value; none for an empty box.
    static std::optional<std::string> TextOf(const pf::Box& value);
};

} // namespace Tolvane::Http
