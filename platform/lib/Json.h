#pragma once
// JSON mapping of server records, tables and save files.
//
// A record lists its fields once; the list serves decoding and encoding:
//
//   struct Item {
//       int64_t id = 0; std::string name; int count = 0; std::vector<Sub> subs;
//       std::optional<int> bonus; pf::DateTime at;
//   };
//   PF_JSON_FIELDS(Item, id, name, PF_JSON_KEY(count, "cnt"), subs, bonus,
//                  PF_JSON_WITH(at, "at", pf::JsonEpochMs));
//   struct Rare : Item { bool shiny = false; };
//   PF_JSON_FIELDS(Rare, PF_JSON_BASE(Item), shiny);            // base fields first
//
//   Item item = pf::FromJson<Item>(text);
//   std::string body = pf::ToJson(item);                       // compact, declared order
//
// Field forms: a bare member name (key = the name); PF_JSON_KEY(member, "key");
// PF_JSON_WITH(member, "key", Codec) for a per-field converter;
// PF_JSON_PROPERTY("key", getter, setter) for accessor pairs; PF_JSON_BASE(B).
// Members not listed do not travel. Use PF_JSON_FIELDS_IN_CLASS inside the
// class body to map private members (and in class templates such as a reply
// envelope). PF_JSON_FIELDS goes in the record's namespace.
//
// Decided:
// - Decoding runs on simdjson's on-demand parser (start-up loads many tables),
//   JsonValue on nlohmann's JSON type over an insertion-ordered member table
//   with a hash index (so an object of n members is built and read in O(n)).
//   Encoding writes the text as it goes, spelled as nlohmann's dump spells
//   it (its number forms and escapes), and builds nlohmann nodes only for a
//   JsonValue. Neither library appears here: the templates below talk to the
//   small JsonReader/JsonWriter interfaces.
// - A text is one document: anything but white space after it, and a NUL
//   byte anywhere, is malformed (for JsonValue::Parse as for the decoder).
// - A missing key or a null keeps the member's default; unknown keys are
//   skipped (but still checked for well-formedness). std::optional, shared_ptr
//   and unique_ptr members become empty on null. Duplicate keys: the last wins.
// - A list or map member is replaced by what the JSON holds; it is not
//   appended to (.NET's JSON serializer appends to pre-filled lists,
//   which duplicates entries).
// - Integers are exact (64-bit); a float token with an integral value is
//   accepted for an integer member, a fractional one or one out of range is
//   an error. Strings are not converted to numbers or back: a mismatch is an
//   error naming the path ("items[3].count").
// - Enumerations travel as numbers; a string naming an enumerator is also
//   read (exact, then ignoring case, as .NET's JSON reader does). Map keys of
//   enum type are written as enumerator names and read as names or digits;
//   integer keys as decimal text. pf::OrderedMap keeps the document's order.
// - float members are written as the shortest text that reads back to the
//   same float, with a fraction ("0.0", "0.1"); double as shortest double.
//   NaN and infinities are written as null.
// - Dates: a number is epoch milliseconds (a fractional number fails) read
//   into local time; a string is ISO 8601 ("Z" gives UTC kind, an offset
//   gives the instant in local kind, no zone gives unspecified kind) or
//   "d MMMM, yyyy". They are written as ISO 8601 text, or as epoch
//   milliseconds with the pf::JsonEpochMs converter.
// - Nesting deeper than kMaxJsonDepth levels is refused rather than risking
//   the stack.
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/OrderedMap.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pf {

inline constexpr int kMaxJsonDepth = 256;

enum class JsonType : uint8_t { Null, Bool, Number, String, Array, Object };
enum class JsonFormat : uint8_t { Compact, Indented };

// ---- dynamic values ---------------------------------------------------------

// A JSON node of any shape, with value semantics. Objects keep their key
// order. Reads of a missing key give null; reading a node as the wrong kind
// is a pf::JsonException.
class JsonValue {
public:
    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    JsonValue(I value) : JsonValue(FromInteger(value)) {}
    JsonValue(double value);
    JsonValue(float value); // kept as its shortest text, as float members are written
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    JsonValue(const std::string& text);
    ~JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;

    // Malformed text is a pf::JsonReaderException.
    static JsonValue Parse(std::string_view json);
    static JsonValue Array();
    static JsonValue Object();

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsObject() const { return Type() == JsonType::Object; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    bool IsInteger() const;

    bool AsBool() const;
    int64_t AsInt64() const; // an integer in range, else pf::JsonException
    uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // Strings as their text, everything else as compact JSON.
    std::string ToString() const;

    // Objects.
    bool Contains(std::string_view key) const;
    JsonValue Get(std::string_view key) const;          // null when absent
    JsonValue GetPath(std::string_view dotted) const;   // "connection.isp"; null when any step is absent
    std::vector<std::string> Keys() const;
    void Set(std::string_view key, JsonValue value);    // replaces in place, or appends
    // A name→value table: the first value of a name is stored as is; a second
    // one turns it into an array of both; later ones are appended.
    void Add(std::string_view key, JsonValue value);
    bool Remove(std::string_view key);

    // Arrays (Size also counts an object's members).
    std::size_t Size() const;
    JsonValue At(std::size_t index) const; // out of range → pf::ArgumentOutOfRangeException
    void Push(JsonValue value);

    std::string Dump(JsonFormat format = JsonFormat::Compact) const;
    bool operator==(const JsonValue& other) const;

    template <class T> T As() const;
    template <class T> static JsonValue From(const T& value);

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    static JsonValue FromInteger(long long v);
    static JsonValue FromInteger(unsigned long long v);
    template <class I> static JsonValue FromInteger(I v) {
        if constexpr (std::is_signed_v<I>) return FromInteger(static_cast<long long>(v));
        else return FromInteger(static_cast<unsigned long long>(v));
    }
    std::unique_ptr<Impl> impl_;
};

// A member kept as the raw JSON text of its value (validated, as written).
// Empty text means the key was absent or null; it is written back as null.
struct JsonText {
    std::string text;
    bool operator==(const JsonText&) const = default;
};

// A member located in the decoded text rather than copied: where its value's
// text stands, as JsonReader::SkipInText gives it; size 0 when the key is
// absent or null. For a reader that keeps the text, or a part of it.
struct JsonSpan {
    std::size_t at = 0;
    std::size_t size = 0;
};

// A value that travels as a JSON string holding the JSON of T.
template <class T>
struct JsonInString {
    T value{};
    bool operator==(const JsonInString&) const = default;
};

// ---- reader and writer interfaces ------------------------------------------

namespace json_detail {
// A non-owning reference to a callable, valid for the duration of one call.
template <class Sig> class FunctionRef;
template <class R, class... A>
class FunctionRef<R(A...)> {
public:
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, FunctionRef>)
    FunctionRef(F&& f) noexcept
        : obj_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* o, A... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...); }) {}
    R operator()(A... a) const { return call_(obj_, std::forward<A>(a)...); }

