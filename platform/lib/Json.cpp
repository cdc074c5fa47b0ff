#include "platform/lib/Json.h"

#include "platform/lib/Culture.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>

namespace od = simdjson::ondemand;

namespace pf {
namespace json_detail {

// SipHash-1-3 of a member name under a key drawn once per process. The
// member index below must stay fast whatever names a peer sends: with a
// fixed, public hash, names chosen to collide would make it linear again.
class KeyHasher {
public:
    KeyHasher() {
        std::random_device rd;
        k0_ = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
        k1_ = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    }
    std::uint64_t operator()(std::string_view s) const {
        std::uint64_t v0 = k0_ ^ 0x736f6d6570736575ull, v1 = k1_ ^ 0x646f72616e646f6dull;
        std::uint64_t v2 = k0_ ^ 0x6c7967656e657261ull, v3 = k1_ ^ 0x7465646279746573ull;
        auto round = [&] {
            v0 += v1, v1 = Rotl(v1, 13), v1 ^= v0, v0 = Rotl(v0, 32);
            v2 += v3, v3 = Rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = Rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = Rotl(v1, 17), v1 ^= v2, v2 = Rotl(v2, 32);
        };
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const std::size_t n = s.size();
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t m = 0;
            for (int b = 7; b >= 0; --b) m = (m << 8) | p[i + static_cast<std::size_t>(b)];
            v3 ^= m;
            round();
            v0 ^= m;
        }
        std::uint64_t last = static_cast<std::uint64_t>(n) << 56;
        for (std::size_t b = 0; i + b < n; ++b) last |= static_cast<std::uint64_t>(p[i + b]) << (8 * b);
        v3 ^= last;
        round();
        v0 ^= last;
        v2 ^= 0xff;
        round(), round(), round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
    std::uint64_t k0_ = 0, k1_ = 0;
};

inline const KeyHasher& MemberHasher() {
    static const KeyHasher hasher;
    return hasher;
}

// The object type behind JsonValue and the writer: members in insertion
// order in a vector, as nlohmann's ordered_map keeps them, plus a hash index
// from name to position once an object has more than 16 members, so that
// building, parsing and looking up an object of n members costs O(n) rather
// than ordered_map's O(n^2). Small objects, the common case, stay a plain
// vector searched in order.
//
// The interface is the part of ordered_map that nlohmann's basic_json calls.
// Lookups find the first member of a name; the parser and Set replace that
// member's value in place, so for a name given twice the last value wins at
// the first one's position. AppendMember adds without looking (the writer's
// field lists and maps already have unique names; a repeated name is written
// twice, and the index keeps pointing at the first).
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class MemberMap {
    static_assert(std::is_same_v<Key, std::string>, "member names are std::string");

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using allocator_type = Allocator;
    using key_compare = std::equal_to<>;

    MemberMap() = default;
    explicit MemberMap(const Allocator& alloc) : entries_(alloc) {}
    template <class It>
    MemberMap(It first, It last, const Allocator& alloc = Allocator()) : entries_(alloc) {
        for (; first != last; ++first) AppendMember(first->first, T(first->second));
    }
    MemberMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : MemberMap(init.begin(), init.end(), alloc) {}

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }

    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    size_type max_size() const noexcept { return std::min<size_type>(entries_.max_size(), kMaxMembers); }
    void clear() noexcept {
        entries_.clear();
        slots_.clear();
    }

    template <class K> iterator find(const K& key) { return At(Lookup(key).pos); }
    template <class K> const_iterator find(const K& key) const {
        return entries_.begin() + static_cast<difference_type>(Lookup(key).pos);
    }
    template <class K> size_type count(const K& key) const { return Lookup(key).pos < entries_.size() ? 1 : 0; }

    template <class K> T& at(const K& key) {
        const std::size_t pos = Lookup(key).pos;
        if (pos == entries_.size()) throw std::out_of_range("key not found");
        return entries_[pos].second;
    }
    template <class K> const T& at(const K& key) const {
        const std::size_t pos = Lookup(key).pos;
        if (pos == entries_.size()) throw std::out_of_range("key not found");
        return entries_[pos].second;
    }
    template <class K> T& operator[](K&& key) { return emplace(std::forward<K>(key), T{}).first->second; }
    template <class K> const T& operator[](const K& key) const { return at(key); }

    template <class K> std::pair<iterator, bool> emplace(K&& key, T&& value) {
        const Found f = Lookup(key);
        if (f.pos < entries_.size()) return {At(f.pos), false};
        Append(std::forward<K>(key), std::move(value), f);
        return {std::prev(entries_.end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& v) {
        const Found f = Lookup(v.first);
        if (f.pos < entries_.size()) return {At(f.pos), false};
        Append(v.first, T(v.second), f);
        return {std::prev(entries_.end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& v) { return emplace(v.first, std::move(v.second)); }
    template <class It>
        requires std::is_convertible_v<typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    T& AppendMember(std::string_view key, T&& value) {
        Found f{entries_.size()};
        if (!slots_.empty() || entries_.size() >= kLinearMembers) {
            f = Lookup(key);
            f.indexed = f.pos == entries_.size();
        }
        Append(std::string(key), std::move(value), f);
        return entries_.back().second;
    }

    template <class K>
        requires std::is_convertible_v<const K&, std::string_view>
    size_type erase(const K& key) {
        const std::size_t pos = Lookup(key).pos;
        if (pos == entries_.size()) return 0;
        EraseRange(pos, pos + 1);
        return 1;
    }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto from = static_cast<std::size_t>(first - entries_.cbegin());
        EraseRange(from, static_cast<std::size_t>(last - entries_.cbegin()));
        return At(from);
    }

    friend bool operator==(const MemberMap& a, const MemberMap& b) { return a.entries_ == b.entries_; }
    friend auto operator<=>(const MemberMap& a, const MemberMap& b) { return a.entries_ <=> b.entries_; }

private:
    // Up to this many members a walk of the vector costs about what hashing
    // does, and most records have fewer: they carry no index at all.
    static constexpr std::size_t kLinearMembers = 16;
    static constexpr std::size_t kMaxMembers = std::numeric_limits<std::uint32_t>::max() - 1;

    // An index slot: the member's position + 1 (0 for a free slot) and the
    // low half of its name's hash, which spares most name comparisons and
    // lets the index grow without hashing the names again.
    struct Slot {
        std::uint32_t pos1 = 0;
        std::uint32_t hash = 0;
    };
    // A lookup's answer: the position (size() when absent) and, while the
    // index is in use, the name's hash for placing a new member.
    struct Found {
        std::size_t pos;
        std::uint32_t hash = 0;
        bool indexed = true; // the index should lead to a member appended now
    };

    iterator At(std::size_t pos) { return entries_.begin() + static_cast<difference_type>(pos); }

    // The first member named `key`.
    Found Lookup(std::string_view key) const {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == key) return {i};
            return {entries_.size()};
        }
        const auto h = static_cast<std::uint32_t>(MemberHasher()(key));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.pos1 == 0) return {entries_.size(), h};
            if (s.hash == h && entries_[s.pos1 - 1].first == key) return {s.pos1 - 1, h};
        }
    }

    template <class K> void Append(K&& key, T&& value, const Found& f) {
        if (entries_.size() >= kMaxMembers) throw std::length_error("a JSON object cannot hold more members");
        entries_.emplace_back(std::forward<K>(key), std::move(value));
        try {
            const std::size_t n = entries_.size();
            if (slots_.empty()) {
                if (n > kLinearMembers) Reindex();
            } else if (2 * n > slots_.size()) {
                Grow(f.indexed ? std::optional<std::uint32_t>(f.hash) : std::nullopt);
            } else if (f.indexed) {
                Place(slots_, {static_cast<std::uint32_t>(n), f.hash});
            }
        } catch (...) {
            entries_.pop_back();
            throw;
        }
    }

    static void Place(std::vector<Slot>& table, Slot slot) {
        const std::size_t mask = table.size() - 1;
        std::size_t i = slot.hash & mask;
        while (table[i].pos1 != 0) i = (i + 1) & mask;
        table[i] = slot;
    }

