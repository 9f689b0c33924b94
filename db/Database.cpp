/*
 * Carries SQL from callers to SQLite and brings rows, counts and errors back. In query and execute
 * the text is first rewritten from the Jet dialect, then looked up among the connection's prepared
 * statements, bound and run; query copies the rows into a Recordset, so nothing points into SQLite
 * afterwards. Scan and executeScript pass their text on as it is and keep no statement. Failures
 * are turned into an Error, whose kind is read from SQLite's extended result code. A lock held
 * elsewhere leads to a busy handler that draws on one process-wide, mutex-guarded state, so
 * connections and threads can share one deadline.
 */
#include "Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <regex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "TextFold.h"

namespace tdb {

namespace {

// ASCII letters folded, every other byte as it is (the C library's tolower
// would also consult the locale, on every byte of every column lookup).
constexpr unsigned char asciiLower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The lengths are compared first, and the letters are folded just where two bytes differ, so equal
// names cost a plain byte comparison. Bytes of UTF-8 letters outside ASCII must match exactly.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y && asciiLower(x) != asciiLower(y)) return false;
    }
    return true;
}

// Whether `text` holds `word`, ASCII letters compared without regard to
// case, as the rewrite's patterns compare them.
bool icontains(std::string_view text, std::string_view word) {
    // Used as a cheap gate before a regex, so a false hit does no harm: "STOP" holds "TOP", and
    // the pattern's word boundaries then decide.
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char x, char y) {
               return asciiLower(static_cast<unsigned char>(x)) == asciiLower(static_cast<unsigned char>(y));
           }) != text.end();
}

// A case-blind pattern compiled the first time it is needed: compiling
// one costs far more than a run on a statement, and a process may never
// send a statement with its keyword.
class LazyRegex {
public:
    // Keeps the pointer, not a copy of the text, so the pattern must outlive the object; the
    // string literals passed in this code do.
    explicit LazyRegex(const char* pattern) : pattern_(pattern) {}
    const std::regex& get() const {
        // Threads that arrive together wait for one of them to compile. The members are mutable so
        // that a const static object can still be filled here.
        std::call_once(once_, [this] { regex_.emplace(pattern_, std::regex::icase); });
        return *regex_;
    }

private:
    const char* pattern_;
    mutable std::once_flag once_;
    mutable std::optional<std::regex> regex_;
};

// The type of v decides the digits: to_chars gives the shortest text that reads back as the same
// T. A float 0.7 gives "0.7", while the same value widened to double first would give
// "0.699999988079071".
template <typename T>
std::string shortest(T v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    if (res.ec != std::errc()) return "0";
    std::string s(buf, res.ptr);
    // A negative zero would otherwise be written with its sign; it is given the same text as a
    // plain zero.
    if (s == "-0") s = "0";
    return s;
}

// Locale-independent reading of a number text with a point (strtod follows
// the process locale, which the program sets from the user's settings).
double parseDouble(std::string_view t, double fallback) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are stripped first: "
    // +2.5" is read as 2.5. Empty or blank text gives the fallback.
    size_t b = t.find_first_not_of(" \t");
    if (b == std::string_view::npos) return fallback;
    t.remove_prefix(b);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double d = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), d);
    // Covers text that does not begin with a number and numbers outside the range of a double.
    if (res.ec != std::errc()) return fallback;
    return d;
}

}  // namespace

// Gives an error its kind; Error lets no one else do it.
struct ErrorOrigin {
    // A named struct outside the unnamed namespaces, because Error's friend declaration means
    // tdb::ErrorOrigin; a struct of the same name inside an unnamed namespace would be another
    // type, without access to code_.
    static Error make(int code, std::string text, const std::filesystem::path& file) {
        Error e;
        e.code_ = code;
        e.text = std::move(text);
        e.file = file;
        return e;
    }
    static void keepJournal(Error& e) { e.journalKept_ = true; }
};

