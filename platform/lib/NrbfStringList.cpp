/*
 * Stores a list of nullable strings as a .NET binary-serialized List`1 of String and reads it
 * back. Serialize writes the header, the list's class record, its string array and an end record
 * through Writer; Deserialize walks the same sequence with Reader and throws InvalidDataException
 * at the first departure. The list's capacity and version counter travel with the items, so both
 * survive a round trip. The Base64 forms wrap these two, with zero padding added on the way out.
 */
#include "platform/lib/NrbfStringList.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/lib/Base64.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace pf {

namespace {

// Record type bytes of the stream format.
constexpr std::uint8_t kHeader = 0x00;
constexpr std::uint8_t kClassWithMembersAndTypes = 0x05;
// The system form has no library id after its type information; the other class record does.
// Serialize writes only this one, while Deserialize accepts both.
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 0x04;
constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kMemberReference = 0x09;
constexpr std::uint8_t kObjectNull = 0x0A;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::uint8_t kBinaryLibrary = 0x0C;
constexpr std::uint8_t kObjectNullMultiple256 = 0x0D;
constexpr std::uint8_t kObjectNullMultiple = 0x0E;
constexpr std::uint8_t kArraySingleString = 0x11;

// Member type codes.
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kBinaryTypeStringArray = 6;
constexpr std::uint8_t kPrimitiveInt32 = 8;

// The runtime wrote the assembly-qualified name of the element type; readers
// of other runtimes' streams only need the text before the assembly.
constexpr std::string_view kListTypeName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// The closing comma is part of the match, so an element type whose name merely starts with
// System.String is refused.
constexpr std::string_view kListTypePrefix = "System.Collections.Generic.List`1[[System.String,";

constexpr std::size_t kMinBuffer = 256;

// Appends records to a growing buffer. Integers go out byte by byte, lowest first, so the result
// does not depend on the machine's byte order.
class Writer {
public:
    void Byte(std::uint8_t b) { out.push_back(b); }
    void Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void String(std::string_view s) {
        // 7-bit length prefix, as BinaryWriter writes it.
        auto n = static_cast<std::uint32_t>(s.size());
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
        // becomes 0xAC 0x02.
        while (n >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }
    // Picks the shortest record for the run: one byte for a single null, two for 2 to 255, five
    // from 256 up. The count must be positive, since Deserialize rejects an empty run; callers
    // test for that first.
    void NullRun(std::int32_t count) {
        if (count == 1) {
            Byte(kObjectNull);
        } else if (count < 256) {
            Byte(kObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Byte(kObjectNullMultiple);
            Int32(count);
        }
    }
    std::vector<std::uint8_t> out;
};

// Bounds-checked cursor over the input. pos never passes the end, because each read calls Need
// before advancing. Fail reports the current pos, so callers that have already consumed an
// offending record byte step back one to name its offset.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : bytes(b) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InvalidDataException("Serialized string list: " + what + " at offset " + std::to_string(pos) + ".");
    }
    void Need(std::size_t n, const char* what) const {
        // Subtracting from the size, rather than adding n to pos, keeps a huge n from overflowing
        // the comparison.
        if (bytes.size() - pos < n) Fail(std::string("stream ends inside ") + what);
    }
    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return bytes[pos++];
    }
    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[pos + i]) << (8 * i);
        pos += 4;
        return static_cast<std::int32_t>(u);
    }
    std::string String(const char* what) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // A 32-bit length needs at most five bytes, at shifts 0 to 28. Stopping there also
            // keeps the shift below the width of the type.
            if (shift > 28) Fail(std::string("over-long length prefix of ") + what);
            const std::uint8_t b = Byte(what);
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            Fail(std::string("negative length of ") + what);
        Need(length, what);
        std::string_view raw(reinterpret_cast<const char*>(bytes.data() + pos), length);
        pos += length;
        return SanitizeUtf8(raw);
    }

    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// What the class record says about the list. The array itself comes later in the stream, so
// itemsRef and size stay claims until Deserialize compares them with the array record.
struct ClassRecord {
    std::int32_t objectId = 0;
    std::int32_t itemsRef = 0;
    std::int32_t size = 0;
    std::int32_t version = 0;
};

