/*
 * Turns a class name into a live object, trying in turn a registered factory, the component list
 * and, for the engine's own class, a default library in the component folder. The factories,
 * folder and last error sit in one process-wide state behind a mutex, held only for short reads
 * and writes and not while a factory or library runs. Failures inside creation end in an empty
 * pointer plus a stored text.
 */
#include <dlfcn.h>

#include <map>
#include <mutex>

#include "CalcInterface.h"
#include "Component.h"
#include "Database.h"

namespace tcom {

namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Factory, std::less<>> factories;
    std::string lastError;
};

State& state() {
    static State s;
    return s;
}

using GetClassObjectFn = long (*)(const char*, void**);

}  // namespace

void setComponentFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(state().mutex);
    state().folder = folder;
}

std::filesystem::path componentFolder() {
    std::lock_guard lock(state().mutex);
    return state().folder.empty() ? tdb::programFolder() : state().folder;
}

void registerFactory(std::string className, Factory factory) {
    std::lock_guard lock(state().mutex);
    state().factories[std::move(className)] = std::move(factory);
}

void unregisterFactory(std::string_view className) {
    std::lock_guard lock(state().mutex);
    auto it = state().factories.find(className);
    if (it != state().factories.end()) state().factories.erase(it);
}

std::string lastCreateError() {
    std::lock_guard lock(state().mutex);
    // A later success does not clear this text, so it means something only right after
    // CreateObject returned nothing.
    return state().lastError;
}

std::shared_ptr<_Cls_Calc> CreateObject(std::string_view className) {
    auto fail = [](std::string why) {
        std::lock_guard lock(state().mutex);
        state().lastError = std::move(why);
        return std::shared_ptr<_Cls_Calc>();
    };
    {
        Factory factory;
        {
            std::lock_guard lock(state().mutex);
            auto it = state().factories.find(className);
            // The factory is copied out and called after the lock is released: the mutex is not
            // recursive, so a factory that registers another class, or the call to fail below,
            // would otherwise deadlock.
            if (it != state().factories.end()) factory = it->second;
        }
        if (factory) {
            try {
                _Cls_Calc* obj = factory();
                if (!obj) return fail("La clase no creó el objeto.");
                // The shared_ptr takes ownership and deletes the object through _Cls_Calc, so a
                // factory must hand over a new object, not one it keeps.
                return std::shared_ptr<_Cls_Calc>(obj);
            } catch (...) {
                return fail("La clase no creó el objeto.");
            }
        }
    }

    const auto folder = componentFolder();
    std::filesystem::path library;
    if (auto found = lookupClass(folder, className)) {
        library = *found;
    } else if (className == kClsCalcClassName) {
        // Reached only when the list has no entry for the engine's class, so a registered library
        // wins over this default.
        library = folder / "libCALCTARVIX2.so";
    } else {
        return fail("Clase no registrada: " + std::string(className));
    }
    std::error_code ec;
    if (!std::filesystem::exists(library, ec)) return fail("No se encuentra la biblioteca " + library.string());

    // The library stays loaded for the life of the process: objects it made
    // may still be alive when the last caller drops its own reference.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* e = dlerror();
        return fail(e ? e : "No se pudo cargar la biblioteca.");
    }
    auto get = reinterpret_cast<GetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!get) return fail("La biblioteca no crea objetos por nombre.");
    void* object = nullptr;
    // The entry point takes a C string, and a string_view need not end in a null character.
    const std::string name(className);
    if (get(name.c_str(), &object) != S_OK_ || object == nullptr)
        return fail("La biblioteca no conoce la clase " + name);
    return std::shared_ptr<_Cls_Calc>(static_cast<_Cls_Calc*>(object));
}

}  // namespace tcom
