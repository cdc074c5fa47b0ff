#include "data/tables/GameDBTable.h"

#include "platform/lib/Exceptions.h"

#include <unordered_set>

namespace dw {

namespace {

// The shape check's walk over a table's text, on the record decoder: every
// value is read or skipped (so malformed text anywhere is refused, as a parse
// would refuse it), and nothing is built but the answers. A name given twice
// counts with its last value, as in a parsed document; the shape's own
// refusals are kept until the whole text has been read, so malformed text
// wins over them.
struct GameDBTableShapeWalk {
    // What a list's last occurrence held: absent (or null), or its rows and
    // the first refusal among them.
    struct Outcome {
        bool present = false;
        std::size_t rows = 0;
        std::string error;
    };
    const std::vector<GameDBTable::RowList>* lists = nullptr;
    std::vector<std::vector<std::string_view>> steps; // each list's path, split at its dots
    std::vector<Outcome> outcomes;
    bool isObject = false;
    std::size_t members = 0; // the document's member names, for a table without lists

    void Level(pf::JsonReader& object, const std::vector<std::size_t>& candidates, std::size_t depth);
    void Rows(pf::JsonReader& list, const std::vector<std::size_t>& ending);
};

void GameDBTableShapeWalk::Level(pf::JsonReader& object, const std::vector<std::size_t>& candidates,
                                 std::size_t depth) {
    std::vector<std::size_t> ending, deeper;
    object.ReadObject([&](std::string_view key, pf::JsonReader& value) {
        ending.clear();
        deeper.clear();
        for (std::size_t i : candidates) {
            if (steps[i][depth] != key) continue;
            outcomes[i] = {}; // a later member of this name replaces what an earlier one held
            (depth + 1 == steps[i].size() ? ending : deeper).push_back(i);
        }
        if (ending.empty() && deeper.empty()) return;
        switch (value.Type()) {
        case pf::JsonType::Null: break;
        case pf::JsonType::Array: Rows(value, ending); break;
        case pf::JsonType::Object:
            for (std::size_t i : ending) outcomes[i] = {true, 0, "\"" + (*lists)[i].path + "\" is not a list"};
            if (!deeper.empty()) Level(value, deeper, depth + 1);
            break;
        default:
            for (std::size_t i : ending) outcomes[i] = {true, 0, "\"" + (*lists)[i].path + "\" is not a list"};
        }
    });
}

void GameDBTableShapeWalk::Rows(pf::JsonReader& list, const std::vector<std::size_t>& ending) {
    for (std::size_t i : ending) outcomes[i].present = true;
    bool anyKey = false;
    for (std::size_t i : ending) anyKey = anyKey || !(*lists)[i].rowKey.empty();
    std::size_t index = 0;
    std::vector<char> keyed(lists->size(), 0); // per list: its row key's last value was not null
    list.ReadArray([&](pf::JsonReader& row) {
        const bool isObject = row.Type() == pf::JsonType::Object;
        if (isObject && anyKey) {
            for (std::size_t i : ending) keyed[i] = 0;
            row.ReadObject([&](std::string_view key, pf::JsonReader& member) {
                bool checked = false, isNull = false;
                for (std::size_t i : ending) {
                    if ((*lists)[i].rowKey != key) continue;
                    if (!checked) isNull = member.IsNull(), checked = true;
                    keyed[i] = isNull ? 0 : 1;
                }
            });
        }
        for (std::size_t i : ending) {
            Outcome& o = outcomes[i];
            ++o.rows;
            if (!o.error.empty()) continue;
            const GameDBTable::RowList& l = (*lists)[i];
            if (!isObject)
                o.error = l.path + "[" + std::to_string(index) + "] is not an object";
            else if (!l.rowKey.empty() && !keyed[i])
                o.error = l.path + "[" + std::to_string(index) + "] lacks its key \"" + l.rowKey + "\"";
        }
        ++index;
    });
}

} // namespace

} // namespace dw

namespace pf {
template <>
struct JsonCodec<dw::GameDBTableShapeWalk> {
    static void Read(pf::JsonReader& r, dw::GameDBTableShapeWalk& walk) {
        if (r.Type() != pf::JsonType::Object) return; // skipped, and refused once the text is read
        walk.isObject = true;
        if (walk.lists->empty()) {
            std::unordered_set<std::string> names;
            r.ReadObject([&](std::string_view key, pf::JsonReader&) { names.emplace(key); });
            walk.members = names.size();
            return;
        }
        std::vector<std::size_t> all(walk.lists->size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        walk.Level(r, all, 0);
    }
};
} // namespace pf

namespace dw {

std::size_t CheckTableShape(std::string& json, const std::vector<GameDBTable::RowList>& lists) {
    if (json.empty()) {
        std::string emptyModel = "{}";
        return CheckTableShape(emptyModel, lists);
    }
    GameDBTableShapeWalk walk;
    walk.lists = &lists;
    walk.outcomes.resize(lists.size());
    for (const GameDBTable::RowList& list : lists) {
        std::vector<std::string_view> steps;
        std::string_view rest = list.path;
        for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1))
            steps.push_back(rest.substr(0, dot));
        steps.push_back(rest);
        walk.steps.push_back(std::move(steps));
    }
    pf::FromJsonIntoInPlace(json, walk);
    if (!walk.isObject) throw pf::JsonSerializationException("the table is not a JSON object");
    if (lists.empty()) return walk.members;
    std::size_t count = 0;
    for (const GameDBTableShapeWalk::Outcome& o : walk.outcomes) {
        if (!o.error.empty()) throw pf::JsonSerializationException(o.error);
        count += o.rows;
    }
    return count;
}

std::size_t CheckTableShape(std::string_view json, const std::vector<GameDBTable::RowList>& lists) {
    std::string text = pf::JsonCopyWithRoom(json);
    return CheckTableShape(text, lists);
}

namespace {

void CheckTextSize(const std::string& key, std::size_t size) {
    if (size > GameDBTable::MaxTextBytes)
        throw pf::InvalidDataException("table " + key + " has " + std::to_string(size) + " bytes, past the limit of " +
                                       std::to_string(GameDBTable::MaxTextBytes) +
                                       " bytes (GameDBTable::MaxTextBytes)");
}

} // namespace

GameDBTable::Store GameDBTable::Decode(std::string& json) const {
    CheckTextSize(key, json.size());
    if (json.empty()) {
        std::string emptyModel = "{}";
        return Decode(emptyModel);
    }
    const std::size_t rows = CheckTableShape(json, lists);
    if (rows == 0) throw pf::JsonSerializationException("table " + key + " holds none of its rows");
    if (rows > MaxRows)
        throw pf::InvalidDataException("table " + key + " has " + std::to_string(rows) + " rows, past the limit of " +
                                       std::to_string(MaxRows) + " rows (GameDBTable::MaxRows)");
    return build(json);
}

GameDBTable::Store GameDBTable::Decode(std::string_view json) const {
    CheckTextSize(key, json.size()); // before the copy
    std::string text = pf::JsonCopyWithRoom(json);
    return Decode(text);
}

} // namespace dw