namespace {

// Callers may pass a null err when they don't want the details, so this check spares them their
// own.
void setError(Error* err, int code, std::string text, const std::filesystem::path& file = {}) {
    if (err) *err = ErrorOrigin::make(code, std::move(text), file);
}

// The extended code is preferred because some answers of Error need it: a journal that could not
// be removed is SQLITE_IOERR_DELETE (2570), which the primary code reduces to a general I/O error
// (10). An exception that carries no code gives -1.
int codeOf(const SQLite::Exception& e) {
    if (e.getExtendedErrorCode() > 0) return e.getExtendedErrorCode();
    return e.getErrorCode() ? e.getErrorCode() : -1;
}

// Names equal without regard to letter case; in alphabetical order an
// accented letter sorts beside its base letter.
int foldCollation(void*, int la, const void* a, int lb, const void* b) {
    // SQLite hands over text without a terminating zero, so the lengths it passes set the ends of
    // the views.
    return compareFolded(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                         std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}

void foldFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text must be asked for before the byte count: for an argument that is a number, this
    // call converts it, and the count then belongs to the converted text.
    const unsigned char* t = sqlite3_value_text(argv[0]);
    int n = sqlite3_value_bytes(argv[0]);
    std::string f = foldText(std::string_view(reinterpret_cast<const char*>(t), static_cast<size_t>(n)));
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because f is destroyed when this
    // function returns.
    sqlite3_result_text(ctx, f.c_str(), static_cast<int>(f.size()), SQLITE_TRANSIENT);
}

// Shared state of the busy waits (see startUserAction).
struct BusyState {
    // Guards the fields below; the busy handler and the functions that set or read the waits take
    // it, possibly from different threads.
    std::mutex mutex;
    std::chrono::milliseconds wait = kDefaultBusyWait;
    bool perAction = false;  // true once startUserAction() has been called
    // Tells whether the current action has met a lock yet. The deadline is set at the first lock,
    // not when the action starts, so time spent computing beforehand does not shorten the wait.
    bool deadlineSet = false;
    std::chrono::steady_clock::time_point deadline;
    int waits = 0;
};

BusyState& busy() {
    // Created at first use, so it is ready even for code that runs while other static objects are
    // still being initialised.
    static BusyState s;
    return s;
}

// Pauses between two tries at a locked file: short at first, so that a lock
// held for a moment costs little, then longer, so that a long wait does not
// keep the processor busy. After the table, every pause is the last one.
constexpr std::chrono::milliseconds kBusyPauses[] = {
    std::chrono::milliseconds(1),  std::chrono::milliseconds(2),  std::chrono::milliseconds(5),
    std::chrono::milliseconds(10), std::chrono::milliseconds(15), std::chrono::milliseconds(20),
    std::chrono::milliseconds(25), std::chrono::milliseconds(25), std::chrono::milliseconds(25),
    std::chrono::milliseconds(50), std::chrono::milliseconds(50), std::chrono::milliseconds(100)};
constexpr int kBusyPauseCount = static_cast<int>(std::size(kBusyPauses));

// Start of the current statement's wait, per connection.
struct BusyContext {
    // Used while waits are per statement; the busy handler writes it on the first try of a wait
    // and reads it on the later ones.
    std::chrono::steady_clock::time_point start;
};

// SQLite's busy handler: true (1) to try again after a short sleep, 0 to
// give up with SQLITE_BUSY.
int busyHandler(void* ctx, int count) {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    steady_clock::time_point deadline;
    {
        // The lock covers reading and setting the deadline and is released before the sleep below;
        // otherwise one waiting thread would hold up the others and the callers of
        // startUserAction.
        BusyState& b = busy();
        std::lock_guard<std::mutex> lock(b.mutex);
        // In this mode the first lock met fixes the deadline and later statements, on whatever
        // connection, reuse it. Once it has passed, a statement that meets a lock gets 0 on its
        // first call, until startUserAction clears deadlineSet.
        if (b.perAction) {
            if (!b.deadlineSet) {
                b.deadlineSet = true;
                b.deadline = now + b.wait;
                ++b.waits;
            }
            deadline = b.deadline;
        } else {
            auto* c = static_cast<BusyContext*>(ctx);
            // SQLite passes the number of earlier calls for the same wait, so 0 marks a new one:
            // it starts the clock and is counted once, however many tries follow.
            if (count == 0) {
                c->start = now;
                ++b.waits;
            }
            deadline = c->start + b.wait;
        }
    }
    if (now >= deadline) return 0;
    // The count is capped at 11, the last index of the table. The twelve pauses add up to 328 ms,
    // and from then on each try is 100 ms apart.
    const milliseconds step = kBusyPauses[std::min(count, kBusyPauseCount - 1)];
    // The last pause is cut to the time left, so the sleep asked for does not reach past the
    // deadline. With the default 3000 ms and 328 ms spent in the table, 26 full pauses of 100 ms
    // leave about 72 ms for the last one.
    std::this_thread::sleep_for(std::min<steady_clock::duration>(step, deadline - now));
    return 1;
}

// Splits `sql` into alternating runs outside and inside single quotes so that
// rewrites never touch text literals.
template <typename F>
std::string mapUnquoted(const std::string& sql, F f) {
    // For "a 'it''s' b", f receives "a " and then " b", while 'it''s' is copied as it stands. f
    // sees each run on its own, so a pattern cannot match across a literal.
    std::string out;
    std::string run;
    bool inQuote = false;
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (!inQuote) {
            if (c == '\'') {
                out += f(run);
                run.clear();
                inQuote = true;
                out += c;
            } else {
                run += c;
            }
        } else {
            out += c;
            if (c == '\'') {
                // A doubled quote inside a literal stands for one quote character and does not end
                // it. Both are copied and the second is skipped, or it would be taken for the
                // closing quote.
                if (i + 1 < sql.size() && sql[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                } else {
                    inQuote = false;
                }
            }
        }
    }
    // A text that ends inside an unclosed literal has already been copied up to its end, and run
    // is empty then; f is called here for the part after the last literal.
    out += inQuote ? run : f(run);
    return out;
}

}  // namespace