    static std::size_t CapacityFor(std::size_t n) {
        std::size_t cap = 32;
        while (cap < 2 * n) cap *= 2;
        return cap;
    }

    // Doubles the index, moving the slots by their stored hashes, and adds
    // the member just appended when it is to be indexed.
    void Grow(std::optional<std::uint32_t> newHash) {
        std::vector<Slot> table(CapacityFor(entries_.size()));
        for (const Slot& s : slots_)
            if (s.pos1 != 0) Place(table, s);
        if (newHash) Place(table, {static_cast<std::uint32_t>(entries_.size()), *newHash});
        slots_.swap(table);
    }

    // Builds the index from the names (kept at most half full); the first
    // member of each name is the one indexed.
    void Reindex() {
        const std::size_t n = entries_.size();
        if (n <= kLinearMembers) {
            std::vector<Slot>().swap(slots_);
            return;
        }
        std::vector<Slot> table(CapacityFor(n));
        const std::size_t mask = table.size() - 1;
        for (std::size_t pos = 0; pos < n; ++pos) {
            const std::string& name = entries_[pos].first;
            const auto h = static_cast<std::uint32_t>(MemberHasher()(name));
            std::size_t i = h & mask;
            while (table[i].pos1 != 0 && !(table[i].hash == h && entries_[table[i].pos1 - 1].first == name))
                i = (i + 1) & mask;
            if (table[i].pos1 == 0) table[i] = {static_cast<std::uint32_t>(pos + 1), h};
        }
        slots_.swap(table);
    }

    // Names are const, so the vector cannot shift members down over the
    // removed ones: the survivors go into a new vector, names copied first
    // (the only step that can fail, leaving this map as it was), then values
    // swapped over. Removal is linear either way.
    void EraseRange(std::size_t from, std::size_t to) {
        if (from >= to) return;
        Container kept(entries_.get_allocator());
        kept.reserve(entries_.size() - (to - from));
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (i < from || i >= to) kept.emplace_back(entries_[i].first, T{});
        for (std::size_t i = 0, j = 0; i < entries_.size(); ++i)
            if (i < from || i >= to) std::swap(kept[j++].second, entries_[i].second);
        entries_.swap(kept);
        // Without an index lookups walk the members, which is slow but right,
        // should rebuilding it run out of memory.
        slots_.clear();
        Reindex();
    }

    Container entries_;
    std::vector<Slot> slots_; // open addressing, a power of two; empty while the object is small
};

} // namespace json_detail

using ojson = nlohmann::basic_json<json_detail::MemberMap>;

struct JsonValue::Impl {
    ojson j;
};

namespace json_detail {

// One step of the path to the value being read. The steps live in the
// frames of the reading functions and link outwards, so entering a member or
// an element costs two stores; the path text is only built for a message.
struct PathSegment {
    std::string_view key; // valid while the document is being decoded
    std::size_t index = 0;
    bool isIndex = false;
    const PathSegment* parent = nullptr;
};

struct DecodeContext {
    const PathSegment* top = nullptr; // the innermost step; null at the root
    int depth = 0;
    const char* text = nullptr;         // the decoded text's first byte in the parser's buffer
    simdjson::ondemand::document* doc = nullptr;
};

// Puts back the path a reading function found on entry, also when it is left
// by an exception (a codec may catch one and go on reading).
struct PathScope {
    DecodeContext& ctx;
    const PathSegment* const saved;
    explicit PathScope(DecodeContext& c) : ctx(c), saved(c.top) {}
    ~PathScope() { ctx.top = saved; }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;
};

namespace {

bool PlainPathKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c == '.' || c == '[' || c == ']' || c == '(' || c == ')' || c == '\'' || c == '"' || c == ' ' ||
            c == '\t' || c == '\n' || c == '\r')
            return false;
    return true;
}

// Paths in the form .NET's JSON reader reports: items[3].count, with ['odd key'] quoting.
template <class Seq> std::string FormatPath(const Seq& segments) {
    std::string out;
    for (const auto& s : segments) {
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else if (PlainPathKey(s.key)) {
            if (!out.empty()) out += '.';
            out += s.key;
        } else {
            out += "['";
            out += s.key;
            out += "']";
        }
    }
    return out;
}

std::string PathText(const DecodeContext& ctx) {
    std::vector<PathSegment> steps;
    for (const PathSegment* s = ctx.top; s != nullptr; s = s->parent) steps.push_back(*s);
    return FormatPath(std::vector<PathSegment>(steps.rbegin(), steps.rend()));
}

[[noreturn]] void ThrowAt(const DecodeContext& ctx, std::string_view what, bool malformed) {
    std::string msg(what);
    msg += ". Path '";
    msg += PathText(ctx);
    msg += "'.";
    if (malformed) throw JsonReaderException(msg);
    throw JsonSerializationException(msg);
}

[[noreturn]] void ThrowSyntax(const DecodeContext& ctx, simdjson::error_code e) {
    std::string what = simdjson::error_message(e);
    while (!what.empty() && what.back() == '.') what.pop_back();
    ThrowAt(ctx, "Malformed JSON: " + what, true);
}

const char* KindName(od::json_type t) {
    switch (t) {
    case od::json_type::array: return "an array";
    case od::json_type::object: return "an object";
    case od::json_type::number: return "a number";
    case od::json_type::string: return "a string";
    case od::json_type::boolean: return "a boolean";
    case od::json_type::null: return "null";
    }
    return "a value";
}

std::string_view TrimToken(std::string_view t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

// Whether valid JSON text nests deeper than kMaxJsonDepth. The count is
// exact for valid text; on other text it may be off, and then the parser
// refuses the text anyway (its own walk has no recursion).
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Parses with nlohmann while refusing nesting our recursive code could not
// walk back out of (dumping a node is recursive).
ojson ParseDepthLimited(std::string_view text) {
    // nlohmann's reader takes a NUL byte for the end of the input and would
    // accept whatever follows it. JSON has no place for a raw NUL (inside a
    // string it must be escaped), so one anywhere is an error.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonReaderException("Malformed JSON: a NUL byte at offset " + std::to_string(nul));
    if (NestsTooDeep(text)) throw JsonReaderException("JSON nesting is deeper than the limit of 256 levels");
    try {
        return ojson::parse(text.begin(), text.end());
    } catch (const ojson::exception& e) {
        throw JsonReaderException(std::string("Malformed JSON: ") + e.what());
    }
}

// The double whose shortest text is the float's shortest text, so nlohmann
// prints "0.1" for 0.1f instead of the double expansion of the float.
double FloatAsShortestDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, end, d);
    (void)ec;
    return d;
}

