#include "data/tables/ProductDB.h"

#include <string>

#include "core/log/ZuLogger.h"

const Duskwarden::Model::Product* ProductDB::Find(std::string_view productId) const {
    for (const Duskwarden::Model::Product& product : products)
        if (product.productId == productId) return &product;
    ZuLogger::LogError("[ProductDB.Find data is null] productId = " + std::string(productId));
    return nullptr;
}
