/*
 * Turns failed arithmetic and field reads into a RuntimeError, which raise throws with a Spanish
 * text chosen by its number. The numeric reads form a chain: readField finds the value, readDouble
 * rejects Null and what is not a finite number, and the narrower reads then round and check the
 * range.
 */
#include "RuntimeError.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

const char* describe(int number) {
    switch (number) {
        case kInvalidArgument:
            return "Llamada a procedimiento o argumento no válidos";
        case kOverflow:
            return "Desbordamiento";
        case kSubscript:
            return "Subíndice fuera del intervalo";
        case kDivisionByZero:
            return "División por cero";
        case kInvalidNull:
            return "Uso no válido de Null";
        case kFieldNotFound:
            return "No se encontró el elemento en la colección que corresponde con el nombre o el ordinal pedido";
        case kNoCurrentRow:
            return "BOF o EOF es True, o el actual registro se eliminó; la operación solicitada requiere un "
                   "registro actual";
        default:
            return "No coinciden los tipos";
    }
}

}  // namespace

void raise(int number) {
    throw RuntimeError(number, describe(number));
}

// NaN is tested first because both range comparisons are false for it. The range is checked after
// rounding and before the cast, which is undefined for a value that does not fit: 32767.4 gives
// 32767, but 32767.5 rounds to 32768 and overflows.
std::int16_t toInt16(double v) {
    if (std::isnan(v)) raise(kOverflow);
    double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) raise(kOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double v) {
    if (std::isnan(v)) raise(kOverflow);
    double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0) raise(kOverflow);
    return static_cast<std::int32_t>(r);
}

double divide(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) raise(kOverflow);
    // 5 / 0 raises 11, while 0 / 0 raises 6.
    if (b == 0.0) raise(a == 0.0 ? kOverflow : kDivisionByZero);
    double q = a / b;
    if (!std::isfinite(q)) raise(kOverflow);
    return q;
}

double squareRoot(double v) {
    if (std::isnan(v)) raise(kOverflow);
    if (v < 0.0) raise(kInvalidArgument);
    return std::sqrt(v);
}

double multiply(double a, double b) {
    // The test on the product also catches a NaN operand and zero times infinity.
    double p = a * b;
    if (!std::isfinite(p)) raise(kOverflow);
    return p;
}

const tdb::Value& readField(const tdb::Recordset& rs, std::string_view name) {
    // A closed recordset is reported as a missing column, not as a missing row.
    const int columna = rs.isOpen() ? rs.columnIndex(name) : -1;
    if (columna < 0) raise(kFieldNotFound);
    const tdb::Value* v = rs.field(columna);
    if (v == nullptr) raise(kNoCurrentRow);
    return *v;
}

double readDouble(const tdb::Recordset& rs, std::string_view name) {
    const tdb::Value& v = readField(rs, name);
    if (v.isNull()) raise(kInvalidNull);
    // NaN is the fallback for a value that does not convert, and it becomes error 13. It must be
    // tested before isfinite, which is false for NaN too and would report an overflow.
    double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(d)) raise(13);
    if (!std::isfinite(d)) raise(kOverflow);
    return d;
}

float readSingle(const tdb::Recordset& rs, std::string_view name) {
    return toSingle(readDouble(rs, name));
}

std::int16_t readInt16(const tdb::Recordset& rs, std::string_view name) {
    return toInt16(readDouble(rs, name));
}

std::int32_t readInt32(const tdb::Recordset& rs, std::string_view name) {
    return toInt32(readDouble(rs, name));
}

std::string readText(const tdb::Recordset& rs, std::string_view name) {
    const tdb::Value& v = readField(rs, name);
    // Null raises 94 for text as well, so a caller never gets a string in its place.
    if (v.isNull()) raise(kInvalidNull);
    return v.toString();
}

}  // namespace rt