// The length of the UTF-8 sequence starting at `p` (a byte of 0x80 or up),
// of at most `n` bytes; 0 when it is not a valid one (overlong, a surrogate,
// past U+10FFFF, cut short).
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t n) {
    const unsigned char c = p[0];
    std::size_t len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    else return 0;
    if (len > n) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char d = p[k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool ValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0, n = s.size();
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = Utf8SequenceLength(p + i, n - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// One parser and buffer per nesting level: a converter may decode JSON held
// inside a string while the outer document is still being read.
struct ParserSlot {
    od::parser parser;
    std::string buffer;
};
thread_local std::vector<std::unique_ptr<ParserSlot>> tSlots;
thread_local std::size_t tSlotDepth = 0;

// A slot keeps its buffer and parser between documents up to this size; one
// that took a larger document lets go of both, so the copy of a big table
// and its index do not stay for the rest of the run.
constexpr std::size_t kKeptSlotBytes = std::size_t{1} << 20;

struct SlotLease {
    ParserSlot* slot;
    SlotLease() {
        if (tSlots.size() <= tSlotDepth) tSlots.push_back(std::make_unique<ParserSlot>());
        slot = tSlots[tSlotDepth++].get();
    }
    ~SlotLease() {
        if (slot->buffer.capacity() > kKeptSlotBytes || slot->parser.capacity() > kKeptSlotBytes) {
            std::string().swap(slot->buffer);
            slot->parser = od::parser{};
        }
        --tSlotDepth;
    }
    SlotLease(const SlotLease&) = delete;
    SlotLease& operator=(const SlotLease&) = delete;
};

od::value& Val(void* p) { return *static_cast<od::value*>(p); }

// A key without escapes can be used in place; stage 1 has already found its
// closing quote, so the scan stays inside the padded buffer. Keys with
// escapes (null result) go through the unescaping path.
std::string_view PlainKey(const char* raw) {
    const char* p = raw;
    while (*p != '"') {
        if (*p == '\\' || static_cast<unsigned char>(*p) < 0x20) return {};
        ++p;
    }
    return {raw, static_cast<std::size_t>(p - raw)};
}

struct DepthGuard {
    DecodeContext& ctx;
    explicit DepthGuard(DecodeContext& c) : ctx(c) {
        if (++ctx.depth > kMaxJsonDepth) ThrowAt(ctx, "JSON nesting is deeper than the limit of 256 levels", true);
    }
    ~DepthGuard() { --ctx.depth; }
};

void SkipValue(DecodeContext& ctx, od::value& v);

void SkipValue(DecodeContext& ctx, od::value& v) {
    od::json_type t;
    if (auto e = v.type().get(t)) ThrowSyntax(ctx, e);
    switch (t) {
    case od::json_type::object: {
        DepthGuard guard(ctx);
        od::object obj;
        if (auto e = v.get_object().get(obj)) ThrowSyntax(ctx, e);
        PathScope scope(ctx);
        PathSegment seg{{}, 0, false, scope.saved};
        for (auto fr : obj) {
            if (auto e = fr.error()) ThrowSyntax(ctx, e);
            od::field&& f = std::move(fr).value_unsafe();
            if (auto e = f.unescaped_key().get(seg.key)) ThrowSyntax(ctx, e);
            ctx.top = &seg;
            SkipValue(ctx, f.value());
            ctx.top = scope.saved;
        }
        break;
    }
    case od::json_type::array: {
        DepthGuard guard(ctx);
        od::array arr;
        if (auto e = v.get_array().get(arr)) ThrowSyntax(ctx, e);
        PathScope scope(ctx);
        PathSegment seg{{}, 0, true, scope.saved};
        for (auto er : arr) {
            if (auto e = er.error()) ThrowSyntax(ctx, e);
            od::value&& elem = std::move(er).value_unsafe();
            ctx.top = &seg;
            SkipValue(ctx, elem);
            ctx.top = scope.saved;
            ++seg.index;
        }
        break;
    }
    case od::json_type::number: {
        double d;
        if (auto e = v.get_double().get(d)) ThrowSyntax(ctx, e);
        break;
    }
    case od::json_type::string: {
        std::string_view s;
        if (auto e = v.get_string().get(s)) ThrowSyntax(ctx, e);
        break;
    }
    case od::json_type::boolean: {
        bool b;
        if (auto e = v.get_bool().get(b)) ThrowSyntax(ctx, e);
        break;
    }
    case od::json_type::null: {
        bool isNull = false;
        if (auto e = v.is_null().get(isNull)) ThrowSyntax(ctx, e);
        if (!isNull) ThrowSyntax(ctx, simdjson::N_ATOM_ERROR);
        break;
    }
    }
}

} // namespace

// ---- decode entry ------------------------------------------------------------

namespace {

static_assert(kJsonDecodeRoom == 2 + simdjson::SIMDJSON_PADDING);

bool HasBom(std::string_view json) {
    return json.size() >= 3 && static_cast<unsigned char>(json[0]) == 0xEF &&
           static_cast<unsigned char>(json[1]) == 0xBB && static_cast<unsigned char>(json[2]) == 0xBF;
}

// Reads the document in buffer[0, length), the text wrapped in '[' and ']',
// followed by written padding up to `padded`. Wrapping the text in an array
// lets a bare scalar be read as a value and makes text after the document
// show up as a second element.
void DecodeWrapped(od::parser& parser, const char* buffer, std::size_t length, std::size_t padded,
                   FunctionRef<void(JsonReader&)> root) {
    DecodeContext ctx;
    od::document doc;
    ctx.text = buffer + 1;
    ctx.doc = &doc;
    if (auto e = parser.iterate(buffer, length, padded).get(doc)) ThrowSyntax(ctx, e);
    od::array arr;
    if (auto e = doc.get_array().get(arr)) ThrowSyntax(ctx, e);
    std::size_t count = 0;
    try {
        for (auto er : arr) {
            od::value v;
            if (auto e = std::move(er).get(v)) ThrowSyntax(ctx, e);
            if (count++ > 0) ThrowAt(ctx, "Additional text found after the end of the JSON value", true);
            JsonReader r(ctx, &v);
            root(r);
            if (!r.Consumed()) r.Skip();
        }
    } catch (const JsonException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // A converter's own failure (a bad date, a bad key) still names the place.
        ThrowAt(ctx, e.what(), false);
    }
    if (count == 0) ThrowAt(ctx, "The JSON text holds no value", true);
    const char* loc = nullptr;
    if (!doc.current_location().get(loc)) ThrowAt(ctx, "Additional text found after the end of the JSON value", true);
}

} // namespace

void Decode(std::string_view json, FunctionRef<void(JsonReader&)> root) {
    if (HasBom(json)) json.remove_prefix(3);
    SlotLease lease;
    ParserSlot& slot = *lease.slot;
    slot.buffer.clear();
    slot.buffer.reserve(json.size() + kJsonDecodeRoom);
    slot.buffer += '[';
    slot.buffer.append(json);
    slot.buffer += ']';
    // The padding is written, not just reserved, so the reads that run past
    // the end of a token (simdjson's and the member-name match) see bytes
    // that were set.
    const std::size_t length = slot.buffer.size();
    slot.buffer.append(simdjson::SIMDJSON_PADDING, ' ');
    DecodeWrapped(slot.parser, slot.buffer.data(), length, slot.buffer.size(), root);
}

void DecodeInPlace(std::string& text, FunctionRef<void(JsonReader&)> root) {
    if (HasBom(text)) {
        Decode(text, root);
        return;
    }
    const std::size_t size = text.size();
    text.reserve(size + kJsonDecodeRoom); // nothing moves when the text's producer left the room
    text.insert(text.begin(), '[');
    text += ']';
    text.append(simdjson::SIMDJSON_PADDING, ' ');
    struct Restore {
        std::string& text;
        std::size_t size;
        ~Restore() {
            text.resize(size + 1);
            text.erase(0, 1);
        }
    } restore{text, size};
    SlotLease lease;
    DecodeWrapped(lease.slot->parser, text.data(), size + 2, text.size(), root);
}

long long ParseSignedKey(JsonReader& r, std::string_view key, long long min, long long max, const char* typeName) {
    long long v = 0;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
    if (key.empty() || ec != std::errc() || p != key.data() + key.size() || v < min || v > max)
        r.Fail("'" + std::string(key) + "' is not a valid " + typeName + " key");
    return v;
}

unsigned long long ParseUnsignedKey(JsonReader& r, std::string_view key, unsigned long long max, const char* typeName) {
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
    if (key.empty() || ec != std::errc() || p != key.data() + key.size() || v > max)
        r.Fail("'" + std::string(key) + "' is not a valid " + typeName + " key");
    return v;
}

// ---- dates -------------------------------------------------------------------

void ReadDate(JsonReader& r, DateTime& out) {
    JsonType t = r.Type();
    if (t == JsonType::Number) {
        if (!r.NumberIsInteger()) r.Fail("A date in epoch milliseconds must be an integer");
        int64_t ms = r.ReadInt64(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "Int64");
        try {
            out = DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime();
        } catch (const Exception&) {
            r.Fail("Epoch milliseconds " + std::to_string(ms) + " are outside the range of dates");
        }
        return;
    }
    if (t == JsonType::String) {
        std::string_view s = r.ReadString();
        if (auto d = DateTime::TryParseIso8601(s)) {
            out = *d;
            return;
        }
        // The form the client's reader settings name for dates written as text.
        if (auto d = DateTime::TryParseExact(s, "d MMMM, yyyy", Culture::Invariant())) {
            out = *d;
            return;
        }
        r.Fail("'" + std::string(s) + "' is not a valid date");
    }
    r.Fail("A date must be a number or a string");
}

void WriteDateIso(JsonWriter& w, const DateTime& d) {
    // Like .NET's JSON writer, this drops a zero fraction and trailing zeros ("FFFFFFF").
    std::string s = d.ToIso8601();
    std::size_t dot = s.find('.', s.find('T'));
    if (dot != std::string::npos) {
        std::size_t end = dot + 1;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
        std::size_t last = end;
        while (last > dot + 1 && s[last - 1] == '0') --last;
        if (last == dot + 1) s.erase(dot, end - dot);
        else s.erase(last, end - last);
    }
    w.String(s);
}

void WriteDateEpochMs(JsonWriter& w, const DateTime& d) { w.Int(d.ToUnixTimeMilliseconds()); }

} // namespace json_detail

// ---- JsonReader --------------------------------------------------------------

using json_detail::DecodeContext;
using json_detail::ThrowAt;
using json_detail::ThrowSyntax;
using json_detail::Val;

namespace {
[[noreturn]] void Mismatch(DecodeContext& ctx, od::value& v, od::json_type expectedKind, const char* expected) {
    od::json_type t;
    if (auto e = v.type().get(t)) ThrowSyntax(ctx, e);
    if (t == expectedKind) {
        std::string_view tok;
        tok = v.raw_json_token();
        ThrowAt(ctx, "Invalid JSON token '" + std::string(json_detail::TrimToken(tok)) + "'", true);
    }
    std::string found = json_detail::KindName(t);
    found[0] = static_cast<char>(found[0] - 'a' + 'A');
    ThrowAt(ctx, found + " where " + expected + " was expected", false);
}

// An integer the exact integer read refused, as a double ("1.0", "1e3"): it
// must be whole and within [min, max]. `limit` is the type's 2^N, since max
// itself may round up to it as a double. The value counts as consumed once it
// is known to be a number, before the range checks.
double WholeDouble(DecodeContext& ctx, od::value& v, bool& consumed, double min, double max, double limit,
                   const char* typeName) {
    std::string_view tok = json_detail::TrimToken(v.raw_json_token());
    double d;
    if (v.get_double().get(d)) {
        Mismatch(ctx, v, od::json_type::number, (std::string("an integer (") + typeName + ")").c_str());
    }
    consumed = true;
    if (std::trunc(d) != d) ThrowAt(ctx, "Value " + std::string(tok) + " is not an integer (" + typeName + ")", false);
    if (!(d >= min && d <= max) || d >= limit)
        ThrowAt(ctx, "Value " + std::string(tok) + " is out of range for " + typeName, false);
    return d;
}
} // namespace

JsonType JsonReader::Type() {
    od::json_type t;
    if (auto e = Val(value_).type().get(t)) ThrowSyntax(*ctx_, e);
    switch (t) {
    case od::json_type::array: return JsonType::Array;
    case od::json_type::object: return JsonType::Object;
    case od::json_type::number: return JsonType::Number;
    case od::json_type::string: return JsonType::String;
    case od::json_type::boolean: return JsonType::Bool;
    case od::json_type::null: return JsonType::Null;
    }
    return JsonType::Null;
}

bool JsonReader::IsNull() {
    od::json_type t;
    if (auto e = Val(value_).type().get(t)) ThrowSyntax(*ctx_, e);
    if (t != od::json_type::null) return false;
    // A token starting with 'n' that is not exactly null is malformed.
    bool isNull = false;
    if (Val(value_).is_null().get(isNull) || !isNull) ThrowSyntax(*ctx_, simdjson::N_ATOM_ERROR);
    consumed_ = true;
    return true;
}

bool JsonReader::NumberIsInteger() {
    od::number_type t;
    if (Val(value_).get_number_type().get(t)) return false;
    return t != od::number_type::floating_point_number;
}

bool JsonReader::ReadBool() {
    bool b;
    if (Val(value_).get_bool().get(b)) Mismatch(*ctx_, Val(value_), od::json_type::boolean, "a boolean");
    consumed_ = true;
    return b;
}

int64_t JsonReader::ReadInt64(int64_t min, int64_t max, const char* typeName) {
    od::value& v = Val(value_);
    int64_t i;
    if (!v.get_int64().get(i)) {
        consumed_ = true;
        if (i < min || i > max) ThrowAt(*ctx_, "Value " + std::to_string(i) + " is out of range for " + typeName, false);
        return i;
    }
    return static_cast<int64_t>(WholeDouble(*ctx_, v, consumed_, static_cast<double>(min), static_cast<double>(max),
                                            9223372036854775808.0, typeName));
}

uint64_t JsonReader::ReadUInt64(uint64_t max, const char* typeName) {
    od::value& v = Val(value_);
    uint64_t u;
    if (!v.get_uint64().get(u)) {
        consumed_ = true;
        if (u > max) ThrowAt(*ctx_, "Value " + std::to_string(u) + " is out of range for " + typeName, false);
        return u;
    }
    return static_cast<uint64_t>(
        WholeDouble(*ctx_, v, consumed_, 0.0, static_cast<double>(max), 18446744073709551616.0, typeName));
}

double JsonReader::ReadDouble() {
    double d;
    if (Val(value_).get_double().get(d)) Mismatch(*ctx_, Val(value_), od::json_type::number, "a number");
    consumed_ = true;
    return d;
}

std::string_view JsonReader::ReadString() {
    std::string_view s;
    if (Val(value_).get_string().get(s)) Mismatch(*ctx_, Val(value_), od::json_type::string, "a string");
    consumed_ = true;
    return s;
}

// The reads below try the expected kind first and look for null only when
// that fails, so a value costs one parse on the usual path. Their failures
// are those of IsNull followed by the plain read.
bool JsonReader::ReadInt64OrNull(int64_t& out, int64_t min, int64_t max, const char* typeName) {
    od::value& v = Val(value_);
    int64_t i;
    if (!v.get_int64().get(i)) {
        consumed_ = true;
        if (i < min || i > max) ThrowAt(*ctx_, "Value " + std::to_string(i) + " is out of range for " + typeName, false);
        out = i;
        return true;
    }
    if (IsNull()) return false;
    out = static_cast<int64_t>(WholeDouble(*ctx_, v, consumed_, static_cast<double>(min), static_cast<double>(max),
                                           9223372036854775808.0, typeName));
    return true;
}

bool JsonReader::ReadUInt64OrNull(uint64_t& out, uint64_t max, const char* typeName) {
    od::value& v = Val(value_);
    uint64_t u;
    if (!v.get_uint64().get(u)) {
        consumed_ = true;
        if (u > max) ThrowAt(*ctx_, "Value " + std::to_string(u) + " is out of range for " + typeName, false);
        out = u;
        return true;
    }
    if (IsNull()) return false;
    out = static_cast<uint64_t>(
        WholeDouble(*ctx_, v, consumed_, 0.0, static_cast<double>(max), 18446744073709551616.0, typeName));
    return true;
}

bool JsonReader::ReadDoubleOrNull(double& out) {
    if (!Val(value_).get_double().get(out)) {
        consumed_ = true;
        return true;
    }
    if (IsNull()) return false;
    out = ReadDouble();
    return true;
}

bool JsonReader::ReadBoolOrNull(bool& out) {
    if (!Val(value_).get_bool().get(out)) {
        consumed_ = true;
        return true;
    }
    if (IsNull()) return false;
    out = ReadBool();
    return true;
}

bool JsonReader::ReadStringOrNull(std::string_view& out) {
    if (!Val(value_).get_string().get(out)) {
        consumed_ = true;
        return true;
    }
    if (IsNull()) return false;
    out = ReadString();
    return true;
}

JsonReader::Scalar JsonReader::ReadIntegerOrText(int64_t& number, std::string_view& text, int64_t min, int64_t max,
                                                 const char* typeName) {
    od::value& v = Val(value_);
    int64_t i;
    if (!v.get_int64().get(i)) {
        consumed_ = true;
        if (i < min || i > max) ThrowAt(*ctx_, "Value " + std::to_string(i) + " is out of range for " + typeName, false);
        number = i;
        return Scalar::Number;
    }
    if (IsNull()) return Scalar::Null;
    if (Type() == JsonType::String) {
        text = ReadString();
        return Scalar::Text;
    }
    number = ReadInt64(min, max, typeName);
    return Scalar::Number;
}

void JsonReader::ReadArray(json_detail::FunctionRef<void(JsonReader&)> element) {
    od::array arr;
    if (Val(value_).get_array().get(arr)) Mismatch(*ctx_, Val(value_), od::json_type::array, "an array");
    consumed_ = true;
    json_detail::DepthGuard guard(*ctx_);
    json_detail::PathScope scope(*ctx_);
    json_detail::PathSegment seg{{}, 0, true, scope.saved};
    for (auto er : arr) {
        if (auto e = er.error()) ThrowSyntax(*ctx_, e);
        od::value&& elem = std::move(er).value_unsafe();
        ctx_->top = &seg;
        JsonReader r(*ctx_, &elem);
        element(r);
        if (!r.consumed_) r.Skip();
        ctx_->top = scope.saved;
        ++seg.index;
    }
}

std::size_t JsonReader::CountElements() {
    std::size_t count = 0;
    if (Val(value_).count_elements().get(count)) return 0;
    return count;
}

// The loops below take each member or element by reference where the
// iterator put it: copying it out (std::move(result).get(x)) reloads what was
// just stored in two halves as one 16-byte load, which stalls on every member.

namespace {
// A member's name as the document holds it: in place when it has no escapes,
// else unescaped into the parser's string buffer.
std::string_view MemberKey(DecodeContext& ctx, od::field& f) {
    std::string_view key = json_detail::PlainKey(f.key().raw());
    if (key.data() == nullptr)
        if (auto e = f.unescaped_key().get(key)) ThrowSyntax(ctx, e);
    return key;
}
} // namespace

void JsonReader::ReadObject(json_detail::FunctionRef<void(std::string_view key, JsonReader&)> member) {
    od::object obj;
    if (Val(value_).get_object().get(obj)) Mismatch(*ctx_, Val(value_), od::json_type::object, "an object");
    consumed_ = true;
    json_detail::DepthGuard guard(*ctx_);
    json_detail::PathScope scope(*ctx_);
    json_detail::PathSegment seg{{}, 0, false, scope.saved};
    for (auto fr : obj) {
        if (auto e = fr.error()) ThrowSyntax(*ctx_, e);
        od::field&& f = std::move(fr).value_unsafe();
        seg.key = MemberKey(*ctx_, f);
        ctx_->top = &seg;
        JsonReader r(*ctx_, &f.value());
        member(seg.key, r);
        if (!r.consumed_) r.Skip();
        ctx_->top = scope.saved;
    }
}

void json_detail::PrepareFieldTable(FieldTable& table) {
    table.rawMatch = std::endian::native == std::endian::little;
    for (std::size_t i = 0; i < table.count; ++i) {
        const std::string_view key = table.keys[i];
        if (key.size() >= simdjson::SIMDJSON_PADDING) table.rawMatch = false;
        for (char c : key)
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) table.rawMatch = false;
        std::uint64_t word = 0;
        if (key.size() < 8) {
            unsigned char bytes[8] = {};
            std::memcpy(bytes, key.data(), key.size());
            bytes[key.size()] = '"';
            std::memcpy(&word, bytes, sizeof word);
        }
        table.words[i] = word;
    }
}

