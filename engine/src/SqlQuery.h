// A statement of the engine in its two forms: the text as the trace and the
// error file show it (text values spliced between single quotes, inner quotes
// doubled) and the statement that runs, where every text value is a bound
// parameter. Numbers are written into both with a point as decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Database.h"

// A text value of a statement (a cable code, a utilisation letter, ...): the
// text the shown statement quotes and the value bound when it runs, the same
// unless the value is matched in another form (a letter in upper case).
struct SqlText {
    std::string value;
    std::string bound;
};
inline SqlText sqlText(std::string value) {
    std::string bound = value;
    return SqlText{std::move(value), std::move(bound)};
}
inline SqlText sqlText(std::string shown, std::string bound) {
    return SqlText{std::move(shown), std::move(bound)};
}

// A single-precision number compared with a stored REAL: its shortest text in
// the shown statement, and, when the statement runs, a bound parameter holding
// the double that text denotes (so a stored 0.7 equals a single 0.7).
struct SqlSingle {
    float value;
};
inline SqlSingle sqlSingle(float value) {
    return SqlSingle{value};
}

// A number as statement text: "0.25", "2.5", "50", never a comma.
std::string sqlNum(float v);
std::string sqlNum(double v);
std::string sqlNum(long long v);
inline std::string sqlNum(int v) {
    return sqlNum(static_cast<long long>(v));
}
inline std::string sqlNum(std::int16_t v) {
    return sqlNum(static_cast<long long>(v));
}

class SqlQuery {
public:
    SqlQuery() = default;
    explicit SqlQuery(std::string_view fragment) { *this << fragment; }

    // Statement text, the same in both forms.
    SqlQuery& operator<<(std::string_view fragment);
    SqlQuery& operator<<(const std::string& fragment) { return *this << std::string_view(fragment); }
    SqlQuery& operator<<(const char* fragment) { return *this << std::string_view(fragment); }
    // A text value: 'value' in the shown text, a bound parameter when run.
    SqlQuery& operator<<(const SqlText& value);
    // A number: its text in the shown statement, a bound parameter when run.
    SqlQuery& operator<<(const SqlSingle& value);
    // Another statement piece with its parameters (the common row filter).
    SqlQuery& operator<<(const SqlQuery& piece);

    bool empty() const { return text_.empty(); }
    void clear();

    // The statement as the trace and "ErrorDll.txt" show it.
    const std::string& text() const { return text_; }
    // The statement that runs, with "?" for each text value.
    const std::string& sql() const { return sql_; }
    const tdb::Params& params() const { return params_; }

private:
    std::string text_;
    std::string sql_;
    tdb::Params params_;
};
