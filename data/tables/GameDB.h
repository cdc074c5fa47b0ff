#pragma once
// The holder of the game-data tables, in the least form the network session
// manager and the battle options use: the skill table, the product table
// and the default starting items. Each is none until it is set (the
// game-data loader sets them once per start-up; a new load replaces them)
// and none again after the engine's static reset.
#include <memory>

#include "data/tables/DefaultStartingItemTable.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SkillDB.h"

class GameDB {
public:
    static SkillDB* skill() { return skill_.get(); }
    static ProductDB* product() { return product_.get(); }
    static DefaultStartingItemTable* defaultStartingItem() { return defaultStartingItem_.get(); }

    static void set_skill(std::shared_ptr<SkillDB> table);
    static void set_product(std::shared_ptr<ProductDB> table);
    static void set_defaultStartingItem(std::shared_ptr<DefaultStartingItemTable> table);
    static void Clear();

private:
    static void ResetWithEngine();

    inline static std::shared_ptr<SkillDB> skill_;
    inline static std::shared_ptr<ProductDB> product_;
    inline static std::shared_ptr<DefaultStartingItemTable> defaultStartingItem_;
};