namespace {
// Whether the member name starting at `raw` is `key` (under PrepareFieldTable's rules).
// A key of up to 7 bytes and its closing quote are one 8-byte compare.
inline bool RawKeyIs(const char* raw, std::string_view key, std::uint64_t word) {
    const std::size_t n = key.size();
    if (n < 8) {
        std::uint64_t doc;
        std::memcpy(&doc, raw, sizeof doc);
        const std::uint64_t mask = ~std::uint64_t{0} >> (8 * (7 - n));
        return (doc & mask) == word;
    }
    return std::memcmp(raw, key.data(), n) == 0 && raw[n] == '"';
}
} // namespace

namespace {
// The members of a record's object: each whose key the table holds goes to
// its reader, the others are skipped.
void ReadMembers(DecodeContext& ctx, od::object& obj, const json_detail::FieldTable& table, void* record) {
    json_detail::DepthGuard guard(ctx);
    json_detail::PathScope scope(ctx);
    json_detail::PathSegment seg{{}, 0, false, scope.saved};
    const std::size_t count = table.count;
    std::size_t next = 0;
    for (auto fr : obj) {
        if (auto e = fr.error()) ThrowSyntax(ctx, e);
        od::field&& f = std::move(fr).value_unsafe();
        std::size_t found = count;
        const char* raw = f.key().raw();
        if (next < count && table.rawMatch && RawKeyIs(raw, table.keys[next], table.words[next])) {
            found = next;
            seg.key = table.keys[next];
        } else {
            seg.key = MemberKey(ctx, f);
            if (next < count && table.keys[next] == seg.key) found = next;
            else
                for (std::size_t i = 0; i < count; ++i)
                    if (table.keys[i] == seg.key) {
                        found = i;
                        break;
                    }
        }
        ctx.top = &seg;
        JsonReader r(ctx, &f.value());
        if (found < count) {
            // A member of the record itself is read here; one of a base goes
            // through the base's entries.
            const json_detail::FlatField& field = table.fields[found];
            if (field.inner == nullptr) {
                const json_detail::FieldEntry& e = *field.entry;
                e.read(r, e.locate ? e.locate(record) : record);
            } else {
                json_detail::ReadField(table, found, r, record);
            }
            next = found + 1;
        }
        if (!r.Consumed()) r.Skip();
        ctx.top = scope.saved;
    }
}
} // namespace

