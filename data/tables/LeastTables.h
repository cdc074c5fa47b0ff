#pragma once
// The least form of a game-data table whose full class comes with its own
// work (the expedition's tables): it keeps the table's JSON text exactly as
// the service sent it (after the loader checked its row lists), so the full
// class can be made from it and nothing of the download is lost meanwhile.
#include <string>
#include <utility>

namespace dw {

class LeastTable {
public:
    LeastTable() = default;
    explicit LeastTable(std::string json) : json_(std::move(json)) {}
    // The table's JSON text; empty for a table made without one.
    const std::string& json() const { return json_; }

private:
    std::string json_;
};

} // namespace dw