// --- Error -------------------------------------------------------------------

namespace {
int primary(int code) {
    // The low byte of an extended code is its primary code: 2570 & 0xFF is 10. Negative codes are
    // this layer's own and stay as they are, since masking would turn -1 into 255.
    return code > 0 ? code & 0xFF : code;
}
}  // namespace

// The two codes set here are what missing() and notAFile() look for. The error_code overload keeps
// exists() from throwing; a path that cannot be examined counts as not found.
Error Error::cannotOpen(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return ErrorOrigin::make(SQLITE_CANTOPEN_ISDIR, "'" + file.string() + "' no es un archivo de base de datos.",
                                 file);
    return ErrorOrigin::make(SQLITE_CANTOPEN, "No se encuentra el archivo de base de datos '" + file.string() + "'.",
                             file);
}

bool Error::busy() const {
    return primary(code_) == SQLITE_BUSY || primary(code_) == SQLITE_LOCKED;
}
bool Error::damaged() const {
    return primary(code_) == SQLITE_CORRUPT || primary(code_) == SQLITE_NOTADB || primary(code_) == SQLITE_FORMAT;
}
bool Error::readOnly() const {
    return primary(code_) == SQLITE_READONLY;
}
bool Error::full() const {
    return primary(code_) == SQLITE_FULL;
}
bool Error::missing() const {
    std::error_code ec;
    // Compares the whole code, so SQLITE_CANTOPEN_ISDIR does not count as missing. The disk is
    // looked at when the question is asked: a file that exists but could not be opened gives
    // false, and the answer may change if the file appears later.
    return code_ == SQLITE_CANTOPEN && (file.empty() || !std::filesystem::exists(file, ec));
}
bool Error::notAFile() const {
    return code_ == SQLITE_CANTOPEN_ISDIR;
}
bool Error::fileAccess() const {
    // The primary code takes in all the ways of failing to open, missing() and notAFile() among
    // them. The journal's removal is compared in full, because other I/O errors share its primary
    // code.
    return primary(code_) == SQLITE_CANTOPEN || code_ == SQLITE_IOERR_DELETE;
}
bool Error::constraint() const {
    return primary(code_) == SQLITE_CONSTRAINT;
}

// --- Value -------------------------------------------------------------------

double Value::toDouble(double fallback) const {
    // An integer beyond 2^53 may be rounded here, as a double cannot hold them all.
    if (auto p = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*p);
    if (auto p = std::get_if<double>(&v_)) return *p;
    if (auto p = std::get_if<std::string>(&v_)) {
        return parseDouble(*p, fallback);
    }
    return fallback;
}

std::int64_t Value::toInt64(std::int64_t fallback) const {
    if (auto p = std::get_if<std::int64_t>(&v_)) return *p;
    if (auto p = std::get_if<double>(&v_)) return static_cast<std::int64_t>(*p);
    if (auto p = std::get_if<std::string>(&v_)) {
        double d = parseDouble(*p, static_cast<double>(fallback));
        // The limits lie just inside the range of int64 (about 9.223e18), so the cast below is
        // defined. Writing the test as a negation also sends NaN to the fallback, since its
        // comparisons are false. A fraction is cut off: "2.9" gives 2.
        if (!(d >= -9.2e18 && d <= 9.2e18)) return fallback;
        return static_cast<std::int64_t>(d);
    }
    return fallback;
}

std::string Value::toString() const {
    if (auto p = std::get_if<std::int64_t>(&v_)) return std::to_string(*p);
    if (auto p = std::get_if<double>(&v_)) return shortest(*p);
    if (auto p = std::get_if<std::string>(&v_)) return *p;
    return {};
}

// --- Recordset ---------------------------------------------------------------

int Recordset::columnIndex(std::string_view name) const {
    // With two columns of the same name, as a join can give, the first one wins.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (iequals(columns_[i], name)) return static_cast<int>(i);
    return -1;
}

const Value* Recordset::field(std::string_view name) const {
    // An unknown name arrives as -1, which the overload by number answers with nullptr.
    return field(columnIndex(name));
}

const Value* Recordset::field(int column) const {
    // bof() and eof() are both true for a closed or empty recordset, so this one test also
    // protects the index into rows_. The pointer returned points into rows_ and is valid until the
    // next assign() or close().
    if (column < 0 || bof() || eof()) return nullptr;
    const auto& row = rows_[static_cast<size_t>(pos_)];
    if (static_cast<size_t>(column) >= row.size()) return nullptr;
    return &row[static_cast<size_t>(column)];
}

