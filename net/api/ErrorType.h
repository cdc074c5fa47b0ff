#pragma once
// The server's error codes. Their names belong to the game-data model; the
// network layer reads a code's name only through ApiModelServices.
#include <cstdint>

enum class ErrorType : std::int32_t {};