private:
    void* obj_;
    R (*call_)(void*, A...);
};
struct DecodeContext;
} // namespace json_detail

class JsonReader;

namespace json_detail {
struct FieldEntry;
struct FlatField;
// A record's field list as declared: its entries and their number.
struct FieldSpan {
    const FieldEntry* entries;
    std::size_t count;
};
// A record's field list as the reader walks it, base lists spliced in: the
// keys in that order and, for each key, the entry that reads it.
struct FieldTable {
    const std::string_view* keys;
    const FlatField* fields;
    std::size_t count;
    // Filled by PrepareFieldTable: each key of up to 7 bytes with its closing
    // quote as one little-endian word, and whether every key can be matched
    // against the document's bytes as they stand.
    std::uint64_t* words;
    bool rawMatch;
    FieldSpan source; // the list the table was made from
};
void PrepareFieldTable(FieldTable& table);
// Reads the value of the table's field `index` into `record`.
void ReadField(const FieldTable& table, std::size_t index, JsonReader& value, void* record);
} // namespace json_detail

// One value of a document being decoded. Every read consumes the value;
// failures throw pf::JsonReaderException (malformed text) or
// pf::JsonSerializationException (wrong kind, out of range) naming the path.
class JsonReader {
public:
    JsonReader(json_detail::DecodeContext& ctx, void* value) : ctx_(&ctx), value_(value) {}

    JsonType Type();
    bool IsNull();           // consumes the value only when it is null
    bool NumberIsInteger();  // the number token has no fraction or exponent
    bool ReadBool();
    int64_t ReadInt64(int64_t min, int64_t max, const char* typeName);
    uint64_t ReadUInt64(uint64_t max, const char* typeName);
    double ReadDouble();
    std::string_view ReadString(); // valid until the decode returns
    void ReadArray(json_detail::FunctionRef<void(JsonReader&)> element);
    // The elements of an array, counted on the parser's index of it (not its
    // text), leaving it to be read; 0 for any other value.
    std::size_t CountElements();
    void ReadObject(json_detail::FunctionRef<void(std::string_view key, JsonReader&)> member);
    // A record: each member whose key the table holds goes to its reader,
    // the others are skipped.
    void ReadFields(const json_detail::FieldTable& table, void* record);
    // The same, or false for null (the record is then left as it was).
    bool ReadFieldsUnlessNull(const json_detail::FieldTable& table, void* record);

