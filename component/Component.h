// A small component layer: classes are registered by name in the program
// folder's component list, and created by name from the library that
// registered them, loaded at run time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class _Cls_Calc;

namespace tcom {

// Result codes of the library entry points.
inline constexpr long S_OK_ = 0;
inline constexpr long S_FALSE_ = 1;
inline constexpr long E_FAIL_ = static_cast<long>(0x80004005L);
inline constexpr long E_POINTER_ = static_cast<long>(0x80004003L);
inline constexpr long E_OUTOFMEMORY_ = static_cast<long>(0x8007000EL);
inline constexpr long CLASS_E_CLASSNOTAVAILABLE_ = static_cast<long>(0x80040111L);

// File name of the component list in the program folder. One line per class:
// "<class name>=<library file>", the library relative to the folder.
inline constexpr const char* kComponentListName = "componentes.lst";

bool registerClass(const std::filesystem::path& folder, std::string_view className, std::string_view libraryFile);
bool unregisterClass(const std::filesystem::path& folder, std::string_view className);
std::optional<std::filesystem::path> lookupClass(const std::filesystem::path& folder, std::string_view className);

// --- creation (program side) ----------------------------------------------

// Folder searched for the component list and the engine library. Defaults to
// the program folder of the SQLite layer (the running executable's folder).
void setComponentFolder(const std::filesystem::path& folder);
std::filesystem::path componentFolder();

// Creates an engine object by class name. Finds the class in the component
// list (or, for the engine's own class, the engine library of the folder),
// loads the library and asks it for the object. Returns nothing when the name
// is unknown, the library is missing or refuses; never throws. Dropping the
// last reference releases the object.
std::shared_ptr<_Cls_Calc> CreateObject(std::string_view className);

// In-process classes (tests register fakes under the real name). They take
// precedence over the component list.
using Factory = std::function<_Cls_Calc*()>;
void registerFactory(std::string className, Factory factory);
void unregisterFactory(std::string_view className);

// Text of the last creation failure (for the trace; never shown by this layer).
std::string lastCreateError();

}  // namespace tcom