void JsonReader::ReadFields(const json_detail::FieldTable& table, void* record) {
    od::object obj;
    if (Val(value_).get_object().get(obj)) Mismatch(*ctx_, Val(value_), od::json_type::object, "an object");
    consumed_ = true;
    ReadMembers(*ctx_, obj, table, record);
}

bool JsonReader::ReadFieldsUnlessNull(const json_detail::FieldTable& table, void* record) {
    od::object obj;
    if (Val(value_).get_object().get(obj)) {
        if (IsNull()) return false;
        Mismatch(*ctx_, Val(value_), od::json_type::object, "an object");
    }
    consumed_ = true;
    ReadMembers(*ctx_, obj, table, record);
    return true;
}

namespace {
// The text of a value as the document holds it, consuming the value.
std::string_view RawJson(DecodeContext& ctx, od::value& v) {
    std::string_view text;
    od::json_type t;
    if (auto e = v.type().get(t)) ThrowSyntax(ctx, e);
    if (t == od::json_type::object) {
        od::object obj;
        if (auto e = v.get_object().get(obj)) ThrowSyntax(ctx, e);
        if (auto e = obj.raw_json().get(text)) ThrowSyntax(ctx, e);
    } else if (t == od::json_type::array) {
        od::array arr;
        if (auto e = v.get_array().get(arr)) ThrowSyntax(ctx, e);
        if (auto e = arr.raw_json().get(text)) ThrowSyntax(ctx, e);
    } else {
        text = json_detail::TrimToken(v.raw_json_token());
        json_detail::SkipValue(ctx, v);
    }
    return text;
}
} // namespace

std::string JsonReader::ReadRawText() {
    const std::string_view text = RawJson(*ctx_, Val(value_));
    consumed_ = true;
    // Containers are handed over unparsed by the fast reader: check them here.
    // A NUL would end nlohmann's reading early (see ParseDepthLimited).
    if (text.find('\0') != std::string_view::npos || !ojson::accept(text.begin(), text.end()))
        ThrowAt(*ctx_, "Malformed JSON inside a raw member", true);
    return JsonCopyWithRoom(text); // should it be decoded later
}

