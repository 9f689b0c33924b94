// Access to the two SQLite databases of the program folder (Cables.db and
// Proyectos.db). Used by the engine library and by the program alike, as one
// shared library (libtarvix_db.so in the program folder): a process holds one
// copy of the state kept here, the busy wait of a user action above all.
//
// Queries are written in the dialect the rest of the code uses (a few Jet
// words: TOP n, IIF(ISNULL(x),0,x), RIGHT(x,1), DELETE * FROM, an alias on
// UPDATE); they are rewritten here, in one place, so callers can keep the
// statement text for their trace and error files. Values typed by a user are
// bound parameters. Errors come back as an Error that tells what went wrong
// (busy, damaged, read-only, full ...) with the database's text; this layer
// never shows anything.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tarvix_db_export.h"

namespace tdb {

// A database error: what went wrong, the database's own text and the file
// concerned. Callers tell the failures apart by the answers below; the
// database's result code is kept for this layer and its logs only, and only
// this layer gives an error its kind.
struct TARVIX_DB_EXPORT Error {
    std::string text;            // the database's own text (English) or this layer's
    std::filesystem::path file;  // the database file, when known

    Error() = default;
    // The error of a database file that is no file to open: nothing has its
    // name (missing()), or a folder or anything else that is not a file has
    // it (notAFile()). The same error as a connection's attempt to open it.
    static Error cannotOpen(const std::filesystem::path& file);

    explicit operator bool() const { return code_ != 0 || !text.empty(); }
    // The database's result code (-1 for this layer's own errors), for logs.
    int code() const { return code_; }

    // Another connection holds the file (a writer, or a transaction kept open).
    bool busy() const;
    // The file is damaged, or is no database at all.
    bool damaged() const;
    // The file, or the folder it lies in, cannot be written.
    bool readOnly() const;
    // The disk holding the file is full.
    bool full() const;
    // There is no file of that name.
    bool missing() const;
    // A folder (or anything else that is not a file) has the file's name.
    bool notAFile() const;
    // The file, or the journal beside it, could not be opened, created or
    // removed: the cause lies on the disk (the file's folder or its journal
    // cannot be written, say), not in the data or the statement.
    bool fileAccess() const;
    // A row broke a rule of the table (a name that must be unique, say).
    bool constraint() const;
    // A transaction was written into the file but its journal, beside it,
    // could not be removed at the end (fileAccess() as well): the file holds
    // the transaction, the journal what the file was before it. The next
    // connection that can write and remove the journal puts the file back
    // as it was before the transaction; without the journal, nothing can.
    bool journalKept() const { return journalKept_; }

private:
    friend struct ErrorOrigin;  // this layer's code, which alone sets the kind
    int code_ = 0;
    bool journalKept_ = false;
};

// One value of a row or a parameter. Null is distinguishable from 0.
class TARVIX_DB_EXPORT Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    // Numeric reading: a Null or a text that is not a number gives `fallback`.
    double toDouble(double fallback = 0.0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    // Text reading: numbers in their shortest form with a point ("2.5", "25").
    // A Null gives the empty text.
    std::string toString() const;

    const Storage& storage() const { return v_; }
    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    Storage v_;
};

using Params = std::vector<Value>;

// The rows of one query, held in memory. Positioning follows the usual
// recordset model: BOF before the first row, EOF after the last.
class TARVIX_DB_EXPORT Recordset {
public:
    Recordset() = default;

    bool isOpen() const { return open_; }
    long recordCount() const { return static_cast<long>(rows_.size()); }
    bool bof() const { return !open_ || rows_.empty() || pos_ < 0; }
    bool eof() const { return !open_ || rows_.empty() || pos_ >= recordCount(); }

    void moveFirst() { pos_ = 0; }
    void moveLast() { pos_ = recordCount() - 1; }
    void moveNext() {
        if (pos_ < recordCount()) ++pos_;
    }
    void movePrevious() {
        if (pos_ >= 0) --pos_;
    }
    long position() const { return pos_; }

