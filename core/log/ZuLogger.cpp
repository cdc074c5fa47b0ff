/*
 * Connects the facade to ZuFirebase; an exception's error line goes out first, then the record
 * with the scene name.
 */
#include "core/log/ZuLogger.h"

#include "core/log/ZuFirebase.h"
#include "platform/engine/Log.h"

void ZuLogger::Sink(std::string_view text, dw::LogLevel level) { ZuFirebase::Forward(text, level); }

bool ZuLogger::Wants(dw::LogLevel level) { return ZuFirebase::ShowsLines(level); }

void ZuLogger::LogException(const std::exception& error) {
    LogError(pf::ExceptionText(error));
    ZuFirebase::ForwardException(error);
}