// Reads the class record after its type byte. The layout is by column: all names, then all type
// codes, then one extra code for each primitive member, then the values in the order of the names.
// The extra codes must be consumed before the library id or the values, or everything after them
// is read from the wrong offset.
ClassRecord ReadClassRecord(Reader& r, std::uint8_t recordType, const std::vector<std::int32_t>& libraries) {
    ClassRecord rec;
    rec.objectId = r.Int32("class record");
    if (rec.objectId <= 0) r.Fail("class record with object id " + std::to_string(rec.objectId));
    const std::string name = r.String("class name");
    if (name.rfind(kListTypePrefix, 0) != 0) r.Fail("unexpected type '" + name + "'");
    const std::int32_t memberCount = r.Int32("member count");
    if (memberCount != 3) r.Fail("List`1 record with " + std::to_string(memberCount) + " members instead of 3");
    std::string names[3];
    // Names are only collected here and judged below, once the types are known as well.
    for (auto& n : names) n = r.String("member name");
    std::uint8_t types[3];
    for (auto& t : types) t = r.Byte("member types");
    // Additional type information: one primitive code per primitive member.
    for (int i = 0; i < 3; ++i) {
        if (types[i] == kBinaryTypePrimitive) {
            if (r.Byte("member type info") != kPrimitiveInt32) r.Fail("member '" + names[i] + "' is not a 32-bit integer");
        } else if (types[i] != kBinaryTypeStringArray) {
            r.Fail("member '" + names[i] + "' has unexpected type code " + std::to_string(types[i]));
        }
    }
    if (recordType == kClassWithMembersAndTypes) {
        const std::int32_t library = r.Int32("library id");
        // A library has to be declared by a record ahead of the class that names it.
        if (std::find(libraries.begin(), libraries.end(), library) == libraries.end())
            r.Fail("class record names unknown library " + std::to_string(library));
    }
    // Members may come in any order, but each name is accepted once and only with its expected
    // type. With exactly three members, passing the loop therefore means that all three were
    // present.
    bool seenItems = false, seenSize = false, seenVersion = false;
    for (int i = 0; i < 3; ++i) {
        const std::string& n = names[i];
        const bool isArray = types[i] == kBinaryTypeStringArray;
        if (n == "_items" && isArray && !seenItems) {
            seenItems = true;
            if (r.Byte("_items") != kMemberReference) r.Fail("_items is not a reference to a string array");
            rec.itemsRef = r.Int32("_items reference");
        } else if (n == "_size" && !isArray && !seenSize) {
            seenSize = true;
            rec.size = r.Int32("_size");
        } else if (n == "_version" && !isArray && !seenVersion) {
            seenVersion = true;
            rec.version = r.Int32("_version");
        } else {
            r.Fail("unexpected member '" + n + "'");
        }
    }
    if (rec.itemsRef == rec.objectId) r.Fail("_items refers to the list itself");
    if (rec.size < 0) r.Fail("negative _size " + std::to_string(rec.size));
    return rec;
}

} // namespace

// The capacity is taken from items_ because the parameter has already been moved from. A list
// built this way is full, so the first Add grows it.
NrbfStringList::NrbfStringList(std::vector<std::optional<std::string>> items)
    : items_(std::move(items)), capacity_(static_cast<std::int32_t>(items_.size())) {
    if (items_.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("NrbfStringList: too many items.");
}

NrbfStringList::NrbfStringList(std::vector<std::optional<std::string>> items, std::int32_t capacity,
                               std::int32_t version)
    : items_(std::move(items)), capacity_(capacity), version_(version) {
    if (capacity < 0 || static_cast<std::size_t>(capacity) < items_.size())
        throw ArgumentOutOfRangeException("NrbfStringList: capacity " + std::to_string(capacity) +
                                          " is smaller than the item count " + std::to_string(items_.size()) + ".");
}

// Null items never match, not even an empty value; a stored empty string does.
bool NrbfStringList::Contains(std::string_view value) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& s) { return s && *s == value; });
}

// capacity_ follows the runtime list's growth, separately from the vector's own, because Serialize
// writes it as the array length. It goes 0, 4, 8, 16, so a fifth item added to a list of capacity
// 4 makes it 8. The overflow check comes before any change, leaving the list as it was when it
// throws.
void NrbfStringList::Add(std::optional<std::string> value) {
    if (items_.size() == static_cast<std::size_t>(capacity_)) {
        if (capacity_ >= std::numeric_limits<std::int32_t>::max() / 2)
            throw OverflowException("NrbfStringList: capacity would overflow.");
        capacity_ = capacity_ == 0 ? 4 : capacity_ * 2;
    }
    items_.push_back(std::move(value));
    // The runtime's counter is unchecked and wraps.
    version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
}

