/*
 * Keeps the class list as a plain text file that is read afresh on each call, so a lookup sees the
 * latest completed write. Registering and unregistering load all entries, edit them in memory and
 * hand the whole list to writeList, which replaces the file.
 */
#include <fstream>
#include <sstream>
#include <vector>

#include "Component.h"

namespace tcom {

namespace {

// A file that cannot be opened gives an empty list. Lines without '=' or with nothing before it
// are skipped, so the next rewrite drops them. The first '=' splits the line: "A=b=c" gives "A"
// and "b=c".
std::vector<std::pair<std::string, std::string>> readList(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return entries;
}

bool writeList(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    auto tmp = file;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, so the temporary file is complete
        // when it takes the list's name.
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        for (const auto& [name, lib] : entries) out << name << '=' << lib << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

}  // namespace

bool registerClass(const std::filesystem::path& folder, std::string_view className, std::string_view libraryFile) {
    if (className.empty() || libraryFile.empty()) return false;
    auto file = folder / kComponentListName;
    auto entries = readList(file);
    bool found = false;
    for (auto& [name, lib] : entries) {
        if (name == className) {
            lib = std::string(libraryFile);
            found = true;
        }
    }
    if (!found) entries.emplace_back(std::string(className), std::string(libraryFile));
    return writeList(file, entries);
}

bool unregisterClass(const std::filesystem::path& folder, std::string_view className) {
    auto file = folder / kComponentListName;
    std::error_code ec;
    // With no list there is nothing to remove, which counts as success and creates no file.
    if (!std::filesystem::exists(file, ec)) return true;
    auto entries = readList(file);
    std::erase_if(entries, [&](const auto& e) { return e.first == className; });
    return writeList(file, entries);
}

std::optional<std::filesystem::path> lookupClass(const std::filesystem::path& folder, std::string_view className) {
    for (const auto& [name, lib] : readList(folder / kComponentListName)) {
        if (name == className) {
            std::filesystem::path p(lib);
            // With folder "/opt/app", "lib/x.so" becomes "/opt/app/lib/x.so"; an absolute path is
            // kept.
            return p.is_absolute() ? p : folder / p;
        }
    }
    return std::nullopt;
}

}  // namespace tcom
