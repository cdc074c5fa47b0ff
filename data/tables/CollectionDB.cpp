/*
 * Holds the skin collection rows whose reward is a defined kind of goods, filtered once on
 * construction and then looked up by code.
 */
#include "data/tables/CollectionDB.h"

#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::SkinCollectionData;

bool IsGoods(const SkinCollectionData& row) {
    // Reading the type can throw on a malformed code; catching it here costs one row instead of
    // the whole table.
    try {
        const GoodsType type = row.goods.goodsType();
        return type != GoodsType::NONE && PfEnumTable(type).IsDefined(type);
    } catch (const std::exception&) {
        return false; // a code whose type part is no number
    }
}

std::vector<SkinCollectionData> CheckedRows(std::vector<SkinCollectionData> rows) {
    std::vector<SkinCollectionData> kept;
    kept.reserve(rows.size());
    for (SkinCollectionData& row : rows) {
        if (!IsGoods(row)) {
            ZuLogger::LogError(pf::Format("[CollectionDB] collection {0} skipped: reward goods \"{1}\"", row.code,
                                          row.goods.goodsCode));
            continue;
        }
        // Moved only after the check and the log line, which still read the row. Order is kept.
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

CollectionDB::CollectionDB(Model model) : skinCollectionList(CheckedRows(std::move(model.skinCollectionList))) {}

// The first match wins; an unknown code gives null without a log line.
const SkinCollectionData* CollectionDB::GetSkinCollectionData(std::int32_t code) const {
    for (const SkinCollectionData& row : skinCollectionList)
        if (row.code == code) return &row;
    return nullptr;
}