std::vector<std::uint8_t> NrbfStringList::Serialize() const {
    // Object ids are unique within the stream: 1 for the list, 2 for the array, and from 3 up for
    // the strings in item order.
    constexpr std::int32_t kListId = 1, kArrayId = 2;
    Writer w;
    w.Byte(kHeader);
    w.Int32(kListId); // root
    w.Int32(-1);      // header id
    w.Int32(1);       // major version
    w.Int32(0);       // minor version

    w.Byte(kSystemClassWithMembersAndTypes);
    w.Int32(kListId);
    w.String(kListTypeName);
    w.Int32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    w.Byte(kBinaryTypeStringArray);
    w.Byte(kBinaryTypePrimitive);
    w.Byte(kBinaryTypePrimitive);
    w.Byte(kPrimitiveInt32);
    w.Byte(kPrimitiveInt32);
    // The values follow the order of the names above: the array reference, the item count, the
    // version.
    w.Byte(kMemberReference);
    w.Int32(kArrayId);
    w.Int32(static_cast<std::int32_t>(items_.size()));
    w.Int32(version_);

    w.Byte(kArraySingleString);
    w.Int32(kArrayId);
    // The array is as long as the capacity, not the item count, so the slots written below must
    // add up to capacity_.
    w.Int32(capacity_);
    std::int32_t nextId = kArrayId + 1;
    std::int32_t nulls = 0;
    // Nulls are counted and written as one run when a string or the end is reached. Items "a" and
    // null with capacity 4 give one string record and then a run of 3: the null item and two
    // unused slots. Equal strings are not shared; each gets its own record and id. An empty string
    // is a record of length 0, which keeps it distinct from null.
    for (const auto& item : items_) {
        if (!item) {
            ++nulls;
            continue;
        }
        if (nulls > 0) w.NullRun(nulls);
        nulls = 0;
        w.Byte(kBinaryObjectString);
        w.Int32(nextId++);
        w.String(*item);
    }
    // The unused slots are nulls too, and join a run of nulls at the end.
    nulls += capacity_ - static_cast<std::int32_t>(items_.size());
    if (nulls > 0) w.NullRun(nulls);
    w.Byte(kMessageEnd);
    // out is a member of w, so a plain return would copy it.
    return std::move(w.out);
}

// Pads the stream with zeros to 256 bytes or the next doubling of that: 300 bytes become 512,
// while exactly 256 stay 256. Deserialize stops at the end record, so it accepts the padding.
std::vector<std::uint8_t> NrbfStringList::ToBuffer() const {
    std::vector<std::uint8_t> out = Serialize();
    std::size_t size = kMinBuffer;
    while (size < out.size()) size *= 2;
    out.resize(size, 0);
    return out;
}

std::string NrbfStringList::ToBase64() const {
    return Base64::Encode(std::span<const std::uint8_t>(ToBuffer()));
}