    // A scalar or null in one step: false when the value was null (out is
    // then left as it was). Failures are those of IsNull and the plain read.
    bool ReadInt64OrNull(int64_t& out, int64_t min, int64_t max, const char* typeName);
    bool ReadUInt64OrNull(uint64_t& out, uint64_t max, const char* typeName);
    bool ReadDoubleOrNull(double& out);
    bool ReadBoolOrNull(bool& out);
    bool ReadStringOrNull(std::string_view& out);
    // An enumeration's value: a number within [min, max], a text, or null.
    enum class Scalar : uint8_t { Null, Number, Text };
    Scalar ReadIntegerOrText(int64_t& number, std::string_view& text, int64_t min, int64_t max, const char* typeName);
    std::string ReadRawText();
    JsonValue ReadValue();
    void Skip(); // checks the skipped value is well formed
    // Skips the value as Skip does and gives where its text stands in the
    // decoded text (after a byte order mark): a container's text runs up to
    // the next token, the space before it included, as ReadRawText takes it;
    // a scalar's is its token.
    void SkipInText(std::size_t& at, std::size_t& size);

    [[noreturn]] void Fail(std::string_view what) const;
    std::string Path() const;
    bool Consumed() const { return consumed_; }

private:
    json_detail::DecodeContext* ctx_;
    void* value_;
    bool consumed_ = false;
};

// What a writer's document is for: a text writer (Finish) writes the text as
// the values come; a value writer (FinishValue) builds nlohmann nodes. Each
// Finish works on either: FinishValue on a text writer parses its text, so a
// member name written twice keeps only its last value there.
enum class JsonWriterTarget : uint8_t { Text, Value };

// Builds one document; Finish gives its text. Finish and FinishValue hand the
// document over: the writer holds none after.
class JsonWriter {
public:
    explicit JsonWriter(JsonWriterTarget target = JsonWriterTarget::Text);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    void Double(double v);
    void Float(float v);
    void String(std::string_view v); // invalid UTF-8 → pf::JsonSerializationException naming the path
    void RawText(std::string_view json);
    void Value(const JsonValue& v);

    std::string Finish(JsonFormat format);
    JsonValue FinishValue();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ---- codecs -------------------------------------------------------------------

// Specialise (or partially specialise with a constraint) to map a type:
//   static void Read(JsonReader&, T&);           // called for non-null values
//   static void Write(JsonWriter&, const T&);
//   static void ReadNull(T&);                     // optional: what null does
template <class T> struct JsonCodec;

template <class T>
concept JsonMappable = requires(JsonReader& r, JsonWriter& w, T& t, const T& ct) {
    JsonCodec<T>::Read(r, t);
    JsonCodec<T>::Write(w, ct);
};

template <class T> void JsonRead(JsonReader& r, T& out);
template <class T> void JsonWrite(JsonWriter& w, const T& value);

namespace json_detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> const char* IntegerTypeName() {
    if constexpr (std::is_same_v<T, signed char>) return "SByte";
    else if constexpr (std::is_same_v<T, unsigned char>) return "Byte";
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 2) return "Int16";
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 4) return "Int32";
    else if constexpr (std::is_signed_v<T>) return "Int64";
    else if constexpr (sizeof(T) == 2) return "UInt16";
    else if constexpr (sizeof(T) == 4) return "UInt32";
    else return "UInt64";
}

template <class T> T ReadInteger(JsonReader& r) {
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(r.ReadInt64(std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                          IntegerTypeName<T>()));
    else
        return static_cast<T>(r.ReadUInt64(std::numeric_limits<T>::max(), IntegerTypeName<T>()));
}

// An integer member, or nothing for null.
template <class T> void ReadIntegerUnlessNull(JsonReader& r, T& out) {
    if constexpr (std::is_signed_v<T>) {
        int64_t v;
        if (r.ReadInt64OrNull(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), IntegerTypeName<T>()))
            out = static_cast<T>(v);
    } else {
        uint64_t v;
        if (r.ReadUInt64OrNull(v, std::numeric_limits<T>::max(), IntegerTypeName<T>())) out = static_cast<T>(v);
    }
}

// Map keys travel as object member names.
template <class K> struct KeyCodec;
template <> struct KeyCodec<std::string> {
    static std::string FromKey(JsonReader&, std::string_view key) { return std::string(key); }
    static std::string ToKey(const std::string& k) { return k; }
};
long long ParseSignedKey(JsonReader& r, std::string_view key, long long min, long long max, const char* typeName);
unsigned long long ParseUnsignedKey(JsonReader& r, std::string_view key, unsigned long long max, const char* typeName);
template <class K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool> && !std::is_same_v<K, char>)
struct KeyCodec<K> {
    static K FromKey(JsonReader& r, std::string_view key) {
        if constexpr (std::is_signed_v<K>)
            return static_cast<K>(ParseSignedKey(r, key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(),
                                                 IntegerTypeName<K>()));
        else
            return static_cast<K>(ParseUnsignedKey(r, key, std::numeric_limits<K>::max(), IntegerTypeName<K>()));
    }
    static std::string ToKey(K k) { return std::to_string(k); }
};
template <class E>
    requires std::is_enum_v<E>
