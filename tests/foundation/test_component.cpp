#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "CalcInterface.h"
#include "Component.h"
#include "NullCalc.h"

namespace fs = std::filesystem;

namespace {

const fs::path kProgram = TARVIX_PROGRAM_DIR;

class FakeCalc : public NullCalc {
public:
    bool get_Resultado() const override { return false; }
    std::int32_t get_CodError() const override { return 4242; }
    std::string get_DescripError() const override { return "fake"; }
};

}  // namespace

TEST(Component, BuildRegisteredTheEngineClass) {
    auto lib = tcom::lookupClass(kProgram, kClsCalcClassName);
    ASSERT_TRUE(lib.has_value());
    EXPECT_EQ(lib->filename(), "libCALCTARVIX2.so");
    EXPECT_TRUE(fs::exists(*lib));
}

TEST(Component, CreatesTheEngineByClassName) {
    tcom::setComponentFolder(kProgram);
    auto obj = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(obj, nullptr) << tcom::lastCreateError();
    EXPECT_TRUE(obj->get_Resultado());
    EXPECT_EQ(obj->get_CodError(), 0);
    EXPECT_EQ(obj->get_DescripError(), "");

    // Each creation is a new object; the library can unload once none lives.
    void* h = dlopen((kProgram / "libCALCTARVIX2.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    auto canUnload = reinterpret_cast<long (*)()>(dlsym(h, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);
    auto second = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), obj.get());
    EXPECT_EQ(canUnload(), tcom::S_FALSE_);
    obj.reset();
    second.reset();
    EXPECT_EQ(canUnload(), tcom::S_OK_);
    dlclose(h);
}

TEST(Component, UnknownNameOrMissingLibraryGivesNothing) {
    tcom::setComponentFolder(kProgram);
    EXPECT_EQ(tcom::CreateObject("Calculos_Tarvix_2.NoExiste"), nullptr);
    EXPECT_EQ(tcom::CreateObject(""), nullptr);

    auto empty = fs::temp_directory_path() / ("tarvix_comp_" + std::to_string(::getpid()));
    fs::create_directories(empty);
    tcom::setComponentFolder(empty);
    EXPECT_EQ(tcom::CreateObject(kClsCalcClassName), nullptr);
    EXPECT_FALSE(tcom::lastCreateError().empty());

    // A list entry pointing at a file that is not a library.
    { std::ofstream(empty / "roto.so") << "not a library"; }
    ASSERT_TRUE(tcom::registerClass(empty, kClsCalcClassName, "roto.so"));
    EXPECT_EQ(tcom::CreateObject(kClsCalcClassName), nullptr);
    tcom::setComponentFolder(kProgram);
    fs::remove_all(empty);
}

TEST(Component, RegisterAndUnregisterEditTheList) {
    auto dir = fs::temp_directory_path() / ("tarvix_list_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_FALSE(tcom::lookupClass(dir, "A.B").has_value());
    ASSERT_TRUE(tcom::registerClass(dir, "A.B", "liba.so"));
    ASSERT_TRUE(tcom::registerClass(dir, "C.D", "libc.so"));
    ASSERT_TRUE(tcom::registerClass(dir, "A.B", "libb.so"));  // re-registering replaces
    EXPECT_EQ(*tcom::lookupClass(dir, "A.B"), dir / "libb.so");
    ASSERT_TRUE(tcom::unregisterClass(dir, "A.B"));
    EXPECT_FALSE(tcom::lookupClass(dir, "A.B").has_value());
    EXPECT_EQ(*tcom::lookupClass(dir, "C.D"), dir / "libc.so");
    fs::remove_all(dir);
}

TEST(Component, InProcessFactoryTakesPrecedence) {
    tcom::registerFactory(kClsCalcClassName, [] { return new FakeCalc(); });
    auto obj = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->get_CodError(), 4242);
    tcom::unregisterFactory(kClsCalcClassName);
    tcom::setComponentFolder(kProgram);
    auto real = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->get_CodError(), 0);
}