Value Recordset::get(std::string_view name) const {
    const Value* v = field(name);
    // Returns a copy, which outlives the recordset. A missing field and a stored Null look the
    // same here; hasField() tells them apart.
    return v ? *v : Value();
}

void Recordset::assign(std::vector<std::string> columns, std::vector<std::vector<Value>> rows) {
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    // Starts on the first row. With no rows, bof() and eof() are both true although the recordset
    // is open.
    pos_ = 0;
    open_ = true;
}

void Recordset::close() {
    open_ = false;
    columns_.clear();
    rows_.clear();
    pos_ = 0;
}

// --- Connection --------------------------------------------------------------

struct Connection::Impl {
    // Declared before the cache so that it is destroyed after it: members go in reverse order, and
    // the statements must be finalized before their database closes.
    std::unique_ptr<SQLite::Database> db;
    // SQLite keeps this address for the busy handler. Impl lives on the heap, so moving the
    // Connection leaves the address valid.
    BusyContext busyContext;
    // Keyed by the rewritten text, so two spellings that rewrite to the same SQL share one
    // statement.
    std::map<std::string, std::unique_ptr<SQLite::Statement>> cache;

    // rewriteJetSql with the texts already rewritten kept for the whole
    // process: the rewrite costs far more than running a prepared statement.
    // Bounded, since texts with spliced numbers need not repeat.
    static std::string rewrite(std::string_view sql) {
        static std::mutex mutex;
        static std::unordered_map<std::string, std::string> rewritten;
        std::string key(sql);
        {
            // Held for the lookup and again for the insertion, but not during the rewrite. Two
            // threads may therefore rewrite the same text at once; the second emplace then changes
            // nothing, and both have the same result.
            std::lock_guard<std::mutex> lock(mutex);
            auto it = rewritten.find(key);
            if (it != rewritten.end()) return it->second;
        }
        std::string text = rewriteJetSql(sql);
        std::lock_guard<std::mutex> lock(mutex);
        // Emptying the whole map is harmless to callers, because they received copies; a text that
        // comes back is simply rewritten again.
        if (rewritten.size() >= 1024) rewritten.clear();
        rewritten.emplace(std::move(key), text);
        return text;
    }

    // The reference belongs to the cache and is valid until its entry is erased or the connection
    // closes. When preparing fails the constructor throws, and nothing is stored.
    SQLite::Statement& prepare(const std::string& sql) {
        auto it = cache.find(sql);
        if (it != cache.end()) {
            it->second->reset();
            // reset() keeps the old bindings. Without this call, a run that passes fewer
            // parameters than the last one would reuse the earlier values instead of Null.
            it->second->clearBindings();
            return *it->second;
        }
        auto stmt = std::make_unique<SQLite::Statement>(*db, sql);
        auto& ref = *stmt;
        cache.emplace(sql, std::move(stmt));
        return ref;
    }

    // These registrations belong to one SQLite handle, so each way of opening repeats them, and
    // does so before its first statement: reading the schema can already meet a lock and need the
    // busy handler.
    void registerFunctions() {
        sqlite3* h = db->getHandle();
        sqlite3_create_collation(h, "FOLD", SQLITE_UTF8, nullptr, &foldCollation);
        sqlite3_create_function(h, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &foldFunction, nullptr,
                                nullptr);
        sqlite3_busy_handler(h, &busyHandler, &busyContext);
    }
};

