#include "data/tables/GameDB.h"

#include <utility>

#include "core/app/EngineReset.h"

void GameDB::ResetWithEngine() {
    // The tables belong to one engine's run, like the managers.
    static const bool resets = (dw::OnEngineReset(&GameDB::Clear), true);
    (void)resets;
}

void GameDB::set_skill(std::shared_ptr<SkillDB> table) {
    ResetWithEngine();
    skill_ = std::move(table);
}

void GameDB::set_product(std::shared_ptr<ProductDB> table) {
    ResetWithEngine();
    product_ = std::move(table);
}

void GameDB::set_defaultStartingItem(std::shared_ptr<DefaultStartingItemTable> table) {
    ResetWithEngine();
    defaultStartingItem_ = std::move(table);
}

void GameDB::Clear() {
    skill_.reset();
    product_.reset();
    defaultStartingItem_.reset();
}
