#pragma once
// The declaration of an optional dependency between classes. No class
// carries one and nothing reads it.
#include <string>
#include <utility>

class OptionalDependencyAttribute {
public:
    OptionalDependencyAttribute(std::string dependentClass, std::string define)
        : dependentClass_(std::move(dependentClass)), define_(std::move(define)) {}
    const std::string& dependentClass() const { return dependentClass_; }
    const std::string& define() const { return define_; }

private:
    std::string dependentClass_;
    std::string define_;
};
