/*
 * Checks how an engine object is made from its class name. CreateObject first looks for a factory
 * registered in the process; without one it finds the library through the class list in the
 * component folder, loads it and asks it for an object. The folder and the factories are state
 * shared by the whole process, so each test sets what it needs and the fixture restores it. The
 * list itself is tested on temporary folders, which leaves the one made by the build untouched.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "CalcInterface.h"
#include "Component.h"
#include "NullCalc.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kProgram = TARVIX_PROGRAM_DIR;

// Its code 4242 differs from the 0 of a new real engine, so a test can tell which of the two it
// was given.
class FakeCalc : public NullCalc {
public:
    bool get_Resultado() const override { return false; }
    std::int32_t get_CodError() const override { return 4242; }
    std::string get_DescripError() const override { return "fake"; }
};

// The tests choose the folder searched for the engine and may register a
// factory; both are put back as they were after each test.
class Component : public ::testing::Test {
protected:
    // Runs also when an ASSERT has ended the test early, so a fake factory cannot leak into the
    // next test.
    void TearDown() override {
        tcom::unregisterFactory(kClsCalcClassName);
        tcom::setComponentFolder(componentFolder_);
    }

private:
    // Read while the fixture is being constructed, before the test body can change the folder.
    fs::path componentFolder_ = tcom::componentFolder();
};

}  // namespace

TEST_F(Component, BuildRegisteredTheEngineClass) {
    auto lib = tcom::lookupClass(kProgram, kClsCalcClassName);
    ASSERT_TRUE(lib.has_value());
    EXPECT_EQ(lib->filename(), "libCALCTARVIX2.so");
    EXPECT_TRUE(fs::exists(*lib));
}

TEST_F(Component, CreatesTheEngineByClassName) {
    tcom::setComponentFolder(kProgram);
    auto obj = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(obj, nullptr) << tcom::lastCreateError();
    EXPECT_TRUE(obj->get_Resultado());
    EXPECT_EQ(obj->get_CodError(), 0);
    EXPECT_EQ(obj->get_DescripError(), "");

    // Each creation is a new object; the library can unload once none lives.
    void* h = dlopen((kProgram / "libCALCTARVIX2.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only if the library is already loaded, so this shows that
    // CreateObject loaded it. The handle also keeps the library in memory, which canUnload needs
    // once both objects are gone.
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

TEST_F(Component, UnknownNameOrMissingLibraryGivesNothing) {
    tcom::setComponentFolder(kProgram);
    EXPECT_EQ(tcom::CreateObject("Calculos_Tarvix_2.NoExiste"), nullptr);
    EXPECT_EQ(tcom::CreateObject(""), nullptr);

    TempFolder tmp;
    const fs::path& empty = tmp.path();
    tcom::setComponentFolder(empty);
    EXPECT_EQ(tcom::CreateObject(kClsCalcClassName), nullptr);
    EXPECT_FALSE(tcom::lastCreateError().empty());

    // A list entry pointing at a file that is not a library.
    { std::ofstream(empty / "roto.so") << "not a library"; }
    // Registering only writes the entry and does not look at the file; the failure comes when the
    // object is created.
    ASSERT_TRUE(tcom::registerClass(empty, kClsCalcClassName, "roto.so"));
    EXPECT_EQ(tcom::CreateObject(kClsCalcClassName), nullptr);
}

TEST_F(Component, RegisterAndUnregisterEditTheList) {
    TempFolder tmp;
    const fs::path& dir = tmp.path();
    EXPECT_FALSE(tcom::lookupClass(dir, "A.B").has_value());
    ASSERT_TRUE(tcom::registerClass(dir, "A.B", "liba.so"));
    ASSERT_TRUE(tcom::registerClass(dir, "C.D", "libc.so"));
    ASSERT_TRUE(tcom::registerClass(dir, "A.B", "libb.so"));  // re-registering replaces
    EXPECT_EQ(*tcom::lookupClass(dir, "A.B"), dir / "libb.so");
    ASSERT_TRUE(tcom::unregisterClass(dir, "A.B"));
    EXPECT_FALSE(tcom::lookupClass(dir, "A.B").has_value());
    // Removing one entry must leave the others in the list as they were.
    EXPECT_EQ(*tcom::lookupClass(dir, "C.D"), dir / "libc.so");
}

TEST_F(Component, InProcessFactoryTakesPrecedence) {
    tcom::registerFactory(kClsCalcClassName, [] { return new FakeCalc(); });
    auto obj = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->get_CodError(), 4242);
    // With the factory gone, the same name leads to the library again.
    tcom::unregisterFactory(kClsCalcClassName);
    tcom::setComponentFolder(kProgram);
    auto real = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->get_CodError(), 0);
}
