#include "data/tables/GameDBTable.h"

#include "platform/lib/Exceptions.h"

namespace dw {

namespace {

std::string_view OrEmptyModel(std::string_view json) { return json.empty() ? std::string_view("{}") : json; }

} // namespace

void CheckTableShape(std::string_view json, const std::vector<GameDBTable::RowList>& lists) {
    const pf::JsonValue document = pf::JsonValue::Parse(OrEmptyModel(json));
    if (!document.IsObject()) throw pf::JsonSerializationException("the table is not a JSON object");
    for (const GameDBTable::RowList& list : lists) {
        const pf::JsonValue rows = document.GetPath(list.path);
        if (rows.IsNull()) continue; // an absent list is an empty one
        if (!rows.IsArray()) throw pf::JsonSerializationException("\"" + list.path + "\" is not a list");
        for (std::size_t i = 0; i < rows.Size(); ++i) {
            const pf::JsonValue row = rows.At(i);
            const std::string where = list.path + "[" + std::to_string(i) + "]";
            if (!row.IsObject()) throw pf::JsonSerializationException(where + " is not an object");
            if (!list.rowKey.empty() && row.Get(list.rowKey).IsNull())
                throw pf::JsonSerializationException(where + " lacks its key \"" + list.rowKey + "\"");
        }
    }
}

GameDBTable::Store GameDBTable::Decode(std::string_view json) const {
    json = OrEmptyModel(json);
    CheckTableShape(json, lists);
    return build(json);
}

} // namespace dw
