/*
 * Builds a request from either a ready object or a flat list of names and values, and writes it
 * out with its keys in a fixed order. Both constructors leave param as a JSON object.
 */
#include "battle/connection/messages/WebSocketRequest.h"

#include <utility>

WebSocketRequest::WebSocketRequest(std::string method, std::int64_t id, std::int64_t time, pf::JsonValue param)
    : method(std::move(method)), id(id), time(time),
      param(param.IsNull() ? pf::JsonValue::Object() : std::move(param)) {
    // The check needs this->, since the plain name means the constructor's argument, which may
    // already be moved from.
    if (!this->param.IsObject()) throw pf::ArgumentException("[WebSocketRequest] the parameters are not an object");
}

WebSocketRequest::WebSocketRequest(std::string method, std::int64_t id, std::int64_t time,
                                   const std::vector<pf::JsonValue>& nameValues)
    : method(std::move(method)), id(id), time(time), param(pf::JsonValue::Object()) {
    for (std::size_t i = 0; i < nameValues.size(); i += 2) {
        if (!nameValues[i].IsString())
            throw pf::ArgumentNullException("[WebSocketRequest] a parameter name is not text");
        // The list "a", 1, "a", 2, "b" gives {"a":[1,2],"b":null}.
        param.Add(nameValues[i].AsString(), i + 1 < nameValues.size() ? nameValues[i + 1] : pf::JsonValue());
    }
}

std::string WebSocketRequest::ToJson() const {
    pf::JsonWriter writer;
    writer.BeginObject();
    writer.Key("mtd");
    writer.String(method);
    writer.Key("rid");
    writer.Int(id);
    writer.Key("tme");
    writer.Int(time);
    writer.Key("prm");
    writer.Value(param);
    writer.EndObject();
    return writer.Finish(pf::JsonFormat::Compact);
}