struct KeyCodec<E> {
    using U = std::underlying_type_t<E>;
    static E FromKey(JsonReader& r, std::string_view key) {
        if constexpr (HasEnumTable<E>) {
            if (auto v = PfEnumTable(E{}).TryParse(key, true)) return *v;
            r.Fail("'" + std::string(key) + "' is not a value of " + std::string(PfEnumTable(E{}).TypeName()));
        } else {
            return static_cast<E>(KeyCodec<U>::FromKey(r, key));
        }
    }
    static std::string ToKey(E e) {
        if constexpr (HasEnumTable<E>) return PfEnumTable(e).ToString(e);
        else return std::to_string(static_cast<U>(e));
    }
};

template <class Map> struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static void Read(JsonReader& r, Map& out) {
        out.clear();
        r.ReadObject([&](std::string_view key, JsonReader& v) {
            K k = KeyCodec<K>::FromKey(v, key);
            V value{};
            JsonRead(v, value);
            out[k] = std::move(value);
        });
    }
    static void Write(JsonWriter& w, const Map& m) {
        w.BeginObject();
        for (const auto& [k, v] : m) {
            w.Key(KeyCodec<K>::ToKey(k));
            JsonWrite(w, v);
        }
        w.EndObject();
    }
};

// Date support lives in Json.cpp so this header needs no date parsing.
void ReadDate(JsonReader& r, DateTime& out);
void WriteDateIso(JsonWriter& w, const DateTime& d);
void WriteDateEpochMs(JsonWriter& w, const DateTime& d);

// Decodes `json` and hands the root value to `root`; checks nothing follows it.
void Decode(std::string_view json, FunctionRef<void(JsonReader&)> root);
// The same, reading the text where it lies rather than in a copy: the parser
// needs it wrapped and padded, which is done within the string's own buffer
// and undone when this returns or throws. The string must not be touched by
// `root`.
void DecodeInPlace(std::string& text, FunctionRef<void(JsonReader&)> root);
} // namespace json_detail

// What a text decoded in place needs beyond its size: the bracket on each side
// and the parser's padding. A producer of a large text that will be decoded
// reserves it, so the decoding moves nothing.
inline constexpr std::size_t kJsonDecodeRoom = 2 + 64;
// A copy of a text with that room.
inline std::string JsonCopyWithRoom(std::string_view text) {
    std::string copy;
    copy.reserve(text.size() + kJsonDecodeRoom);
    copy.assign(text);
    return copy;
}