JsonValue JsonReader::ReadValue() {
    // Parsing checks the text, so it is not checked first as ReadRawText does.
    const std::string_view text = RawJson(*ctx_, Val(value_));
    consumed_ = true;
    JsonValue out;
    try {
        out.impl().j = json_detail::ParseDepthLimited(text);
    } catch (const JsonException& e) {
        ThrowAt(*ctx_, e.what(), true);
    }
    return out;
}

void JsonReader::Skip() {
    consumed_ = true;
    json_detail::SkipValue(*ctx_, Val(value_));
}

void JsonReader::SkipInText(std::size_t& at, std::size_t& size) {
    od::value& v = Val(value_);
    od::json_type t;
    if (auto e = v.type().get(t)) ThrowSyntax(*ctx_, e);
    const std::string_view token = v.raw_json_token();
    const char* end = nullptr;
    if (t == od::json_type::object || t == od::json_type::array) {
        json_detail::SkipValue(*ctx_, v);
        // The document is read inside the array Decode wraps it in, so a
        // token (at least that array's end) always follows the container.
        if (ctx_->doc->current_location().get(end)) ThrowAt(*ctx_, "The JSON text ends inside a value", true);
    } else {
        const std::string_view trimmed = json_detail::TrimToken(token);
        json_detail::SkipValue(*ctx_, v);
        end = trimmed.data() + trimmed.size();
    }
    consumed_ = true;
    at = static_cast<std::size_t>(token.data() - ctx_->text);
    size = static_cast<std::size_t>(end - token.data());
}

void JsonReader::Fail(std::string_view what) const { ThrowAt(*ctx_, what, false); }

std::string JsonReader::Path() const { return json_detail::PathText(*ctx_); }

// ---- JsonWriter ----------------------------------------------------------------

namespace json_detail {
namespace {

// The writer's path text: outer frames already hold the element being
// written; the innermost one is about to receive it.
struct WriterPathStep {
    std::string_view key;
    std::size_t index;
    bool isIndex;
};

// A writer whose document becomes a JsonValue: the nodes are built as the
// values come.
struct TreeWriter {
    struct Frame {
        ojson* node;
        std::string key;       // the member being written (objects)
        std::size_t index = 0; // the element being written (arrays)
        bool hasKey = false;
    };
    ojson root;
    bool rootSet = false;
    std::vector<Frame> stack;

    std::string PathText() const {
        std::vector<WriterPathStep> segs;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const Frame& f = stack[i];
            bool innermost = i + 1 == stack.size();
            if (f.node->is_array()) segs.push_back({{}, innermost ? f.index : f.index - 1, true});
            else if (!innermost || f.hasKey) segs.push_back({f.key, 0, false});
        }
        return FormatPath(segs);
    }
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonSerializationException(std::string(what) + ". Path '" + PathText() + "'.");
    }

    // Appends without replacing a member of the same name: field lists and
    // maps have unique keys, and a repeated one is written as it was given.
    ojson* Put(ojson&& v) {
        if (stack.empty()) {
            if (rootSet) throw InvalidOperationException("The JSON writer already holds a complete value");
            root = std::move(v);
            rootSet = true;
            return &root;
        }
        Frame& top = stack.back();
        if (top.node->is_object()) {
            if (!top.hasKey) throw InvalidOperationException("A JSON object member needs a key first");
            ojson* member = &top.node->get_ref<ojson::object_t&>().AppendMember(top.key, std::move(v));
            top.hasKey = false;
            return member;
        }
        auto& elems = top.node->get_ref<ojson::array_t&>();
        elems.push_back(std::move(v));
        ++top.index;
        return &elems.back();
    }

    void BeginObject() {
        ojson* n = Put(ojson::object());
        stack.push_back({n, {}, 0, false});
    }
    void Key(std::string_view key) {
        if (stack.empty() || !stack.back().node->is_object())
            throw InvalidOperationException("A JSON key is only valid inside an object");
        auto& top = stack.back();
        top.key.assign(key);
        top.hasKey = true;
        if (!ValidUtf8(key)) Fail("A key is not valid UTF-8");
    }
    void EndObject() {
        if (stack.empty() || !stack.back().node->is_object())
            throw InvalidOperationException("EndObject without a matching BeginObject");
        stack.pop_back();
    }
    void BeginArray() {
        ojson* n = Put(ojson::array());
        stack.push_back({n, {}, 0, false});
    }
    void EndArray() {
        if (stack.empty() || !stack.back().node->is_array())
            throw InvalidOperationException("EndArray without a matching BeginArray");
        stack.pop_back();
    }
    void Null() { Put(ojson(nullptr)); }
    void Bool(bool v) { Put(ojson(v)); }
    void Int(int64_t v) { Put(ojson(v)); }
    void UInt(uint64_t v) { Put(ojson(v)); }
    void Double(double v) { Put(ojson(v)); }
    void Float(float v) { Put(ojson(FloatAsShortestDouble(v))); }
    void String(std::string_view v) {
        if (!ValidUtf8(v)) Fail("A string is not valid UTF-8");
        Put(ojson(std::string(v)));
    }
    void RawText(std::string_view json) {
        ojson parsed;
        try {
            parsed = ParseDepthLimited(json);
        } catch (const JsonException& e) {
            Fail(std::string("A raw member is not valid JSON: ") + e.what());
        }
        Put(std::move(parsed));
    }
    void Value(const JsonValue& v) { Put(ojson(v.impl().j)); }

    bool Complete() const { return rootSet && stack.empty(); }
    std::string Finish(JsonFormat format) {
        std::string text;
        try {
            text = root.dump(format == JsonFormat::Indented ? 2 : -1);
        } catch (const ojson::exception& e) {
            throw JsonSerializationException(e.what());
        }
        root = ojson();
        rootSet = false;
        return text;
    }
    JsonValue FinishValue() {
        JsonValue out;
        out.impl().j = std::move(root);
        rootSet = false;
        return out;
    }
};

// Whether any of the eight bytes of `w` needs more than a copy into a JSON
// string: a control byte, '"', '\\', or a byte of 0x80 and up (which starts
// or continues a UTF-8 sequence to check). A word may be reported that needs
// nothing (the byte loop then finds nothing); one that needs care never
// passes.
inline bool WordNeedsCare(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const std::uint64_t quote = w ^ (kOnes * '"');
    const std::uint64_t backslash = w ^ (kOnes * '\\');
    const std::uint64_t below = (w - kOnes * 0x20) | (quote - kOnes) | (backslash - kOnes);
    return ((below & ~w) | w) & kHighs;
}

// Appends `s` as the inside of a JSON string, escaped as nlohmann's dump
// escapes (the short forms, \u00xx in lower case for other control bytes,
// nothing else). False, with `out` as it was, when `s` is not valid UTF-8.
bool AppendEscaped(std::string& out, std::string_view s) {
    const std::size_t mark = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const end = p + s.size();
    const auto* copied = p; // the bytes from here to p go out as they are
    auto flush = [&] { out.append(reinterpret_cast<const char*>(copied), static_cast<std::size_t>(p - copied)); };
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            if (!WordNeedsCare(w)) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c >= 0x80) {
            const std::size_t len = Utf8SequenceLength(p, static_cast<std::size_t>(end - p));
            if (len == 0) {
                out.resize(mark);
                return false;
            }
            p += len;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++p;
            continue;
        }
        flush();
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(esc, sizeof esc);
        }
        }
        copied = ++p;
    }
    flush();
    return true;
}

// A finite double as nlohmann's dump writes it (its own shortest form, with
// a fraction or an exponent: "1.0", "1e-07"); NaN and infinities as null.
void AppendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[64];
    char* const end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, static_cast<std::size_t>(end - buf));
}

