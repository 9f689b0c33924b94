// Failures of a database file told apart by what went wrong (the answers of
// tdb::Error), and the one busy wait of a user action shared by the program
// and the engine library it loads.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CalcInterface.h"
#include "Component.h"
#include "Database.h"
#include "DiskFaults.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kProgram = TARVIX_PROGRAM_DIR;

std::string bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small store with a few pages: the schema on page 1, the rows after it.
fs::path smallStore(const fs::path& folder) {
    const fs::path file = folder / "store.db";
    tdb::Connection c;
    EXPECT_TRUE(c.create(file));
    EXPECT_TRUE(
        c.executeScript("CREATE TABLE T (Nombre TEXT); CREATE INDEX ix_T ON T (Nombre);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                        "INSERT INTO T SELECT 'fila ' || i FROM n;"));
    return file;
}

// Overwrites every byte from `from` on, keeping the file's length.
void scribble(const fs::path& file, std::streamoff from) {
    const auto size = static_cast<std::streamoff>(fs::file_size(file));
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(from);
    for (std::streamoff i = from; i < size; ++i) f.put(static_cast<char>((i * 37 + 11) % 251));
}

struct Answers {
    bool busy, damaged, readOnly, full, missing, notAFile;
    bool operator==(const Answers&) const = default;
};

Answers answersOf(const tdb::Error& e) {
    return {e.busy(), e.damaged(), e.readOnly(), e.full(), e.missing(), e.notAFile()};
}

std::ostream& operator<<(std::ostream& os, const Answers& a) {
    return os << "busy " << a.busy << " damaged " << a.damaged << " readOnly " << a.readOnly << " full " << a.full
              << " missing " << a.missing << " notAFile " << a.notAFile;
}

}  // namespace

// Each fault gives exactly its own answer, names the file, and leaves the
// file as it was: a write refused by a full disk or a protected file changes
// no byte.
TEST(Failures, EachFaultGivesItsOwnAnswerAndLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> harm;  // done to a sound store before the statement
        std::optional<tdb::testing::DiskFaultKind> disk;
        Answers expected;
    };
    const Answers none{};
    auto with = [&](std::function<void(Answers&)> f) {
        Answers a = none;
        f(a);
        return a;
    };
    const std::vector<Case> cases = {
        {"bytes that are no database", [](const fs::path& f) { scribble(f, 0); }, std::nullopt,
         with([](Answers& a) { a.damaged = true; })},
        {"pages overwritten after the schema", [](const fs::path& f) { scribble(f, 4096); }, std::nullopt,
         with([](Answers& a) { a.damaged = true; })},
        {"a folder with the file's name",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f / "dentro");
         },
         std::nullopt, with([](Answers& a) { a.notAFile = true; })},
        {"no file", [](const fs::path& f) { fs::remove(f); }, std::nullopt, with([](Answers& a) { a.missing = true; })},
        {"a write-protected file", [](const fs::path&) {}, tdb::testing::DiskFaultKind::WriteProtected,
         with([](Answers& a) { a.readOnly = true; })},
        {"a full disk", [](const fs::path&) {}, tdb::testing::DiskFaultKind::Full,
         with([](Answers& a) { a.full = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path file = smallStore(tmp.path());
        ASSERT_GT(fs::file_size(file), 4096u * 2);
        c.harm(file);
        const bool isFile = fs::is_regular_file(file);
        const std::string before = isFile ? bytes(file) : std::string();
        std::optional<tdb::testing::DiskFault> disk;
        if (c.disk) disk.emplace(*c.disk);

        tdb::Connection conn;
        tdb::Error err;
        bool ok = conn.open(file, tdb::OpenMode::ReadWrite, &err);
        if (ok) {
            tdb::Recordset rs;
            ok = conn.query("SELECT Nombre FROM T WHERE Nombre = 'fila 150'", rs, &err) &&
                 conn.execute("UPDATE T SET Nombre = 'otra' WHERE Nombre = 'fila 150'", {}, &err);
        }
        ASSERT_FALSE(ok);
        EXPECT_EQ(answersOf(err), c.expected) << err.text;
        EXPECT_EQ(err.file, file);
        conn.close();
        disk.reset();
        if (isFile) {
            EXPECT_EQ(bytes(file), before);
        }
        EXPECT_EQ(fs::is_regular_file(file), isFile);
    }
}

// A transaction whose journal cannot be removed at its end (a folder made
// write-protected while a journal was already there) is in the file: a copy
// of the file alone holds it, and the journal is what undoes it. Only that
// commit is told so; another connection, which cannot remove the journal
// either, fails to reach the file. Once the journal can go, the next
// connection puts the file back as it was.
TEST(Failures, AWriteWhoseJournalCannotBeRemovedIsToldFromOneThatCannotBeReached) {
    TempFolder tmp;
    const fs::path file = smallStore(tmp.path());
    const fs::path journal = fs::path(file).concat("-journal");
    auto count = [](const fs::path& f, tdb::Error* err = nullptr) -> long {
        tdb::Connection c;
        tdb::Recordset rs;
        if (!c.open(f, tdb::OpenMode::ReadWrite, err) ||
            !c.query("SELECT COUNT(*) AS n FROM T WHERE Nombre = 'otra'", rs, err) || rs.recordCount() != 1)
            return -1;
        return static_cast<long>(rs.get("n").toInt64());
    };
    {
        tdb::testing::DiskFault disk(tdb::testing::DiskFaultKind::NoRemoval);
        tdb::Connection conn;
        ASSERT_TRUE(conn.open(file, tdb::OpenMode::ReadWrite));
        tdb::Transaction t(conn);
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(conn.execute("UPDATE T SET Nombre = 'otra'"));
        tdb::Error err;
        EXPECT_FALSE(t.commit(&err));
        EXPECT_TRUE(err.journalKept()) << err.text;
        EXPECT_TRUE(err.fileAccess());
        EXPECT_EQ(err.file, file);
        EXPECT_EQ(answersOf(err), Answers{});
        ASSERT_TRUE(fs::is_regular_file(journal));
        const fs::path copy = tmp.path() / "copia.db";
        fs::copy_file(file, copy);
        EXPECT_EQ(count(copy), 200);

        tdb::Error other;
        EXPECT_EQ(count(file, &other), -1);
        EXPECT_TRUE(other.fileAccess()) << other.text;
        EXPECT_FALSE(other.journalKept());
        EXPECT_TRUE(fs::is_regular_file(journal));
    }
    EXPECT_EQ(count(file), 0);
    EXPECT_FALSE(fs::exists(journal));
}

// The error of a file that cannot be opened, for whoever finds it so before
// opening it (the engine checks its cable database first): the same answers,
// text and file as a connection's own attempt.
TEST(Failures, AFileThatCannotBeOpenedIsTheErrorAConnectionGives) {
    struct Case {
        const char* name;
        bool folder;  // a folder takes the file's name
        Answers expected;
    };
    auto only = [](bool Answers::*answer) {
        Answers a{};
        a.*answer = true;
        return a;
    };
    const Case cases[] = {
        {"no file", false, only(&Answers::missing)},
        {"a folder with the file's name", true, only(&Answers::notAFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path file = tmp.path() / "Cables.db";
        if (c.folder) fs::create_directory(file);
        const tdb::Error made = tdb::Error::cannotOpen(file);
        EXPECT_TRUE(made);
        EXPECT_EQ(answersOf(made), c.expected);
        EXPECT_EQ(made.file, file);
        tdb::Connection conn;
        tdb::Error err;
        ASSERT_FALSE(conn.open(file, tdb::OpenMode::ReadOnly, &err));
        EXPECT_EQ(answersOf(err), answersOf(made));
        EXPECT_EQ(err.text, made.text);
        EXPECT_EQ(err.code(), made.code());
    }
}

namespace {

// Each test starts and ends as a new process: no user action counted, the
// default busy wait, the engine library looked for where it was before.
class OneLayer : public ::testing::Test {
protected:
    void SetUp() override { tdb::resetBusyWaits(); }
    void TearDown() override {
        tcom::setComponentFolder(componentFolder_);
        tdb::resetBusyWaits();
    }

private:
    fs::path componentFolder_ = tcom::componentFolder();
};

}  // namespace

// The program and the engine library it loads share one database layer: the
// wait of a user action spent by the engine's cable database is the wait of
// the whole action, so the program's own statement on the projects file does
// not wait again.
TEST_F(OneLayer, AUserActionTouchingBothDatabasesWaitsOnce) {
    TempFolder tmp;
    // The engine library reads the cable database of its own folder: a copy of
    // the program folder's library and database, so that locking it here
    // disturbs no other test.
    for (const char* f : {"libCALCTARVIX2.so", "Cables.db"}) fs::copy_file(kProgram / f, tmp.path() / f);
    ASSERT_TRUE(tcom::registerClass(tmp.path(), kClsCalcClassName, "libCALCTARVIX2.so"));
    tcom::setComponentFolder(tmp.path());
    auto engine = tcom::CreateObject(kClsCalcClassName);
    ASSERT_NE(engine, nullptr) << tcom::lastCreateError();
    std::vector<std::string> notices;
    engine->SetNotifier(
        [&](const std::string& text, const std::string&, EngineMessageIcon) { notices.push_back(text); });

    const fs::path projects = tmp.path() / "Proyectos.db";
    {
        tdb::Connection c;
        ASSERT_TRUE(c.create(projects));
        ASSERT_TRUE(
            c.executeScript("CREATE TABLE Proyectos (pro_Nombre TEXT); INSERT INTO Proyectos VALUES ('Obra');"));
    }
    // Another program holds both files, readers kept out.
    tdb::Connection otherCables, otherProjects;
    ASSERT_TRUE(otherCables.open(tmp.path() / "Cables.db", tdb::OpenMode::ReadWrite));
    ASSERT_TRUE(otherProjects.open(projects, tdb::OpenMode::ReadWrite));
    tdb::Transaction holdCables(otherCables, tdb::Transaction::Kind::Exclusive);
    tdb::Transaction holdProjects(otherProjects, tdb::Transaction::Kind::Exclusive);
    ASSERT_TRUE(holdCables.active() && holdProjects.active());
    ASSERT_TRUE(otherCables.execute("UPDATE CORRIENTE_CORTO_CIRCUITO SET Corriente_CC = 1"));
    ASSERT_TRUE(otherProjects.execute("UPDATE Proyectos SET pro_Nombre = 'x'"));

    tdb::setBusyWait(std::chrono::milliseconds(100));
    tdb::startUserAction();
    engine->get_Calc_ICC(false);  // the engine's lookup in its cable database
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);  // counted where the program counts its own

    tdb::Connection program;
    tdb::Error err;
    tdb::Recordset rs;
    EXPECT_FALSE(program.open(projects, tdb::OpenMode::ReadWrite, &err) &&
                 program.query("SELECT pro_Nombre FROM Proyectos", rs, &err));
    EXPECT_TRUE(err.busy()) << err.text;
    EXPECT_EQ(tdb::busyWaitsStarted(), 1);

    holdCables.rollback();
    holdProjects.rollback();
    engine.reset();
}
