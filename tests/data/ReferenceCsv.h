// Reads the reference figures kept with the cable catalogue
// (data/cables/reference/*/*.csv): a header line, then one value per line,
// fields separated by commas, fields holding commas between double quotes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace refcsv {

using Row = std::map<std::string, std::string>;

inline std::vector<std::string> splitLine(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            out.push_back(field);
            field.clear();
        } else if (ch != '\r') {
            field += ch;
        }
    }
    out.push_back(field);
    return out;
}

inline std::filesystem::path folder() {
    return std::filesystem::path(TARVIX_SOURCE_DIR) / "data" / "cables" / "reference";
}

// The rows of `relative` (for example "lv/factor_soil_resistivity.csv"). A
// missing or empty file adds a failure and returns no row.
inline std::vector<Row> read(const std::string& relative) {
    std::vector<Row> rows;
    const std::filesystem::path file = folder() / relative;
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "reference file not found: " << file;
        return rows;
    }
    std::string line;
    if (!std::getline(in, line)) {
        ADD_FAILURE() << "reference file empty: " << file;
        return rows;
    }
    const std::vector<std::string> header = splitLine(line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> f = splitLine(line);
        Row r;
        for (std::size_t i = 0; i < header.size() && i < f.size(); ++i) r[header[i]] = f[i];
        rows.push_back(std::move(r));
    }
    if (rows.empty()) ADD_FAILURE() << "reference file without rows: " << file;
    return rows;
}

}  // namespace refcsv
