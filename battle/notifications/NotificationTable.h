#pragma once
// How the battle server's notifications reach their handlers.
//
// Decided:
// - One table per class that answers notifications (the receivers of solo,
//   team and observer play, and the socket facade itself), from handler name
//   to the handler and the record its param decodes into. The handler name is
//   the notification's method with its first letter upper-cased
//   ("restrictField" -> "RestrictField").
// - A derived receiver's table starts as a copy of its base's and replaces
//   rows of the same name, as a derived class's handler replaces the base's.
// - The battle socket holds the tables of the objects that answer on it and
//   asks each in turn; a name that no table knows is dropped without a log
//   line.
// - A param that is missing or does not decode reaches the handler as null
//   (a decoding failure is logged): the handler's own null handling applies.
//   A handler declared without a parameter is called without it.
#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "platform/lib/Json.h"

// "restrictField" -> "RestrictField"; a name of one character or none stays.
std::string NotificationHandlerName(std::string_view method);

template <class Receiver>
class NotificationTable {
public:
    // paramJson: the notification's param as JSON text, empty when it has none.
    using Row = std::function<void(Receiver&, std::string_view paramJson)>;

    NotificationTable() = default;
    // Starts with the rows of a base class's table.
    template <class Base>
        requires(std::derived_from<Receiver, Base> && !std::same_as<Receiver, Base>)
    explicit NotificationTable(const NotificationTable<Base>& base) {
        for (const auto& [name, row] : base.Rows())
            rows_[name] = [row = row](Receiver& receiver, std::string_view param) { row(receiver, param); };
        decoders_ = base.decoders_;
    }

    template <class Record, class Owner>
        requires std::derived_from<Receiver, Owner>
    NotificationTable& On(std::string handlerName, void (Owner::*handler)(const Record*)) {
        decoders_[handlerName] = [](std::string_view param) {
            std::optional<Record> record;
            Decode(param, record);
        };
        rows_[std::move(handlerName)] = [handler](Receiver& receiver, std::string_view param) {
            // On the stack: one notification's record lives for its handler's call only.
            std::optional<Record> record;
            Decode(param, record);
            (receiver.*handler)(record ? &*record : nullptr);
        };
        return *this;
    }
    template <class Owner>
        requires std::derived_from<Receiver, Owner>
    NotificationTable& On(std::string handlerName, void (Owner::*handler)()) {
        decoders_[handlerName] = [](std::string_view) {};
        rows_[std::move(handlerName)] = [handler](Receiver& receiver, std::string_view) { (receiver.*handler)(); };
        return *this;
    }

    bool Knows(std::string_view handlerName) const { return rows_.find(handlerName) != rows_.end(); }

    // Runs the handler of that name; false when the table has none. What the
    // handler throws passes on: the pump logs it and goes on with the next.
    bool Deliver(Receiver& receiver, std::string_view handlerName, std::string_view paramJson) const {
        auto found = rows_.find(handlerName);
        if (found == rows_.end()) return false;
        found->second(receiver, paramJson);
        return true;
    }

    // Decodes the param into the record of the handler of that name, as
    // Deliver would, and runs no handler; false when the table has none. For
    // the fuzz target, which has no battle scene for the handlers to act on.
    bool DecodeOnly(std::string_view handlerName, std::string_view paramJson) const {
        auto found = decoders_.find(handlerName);
        if (found == decoders_.end()) return false;
        found->second(paramJson);
        return true;
    }

    const std::map<std::string, Row, std::less<>>& Rows() const { return rows_; }

private:
    template <class>
    friend class NotificationTable;
    // Leaves `record` empty for no param or one that does not decode.
    template <class Record>
    static void Decode(std::string_view param, std::optional<Record>& record) {
        if (param.empty() || param == "null") return;
        try {
            pf::FromJsonInto(param, record.emplace());
        } catch (const std::exception& error) {
            record.reset();
            ZuLogger::LogException(error);
        }
    }

    std::map<std::string, Row, std::less<>> rows_;
    std::map<std::string, void (*)(std::string_view), std::less<>> decoders_;
};
