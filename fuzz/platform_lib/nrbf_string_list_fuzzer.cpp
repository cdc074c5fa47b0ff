// A serialized string list read from bytes; one that reads must write back to
// a stream that reads as the same list.
#include "platform/lib/Exceptions.h"
#include "platform/lib/NrbfStringList.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::NrbfStringList list;
    try {
        list = pf::NrbfStringList::Deserialize(std::span<const std::uint8_t>(data, size));
    } catch (const pf::InvalidDataException&) {
        return 0;
    }
    try {
        if (pf::NrbfStringList::Deserialize(list.ToBuffer()) != list) __builtin_trap();
    } catch (const pf::InvalidDataException&) {
        __builtin_trap();
    }
    return 0;
}
