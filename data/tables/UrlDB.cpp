#include "data/tables/UrlDB.h"

#include "core/log/ZuLogger.h"

std::string UrlDB::GetUrl(std::string_view name) const {
    auto it = urls_.find(std::string(name));
    if (it != urls_.end()) return it->second;
    ZuLogger::Log("[GameDB] Failed to find url path. key : " + std::string(name));
    return {};
}