// Scalar codecs also have ReadUnlessNull, which JsonRead uses: one call into
// the reader for the value and its null check together (null keeps out).
template <> struct JsonCodec<bool> {
    static void Read(JsonReader& r, bool& out) { out = r.ReadBool(); }
    static void ReadUnlessNull(JsonReader& r, bool& out) { r.ReadBoolOrNull(out); }
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
};
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
struct JsonCodec<T> {
    static void Read(JsonReader& r, T& out) { out = json_detail::ReadInteger<T>(r); }
    static void ReadUnlessNull(JsonReader& r, T& out) { json_detail::ReadIntegerUnlessNull(r, out); }
    static void Write(JsonWriter& w, T v) {
        if constexpr (std::is_signed_v<T>) w.Int(v);
        else w.UInt(v);
    }
};
template <> struct JsonCodec<double> {
    static void Read(JsonReader& r, double& out) { out = r.ReadDouble(); }
    static void ReadUnlessNull(JsonReader& r, double& out) { r.ReadDoubleOrNull(out); }
    static void Write(JsonWriter& w, double v) { w.Double(v); }
};
template <> struct JsonCodec<float> {
    // Through double, as .NET's JSON reader converts.
    static void Read(JsonReader& r, float& out) { out = static_cast<float>(r.ReadDouble()); }
    static void ReadUnlessNull(JsonReader& r, float& out) {
        double d;
        if (r.ReadDoubleOrNull(d)) out = static_cast<float>(d);
    }
    static void Write(JsonWriter& w, float v) { w.Float(v); }
};
template <> struct JsonCodec<std::string> {
    static void Read(JsonReader& r, std::string& out) { out = r.ReadString(); }
    static void ReadUnlessNull(JsonReader& r, std::string& out) {
        std::string_view s;
        if (r.ReadStringOrNull(s)) out = s;
    }
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
};
template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    using U = std::underlying_type_t<E>;
    static void Read(JsonReader& r, E& out) {
        if constexpr (HasEnumTable<E>) {
            if (r.Type() == JsonType::String) {
                std::string_view s = r.ReadString();
                if (auto v = PfEnumTable(E{}).TryParse(s, true)) {
                    out = *v;
                    return;
                }
                r.Fail("'" + std::string(s) + "' is not a value of " + std::string(PfEnumTable(E{}).TypeName()));
            }
        }
        out = static_cast<E>(json_detail::ReadInteger<U>(r));
    }
    static void ReadUnlessNull(JsonReader& r, E& out) {
        if constexpr (HasEnumTable<E> && std::is_signed_v<U>) {
            int64_t number = 0;
            std::string_view text;
            switch (r.ReadIntegerOrText(number, text, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(),
                                        json_detail::IntegerTypeName<U>())) {
            case JsonReader::Scalar::Null: return;
            case JsonReader::Scalar::Number: out = static_cast<E>(number); return;
            case JsonReader::Scalar::Text: break;
            }
            if (auto v = PfEnumTable(E{}).TryParse(text, true)) {
                out = *v;
                return;
            }
            r.Fail("'" + std::string(text) + "' is not a value of " + std::string(PfEnumTable(E{}).TypeName()));
        } else if constexpr (HasEnumTable<E>) {
            if (!r.IsNull()) Read(r, out);
        } else {
            U value = static_cast<U>(out);
            json_detail::ReadIntegerUnlessNull(r, value);
            out = static_cast<E>(value);
        }
    }
    static void Write(JsonWriter& w, E v) { JsonCodec<U>::Write(w, static_cast<U>(v)); }
};
template <class T> struct JsonCodec<std::optional<T>> {
    static void ReadNull(std::optional<T>& out) { out.reset(); }
    static void Read(JsonReader& r, std::optional<T>& out) {
        T value{};
        JsonCodec<T>::Read(r, value);
        out = std::move(value);
    }
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v) JsonWrite(w, *v);
        else w.Null();
    }
};
template <class T> struct JsonCodec<std::shared_ptr<T>> {
    static void ReadNull(std::shared_ptr<T>& out) { out.reset(); }
    // A fresh object: other holders of the old one must not see it change.
    static void Read(JsonReader& r, std::shared_ptr<T>& out) {
        auto p = std::make_shared<T>();
        JsonCodec<T>::Read(r, *p);
        out = std::move(p);
    }
    static void Write(JsonWriter& w, const std::shared_ptr<T>& v) {
        if (v) JsonWrite(w, *v);
        else w.Null();
    }
};
template <class T> struct JsonCodec<std::unique_ptr<T>> {
    static void ReadNull(std::unique_ptr<T>& out) { out.reset(); }
    static void Read(JsonReader& r, std::unique_ptr<T>& out) {
        auto p = std::make_unique<T>();
        JsonCodec<T>::Read(r, *p);
        out = std::move(p);
    }
    static void Write(JsonWriter& w, const std::unique_ptr<T>& v) {
        if (v) JsonWrite(w, *v);
        else w.Null();
    }
};
template <class T, class A> struct JsonCodec<std::vector<T, A>> {
    // Each element is decoded where it will stay rather than built aside
    // and moved in; one that fails is taken out again, so the list only ever
    // holds whole elements.
    // Rows of a table are records of tens to hundreds of bytes, in lists up
    // to hundreds of thousands long: sized from a count of its elements, such
    // a list neither copies itself as it grows nor holds the old copy beside
    // the new at its last doubling.
    static constexpr bool kCounted = std::is_class_v<T> && !std::is_same_v<T, std::string> && sizeof(T) >= 32;
    static void Read(JsonReader& r, std::vector<T, A>& out) {
        out.clear();
        std::size_t count = 0;
        if constexpr (kCounted) count = r.CountElements();
        r.ReadArray([&](JsonReader& e) {
            if constexpr (std::is_same_v<T, bool>) { // vector<bool> has no element to read into
                bool value = false;
                JsonRead(e, value);
                out.push_back(value);
            } else {
                // The smallest block malloc hands out holds 24 bytes: a short
                // list of small elements fills it at once instead of growing
                // 1, 2, 4 (the lists in game-data rows mostly hold one to
                // three elements).
                constexpr std::size_t kFirstBlock = 24 / sizeof(T);
                if constexpr (kFirstBlock > 1)
                    if (out.capacity() == 0) out.reserve(kFirstBlock);
                // Sized from the count once an element has been read, so a
                // list of the wrong kind fails before anything is reserved.
                if constexpr (kCounted)
                    if (out.size() == 1 && out.capacity() < count) out.reserve(count);
                T& value = out.emplace_back();
                try {
                    JsonRead(e, value);
                } catch (...) {
                    out.pop_back();
                    throw;
                }
            }
        });
    }
    static void Write(JsonWriter& w, const std::vector<T, A>& v) {
        w.BeginArray();
        for (const auto& e : v) JsonWrite(w, static_cast<const T&>(e));
        w.EndArray();
    }
};
template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : json_detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : json_detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};
template <class K, class V, class H, class E>
struct JsonCodec<OrderedMap<K, V, H, E>> : json_detail::MapCodec<OrderedMap<K, V, H, E>> {};

