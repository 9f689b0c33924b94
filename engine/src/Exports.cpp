// The four entry points through which the engine library registers itself and
// hands out its objects by class name.
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <new>

#include "Cls_Calc.h"
#include "Component.h"

namespace {

std::filesystem::path libraryFile() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFile), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ec;
    auto p = std::filesystem::absolute(info.dli_fname, ec);
    return ec ? std::filesystem::path(info.dli_fname) : p;
}

}  // namespace

extern "C" {

// Writes the class name with this library's file into the component list of
// the library's own folder.
__attribute__((visibility("default"))) long DllRegisterServer() {
    auto lib = libraryFile();
    if (lib.empty()) return tcom::E_FAIL_;
    return tcom::registerClass(lib.parent_path(), kClsCalcClassName, lib.filename().string()) ? tcom::S_OK_
                                                                                              : tcom::E_FAIL_;
}

__attribute__((visibility("default"))) long DllUnregisterServer() {
    auto lib = libraryFile();
    if (lib.empty()) return tcom::E_FAIL_;
    return tcom::unregisterClass(lib.parent_path(), kClsCalcClassName) ? tcom::S_OK_ : tcom::E_FAIL_;
}

// Creates a new object of the named class; `object` receives a `_Cls_Calc*`
// that the caller owns (delete through the interface).
__attribute__((visibility("default"))) long DllGetClassObject(const char* className, void** object) {
    if (object == nullptr) return tcom::E_POINTER_;
    *object = nullptr;
    if (className == nullptr || std::strcmp(className, kClsCalcClassName) != 0) return tcom::CLASS_E_CLASSNOTAVAILABLE_;
    _Cls_Calc* obj = new (std::nothrow) Cls_Calc();
    if (obj == nullptr) return tcom::E_OUTOFMEMORY_;
    *object = obj;
    return tcom::S_OK_;
}

// S_OK when no object of this library is alive.
__attribute__((visibility("default"))) long DllCanUnloadNow() {
    return Cls_Calc::liveObjects() == 0 ? tcom::S_OK_ : tcom::S_FALSE_;
}

}  // extern "C"
