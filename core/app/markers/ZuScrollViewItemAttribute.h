#pragma once
// The marker of a list item class: the template of one item.
#include <string>
#include <utility>

class ZuScrollViewItemAttribute {
public:
    explicit ZuScrollViewItemAttribute(std::string templates) : templates_(std::move(templates)) {}
    const std::string& templates() const { return templates_; }

private:
    std::string templates_;
};
