#include "net/http/KeyValueList.h"

#include <cstdint>

#include "platform/lib/Format.h"

namespace Tolvane::Http {

KeyValueList::KeyValueList(std::vector<KeyValuePair> pairs) : std::vector<KeyValuePair>(std::move(pairs)) {}

KeyValueList::KeyValueList(std::string_view query) {
    std::size_t start = 0;
    for (;;) {
        std::size_t amp = query.find('&', start);
        std::string_view part = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        std::size_t eq = part.find('=');
        if (eq == std::string_view::npos)
            Add(pf::UrlUnescape(part), pf::Box());
        else
            Add(pf::UrlUnescape(part.substr(0, eq)), pf::Box(pf::UrlUnescape(part.substr(eq + 1))));
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
}

KeyValueList::KeyValueList(const pf::OrderedMap<std::string, pf::Box>& dictionary) {
    for (const auto& [key, value] : dictionary) Add(key, value);
}

KeyValueList KeyValueList::FromObjects(const std::vector<pf::Box>& objects) {
    KeyValueList list;
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        std::optional<std::string> key;
        if (const auto* text = objects[i].TryValue<std::string>()) key = *text;
        list.Add(std::move(key), i + 1 < objects.size() ? objects[i + 1] : pf::Box());
    }
    return list;
}

void KeyValueList::Add(std::optional<std::string> key, pf::Box value) {
    emplace_back(std::move(key), std::move(value));
}

void KeyValueList::Set(const std::optional<std::string>& key, pf::Box value) {
    for (auto it = rbegin(); it != rend(); ++it) {
        if (it->first == key) {
            *it = KeyValuePair(key, std::move(value));
            return;
        }
    }
    Add(key, std::move(value));
}

pf::Box KeyValueList::Get(const std::optional<std::string>& key) const {
    for (const auto& pair : *this)
        if (pair.first == key) return pair.second;
    return {};
}

pf::Box KeyValueList::GetLast(const std::optional<std::string>& key) const {
    for (auto it = rbegin(); it != rend(); ++it)
        if (it->first == key) return it->second;
    return {};
}

std::vector<pf::Box> KeyValueList::GetAll(const std::optional<std::string>& key) const {
    std::vector<pf::Box> out;
    for (const auto& pair : *this)
        if (pair.first == key) out.push_back(pair.second);
    return out;
}

namespace {
template <class T>
bool TryFormat(const pf::Box& value, std::optional<std::string>& out) {
    if (const T* v = value.TryValue<T>()) {
        out = pf::Format("{0}", *v);
        return true;
    }
    return false;
}
} // namespace

std::optional<std::string> KeyValueList::TextOf(const pf::Box& value) {
    if (value.IsNull()) return std::nullopt;
    if (const auto* text = value.TryValue<std::string>()) return *text;
    std::optional<std::string> out;
    if (TryFormat<bool>(value, out) || TryFormat<int>(value, out) || TryFormat<long>(value, out) ||
        TryFormat<long long>(value, out) || TryFormat<unsigned>(value, out) || TryFormat<unsigned long>(value, out) ||
        TryFormat<unsigned long long>(value, out) || TryFormat<short>(value, out) ||
        TryFormat<unsigned short>(value, out) || TryFormat<signed char>(value, out) ||
        TryFormat<unsigned char>(value, out) || TryFormat<float>(value, out) || TryFormat<double>(value, out))
        return out;
    return value.TypeName();
}

KeyValueList::StringValueList KeyValueList::ToStringValueList() const {
    StringValueList out;
    for (const auto& [key, value] : *this) {
        if (const auto* list = value.TryValue<std::vector<pf::Box>>()) {
            for (const auto& element : *list) out.emplace_back(key, TextOf(element));
        } else {
            out.emplace_back(key, TextOf(value));
        }
    }
    return out;
}

pf::WwwForm KeyValueList::ToForm() const {
    pf::WwwForm form;
    for (const auto& [key, value] : ToStringValueList()) form.AddField(key.value_or(""), value.value_or(""));
    return form;
}

std::string KeyValueList::ToQuery() const {
    std::string out;
    bool first = true;
    for (const auto& [key, value] : ToStringValueList()) {
        if (!first) out += '&';
        first = false;
        out += pf::EscapeQueryValue(key.value_or(""));
        out += '=';
        out += pf::EscapeQueryValue(value.value_or(""));
    }
    return out;
}

pf::OrderedMap<std::string, pf::Box> KeyValueList::ToHashtable() const {
    pf::OrderedMap<std::string, pf::Box> table;
    for (const auto& [key, value] : *this) {
        if (!key) throw pf::ArgumentNullException("Value cannot be null.\nParameter name: key");
        pf::Box* stored = table.Find(*key);
        if (!stored) {
            table.Set(*key, value);
        } else if (const auto* list = stored->TryValue<std::vector<pf::Box>>()) {
            auto grown = *list;
            grown.push_back(value);
            *stored = pf::Box(std::move(grown));
        } else {
            *stored = pf::Box(std::vector<pf::Box>{*stored, value});
        }
    }
    return table;
}

} // namespace Tolvane::Http