template <> struct JsonCodec<JsonValue> {
    static void ReadNull(JsonValue& out) { out = JsonValue(); }
    static void Read(JsonReader& r, JsonValue& out) { out = r.ReadValue(); }
    static void Write(JsonWriter& w, const JsonValue& v) { w.Value(v); }
};
template <> struct JsonCodec<JsonText> {
    static void ReadNull(JsonText& out) { out.text.clear(); }
    static void Read(JsonReader& r, JsonText& out) { out.text = r.ReadRawText(); }
    static void Write(JsonWriter& w, const JsonText& v) {
        if (v.text.empty()) w.Null();
        else w.RawText(v.text);
    }
};
template <> struct JsonCodec<JsonSpan> {
    static void ReadNull(JsonSpan& out) { out = {}; }
    static void Read(JsonReader& r, JsonSpan& out) { r.SkipInText(out.at, out.size); }
    static void Write(JsonWriter& w, const JsonSpan&) { w.Null(); } // the text is the reader's
};
template <> struct JsonCodec<DateTime> {
    static void Read(JsonReader& r, DateTime& out) { json_detail::ReadDate(r, out); }
    static void Write(JsonWriter& w, const DateTime& v) { json_detail::WriteDateIso(w, v); }
};

// Per-field converter: dates as epoch milliseconds (written as an integer).
struct JsonEpochMs {
    static void Read(JsonReader& r, DateTime& out) { json_detail::ReadDate(r, out); }
    static void Write(JsonWriter& w, const DateTime& v) { json_detail::WriteDateEpochMs(w, v); }
};

template <class T> void JsonRead(JsonReader& r, T& out) {
    if constexpr (requires { JsonCodec<T>::ReadUnlessNull(r, out); }) {
        JsonCodec<T>::ReadUnlessNull(r, out);
        return;
    }
    if (r.IsNull()) {
        if constexpr (requires { JsonCodec<T>::ReadNull(out); }) JsonCodec<T>::ReadNull(out);
        return;
    }
    JsonCodec<T>::Read(r, out);
}
template <class T> void JsonWrite(JsonWriter& w, const T& value) { JsonCodec<T>::Write(w, value); }

// A per-field converter works on the plain type; optional members around it
// keep their null handling.
template <class Conv, class T> void JsonReadWith(JsonReader& r, T& out) {
    if constexpr (std::is_same_v<Conv, void>) {
        JsonRead(r, out);
    } else if constexpr (json_detail::IsOptional<T>::value) {
        if (r.IsNull()) {
            out.reset();
            return;
        }
        typename T::value_type v{};
        Conv::Read(r, v);
        out = std::move(v);
    } else {
        if (r.IsNull()) return;
        Conv::Read(r, out);
    }
}
template <class Conv, class T> void JsonWriteWith(JsonWriter& w, const T& value) {
    if constexpr (std::is_same_v<Conv, void>) {
        JsonWrite(w, value);
    } else if constexpr (json_detail::IsOptional<T>::value) {
        if (value) Conv::Write(w, *value);
        else w.Null();
    } else {
        Conv::Write(w, value);
    }
}

// ---- record field lists ----------------------------------------------------
//
// A field list is a constant array of type-erased entries made where
// PfJsonFields is defined: each entry holds its key, how to find its value
// from the record's address, and how to read and write a value of its type.
// The read and write functions depend only on the member's type (and
// converter), so every member of one type shares them; a member adds one small
// address function and a row of the array. Everything that does not depend on
// a record's type (splicing base lists, the reader's table, the writer's walk)
// is compiled once, in JsonFields.cpp. (A std::tuple of typed entries would
// make every suffix of every list a type of its own, which weighs on the
// compile of every file that decodes many records.)

