#pragma once
// One asset file found in a folder: where it lies and its upper-cased file
// name, the key under which the resource manager registers it.
#include <string>
#include <utility>

class ZuAssetInfo {
public:
    ZuAssetInfo() = default;
    ZuAssetInfo(std::string path, std::string name) : _path(std::move(path)), _name(std::move(name)) {}

    std::string _path;
    std::string _name;
};
