// Checked arithmetic and field reads of the engine.
//
// Every operation that cannot give a meaningful number (a division by zero,
// the square root of a negative number, a value outside the target type, a
// Null or missing column read as a number) throws RuntimeError instead of
// letting an inf, a NaN or a wrapped integer reach a result. The members catch
// it where the engine's error handlers sit: a method ends with code 1002, a
// derived getter shows the message and returns 0.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Database.h"

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    // Number of the error (5 invalid argument, 6 overflow, 9 subscript out of
    // range, 11 division by zero, 94 invalid use of Null, ...).
    int number() const { return number_; }
    std::string description() const { return what(); }

private:
    int number_;
};

namespace rt {

inline constexpr int kInvalidArgument = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kInvalidNull = 94;
inline constexpr int kFieldNotFound = 3265;
inline constexpr int kNoCurrentRow = 3021;

[[noreturn]] void raise(int number);

// Rounds a double to single precision; a value beyond the single range (or
// not a number) is an overflow. Inline: the change of state takes it in every
// unit step.
inline float toSingle(double v) {
    if (std::isnan(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) raise(kOverflow);
    return static_cast<float>(v);
}
// Round half to even into a 16/32-bit integer; outside the range: overflow.
std::int16_t toInt16(double v);
std::int32_t toInt32(double v);
// a / b; b == 0 is a division by zero (0 / 0 an overflow); an infinite
// quotient is an overflow.
double divide(double a, double b);
// Square root; a negative argument is an invalid argument.
double squareRoot(double v);
// a * b with an overflow check.
double multiply(double a, double b);

// Column of the recordset's current row by name. A missing column, no current
// row or (for the numeric reads) a Null are run-time errors.
const tdb::Value& readField(const tdb::Recordset& rs, std::string_view name);
double readDouble(const tdb::Recordset& rs, std::string_view name);
float readSingle(const tdb::Recordset& rs, std::string_view name);
std::int16_t readInt16(const tdb::Recordset& rs, std::string_view name);
std::int32_t readInt32(const tdb::Recordset& rs, std::string_view name);
std::string readText(const tdb::Recordset& rs, std::string_view name);

}  // namespace rt