namespace json_detail {

// One entry of a field list.
// - A member: `locate` gives the member's address from the record's, and
//   `read` / `write` take that address.
// - A property: `locate` is empty, and `read` / `write` take the record.
// - A base list (PF_JSON_BASE): `locate` casts the record to the base, and
//   `base` gives the base's table (whose `source` is the base's own list).
struct FieldEntry {
    std::string_view key;
    void* (*locate)(void* record);
    void (*read)(JsonReader& value, void* target);
    void (*write)(JsonWriter& w, const void* target);
    const FieldTable& (*base)();
};

// One field of a reader's table: the entry that reads it. A base's field is
// reached through the base entry (`entry`, which casts the record) and the
// field in the base's own table (`inner`).
struct FlatField {
    const FieldEntry* entry;
    const FlatField* inner;
};

template <class T> struct FieldList : FieldSpan {
    using Record = T;
};

template <class P> struct MemberOf;
template <class M, class C> struct MemberOf<M C::*> {
    using Type = M;
};

template <class T, auto Ptr> void* MemberAddress(void* record) {
    return std::addressof(static_cast<T*>(record)->*Ptr);
}
template <class M, class Conv> void ReadMemberAs(JsonReader& r, void* member) {
    JsonReadWith<Conv>(r, *static_cast<M*>(member));
}
template <class M, class Conv> void WriteMemberAs(JsonWriter& w, const void* member) {
    JsonWriteWith<Conv>(w, *static_cast<const M*>(member));
}
template <class T, auto Ptr, class Conv> constexpr FieldEntry MemberEntry(std::string_view key) {
    constexpr bool isData = std::is_member_object_pointer_v<decltype(Ptr)>;
    static_assert(isData, "PF_JSON field lists take data members; use PF_JSON_PROPERTY for accessors");
    if constexpr (isData) {
        using M = typename MemberOf<decltype(Ptr)>::Type;
        return {key, &MemberAddress<T, Ptr>, &ReadMemberAs<M, Conv>, &WriteMemberAs<M, Conv>, nullptr};
    } else {
        return {};
    }
}

template <class T, auto Get, auto Set> void ReadProperty(JsonReader& r, void* record) {
    T& o = *static_cast<T*>(record);
    using V = std::remove_cvref_t<decltype((o.*Get)())>;
    if constexpr (!requires(V& v) { JsonCodec<V>::ReadNull(v); }) {
        if (r.IsNull()) return; // null keeps the current value: the setter is not called
    }
    V value = (o.*Get)();
    JsonRead(r, value);
    (o.*Set)(std::move(value));
}
template <class T, auto Get> void WriteProperty(JsonWriter& w, const void* record) {
    JsonWrite(w, (static_cast<const T*>(record)->*Get)());
}
template <class T, auto Get, auto Set> constexpr FieldEntry PropertyEntry(std::string_view key) {
    return {key, nullptr, &ReadProperty<T, Get, Set>, &WriteProperty<T, Get>, nullptr};
}

template <class T> const FieldTable& RecordTable();
template <class T, class B> void* BaseAddress(void* record) { return static_cast<B*>(static_cast<T*>(record)); }
template <class T, class B> constexpr FieldEntry BaseEntry() {
    return {{}, &BaseAddress<T, B>, nullptr, nullptr, &RecordTable<B>};
}

// The reader's table of a list, base lists spliced in where they stand. Made
// once per record type and kept for the life of the program.
const FieldTable& MakeFieldTable(FieldSpan list);
// The record as one object, its fields in the list's order.
void WriteFields(JsonWriter& w, FieldSpan list, const void* record);

} // namespace json_detail

// True for records with a field list of their own (a derived record without
// one would otherwise match its base's list and lose its own fields).
template <class T>
concept JsonRecord = requires { PfJsonFields(static_cast<const T*>(nullptr)); } &&
                     std::is_same_v<typename decltype(PfJsonFields(static_cast<const T*>(nullptr)))::Record, T>;

namespace json_detail {

template <class T> FieldSpan FieldsOf() { return PfJsonFields(static_cast<const T*>(nullptr)); }

template <class T> const FieldTable& RecordTable() {
    static const FieldTable& table = MakeFieldTable(FieldsOf<T>());
    return table;
}

} // namespace json_detail

template <JsonRecord T> struct JsonCodec<T> {
    static void Read(JsonReader& r, T& out) { r.ReadFields(json_detail::RecordTable<T>(), &out); }
    static void ReadUnlessNull(JsonReader& r, T& out) { r.ReadFieldsUnlessNull(json_detail::RecordTable<T>(), &out); }
    static void Write(JsonWriter& w, const T& value) { json_detail::WriteFields(w, json_detail::FieldsOf<T>(), &value); }
};

template <class T> struct JsonCodec<JsonInString<T>> {
    static void Read(JsonReader& r, JsonInString<T>& out);
    static void Write(JsonWriter& w, const JsonInString<T>& v);
};

// ---- entry points -----------------------------------------------------------

