#include "net/api/CheckHeader.h"

bool CheckHeader::p_forceRefresh = true;