    // Field of the current row by name, without regard to ASCII case.
    // A missing field or no current row gives nullptr.
    const Value* field(std::string_view name) const;
    // Field by name that must exist: missing fields and no current row give Null.
    Value get(std::string_view name) const;
    bool hasField(std::string_view name) const { return columnIndex(name) >= 0; }
    const Value* field(int column) const;

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<std::vector<Value>>& rows() const { return rows_; }
    int columnIndex(std::string_view name) const;

    // Filled by Connection.
    void assign(std::vector<std::string> columns, std::vector<std::vector<Value>> rows);
    void close();

private:
    bool open_ = false;
    long pos_ = 0;
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
};

// How SQLite stores a value.
enum class StorageClass { Null, Integer, Real, Text, Blob };

// A value of a row as it is stored, read in place: `bytes` (a text's UTF-8
// bytes, or bytes) last only until the statement moves on.
struct Field {
    StorageClass storageClass = StorageClass::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view bytes;
};

// The row a statement stands on while Connection::scan steps it.
class TARVIX_DB_EXPORT Row {
public:
    explicit Row(void* statement) : statement_(statement) {}
    Field field(int column) const;

private:
    void* statement_;
};

enum class OpenMode {
    ReadOnly,
    ReadWrite,
    // Read only, by one thread alone, which spares SQLite its lock around
    // every call (each value read among them).
    ReadOnlyOneThread,
};

// A connection to one SQLite file. Opening a missing file is an error: a new,
// empty database is never created by accident. A statement that finds the
// file locked by another connection waits for it (see busyWait below).
// Prepared statements are kept between calls and reset after each, so no read
// transaction stays open and every query sees the file's current contents.
class TARVIX_DB_EXPORT Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open(const std::filesystem::path& file, OpenMode mode, Error* err = nullptr);
    // Creates the file when missing (used only where a database is built from
    // its schema on purpose).
    bool create(const std::filesystem::path& file, Error* err = nullptr);
    // Opens, read only and in memory, the database file whose bytes are
    // `image`; they must stay until the connection closes.
    bool openImage(std::string_view image, Error* err = nullptr);
    bool isOpen() const;
    void close();
    const std::filesystem::path& path() const { return path_; }
    // A number that names this connection for the whole run: never given to
    // another connection, even after this one is gone.
    std::uint64_t id() const { return id_; }

    // Runs a statement that returns rows (or not: INSERT/UPDATE/DELETE leave
    // `out` closed). The text is rewritten from the Jet dialect first.
    bool query(std::string_view sql, const Params& params, Recordset& out, Error* err = nullptr);
    bool query(std::string_view sql, Recordset& out, Error* err = nullptr) { return query(sql, {}, out, err); }
    // Steps a statement that returns rows, giving each to `each` in turn
    // without holding them; `each` returns false to stop. The text is run as
    // it is, not rewritten.
    bool scan(std::string_view sql, const Params& params, const std::function<bool(const Row&)>& each,
              Error* err = nullptr);
    // Runs a statement that returns no rows; `changes` receives the rows changed.
    bool execute(std::string_view sql, const Params& params = {}, Error* err = nullptr, int* changes = nullptr);
    // Runs several statements separated by ";" (schema scripts). No rewriting.
    bool executeScript(std::string_view sql, Error* err = nullptr);

    std::int64_t lastInsertRowId() const;

private:
    // Transactions are opened only through a Transaction (below).
    friend class Transaction;
    bool beginTransaction(const char* statement, Error* err);
    bool commitTransaction(Error* err);
    // Nothing to do (true) when no transaction is open.
    bool rollbackTransaction(Error* err);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path path_;
    std::uint64_t id_;
};

// A transaction on a connection, begun when the guard is made and rolled back
// when the guard goes out of scope without a commit: an early return or a
// failed step leaves the file as it was.
//
//   tdb::Transaction t(c, tdb::Transaction::Kind::Immediate, &err);
//   if (!t.active() || !c.execute(..., &err) || !t.commit(&err)) return false;
//
// The connection must outlive the guard.
class TARVIX_DB_EXPORT Transaction {
public:
    enum class Kind {
        Deferred,   // takes the file's locks as the statements need them (a read keeps one state of the file)
        Immediate,  // takes the write lock at once: no other writer until the end
        Exclusive   // keeps every other connection out, readers too
    };

