#pragma once
// One game-data table as the loader sees it: the service's key, the row lists
// its JSON must carry, and how the table is made from the JSON text of the
// reply's results. The loader works from a list of these, so it runs the same
// way whether a key's table class is the full one or its least form.
//
// Decided:
// - A row of a listed list must be an object carrying the row's key (its
//   code or id): every lookup goes by that key, and a row without it would
//   answer as code 0 and shadow the table's "no such row" answer. Other
//   members may be missing and keep their defaults, as for any record.
// - Decoding has no side effect: Decode returns the step that stores the
//   table, so a table that fails to build leaves the holder (and the cache)
//   as they were.
// - A table must hold rows of its own: a text without any row in its lists
//   (an empty reply, "{}", another table's text), or without any member when
//   it has no lists, is refused. Such a text would build and be cached, and
//   every start after it would run on an empty table without a word.
// - A text past MaxTextBytes is refused before it is parsed, and one whose
//   lists hold more than MaxRows rows before a row is built: decoding holds
//   several times the text (the parser's index of it alone about one and a
//   half, its reserve six), so the limits bound what a hostile reply (or a
//   cache file it left) can make the client allocate.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lib/Json.h"

namespace dw {

struct GameDBTable {
    // A list in the table's JSON: its dotted path from the top object
    // ("battleData.sts") and the key every row must carry (empty: rows need
    // only be objects).
    struct RowList {
        std::string path;
        std::string rowKey;
    };
    using Store = std::function<void()>;
    // Builds the table from the JSON text, which it may read in place (and
    // leaves as it was); throws when the text is not one.
    using Build = std::function<Store(std::string& json)>;

    // Settings: the longest text and the most rows of one table. The largest
    // table the service sends (items with their recipe trees) is a few MiB of
    // a few thousand rows; these leave room for many times that.
    static inline std::size_t MaxTextBytes = std::size_t{32} << 20;
    static inline std::size_t MaxRows = 200000;

    std::string key;
    std::vector<RowList> lists;
    Build build;

    // Checks the size, the shape and the rows, then builds; pf::JsonException
    // (or the table's own error) when the text is not this table,
    // pf::InvalidDataException when it passes a limit. A string is read where
    // it lies (a table's text is megabytes), and is as it was afterwards.
    Store Decode(std::string& json) const;
    Store Decode(std::string_view json) const;

    // A table built from its decoded Model by its constructor.
    template <class Table, class Model = typename Table::Model>
    static GameDBTable Of(std::string key, std::vector<RowList> lists, void (*set)(std::shared_ptr<Table>)) {
        GameDBTable table{std::move(key), std::move(lists), {}};
        table.build = [set](std::string& json) -> Store {
            auto built = std::make_shared<Table>(pf::FromJsonInPlace<Model>(json));
            return [set, built] { set(built); };
        };
        return table;
    }
    // A table built from the JSON text itself (the least forms keep it).
    template <class Table>
    static GameDBTable OfText(std::string key, std::vector<RowList> lists, void (*set)(std::shared_ptr<Table>)) {
        GameDBTable table{std::move(key), std::move(lists), {}};
        table.build = [set](std::string& json) -> Store {
            auto built = std::make_shared<Table>(std::string(json));
            return [set, built] { set(built); };
        };
        return table;
    }
};

// Throws pf::JsonSerializationException naming the list and row when the
// document is not an object, a listed list is not a list of objects, or a row
// lacks its key; pf::JsonReaderException for malformed text. Returns the rows
// of the lists together (an absent list holds none); without lists, the
// document's members.
std::size_t CheckTableShape(std::string& json, const std::vector<GameDBTable::RowList>& lists);
std::size_t CheckTableShape(std::string_view json, const std::vector<GameDBTable::RowList>& lists);

} // namespace dw
