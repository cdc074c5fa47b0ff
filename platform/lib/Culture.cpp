#include "platform/lib/Culture.h"
