// Record field lists: the parts that do not depend on a record's type, so
// they are compiled once rather than in every file that maps a record.
#include "platform/lib/Json.h"

#include <algorithm>
#include <vector>

namespace pf::json_detail {

namespace {

// A reader's table and the arrays it points into.
struct OwnedFieldTable {
    FieldTable table{};
    std::vector<std::string_view> keys;
    std::vector<FlatField> fields;
    std::vector<std::uint64_t> words;
};

void WriteFieldsOf(JsonWriter& w, FieldSpan list, void* record) {
    for (std::size_t i = 0; i < list.count; ++i) {
        const FieldEntry& e = list.entries[i];
        if (e.base) {
            WriteFieldsOf(w, e.base().source, e.locate(record));
            continue;
        }
        w.Key(e.key);
        e.write(w, e.locate ? e.locate(record) : record);
    }
}

} // namespace

const FieldTable& MakeFieldTable(FieldSpan list) {
    // Never freed: a record type's table is read through a static reference,
    // also by whatever decodes while the program's statics are torn down.
    auto* owned = new OwnedFieldTable;
    for (std::size_t i = 0; i < list.count; ++i) {
        const FieldEntry& e = list.entries[i];
        if (e.base) {
            const FieldTable& base = e.base();
            for (std::size_t j = 0; j < base.count; ++j) {
                owned->keys.push_back(base.keys[j]);
                owned->fields.push_back({&e, &base.fields[j]});
            }
        } else {
            owned->keys.push_back(e.key);
            owned->fields.push_back({&e, nullptr});
        }
    }
    const std::size_t count = owned->keys.size();
    owned->words.resize(std::max<std::size_t>(count, 1));
    owned->table = FieldTable{owned->keys.data(), owned->fields.data(), count, owned->words.data(), false, list};
    PrepareFieldTable(owned->table);
    return owned->table;
}

void ReadField(const FieldTable& table, std::size_t index, JsonReader& value, void* record) {
    const FlatField* f = &table.fields[index];
    for (; f->inner; f = f->inner) record = f->entry->locate(record);
    const FieldEntry& e = *f->entry;
    e.read(value, e.locate ? e.locate(record) : record);
}

void WriteFields(JsonWriter& w, FieldSpan list, const void* record) {
    w.BeginObject();
    // The entries only work out addresses from it: nothing is written through it.
    WriteFieldsOf(w, list, const_cast<void*>(record));
    w.EndObject();
}

} // namespace pf::json_detail