// Decodes a whole document into a default-constructed T.
template <class T> T FromJson(std::string_view json) {
    T value{};
    json_detail::Decode(json, [&](JsonReader& r) { JsonRead(r, value); });
    return value;
}
// Decodes into an existing value: keys present overwrite, the rest stay.
template <class T> void FromJsonInto(std::string_view json, T& target) {
    json_detail::Decode(json, [&](JsonReader& r) { JsonRead(r, target); });
}
// FromJson and FromJsonInto on a text read where it lies, without the copy
// the parser otherwise takes (see json_detail::DecodeInPlace): for texts of
// megabytes. The text is unchanged afterwards.
template <class T> T FromJsonInPlace(std::string& text) {
    T value{};
    json_detail::DecodeInPlace(text, [&](JsonReader& r) { JsonRead(r, value); });
    return value;
}
template <class T> void FromJsonIntoInPlace(std::string& text, T& target) {
    json_detail::DecodeInPlace(text, [&](JsonReader& r) { JsonRead(r, target); });
}
// Encodes in declared field order (also how records are dumped into logs).
template <class T> std::string ToJson(const T& value, JsonFormat format = JsonFormat::Compact) {
    JsonWriter w;
    JsonWrite(w, value);
    return w.Finish(format);
}
template <class T> JsonValue ToJsonValue(const T& value) {
    JsonWriter w(JsonWriterTarget::Value);
    JsonWrite(w, value);
    return w.FinishValue();
}
template <class T> T FromJsonValue(const JsonValue& value) { return FromJson<T>(value.Dump()); }

template <class T> T JsonValue::As() const { return FromJsonValue<T>(*this); }
template <class T> JsonValue JsonValue::From(const T& value) { return ToJsonValue(value); }

template <class T> void JsonCodec<JsonInString<T>>::Read(JsonReader& r, JsonInString<T>& out) {
    std::string_view inner = r.ReadString();
    try {
        out.value = FromJson<T>(inner);
    } catch (const JsonException& e) {
        r.Fail(std::string("The JSON inside the string is invalid: ") + e.what());
    }
}
template <class T> void JsonCodec<JsonInString<T>>::Write(JsonWriter& w, const JsonInString<T>& v) {
    w.String(ToJson(v.value));
}

} // namespace pf

// ---- field list macros ------------------------------------------------------

#define PF_JSON_KEY(member, key) (PF_JSON_TAG_KEY, member, key)
#define PF_JSON_WITH(member, key, converter) (PF_JSON_TAG_WITH, member, key, converter)
#define PF_JSON_PROPERTY(key, getter, setter) (PF_JSON_TAG_PROPERTY, key, getter, setter)
#define PF_JSON_BASE(base) (PF_JSON_TAG_BASE, base)

#define PF_JSON_ELEM_(T, x) PF_PP_CAT(PF_JSON_ELEM_, PF_PP_IS_PAREN(x))(T, x)
#define PF_JSON_ELEM_0(T, x) ::pf::json_detail::MemberEntry<T, &T::x, void>(#x),
#define PF_JSON_ELEM_1(T, x) PF_JSON_TAGGED_(T, PF_PP_ID x)
#define PF_JSON_TAGGED_(T, ...) PF_JSON_TAGGED_I_(T, __VA_ARGS__)
#define PF_JSON_TAGGED_I_(T, tag, ...) PF_PP_CAT(PF_JSON_DO_, tag)(T, __VA_ARGS__)
#define PF_JSON_DO_PF_JSON_TAG_KEY(T, member, key) ::pf::json_detail::MemberEntry<T, &T::member, void>(key),
#define PF_JSON_DO_PF_JSON_TAG_WITH(T, member, key, converter) \
    ::pf::json_detail::MemberEntry<T, &T::member, converter>(key),
#define PF_JSON_DO_PF_JSON_TAG_PROPERTY(T, key, getter, setter) \
    ::pf::json_detail::PropertyEntry<T, &T::getter, &T::setter>(key),
#define PF_JSON_DO_PF_JSON_TAG_BASE(T, base) ::pf::json_detail::BaseEntry<T, base>(),

// The entries end with an empty one, so an empty list is still an array.
#define PF_JSON_FIELDS_FN_(prefix, T, ...)                                                           \
    template <class PfJsonT>                                                                         \
        requires std::is_same_v<PfJsonT, T>                                                          \
    prefix ::pf::json_detail::FieldList<PfJsonT> PfJsonFields(const PfJsonT*) {                      \
        static constexpr ::pf::json_detail::FieldEntry pfJsonEntries[] = {                           \
            PF_PP_FOR_EACH(PF_JSON_ELEM_, PfJsonT, __VA_ARGS__) ::pf::json_detail::FieldEntry{}};    \
        return {{pfJsonEntries, sizeof pfJsonEntries / sizeof pfJsonEntries[0] - 1}};                \
    }

#define PF_JSON_FIELDS(T, ...) PF_JSON_FIELDS_FN_(inline, T, __VA_ARGS__) static_assert(true)
#define PF_JSON_FIELDS_IN_CLASS(T, ...) PF_JSON_FIELDS_FN_(friend, T, __VA_ARGS__) static_assert(true)
