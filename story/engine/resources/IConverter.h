#pragma once
// Converters turn one kind of data into an engine object. The untyped forms
// (IConverter<>, IRawConverter<>) are what containers keyed by type hold; the
// typed forms are what converters implement.
#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "story/engine/resources/ResourceType.h"

namespace Kestrova {

// A file form a raw converter understands. Extension includes the dot and
// may be absent (a document without one).
struct RawDataRepresentation {
    std::optional<std::string> Extension;
    std::string MimeType;
};

template <class TSource = void, class TResult = void>
class IConverter;

template <>
class IConverter<void, void> {
public:
    virtual ~IConverter() = default;
    // A source of the wrong type is std::bad_any_cast.
    virtual std::any Convert(std::any source) = 0;
    virtual pf::Task<std::any> ConvertAsync(std::any source) = 0;
};

template <class TSource, class TResult>
class IConverter : public IConverter<> {
public:
    virtual TResult ConvertTyped(TSource source) = 0;
    virtual pf::Task<TResult> ConvertTypedAsync(TSource source) = 0;

    std::any Convert(std::any source) override { return ConvertTyped(std::any_cast<TSource>(std::move(source))); }
    pf::Task<std::any> ConvertAsync(std::any source) override {
        TResult result = co_await ConvertTypedAsync(std::any_cast<TSource>(std::move(source)));
        co_return std::any(std::move(result));
    }
};

using RawBytes = std::vector<std::uint8_t>;

template <class TResult = void>
class IRawConverter;

template <>
class IRawConverter<void> {
public:
    virtual ~IRawConverter() = default;
    // In the order the local provider tries them.
    virtual const std::vector<RawDataRepresentation>& Representations() const = 0;
    virtual const ResourceType& ResultType() const = 0;
    // The object made from a file's bytes; undecodable bytes raise an exception.
    virtual pf::Task<pf::Object*> ConvertRawAsync(RawBytes bytes) = 0;
    // The most bytes a file may have to be read for this converter; a larger
    // one is refused by its size, before it is read.
    virtual std::uint64_t MaxRawBytes() const { return ~std::uint64_t{0}; }
};

template <class TResult>
class IRawConverter : public IConverter<RawBytes, TResult*>, public IRawConverter<> {
public:
    const ResourceType& ResultType() const override { return ResourceType::Of<TResult>(); }
    pf::Task<pf::Object*> ConvertRawAsync(RawBytes bytes) override {
        TResult* result = co_await this->ConvertTypedAsync(std::move(bytes));
        co_return static_cast<pf::Object*>(result);
    }
};

} // namespace Kestrova
