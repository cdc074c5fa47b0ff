#pragma once
// The shop's product table, in the least form the battle options use: the
// products in server order, found by product id. The game-data loader fills
// it from the server table "product" (GameDB::product).
#include <string_view>
#include <vector>

#include "data/records/ModelRecords.h"

class ProductDB {
public:
    struct Model {
        std::vector<Duskwarden::Model::Product> products;
    };

    ProductDB() = default;
    explicit ProductDB(Model model) : products(std::move(model.products)) {}

    // The first product with that id (the earlier of two with the same id);
    // none after logging "[ProductDB.Find data is null] productId = " and the id.
    const Duskwarden::Model::Product* Find(std::string_view productId) const;

    const std::vector<Duskwarden::Model::Product> products;
};
PF_JSON_FIELDS(ProductDB::Model, products);
