#include "data/tables/GameDBTable.h"

#include "platform/lib/Exceptions.h"

namespace dw {

namespace {

std::string_view OrEmptyModel(std::string_view json) { return json.empty() ? std::string_view("{}") : json; }

} // namespace

std::size_t CheckTableShape(std::string_view json, const std::vector<GameDBTable::RowList>& lists) {
    const pf::JsonValue document = pf::JsonValue::Parse(OrEmptyModel(json));
    if (!document.IsObject()) throw pf::JsonSerializationException("the table is not a JSON object");
    if (lists.empty()) return document.Size();
    std::size_t count = 0;
    for (const GameDBTable::RowList& list : lists) {
        const pf::JsonValue rows = document.GetPath(list.path);
        if (rows.IsNull()) continue; // an absent list is an empty one
        if (!rows.IsArray()) throw pf::JsonSerializationException("\"" + list.path + "\" is not a list");
        count += rows.Size();
        for (std::size_t i = 0; i < rows.Size(); ++i) {
            const pf::JsonValue row = rows.At(i);
            const std::string where = list.path + "[" + std::to_string(i) + "]";
            if (!row.IsObject()) throw pf::JsonSerializationException(where + " is not an object");
            if (!list.rowKey.empty() && row.Get(list.rowKey).IsNull())
                throw pf::JsonSerializationException(where + " lacks its key \"" + list.rowKey + "\"");
        }
    }
    return count;
}

GameDBTable::Store GameDBTable::Decode(std::string_view json) const {
    if (json.size() > MaxTextBytes)
        throw pf::InvalidDataException("table " + key + " has " + std::to_string(json.size()) +
                                       " bytes, past the limit of " + std::to_string(MaxTextBytes) +
                                       " bytes (GameDBTable::MaxTextBytes)");
    json = OrEmptyModel(json);
    const std::size_t rows = CheckTableShape(json, lists);
    if (rows == 0) throw pf::JsonSerializationException("table " + key + " holds none of its rows");
    if (rows > MaxRows)
        throw pf::InvalidDataException("table " + key + " has " + std::to_string(rows) + " rows, past the limit of " +
                                       std::to_string(MaxRows) + " rows (GameDBTable::MaxRows)");
    return build(json);
}

} // namespace dw