template <class I> void AppendInteger(std::string& out, I v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

// Compact text laid out as nlohmann's dump with an indent of two lays out a
// document: a member or element per line, "key": value, empty containers
// kept as {} and []. The text is the writer's own, so it has no white space
// between tokens and every string is closed.
std::string IndentCompact(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    std::size_t depth = 0;
    auto newline = [&] {
        out += '\n';
        out.append(2 * depth, ' ');
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '"': {
            std::size_t j = i + 1;
            while (text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            out.append(text.substr(i, j + 1 - i));
            i = j;
            break;
        }
        case '{':
        case '[':
            out += c;
            if (i + 1 < text.size() && text[i + 1] == (c == '{' ? '}' : ']')) {
                out += text[++i];
            } else {
                ++depth;
                newline();
            }
            break;
        case '}':
        case ']':
            --depth;
            newline();
            out += c;
            break;
        case ',':
            out += c;
            newline();
            break;
        case ':': out += ": "; break;
        default: out += c;
        }
    }
    return out;
}

// A writer whose document becomes text: the values are written out as they
// come, spelled as nlohmann's dump of the same nodes would spell them.
struct TextWriter {
    struct Frame {
        bool isObject = false;
        bool hasKey = false;
        bool keyEscaped = false;  // the key's text in `out` differs from the key: the path reads keyCopy
        std::size_t count = 0;    // the members or elements placed
        std::size_t keyStart = 0; // where the pending member's text (its comma first) begins
        std::size_t keyAt = 0;    // the last key's text in `out`
        std::size_t keyLength = 0;
        std::string keyCopy;
    };
    std::string out;
    bool rootSet = false;
    std::vector<Frame> stack;

    std::string_view KeyOf(const Frame& f) const {
        if (f.keyEscaped) return f.keyCopy;
        return std::string_view(out).substr(f.keyAt, f.keyLength);
    }
    std::string PathText() const {
        std::vector<WriterPathStep> segs;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const Frame& f = stack[i];
            bool innermost = i + 1 == stack.size();
            if (!f.isObject) segs.push_back({{}, innermost ? f.count : f.count - 1, true});
            else if (!innermost || f.hasKey) segs.push_back({KeyOf(f), 0, false});
        }
        return FormatPath(segs);
    }
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonSerializationException(std::string(what) + ". Path '" + PathText() + "'.");
    }

    // Places a value where the writer stands; the caller writes its text next.
    void Place() {
        if (stack.empty()) {
            if (rootSet) throw InvalidOperationException("The JSON writer already holds a complete value");
            rootSet = true;
            return;
        }
        Frame& top = stack.back();
        if (top.isObject) {
            if (!top.hasKey) throw InvalidOperationException("A JSON object member needs a key first");
            top.hasKey = false;
        } else if (top.count != 0) {
            out += ',';
        }
        ++top.count;
    }
    // Takes back the Place of a value whose text could not be written, from
    // the length `out` had before it.
    void Unplace(std::size_t mark) {
        out.resize(mark);
        if (stack.empty()) {
            rootSet = false;
            return;
        }
        Frame& top = stack.back();
        --top.count;
        if (top.isObject) top.hasKey = true;
    }

    void BeginObject() {
        Place();
        out += '{';
        stack.emplace_back().isObject = true;
    }
    void Key(std::string_view key) {
        if (stack.empty() || !stack.back().isObject)
            throw InvalidOperationException("A JSON key is only valid inside an object");
        Frame& top = stack.back();
        if (top.hasKey) out.resize(top.keyStart); // a second key replaces the first
        top.keyStart = out.size();
        if (top.count != 0) out += ',';
        out += '"';
        const std::size_t at = out.size();
        if (!AppendEscaped(out, key)) {
            out.resize(top.keyStart);
            top.keyCopy.assign(key);
            top.keyEscaped = true;
            top.hasKey = true;
            std::string message = std::string("A key is not valid UTF-8. Path '") + PathText() + "'.";
            top.hasKey = false;
            throw JsonSerializationException(message);
        }
        top.keyAt = at;
        top.keyLength = key.size();
        top.keyEscaped = out.size() - at != key.size();
        if (top.keyEscaped) top.keyCopy.assign(key);
        out += "\":";
        top.hasKey = true;
    }
    void EndObject() {
        if (stack.empty() || !stack.back().isObject)
            throw InvalidOperationException("EndObject without a matching BeginObject");
        if (stack.back().hasKey) out.resize(stack.back().keyStart); // a key without a value is dropped
        out += '}';
        stack.pop_back();
    }
    void BeginArray() {
        Place();
        out += '[';
        stack.emplace_back();
    }
    void EndArray() {
        if (stack.empty() || stack.back().isObject)
            throw InvalidOperationException("EndArray without a matching BeginArray");
        out += ']';
        stack.pop_back();
    }
    void Null() {
        Place();
        out += "null";
    }
    void Bool(bool v) {
        Place();
        out += v ? "true" : "false";
    }
    void Int(int64_t v) {
        Place();
        AppendInteger(out, v);
    }
    void UInt(uint64_t v) {
        Place();
        AppendInteger(out, v);
    }
    void Double(double v) {
        Place();
        AppendDouble(out, v);
    }
    void Float(float v) {
        Place();
        AppendDouble(out, FloatAsShortestDouble(v));
    }
    void String(std::string_view v) {
        const std::size_t mark = out.size();
        Place();
        out += '"';
        if (!AppendEscaped(out, v)) {
            Unplace(mark);
            Fail("A string is not valid UTF-8");
        }
        out += '"';
    }
    // Raw text and dynamic values go out as nlohmann writes their nodes, so
    // "1.50" becomes 1.5 and a repeated member name keeps its last value.
    void RawText(std::string_view json) {
        std::string text;
        try {
            text = ParseDepthLimited(json).dump();
        } catch (const JsonException& e) {
            Fail(std::string("A raw member is not valid JSON: ") + e.what());
        }
        Place();
        out += text;
    }
    void Value(const JsonValue& v) {
        std::string text;
        try {
            text = v.impl().j.dump();
        } catch (const ojson::exception& e) {
            throw JsonSerializationException(e.what());
        }
        Place();
        out += text;
    }

    bool Complete() const { return rootSet && stack.empty(); }
    // Hands the text over: the writer is empty after, as after FinishValue.
    std::string Finish(JsonFormat format) {
        std::string text = format == JsonFormat::Indented ? IndentCompact(out) : std::move(out);
        out.clear();
        rootSet = false;
        return text;
    }
    JsonValue FinishValue() {
        JsonValue value;
        value.impl().j = ParseDepthLimited(out);
        out.clear();
        rootSet = false;
        return value;
    }
};

} // namespace
} // namespace json_detail

struct JsonWriter::Impl {
    bool toValue = false;
    json_detail::TreeWriter tree;
    json_detail::TextWriter text;

    template <class F> decltype(auto) Visit(F&& f) { return toValue ? f(tree) : f(text); }
};

JsonWriter::JsonWriter(JsonWriterTarget target) : impl_(std::make_unique<Impl>()) {
    impl_->toValue = target == JsonWriterTarget::Value;
}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() {
    impl_->Visit([](auto& w) { w.BeginObject(); });
}
void JsonWriter::Key(std::string_view key) {
    impl_->Visit([key](auto& w) { w.Key(key); });
}
void JsonWriter::EndObject() {
    impl_->Visit([](auto& w) { w.EndObject(); });
}
void JsonWriter::BeginArray() {
    impl_->Visit([](auto& w) { w.BeginArray(); });
}
void JsonWriter::EndArray() {
    impl_->Visit([](auto& w) { w.EndArray(); });
}
void JsonWriter::Null() {
    impl_->Visit([](auto& w) { w.Null(); });
}
void JsonWriter::Bool(bool v) {
    impl_->Visit([v](auto& w) { w.Bool(v); });
}
void JsonWriter::Int(int64_t v) {
    impl_->Visit([v](auto& w) { w.Int(v); });
}
void JsonWriter::UInt(uint64_t v) {
    impl_->Visit([v](auto& w) { w.UInt(v); });
}
void JsonWriter::Double(double v) {
    impl_->Visit([v](auto& w) { w.Double(v); });
}
void JsonWriter::Float(float v) {
    impl_->Visit([v](auto& w) { w.Float(v); });
}
void JsonWriter::String(std::string_view v) {
    impl_->Visit([v](auto& w) { w.String(v); });
}
void JsonWriter::RawText(std::string_view json) {
    impl_->Visit([json](auto& w) { w.RawText(json); });
}
void JsonWriter::Value(const JsonValue& v) {
    impl_->Visit([&v](auto& w) { w.Value(v); });
}

