#pragma once
// A .NET List<string> in the binary serializer's stream form ([MS-NRBF]), the
// form in which the game's preferences keep small string lists.
//
// What to know:
// - The list keeps the three fields the runtime stored: the items in use, the
//   capacity (the length of the stored item array; the slots past the count
//   are written as nulls) and the change counter. Add grows the capacity the
//   way List<T> did (0 → 4 → doubling) and bumps the counter, so a list read,
//   extended and written again comes out as .NET's serializer would have written it.
// - ToBuffer pads the stream with zero bytes to the size of the memory buffer
//   the runtime's serializer wrote into: at least 256 bytes, doubled until the
//   stream fits. The preference held the Base64 of that whole buffer.
// - The reader accepts exactly this one shape (header, optional library
//   record, the List`1 class record with _items/_size/_version, one string
//   array, end record) and stops at the end record, so the zero padding and
//   anything after it are ignored. Every length and count is checked against
//   the input and against a capacity limit before anything is allocated; any
//   other record, a bad reference, items holding more than MaxTextBytes of
//   text or a short stream is a pf::InvalidDataException saying what was
//   wrong and at which offset.
// - Strings are UTF-8; invalid UTF-8 inside a stored string becomes U+FFFD, as
//   the runtime's reader decoded it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class NrbfStringList {
public:
    // Largest item array the reader accepts; nulls are stored run-length, so
    // a few bytes could otherwise claim billions of slots.
    static constexpr std::int32_t kDefaultMaxCapacity = 1 << 20;
    // Most bytes of text the items may hold in all. A reference to a stored
    // string takes five bytes and gives a copy, so a small stream could
    // otherwise ask for a million copies of a long string. Far above what a
    // preference holds.
    static inline std::uint64_t MaxTextBytes = std::uint64_t{64} << 20;

    NrbfStringList() = default;
    // As new List<string>(collection): capacity = count, counter 0.
    explicit NrbfStringList(std::vector<std::optional<std::string>> items);
    // Throws pf::ArgumentOutOfRangeException when capacity < items.size() or
    // a value is negative.
    NrbfStringList(std::vector<std::optional<std::string>> items, std::int32_t capacity, std::int32_t version);

    const std::vector<std::optional<std::string>>& Items() const { return items_; }
    std::size_t Count() const { return items_.size(); }
    std::int32_t Capacity() const { return capacity_; }
    std::int32_t Version() const { return version_; }

    // Ordinal, case-sensitive; a null item never matches.
    bool Contains(std::string_view value) const;
    void Add(std::optional<std::string> value);

    // The serialized stream alone, ending with the end record.
    std::vector<std::uint8_t> Serialize() const;
    // The stream followed by zero bytes up to the writer's buffer size.
    std::vector<std::uint8_t> ToBuffer() const;
    std::string ToBase64() const; // Base64 of ToBuffer()

    static NrbfStringList Deserialize(std::span<const std::uint8_t> bytes,
                                      std::int32_t maxCapacity = kDefaultMaxCapacity);
    // Malformed Base64 is a pf::FormatException; a bad stream as above.
    static NrbfStringList FromBase64(std::string_view text, std::int32_t maxCapacity = kDefaultMaxCapacity);

    friend bool operator==(const NrbfStringList&, const NrbfStringList&) = default;

private:
    std::vector<std::optional<std::string>> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

} // namespace pf
