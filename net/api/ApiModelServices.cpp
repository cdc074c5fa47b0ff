/*
 * Holds the one process-wide hook table, built on first use.
 */
#include "net/api/ApiModelServices.h"

ApiModelServices& ApiModelServices::Get() {
    static ApiModelServices services;
    return services;
}

void ApiModelServices::Reset() { Get() = ApiModelServices{}; }