// Parses in stream order and checks each claim before relying on it. maxCapacity bounds the array
// length, and through it the item count, before any memory is reserved for items; this matters
// because a null run of five bytes can stand for millions of slots.
NrbfStringList NrbfStringList::Deserialize(std::span<const std::uint8_t> bytes, std::int32_t maxCapacity) {
    Reader r(bytes);
    if (r.Byte("header") != kHeader) {
        // Back to the start, so the message names the offset of the bad byte.
        r.pos = 0;
        r.Fail("missing stream header");
    }
    const std::int32_t rootId = r.Int32("header");
    r.Int32("header"); // header id: not used by readers
    const std::int32_t major = r.Int32("header");
    const std::int32_t minor = r.Int32("header");
    if (major != 1 || minor != 0)
        r.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    std::vector<std::int32_t> libraries;
    std::uint8_t type = r.Byte("record type");
    while (type == kBinaryLibrary) {
        libraries.push_back(r.Int32("library record"));
        r.String("library name");
        type = r.Byte("record type");
    }
    if (type != kSystemClassWithMembersAndTypes && type != kClassWithMembersAndTypes)
        r.Fail("expected the list's class record, found record type " + std::to_string(type));
    const ClassRecord list = ReadClassRecord(r, type, libraries);
    if (list.objectId != rootId) r.Fail("root object " + std::to_string(rootId) + " is not the list");

    if (r.Byte("record type") != kArraySingleString) {
        --r.pos;
        r.Fail("expected the string array record");
    }
    const std::int32_t arrayId = r.Int32("array record");
    if (arrayId != list.itemsRef) r.Fail("array id " + std::to_string(arrayId) + " is not the one _items refers to");
    const std::int32_t length = r.Int32("array length");
    if (length < 0 || length > maxCapacity)
        r.Fail("array length " + std::to_string(length) + " outside 0.." + std::to_string(maxCapacity));
    // With this and the length check, the reserve below is bounded by maxCapacity and the
    // constructor call at the end meets its capacity rule.
    if (list.size > length)
        r.Fail("_size " + std::to_string(list.size) + " exceeds the array length " + std::to_string(length));

    std::vector<std::optional<std::string>> items;
    items.reserve(static_cast<std::size_t>(list.size));
    std::unordered_map<std::int32_t, std::size_t> stringIndex; // object id → item index
    std::vector<std::string> extraStrings; // strings stored past _size, kept only for references
    std::unordered_map<std::int32_t, std::size_t> extraIndex;
    std::int32_t filled = 0;
    // A reference costs five bytes and copies its string, so the copies are
    // what is capped; slots past _size are only counted, never copied.
    std::uint64_t text = 0;
    const std::uint64_t maxText = MaxTextBytes;
    // Fills the next slot, with null for a null pointer. Slots below _size become items and later
    // ones only advance filled, so items.size() is the smaller of filled and _size. text never
    // exceeds maxText, so the subtraction cannot wrap.
    auto place = [&](const std::string* value) {
        if (filled < list.size) {
            if (value) {
                if (value->size() > maxText - text)
                    r.Fail("the items hold more than the limit of " + std::to_string(maxText) + " bytes of text");
                text += value->size();
                items.emplace_back(*value);
            } else {
                items.emplace_back(std::nullopt);
            }
        }
        ++filled;
    };
    while (filled < length) {
        const std::uint8_t element = r.Byte("array element");
        switch (element) {
        case kBinaryObjectString: {
            const std::int32_t id = r.Int32("string record");
            // An id may be defined once across the list, the array and both kinds of string;
            // otherwise a later reference would be ambiguous.
            if (id <= 0 || id == list.objectId || id == arrayId || stringIndex.count(id) || extraIndex.count(id))
                r.Fail("duplicate or invalid object id " + std::to_string(id));
            std::string value = r.String("string value");
            if (filled < list.size) {
                // Recorded before place appends the value, so items.size() is the index it is
                // about to take.
                stringIndex.emplace(id, items.size());
            } else {
                extraIndex.emplace(id, extraStrings.size());
                extraStrings.push_back(std::move(value));
                ++filled;
                break;
            }
            place(&value);
            break;
        }
        case kMemberReference: {
            const std::int32_t id = r.Int32("reference");
            // References only reach back to strings already read. One to an extra string therefore
            // lies past _size itself, and place counts it without copying.
            if (auto it = stringIndex.find(id); it != stringIndex.end()) {
                place(&*items[it->second]); // reserved for _size items: it never moves while filled
            } else if (auto jt = extraIndex.find(id); jt != extraIndex.end()) {
                place(&extraStrings[jt->second]);
            } else {
                r.Fail("reference to unknown string " + std::to_string(id));
            }
            break;
        }
        case kObjectNull:
            place(nullptr);
            break;
        case kObjectNullMultiple256:
        case kObjectNullMultiple: {
            const std::int32_t count = element == kObjectNullMultiple256 ? r.Byte("null run") : r.Int32("null run");
            // Comparing with the remaining slots avoids overflowing filled + count, and a positive
            // count is also what the clamp below requires.
            if (count <= 0 || count > length - filled)
                r.Fail("run of " + std::to_string(count) + " nulls does not fit the array");
            // Only the part of the run below _size becomes items. With _size 5, 3 slots filled and
            // a run of 4, two nulls are added and filled moves to 7. Past _size the difference is
            // zero or negative and clamps to 0.
            const std::int32_t used = std::clamp(list.size - filled, 0, count);
            items.insert(items.end(), static_cast<std::size_t>(used), std::nullopt);
            filled += count;
            break;
        }
        default:
            --r.pos;
            r.Fail("unexpected record type " + std::to_string(element) + " in the string array");
        }
    }
    if (r.Byte("end record") != kMessageEnd) {
        --r.pos;
        r.Fail("expected the end record");
    }
    // The array length becomes the capacity again, so later Adds grow the list from where the
    // stored one stood.
    return NrbfStringList(std::move(items), length, list.version);
}

NrbfStringList NrbfStringList::FromBase64(std::string_view text, std::int32_t maxCapacity) {
    const std::vector<std::uint8_t> bytes = Base64::Decode(text);
    // The span views the local bytes, which outlive the call; the returned list holds its own
    // strings.
    return Deserialize(std::span<const std::uint8_t>(bytes), maxCapacity);
}

} // namespace pf