std::string JsonWriter::Finish(JsonFormat format) {
    return impl_->Visit([format](auto& w) {
        if (!w.Complete()) throw InvalidOperationException("The JSON writer holds no complete value");
        return w.Finish(format);
    });
}

JsonValue JsonWriter::FinishValue() {
    return impl_->Visit([](auto& w) {
        if (!w.Complete()) throw InvalidOperationException("The JSON writer holds no complete value");
        return w.FinishValue();
    });
}

// ---- JsonValue -----------------------------------------------------------------

JsonValue::JsonValue() : impl_(std::make_unique<Impl>()) {}
JsonValue::JsonValue(std::nullptr_t) : JsonValue() {}
JsonValue::JsonValue(bool value) : JsonValue() { impl_->j = value; }
JsonValue::JsonValue(double value) : JsonValue() { impl_->j = value; }
JsonValue::JsonValue(float value) : JsonValue() { impl_->j = json_detail::FloatAsShortestDouble(value); }
JsonValue::JsonValue(std::string_view text) : JsonValue() { impl_->j = std::string(text); }
JsonValue::JsonValue(const char* text) : JsonValue(std::string_view(text ? text : "")) {}
JsonValue::JsonValue(const std::string& text) : JsonValue() { impl_->j = text; }
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
// A moved-from value stays a usable null, so the move allocates.
JsonValue::JsonValue(JsonValue&& other) : impl_(std::make_unique<Impl>()) { impl_->j.swap(other.impl_->j); }
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) impl_->j = other.impl_->j;
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    if (this != &other) std::swap(impl_, other.impl_);
    return *this;
}

JsonValue JsonValue::FromInteger(long long v) {
    JsonValue out;
    out.impl_->j = static_cast<int64_t>(v);
    return out;
}
JsonValue JsonValue::FromInteger(unsigned long long v) {
    JsonValue out;
    out.impl_->j = static_cast<uint64_t>(v);
    return out;
}

JsonValue JsonValue::Parse(std::string_view json) {
    JsonValue out;
    out.impl_->j = json_detail::ParseDepthLimited(json);
    return out;
}
JsonValue JsonValue::Array() {
    JsonValue out;
    out.impl_->j = ojson::array();
    return out;
}
JsonValue JsonValue::Object() {
    JsonValue out;
    out.impl_->j = ojson::object();
    return out;
}

JsonType JsonValue::Type() const {
    const ojson& j = impl_->j;
    if (j.is_null() || j.is_discarded()) return JsonType::Null;
    if (j.is_boolean()) return JsonType::Bool;
    if (j.is_number()) return JsonType::Number;
    if (j.is_string()) return JsonType::String;
    if (j.is_array()) return JsonType::Array;
    if (j.is_object()) return JsonType::Object;
    return JsonType::Null; // binary values never come from text
}

bool JsonValue::IsInteger() const { return impl_->j.is_number_integer(); }

namespace {
[[noreturn]] void WrongKind(const ojson& j, const char* wanted) {
    throw JsonException(std::string("A JSON ") + j.type_name() + " cannot be read as " + wanted);
}
} // namespace

bool JsonValue::AsBool() const {
    if (!impl_->j.is_boolean()) WrongKind(impl_->j, "a boolean");
    return impl_->j.get<bool>();
}
int64_t JsonValue::AsInt64() const {
    const ojson& j = impl_->j;
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw JsonException("Value " + std::to_string(u) + " is out of range for Int64");
        return static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        throw JsonException("Value " + j.dump() + " is not an Int64");
    }
    WrongKind(j, "an integer");
}
uint64_t JsonValue::AsUInt64() const {
    const ojson& j = impl_->j;
    if (j.is_number_unsigned()) return j.get<uint64_t>();
    if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if (i < 0) throw JsonException("Value " + std::to_string(i) + " is out of range for UInt64");
        return static_cast<uint64_t>(i);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::trunc(d) == d && d >= 0 && d < 18446744073709551616.0) return static_cast<uint64_t>(d);
        throw JsonException("Value " + j.dump() + " is not a UInt64");
    }
    WrongKind(j, "an integer");
}
double JsonValue::AsDouble() const {
    if (!impl_->j.is_number()) WrongKind(impl_->j, "a number");
    return impl_->j.get<double>();
}
const std::string& JsonValue::AsString() const {
    if (!impl_->j.is_string()) WrongKind(impl_->j, "a string");
    return impl_->j.get_ref<const std::string&>();
}
std::string JsonValue::ToString() const {
    if (impl_->j.is_string()) return impl_->j.get<std::string>();
    return Dump();
}

bool JsonValue::Contains(std::string_view key) const {
    return impl_->j.is_object() && impl_->j.find(key) != impl_->j.end();
}
JsonValue JsonValue::Get(std::string_view key) const {
    const ojson& j = impl_->j;
    if (j.is_null()) return {};
    if (!j.is_object()) WrongKind(j, "an object");
    JsonValue out;
    auto it = j.find(key);
    if (it != j.end()) out.impl_->j = *it;
    return out;
}
JsonValue JsonValue::GetPath(std::string_view dotted) const {
    const ojson* node = &impl_->j;
    while (true) {
        std::size_t dot = dotted.find('.');
        std::string_view step = dotted.substr(0, dot);
        if (!node->is_object()) return {};
        auto it = node->find(step);
        if (it == node->end()) return {};
        node = &*it;
        if (dot == std::string_view::npos) break;
        dotted.remove_prefix(dot + 1);
    }
    JsonValue out;
    out.impl_->j = *node;
    return out;
}
std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> out;
    if (impl_->j.is_object())
        for (auto it = impl_->j.begin(); it != impl_->j.end(); ++it) out.push_back(it.key());
    return out;
}
void JsonValue::Set(std::string_view key, JsonValue value) {
    ojson& j = impl_->j;
    if (j.is_null()) j = ojson::object();
    if (!j.is_object()) WrongKind(j, "an object");
    j[std::string(key)] = std::move(value.impl_->j);
}
void JsonValue::Add(std::string_view key, JsonValue value) {
    ojson& j = impl_->j;
    if (j.is_null()) j = ojson::object();
    if (!j.is_object()) WrongKind(j, "an object");
    auto it = j.find(key);
    if (it == j.end()) {
        j[std::string(key)] = std::move(value.impl_->j);
    } else if (it->is_array()) {
        it->push_back(std::move(value.impl_->j));
    } else {
        ojson pair = ojson::array();
        pair.push_back(std::move(*it));
        pair.push_back(std::move(value.impl_->j));
        *it = std::move(pair);
    }
}
bool JsonValue::Remove(std::string_view key) {
    if (!impl_->j.is_object()) return false;
    auto it = impl_->j.find(key);
    if (it == impl_->j.end()) return false;
    impl_->j.erase(it);
    return true;
}
std::size_t JsonValue::Size() const {
    const ojson& j = impl_->j;
    return (j.is_array() || j.is_object()) ? j.size() : 0;
}
JsonValue JsonValue::At(std::size_t index) const {
    const ojson& j = impl_->j;
    if (!j.is_array()) WrongKind(j, "an array");
    if (index >= j.size())
        throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is out of range for an array of " +
                                          std::to_string(j.size()));
    JsonValue out;
    out.impl_->j = j[index];
    return out;
}
void JsonValue::Push(JsonValue value) {
    ojson& j = impl_->j;
    if (j.is_null()) j = ojson::array();
    if (!j.is_array()) WrongKind(j, "an array");
    j.push_back(std::move(value.impl_->j));
}
std::string JsonValue::Dump(JsonFormat format) const {
    try {
        return impl_->j.dump(format == JsonFormat::Indented ? 2 : -1);
    } catch (const ojson::exception& e) {
        throw JsonSerializationException(e.what());
    }
}
bool JsonValue::operator==(const JsonValue& other) const { return impl_->j == other.impl_->j; }

} // namespace pf
