// Registers (or, with -u, unregisters) a component library: loads it and
// calls its registration entry point.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

// Turns the outcome of a library's own registration call into an exit status: 2 for wrong
// arguments, 1 when loading, lookup or the call fails, 0 on success.
int main(int argc, char** argv) {
    bool unregister = argc == 3 && std::strcmp(argv[1], "-u") == 0;
    if (argc != 2 && !unregister) {
        std::fprintf(stderr, "uso: %s [-u] biblioteca.so\n", argv[0]);
        return 2;
    }
    // The library comes last in both forms: argv[1] alone, argv[2] after -u.
    const char* lib = argv[argc - 1];
    // RTLD_NOW makes an unresolved function fail here, before registration has begun.
    void* h = dlopen(lib, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    using Fn = long (*)();
    auto fn = reinterpret_cast<Fn>(dlsym(h, unregister ? "DllUnregisterServer" : "DllRegisterServer"));
    if (!fn) {
        std::fprintf(stderr, "%s: sin punto de registro\n", lib);
        return 1;
    }
    long hr = fn();
    if (hr != 0) {
        std::fprintf(stderr, "%s: el registro falló (0x%08lx)\n", lib, static_cast<unsigned long>(hr));
        return 1;
    }
    return 0;
}
