#pragma once
// A dictionary that the save files hold as two parallel arrays, "keys" and
// "values", in the dictionary's order; the engine's state maps derive from it.
//
//     Kestrova::SerializableMap<std::string, std::string> map;
//     std::string json = Kestrova::ToSerializedJson(map);      // {"keys":[...],"values":[...]}
//     Kestrova::FromSerializedJson(json, map);
//
// A subclass that adds members lists them after the base:
//     PF_JSON_FIELDS(GameStateMap, PF_JSON_BASE(Kestrova::SerializableMap<std::string, std::string>), saveDateTime);
// and goes through the same two helpers, which run the serialization hooks.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"
#include "story/engine/common/LiteralMap.h"

namespace Kestrova {

// Common base of every SerializableMap, for code that holds maps of any type.
class SerializableMapBase {
public:
    virtual ~SerializableMapBase() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializableMap : public SerializableMapBase {
public:
    using Dictionary = pf::OrderedMap<TKey, TValue, Hash, KeyEqual>;

    SerializableMap() = default;
    explicit SerializableMap(const Dictionary& dictionary) : dictionary_(dictionary) {}

    // ---- the dictionary ----------------------------------------------------
    // The indexer read: a missing key is pf::KeyNotFoundException.
    const TValue& operator[](const TKey& key) const { return dictionary_.At(key); }
    TValue& At(const TKey& key) { return dictionary_.At(key); }
    // The indexer write: replaces in place, or appends a new key.
    void Set(const TKey& key, TValue value) { dictionary_.Set(key, std::move(value)); }
    // A present key is pf::ArgumentException.
    void Add(const TKey& key, TValue value) { dictionary_.Add(key, std::move(value)); }
    bool Remove(const TKey& key) { return dictionary_.Remove(key); }
    bool ContainsKey(const TKey& key) const { return dictionary_.ContainsKey(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return dictionary_.TryGetValue(key, value); }
    const TValue* Find(const TKey& key) const { return dictionary_.Find(key); }
    bool Contains(const std::pair<TKey, TValue>& entry) const {
        const TValue* value = dictionary_.Find(entry.first);
        return value && *value == entry.second;
    }
    int Count() const { return dictionary_.Count(); }
    void Clear() { dictionary_.clear(); }
    std::vector<TKey> Keys() const { return dictionary_.Keys(); }
    std::vector<TValue> Values() const { return dictionary_.Values(); }
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }
    const Dictionary& GetDictionary() const { return dictionary_; }

    // ---- serialization -----------------------------------------------------
    // Fills the two arrays from the dictionary, in its order.
    void OnBeforeSerialize() override {
        std::vector<TKey> k;
        std::vector<TValue> v(dictionary_.size());
        k.reserve(dictionary_.size());
        std::size_t i = 0;
        for (const auto& [key, value] : dictionary_) {
            k.push_back(key);
            SetValue(v, i++, value);
        }
        keys = std::move(k);
        values = std::move(v);
    }

    // Rebuilds the dictionary from the arrays and drops them. A missing array,
    // or arrays of different lengths, change nothing (the dictionary keeps its
    // content, the arrays stay). A repeated key keeps its later value.
    void OnAfterDeserialize() override {
        if (!keys || !values || keys->size() != values->size()) return;
        dictionary_.clear();
        for (std::size_t i = 0; i < keys->size(); ++i) dictionary_.Set((*keys)[i], GetValue(*values, i));
        keys.reset();
        values.reset();
    }

    // The serialized form; empty outside serialization.
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;

protected:
    // One element of the values array; a subclass may store values in another form.
    virtual TValue GetValue(const std::vector<TValue>& array, std::size_t index) const { return array[index]; }
    virtual void SetValue(std::vector<TValue>& array, std::size_t index, const TValue& value) const {
        array[index] = value;
    }

private:
    Dictionary dictionary_;

    PF_JSON_FIELDS_IN_CLASS(SerializableMap, keys, values);
};

// String to string, keys compared ordinally ignoring case; the custom
// variables derive from it, so variable names match whatever their case.
using LiteralStringMapBase = SerializableMap<std::string, std::string, LiteralKeyHash, LiteralKeyEqual>;
class SerializableLiteralStringMap : public LiteralStringMapBase {
public:
    using LiteralStringMapBase::LiteralStringMapBase;
};
PF_JSON_FIELDS(SerializableLiteralStringMap, PF_JSON_BASE(LiteralStringMapBase));

// The JSON of a map (or of a subclass with its own fields), after filling its arrays.
template <class Map>
std::string ToSerializedJson(Map& map, pf::JsonFormat format = pf::JsonFormat::Compact) {
    map.OnBeforeSerialize();
    return pf::ToJson(map, format);
}

// Reads JSON into a map and rebuilds its dictionary. Malformed JSON or a
// member of the wrong type is the JSON layer's exception, and then the
// dictionary is left as it was.
template <class Map>
void FromSerializedJson(std::string_view json, Map& map) {
    map.keys.reset();
    map.values.reset();
    pf::FromJsonInto(json, map);
    map.OnAfterDeserialize();
}

} // namespace Kestrova
