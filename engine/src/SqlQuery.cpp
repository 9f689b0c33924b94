/*
 * Extends the shown text and the runnable SQL together on each append. A value adds one "?" and
 * one parameter in the same call, so the parameters stay in the order of their marks.
 */
#include "SqlQuery.h"

std::string sqlNum(float v) {
    return tdb::sqlNumber(v);
}
std::string sqlNum(double v) {
    return tdb::sqlNumber(v);
}
std::string sqlNum(long long v) {
    return tdb::sqlNumber(v);
}

SqlQuery& SqlQuery::operator<<(std::string_view fragment) {
    text_ += fragment;
    sql_ += fragment;
    return *this;
}

SqlQuery& SqlQuery::operator<<(const SqlText& value) {
    text_ += tdb::sqlQuote(value.value);
    sql_ += '?';
    params_.emplace_back(value.bound);
    return *this;
}

SqlQuery& SqlQuery::operator<<(const SqlSingle& value) {
    text_ += tdb::sqlNumber(value.value);
    sql_ += '?';
    params_.emplace_back(tdb::floatAsDecimal(value.value));
    return *this;
}

SqlQuery& SqlQuery::operator<<(const SqlQuery& piece) {
    text_ += piece.text_;
    sql_ += piece.sql_;
    // The piece's marks were just appended at the end, so its parameters must go last too.
    params_.insert(params_.end(), piece.params_.begin(), piece.params_.end());
    return *this;
}

void SqlQuery::clear() {
    text_.clear();
    sql_.clear();
    params_.clear();
}