    // Begins the transaction; active() tells whether it began (`err` says why not).
    explicit Transaction(Connection& connection, Kind kind = Kind::Immediate, Error* err = nullptr);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Begun, and neither committed nor rolled back yet.
    bool active() const { return active_; }
    // Makes the changes permanent. On failure the transaction stays open and
    // is rolled back by rollback() or when the guard goes.
    bool commit(Error* err = nullptr);
    // Undoes the changes now. On failure the transaction stays open, as
    // after a failed commit.
    bool rollback(Error* err = nullptr);

private:
    Connection& connection_;
    bool active_ = false;
};

// --- waiting for a file locked by another connection ---------------------------
//
// A statement that finds the file locked (another program writing, or holding
// a transaction open) waits for the lock to go, up to busyWait(). By default
// every statement has a wait of its own. Once startUserAction() has been
// called, all statements up to the next call share one wait: when the lock is
// still held at its end, that statement and every later one of the same
// action fail at once with "database is locked" instead of waiting again, so
// one user action never freezes longer than one wait. The program calls
// startUserAction() for each click or key press of the user.
// The wait a statement (or, once the program counts user actions, a whole
// action) gives another program to let the file go.
inline constexpr std::chrono::milliseconds kDefaultBusyWait{3000};
TARVIX_DB_EXPORT void setBusyWait(std::chrono::milliseconds wait);
TARVIX_DB_EXPORT std::chrono::milliseconds busyWait();
TARVIX_DB_EXPORT void startUserAction();
// Waits begun since the last startUserAction() (per statement before it).
TARVIX_DB_EXPORT int busyWaitsStarted();
// Back to the state of a new process: no user action counted (every
// statement waits on its own), the default wait, no wait begun.
TARVIX_DB_EXPORT void resetBusyWaits();

// --- the program folder and the two logical database names -------------------

// The folder that holds the program, the engine library and the databases.
// Defaults to the folder of the running executable; tests and the engine
// library set it explicitly.
TARVIX_DB_EXPORT std::filesystem::path programFolder();
TARVIX_DB_EXPORT void setProgramFolder(const std::filesystem::path& folder);

// The logical names of the two databases, by which every reader and writer
// names them: the cable catalogue and the projects store.
// databaseFileName() maps them to their files.
inline constexpr const char* kCablesDatabase = "Cables.mdb";
inline constexpr const char* kProjectsDatabase = "Proyectos.mdb";

// "Cables.mdb" -> "Cables.db", "Proyectos.mdb" -> "Proyectos.db" (any case);
// other names are returned unchanged.
TARVIX_DB_EXPORT std::string databaseFileName(std::string_view logicalName);
// programFolder() / databaseFileName(logicalName)
TARVIX_DB_EXPORT std::filesystem::path databasePath(std::string_view logicalName);

// --- SQL text helpers ---------------------------------------------------------

// Rewrites the Jet words the program's statements use into SQLite:
//   SELECT [DISTINCT] TOP n ...     -> SELECT [DISTINCT] ... LIMIT n
//   IIF(ISNULL(x),0,x)              -> IFNULL(x,0)
//   RIGHT(x,1)                      -> substr(x,-1)
//   DELETE * FROM                   -> DELETE FROM
//   UPDATE t a SET a.c = ...        -> UPDATE t SET c = ...
// Text between single quotes is never touched.
TARVIX_DB_EXPORT std::string rewriteJetSql(std::string_view sql);

// A number as statement text: a point as decimal separator and the shortest
// form that reads back as the same value (a single 0.7 is "0.7").
TARVIX_DB_EXPORT std::string sqlNumber(float v);
TARVIX_DB_EXPORT std::string sqlNumber(double v);
TARVIX_DB_EXPORT std::string sqlNumber(long long v);
// A text value between single quotes with every quote inside doubled.
TARVIX_DB_EXPORT std::string sqlQuote(std::string_view text);
// The double that a float's shortest text denotes: 0.7f -> 0.7 (not
// 0.699999988...). Bind this when a stored REAL is compared with "=".
TARVIX_DB_EXPORT double floatAsDecimal(float v);

}  // namespace tdb