namespace {
std::uint64_t nextConnectionId() {
    // Atomic, so connections made on several threads get different numbers. The count starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Connection::Connection() : impl_(std::make_unique<Impl>()), id_(nextConnectionId()) {}
// Defined here, where Impl is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
Connection::~Connection() = default;
// The number follows the open database to its new owner, and the emptied object gets a fresh one,
// so the two never share an id. The source is left without an Impl; isOpen() allows for that and
// close() makes a new one.
Connection::Connection(Connection&& o) noexcept
    : impl_(std::move(o.impl_)), path_(std::move(o.path_)), id_(std::exchange(o.id_, nextConnectionId())) {}
Connection& Connection::operator=(Connection&& o) noexcept {
    if (this != &o) {
        // Replacing the pointer destroys the Impl held until now, which finalizes its statements
        // and closes its database.
        impl_ = std::move(o.impl_);
        path_ = std::move(o.path_);
        id_ = std::exchange(o.id_, nextConnectionId());
    }
    return *this;
}

bool Connection::open(const std::filesystem::path& file, OpenMode mode, Error* err) {
    close();
    std::error_code ec;
    // Checked before SQLite is called, so that a missing file and a folder get their own distinct
    // errors.
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (err) *err = Error::cannotOpen(file);
        return false;
    }
    try {
        // Neither mode includes OPEN_CREATE. NOMUTEX drops SQLite's own locking of the connection,
        // hence the demand in OpenMode that one thread alone uses it.
        const int flags = mode == OpenMode::ReadWrite           ? SQLite::OPEN_READWRITE
                          : mode == OpenMode::ReadOnlyOneThread ? SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX
                                                                : SQLite::OPEN_READONLY;
        impl_->db = std::make_unique<SQLite::Database>(file.string(), flags);
        impl_->registerFunctions();
        // Touch the schema now so that a damaged file fails at open time.
        impl_->db->exec("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        // A connection whose schema cannot be read is dropped, so isOpen() is false after a
        // failure. The path stays empty as well, since it is set on success alone.
        impl_->db.reset();
        setError(err, codeOf(e), e.what(), file);
        return false;
    }
    path_ = file;
    return true;
}

bool Connection::create(const std::filesystem::path& file, Error* err) {
    close();
    try {
        impl_->db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        impl_->registerFunctions();
        // Run here as in open(): an existing file is opened and kept, and one that is not a
        // database is refused now instead of at the first real statement.
        impl_->db->exec("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        impl_->db.reset();
        setError(err, codeOf(e), e.what(), file);
        return false;
    }
    path_ = file;
    return true;
}

bool Connection::openImage(std::string_view image, Error* err) {
    close();
    try {
        impl_->db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
        // sqlite3_deserialize takes a pointer to non-const bytes; the read-only flag below keeps
        // SQLite from writing to them. No flag hands over ownership, so the buffer remains the
        // caller's. The size is given twice, as content and as capacity, leaving no room to grow.
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(image.data()));
        const auto size = static_cast<sqlite3_int64>(image.size());
        const int rc =
            sqlite3_deserialize(impl_->db->getHandle(), "main", bytes, size, size, SQLITE_DESERIALIZE_READONLY);
        if (rc != SQLITE_OK) throw SQLite::Exception(impl_->db->getHandle(), rc);
        impl_->registerFunctions();
        impl_->db->exec("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        impl_->db.reset();
        setError(err, codeOf(e), e.what());
        return false;
    }
    path_ = ":memory:";
    return true;
}

bool Connection::isOpen() const {
    return impl_ && impl_->db != nullptr;
}

void Connection::close() {
    // A connection that was moved from has no Impl; making one here lets it be opened again, since
    // the opening methods begin with close().
    if (!impl_) impl_ = std::make_unique<Impl>();
    // The statements go first: a database handle cannot be closed fully while prepared statements
    // still refer to it.
    impl_->cache.clear();
    impl_->db.reset();
    path_.clear();
}

namespace {

void bindAll(SQLite::Statement& st, const Params& params) {
    int n = st.getBindParameterCount();
    // Stops at the shorter of the two counts: surplus values are ignored, and placeholders without
    // a value stay Null. SQLite numbers its parameters from 1, hence idx.
    for (int i = 0; i < n && i < static_cast<int>(params.size()); ++i) {
        const auto& s = params[static_cast<size_t>(i)].storage();
        int idx = i + 1;
        if (std::holds_alternative<std::monostate>(s))
            st.bind(idx);
        else if (auto p = std::get_if<std::int64_t>(&s))
            st.bind(idx, static_cast<int64_t>(*p));
        else if (auto p = std::get_if<double>(&s))
            st.bind(idx, *p);
        else
            st.bind(idx, std::get<std::string>(s));
    }
}

}  // namespace

bool Connection::query(std::string_view sql, const Params& params, Recordset& out, Error* err) {
    // Done before anything can fail, so after an error the caller does not find the rows of an
    // earlier query.
    out.close();
    if (!isOpen()) {
        setError(err, SQLITE_MISUSE, "La conexión con la base de datos no está abierta.", path_);
        return false;
    }
    std::string text = Impl::rewrite(sql);
    SQLite::Statement* st = nullptr;
    try {
        st = &impl_->prepare(text);
        bindAll(*st, params);
        int ncol = st->getColumnCount();
        // No columns means the statement returns no rows, an INSERT for example. It is run, and
        // out stays closed although the call succeeds.
        if (ncol == 0) {
            st->exec();
            st->reset();
            return true;
        }
        std::vector<std::string> cols;
        cols.reserve(static_cast<size_t>(ncol));
        for (int c = 0; c < ncol; ++c) cols.emplace_back(st->getColumnName(c));
        std::vector<std::vector<Value>> rows;
        while (st->executeStep()) {
            std::vector<Value> row;
            row.reserve(static_cast<size_t>(ncol));
            for (int c = 0; c < ncol; ++c) {
                SQLite::Column col = st->getColumn(c);
                switch (col.getType()) {
                    case SQLITE_INTEGER:
                        row.emplace_back(static_cast<std::int64_t>(col.getInt64()));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(col.getDouble());
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    // Text and blobs both end up as a string with their full length, so a
                    // Recordset does not tell them apart; scan() does.
                    default:
                        row.emplace_back(col.getString());
                        break;
                }
            }
            rows.push_back(std::move(row));
        }
        // Ends the read that the statement holds on the file; left standing in the cache, it could
        // keep other connections from writing. The rows are handed to out afterwards, so out is
        // filled only when the whole read went well.
        st->reset();
        out.assign(std::move(cols), std::move(rows));
        return true;
    } catch (const SQLite::Exception& e) {
        if (st) {
            try {
                // Resetting after a failed step can report the same failure again as an exception;
                // it is swallowed so that the original error reaches the caller.
                st->reset();
            } catch (...) {
            }
        }
        // The failed statement is destroyed, not kept, and the next call with this text prepares a
        // new one. From here on st no longer points to anything.
        impl_->cache.erase(text);
        setError(err, codeOf(e), e.what(), path_);
        return false;
    } catch (const std::exception& e) {
        impl_->cache.erase(text);
        setError(err, -1, e.what(), path_);
        return false;
    }
}

Field Row::field(int column) const {
    Field f;
    // The constructor takes a void pointer so that the header needs no SQLite types; it must be a
    // sqlite3_stmt standing on a row.
    sqlite3_value* v = sqlite3_column_value(static_cast<sqlite3_stmt*>(statement_), column);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            f.storageClass = StorageClass::Integer;
            f.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            f.storageClass = StorageClass::Real;
            f.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
            f.storageClass = StorageClass::Text;
            // The braces evaluate from left to right, so the text is fetched before its length,
            // the order SQLite asks for.
            f.bytes = {reinterpret_cast<const char*>(sqlite3_value_text(v)),
                       static_cast<std::size_t>(sqlite3_value_bytes(v))};
            break;
        case SQLITE_BLOB: {
            f.storageClass = StorageClass::Blob;
            const void* data = sqlite3_value_blob(v);
            // SQLite gives a null pointer for a blob of no length; bytes then stays empty while
            // the storage class still says Blob.
            if (data) f.bytes = {static_cast<const char*>(data), static_cast<std::size_t>(sqlite3_value_bytes(v))};
            break;
        }
        default:
            break;
    }
    return f;
}

bool Connection::scan(std::string_view sql, const Params& params, const std::function<bool(const Row&)>& each,
                      Error* err) {
    if (!isOpen()) {
        setError(err, SQLITE_MISUSE, "La conexión con la base de datos no está abierta.", path_);
        return false;
    }
    sqlite3* handle = impl_->db->getHandle();
    sqlite3_stmt* raw = nullptr;
    // The length is passed because a string_view need not end in a zero. Just the first statement
    // of the text is compiled; whatever follows it is not run.
    int rc = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    // Finalizes the statement on every way out, also when the callback throws. Finalizing a null
    // pointer does nothing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    const int count = raw ? sqlite3_bind_parameter_count(raw) : 0;
    // rc carries the first failure out of the loop and past the stepping below. A Null matches
    // none of the branches and needs no binding, since the parameters of a fresh statement start
    // as Null.
    for (int i = 0; rc == SQLITE_OK && i < count && i < static_cast<int>(params.size()); ++i) {
        const auto& v = params[static_cast<std::size_t>(i)].storage();
        if (const auto* whole = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(raw, i + 1, *whole);
        else if (const auto* real = std::get_if<double>(&v))
            rc = sqlite3_bind_double(raw, i + 1, *real);
        else if (const auto* text = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text(raw, i + 1, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK && raw) {
        // One Row serves the whole scan: it reads whatever row the statement stands on, so it is
        // of use only inside the callback.
        const Row row(raw);
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
            if (!each(row)) {
                // Stopping at the callback's wish is reported like reaching the end, as success.
                rc = SQLITE_DONE;
                break;
            }
    }
    // An empty text or a mere comment prepares without error but gives no statement; that counts
    // as done.
    if (rc == SQLITE_DONE || (rc == SQLITE_OK && !raw)) return true;
    // The code and message are read while the statement still exists: it is finalized when the
    // function returns, and later calls on the handle may replace them.
    setError(err, sqlite3_extended_errcode(handle), sqlite3_errmsg(handle), path_);
    return false;
}

bool Connection::execute(std::string_view sql, const Params& params, Error* err, int* changes) {
    // Set first, so that the caller reads 0 after any failure.
    if (changes) *changes = 0;
    if (!isOpen()) {
        setError(err, SQLITE_MISUSE, "La conexión con la base de datos no está abierta.", path_);
        return false;
    }
    std::string text = Impl::rewrite(sql);
    try {
        SQLite::Statement& st = impl_->prepare(text);
        bindAll(st, params);
        int n = st.exec();
        st.reset();
        if (changes) *changes = n;
        return true;
    } catch (const SQLite::Exception& e) {
        // Destroying the statement also ends whatever it had begun, so no reset is needed on this
        // path.
        impl_->cache.erase(text);
        setError(err, codeOf(e), e.what(), path_);
        return false;
    }
}

bool Connection::executeScript(std::string_view sql, Error* err) {
    if (!isOpen()) {
        setError(err, SQLITE_MISUSE, "La conexión con la base de datos no está abierta.", path_);
        return false;
    }
    try {
        // The string copy supplies the terminating zero that SQLite's script call relies on.
        // Statements run in order up to the first failure; those before it stay in effect unless a
        // transaction around them is rolled back.
        impl_->db->exec(std::string(sql));
        return true;
    } catch (const SQLite::Exception& e) {
        setError(err, codeOf(e), e.what(), path_);
        return false;
    }
}

bool Connection::beginTransaction(const char* statement, Error* err) {
    return executeScript(statement, err);
}
bool Connection::commitTransaction(Error* err) {
    // Collected here and not in err, because the code must be examined and the journal mark set
    // even when the caller passed no err.
    Error e;
    if (executeScript("COMMIT", &e)) return true;
    // The pages are in the file by the time the journal is removed: the
    // journal is all that can undo them now.
    if (e.code() == SQLITE_IOERR_DELETE) ErrorOrigin::keepJournal(e);
    if (err) *err = std::move(e);
    return false;
}
bool Connection::rollbackTransaction(Error* err) {
    // SQLite may have rolled back already (a failed commit on a full disk).
    if (!isOpen() || sqlite3_get_autocommit(impl_->db->getHandle())) return true;
    return executeScript("ROLLBACK", err);
}

// --- Transaction ---------------------------------------------------------------

Transaction::Transaction(Connection& connection, Kind kind, Error* err) : connection_(connection) {
    const char* statement = kind == Kind::Deferred    ? "BEGIN DEFERRED"
                            : kind == Kind::Immediate ? "BEGIN IMMEDIATE"
                                                      : "BEGIN EXCLUSIVE";
    // SQLite refuses BEGIN inside an open transaction, so a second guard on the same connection
    // stays inactive, and its destructor leaves the outer transaction alone.
    active_ = connection_.beginTransaction(statement, err);
}

Transaction::~Transaction() {
    // A destructor has no one to report to, so a failure here is dropped. Call rollback()
    // beforehand where the outcome matters.
    if (active_) connection_.rollbackTransaction(nullptr);
}

bool Transaction::commit(Error* err) {
    if (!active_) {
        setError(err, SQLITE_MISUSE, "No hay una transacción abierta.", connection_.path());
        return false;
    }
    if (!connection_.commitTransaction(err)) return false;
    // Cleared after success alone: a failed commit, on a busy file for example, can be tried
    // again, or the destructor undoes the changes.
    active_ = false;
    return true;
}

bool Transaction::rollback(Error* err) {
    // Unlike commit(), which reports an error without an open transaction, this has nothing to
    // undo and succeeds.
    if (!active_) return true;
    // A ROLLBACK that fails leaves the transaction open: still ours to undo,
    // by another rollback() or when the guard goes.
    if (!connection_.rollbackTransaction(err)) return false;
    active_ = false;
    return true;
}

std::int64_t Connection::lastInsertRowId() const {
    return isOpen() ? impl_->db->getLastInsertRowid() : 0;
}

// --- busy waits ----------------------------------------------------------------

void setBusyWait(std::chrono::milliseconds wait) {
    BusyState& b = busy();
    std::lock_guard<std::mutex> lock(b.mutex);
    // Per statement, a wait already running follows the new length at its next try, as the
    // deadline is worked out anew each time. A deadline already set for a user action stays as it
    // is.
    b.wait = wait;
}

std::chrono::milliseconds busyWait() {
    BusyState& b = busy();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.wait;
}

void startUserAction() {
    BusyState& b = busy();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.perAction = true;
    // Drops the last action's deadline; the next lock met sets a new one. The mode switched on
    // above holds for the whole process until resetBusyWaits().
    b.deadlineSet = false;
    b.waits = 0;
}

int busyWaitsStarted() {
    BusyState& b = busy();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.waits;
}

void resetBusyWaits() {
    BusyState& b = busy();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.wait = kDefaultBusyWait;
    b.perAction = false;
    b.deadlineSet = false;
    b.waits = 0;
}

// --- program folder ----------------------------------------------------------

namespace {
std::filesystem::path& folderOverride() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

std::filesystem::path programFolder() {
    // An empty path means that no folder was set, so setProgramFolder with an empty path brings
    // back the default.
    if (!folderOverride().empty()) return folderOverride();
    std::error_code ec;
    // On Linux this link leads to the running executable, whatever the working directory is. If it
    // cannot be read, the working directory serves instead.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

void setProgramFolder(const std::filesystem::path& folder) {
    folderOverride() = folder;
}

std::string databaseFileName(std::string_view logicalName) {
    std::string n(logicalName);
    // Needs more than four characters, so a bare ".mdb" is returned as it is. The suffix matches
    // in any case, and the two known names get a fixed spelling, which matters where file names
    // are case-sensitive: "CABLES.MDB" gives "Cables.db". Another stem keeps its letters:
    // "Foo.mdb" gives "Foo.db".
    if (n.size() > 4 && iequals(std::string_view(n).substr(n.size() - 4), ".mdb")) {
        std::string stem = n.substr(0, n.size() - 4);
        if (iequals(stem, "cables")) return "Cables.db";
        if (iequals(stem, "proyectos")) return "Proyectos.db";
        return stem + ".db";
    }
    return n;
}

std::filesystem::path databasePath(std::string_view logicalName) {
    return programFolder() / databaseFileName(logicalName);
}

// --- SQL text ----------------------------------------------------------------

std::string rewriteJetSql(std::string_view sqlView) {
    std::string sql(sqlView);
    static const LazyRegex top(R"(\bSELECT(\s+DISTINCT)?\s+TOP\s+(\d+)\s+)");
    // The operands here and in RIGHT are plain, qualified or bracketed names such as t.[c]. An
    // expression with operators or nested calls does not match and goes through unchanged.
    static const LazyRegex iif(R"(\bIIF\s*\(\s*ISNULL\s*\(\s*([\w.\[\]]+)\s*\)\s*,\s*0\s*,\s*([\w.\[\]]+)\s*\))");
    static const LazyRegex right(R"(\bRIGHT\s*\(\s*([\w.\[\]]+)\s*,\s*(\d+)\s*\))");
    static const LazyRegex delStar(R"(\bDELETE\s+\*\s+FROM\b)");
    static const LazyRegex updAlias(R"(^\s*UPDATE\s+([\w\[\]]+)\s+(\w+)\s+SET\s+)");

    // Each pattern is compiled and run only on text that holds its
    // keyword: a long statement with none of them (the start's check of a
    // catalogue's figures) costs no regex at all.
    std::string limit;
    std::string alias;
    if (icontains(sql, "UPDATE")) {
        std::smatch m;
        // The alias is looked for in the whole text before it is split, because runs after a
        // literal need it too: in "UPDATE t a SET a.x = 'v', a.y = 1" the second "a." stands in a
        // run without the UPDATE.
        if (std::regex_search(sql, m, updAlias.get()) && !iequals(m[2].str(), "SET")) alias = m[2].str();
    }
    sql = mapUnquoted(sql, [&](const std::string& run) {
        std::string r = run;
        std::smatch m;
        // The number is taken out here and put at the end of the statement further down. With
        // limit filled, later runs skip this step, so a statement gets a single LIMIT.
        if (limit.empty() && icontains(r, "TOP") && std::regex_search(r, m, top.get())) {
            limit = m[2].str();
            r = m.prefix().str() + "SELECT" + m[1].str() + " " + m.suffix().str();
        }
        if (icontains(r, "IIF")) r = std::regex_replace(r, iif.get(), "IFNULL($2,0)");
        if (icontains(r, "RIGHT")) r = std::regex_replace(r, right.get(), "substr($1,-$2)");
        if (icontains(r, "DELETE")) r = std::regex_replace(r, delStar.get(), "DELETE FROM");
        if (!alias.empty()) {
            std::smatch um;
            if (std::regex_search(r, um, updAlias.get()))
                r = um.prefix().str() + "UPDATE " + um[1].str() + " SET " + um.suffix().str();
            // Built for each statement, since the alias differs. The word boundary keeps alias "a"
            // from eating into "data.x", while "a.x" becomes "x".
            const std::regex qual("\\b" + alias + "\\.", std::regex::icase);
            r = std::regex_replace(r, qual, "");
        }
        return r;
    });
    if (!limit.empty()) {
        // The LIMIT must come before a closing semicolon or trailing blanks: "SELECT TOP 5 a FROM
        // t;" has become "SELECT a FROM t;" by now and ends as "SELECT a FROM t LIMIT 5;".
        size_t end = sql.find_last_not_of(" \t\r\n;");
        std::string tail = end == std::string::npos ? "" : sql.substr(end + 1);
        sql = sql.substr(0, end + 1) + " LIMIT " + limit + tail;
    }
    return sql;
}

// Has its own overload so that the float is not widened to double first, which would bring in
// digits that the float's shortest text does not have.
std::string sqlNumber(float v) {
    return shortest(v);
}
std::string sqlNumber(double v) {
    return shortest(v);
}
std::string sqlNumber(long long v) {
    return std::to_string(v);
}

std::string sqlQuote(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        // Doubling is how SQL writes a quote inside a literal: d'or becomes 'd''or'. mapUnquoted
        // reads the pair the same way, so such a literal passes the rewrite unchanged.
        if (c == '\'') out += '\'';
    }
    out += '\'';
    return out;
}

double floatAsDecimal(float v) {
    // Goes by way of the text: the float is written in its shortest form, and that is read again
    // with the precision of a double. The widened float is just the fallback for text that cannot
    // be read.
    return parseDouble(shortest(v), static_cast<double>(v));
}

}  // namespace tdb
