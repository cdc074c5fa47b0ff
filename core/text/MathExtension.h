#pragma once
// Ratios as truncated percentages.
//
// A value of 1 or more gives 100. Otherwise, with d = decimalPoint when it
// lies between 1 and 10, else 2: truncate(value x 10^d) / D, where D = 100
// for d < 3 and D = 10^(d - 2) from d = 3 up. ToPercent takes the product in
// single precision, truncates it in double precision and divides in single
// precision; ToDecimalPercent does all of it in decimal arithmetic. With
// d = 3 (how the client calls it) a ratio becomes a percentage with one
// decimal, truncated: 0.5678 gives 56.7.
//
// Decided: from d = 4 up the divisor is 10^(d - 2), which keeps the result a
// percentage with d - 2 decimals; the 10 x d - 20 written for it equals that
// only at d = 3 (at d = 4 it gave value x 500).
#include "platform/lib/Decimal.h"

class MathExtension {
public:
    MathExtension() = delete;

    static float ToPercent(float value, int decimalPoint);
    static pf::Decimal ToDecimalPercent(const pf::Decimal& value, int decimalPoint);
};
