#include "core/log/EventLogger.h"

// Every hook is inline and empty: there is no analytics service to feed.
