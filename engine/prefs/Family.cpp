/*
 * Keeps a family's registry: an SQLite table in one folder with a row per child, each row naming
 * that child's own store file there. open() creates or checks the registry, takes in an existing
 * single player's store and finishes interrupted removals; the other methods work on the
 * connection it leaves. Changes that touch both a file and a row are ordered so that a crash
 * between the two leaves a state that is harmless or that open() can complete. The current child
 * and its store lock are held in memory, and remove() and replace_from() refuse to work on that
 * child.
 */
#include "engine/prefs/Family.h"

#include <dirent.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/platform/Paths.h"
#include "engine/prefs/SqliteBackend.h"
#include "engine/text/Graphemes.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// open() refuses a registry whose stored version differs from this number, so changing it shuts
// out the folders that exist unless open() also learns to convert them.
constexpr int kRegistryVersion = 1;
// How long SQLite keeps retrying a locked database, in milliseconds, before the call fails with
// SQLITE_BUSY.
constexpr int kBusyMs = 3000;

// IF NOT EXISTS lets open() run this each time without touching existing rows. UNIQUE on name is
// the final guard against two programs adding the same name at once, and since an empty text
// counts as a value, it also allows at most one child without a name.
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS family_schema(version INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS children("
    "  id TEXT NOT NULL PRIMARY KEY,"
    "  name TEXT NOT NULL UNIQUE,"
    "  picture INTEGER NOT NULL,"
    "  position INTEGER NOT NULL,"
    "  last_played INTEGER NOT NULL DEFAULT 0,"
    "  store TEXT NOT NULL UNIQUE"
    ");";

// The column order is what read_child() indexes by, so the two have to change together, along with
// the query written out in children(). It ends without a WHERE so that the finders can append
// theirs.
constexpr const char* kSelectSql =
    "SELECT id, name, picture, position, last_played, store FROM children";

// Owns one prepared statement. If preparing fails, stmt stays null: the binds then do nothing,
// step() reports SQLITE_ERROR and finalizing null is a no-op, so callers need only check the
// result of step().
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1, while result columns count from 0. SQLITE_TRANSIENT makes SQLite
    // copy the bytes during the call, so a temporary string may be passed, as find() does.
    void text(int i, const std::string& v) {
        sqlite3_bind_text(stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void integer(int i, std::int64_t v) { sqlite3_bind_int64(stmt, i, v); }
    int step() { return stmt != nullptr ? sqlite3_step(stmt) : SQLITE_ERROR; }
};

// The byte count is asked for after the text, so it measures the UTF-8 form just fetched. Using it
// rather than a terminator keeps embedded zero bytes, and a NULL column becomes an empty string.
std::string column_text(sqlite3_stmt* s, int i) {
    const unsigned char* t = sqlite3_column_text(s, i);
    return t != nullptr ? std::string(reinterpret_cast<const char*>(t),
                                      static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
                        : std::string();
}

// Expects a statement standing on a row, with the columns in the order of kSelectSql.
Child read_child(sqlite3_stmt* s) {
    Child c;
    c.id = column_text(s, 0);
    c.name = column_text(s, 1);
    c.picture = sqlite3_column_int(s, 2);
    c.position = sqlite3_column_int(s, 3);
    c.last_played = sqlite3_column_int64(s, 4);
    c.store = column_text(s, 5);
    return c;
}

// True for anything stat() can reach, directories included. A failure of any kind, such as a
// missing permission, reads as absent.
bool file_exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// A write transaction that rolls back unless committed.
class Transaction {
  public:
    explicit Transaction(sqlite3* db) : m_db(db) {
        // IMMEDIATE takes the write lock at the start, so what is read inside the transaction
        // cannot be changed by another program before the commit. SQLite does not nest BEGIN: a
        // second Transaction on the same connection would not open, which is why insert() relies
        // on its caller's.
        m_open = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (m_open) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    [[nodiscard]] bool open() const { return m_open; }
    bool commit() {
        if (!m_open) return false;
        // Cleared before COMMIT so that the destructor does not roll back a second time. A COMMIT
        // that fails, for instance as busy, can leave the transaction open, hence the explicit
        // ROLLBACK below.
        m_open = false;
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

  private:
    sqlite3* m_db;
    bool m_open = false;
};

// The "name" key of a single player's store, read without changing the file; empty when it
// holds none or cannot be read.
std::string stored_name(const std::string& path) {
    sqlite3* db = nullptr;
    std::string name;
    // The read-only flag also means that a missing file is not created.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMs);
        // The key is compared as a blob because SQLite never treats a text and a blob as equal,
        // even with the same bytes. The statement lives in this inner block so that it is
        // finalized before sqlite3_close(), which refuses to close a connection with statements
        // pending.
        Statement s(db, "SELECT value FROM prefs WHERE key = CAST('name' AS BLOB) AND kind = 2");
        if (s.step() == SQLITE_ROW) {
            const void* blob = sqlite3_column_blob(s.stmt, 0);
            const int n = sqlite3_column_bytes(s.stmt, 0);
            if (blob != nullptr && n > 0) {
                name.assign(static_cast<const char*>(blob), static_cast<std::size_t>(n));
            }
        }
    }
    // Also needed when opening failed, since SQLite usually hands back a handle even then; closing
    // null does nothing.
    sqlite3_close(db);
    return clean_text(name);
}

std::int64_t now_seconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace

// Four random words of eight hex digits give 32 characters, all fit for a file name. Each word is
// written from its lowest four bits up, so 0x12345678 comes out as "87654321".
std::string new_child_id() {
    std::random_device device;
    static const char* const digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = device();
        for (int j = 0; j < 8; ++j) {
            id += digits[word & 0xfu];
            word >>= 4;
        }
    }
    return id;
}

// Returns null with the reason in error. The order matters: the folder must exist before SQLite
// can create the file, and the schema has to be in place before any other method runs.
std::unique_ptr<Family> Family::open(const std::string& dir, std::string& error) {
    if (!ensure_directory(dir)) {
        error = "cannot create the folder " + dir;
        return nullptr;
    }
    const std::string path = dir + "/" + registry_file;
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is read before the handle is closed.
        error = "cannot open " + path + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    // From here the Family owns the connection and each early return closes it. The transaction
    // and statements below are declared later and so are destroyed first, while the connection is
    // still open.
    std::unique_ptr<Family> family(new Family(db, dir));
    // Set before the first statement that needs a lock, so that two programs starting together
    // wait for each other instead of failing at once.
    sqlite3_busy_timeout(db, kBusyMs);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    {
        // The first program to open the folder makes the registry and takes in the single
        // player's store, in one transaction: a crash leaves no registry, or the whole one.
        Transaction t(db);
        if (!t.open() || sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = "cannot make the family registry " + path + ": " + sqlite3_errmsg(db);
            return nullptr;
        }
        Statement version(db, "SELECT version FROM family_schema");
        const int step = version.step();
        // A row means an established registry, whose version must match. SQLITE_DONE means the
        // version table is empty, so this program is the one that fills it in.
        if (step == SQLITE_ROW) {
            if (sqlite3_column_int(version.stmt, 0) != kRegistryVersion) {
                error = "the family registry " + path + " is of a newer version";
                return nullptr;
            }
        } else if (step == SQLITE_DONE) {
            Statement put(db, "INSERT INTO family_schema(version) VALUES(?1)");
            put.integer(1, kRegistryVersion);
            bool ok = put.step() == SQLITE_DONE;
            const std::string single = dir + "/" + single_store_file;
            if (ok && file_exists(single)) {
                // The name comes from the store itself and may be empty; name_from_store() can
                // fill it in later. The file stays where it is, and only its name goes into the
                // entry.
                ok = family->insert(stored_name(single), 0, new_child_id(), single_store_file,
                                    nullptr) == Result::Ok;
            }
            if (!ok || !t.commit()) {
                error = "cannot write the family registry " + path + ": " + sqlite3_errmsg(db);
                return nullptr;
            }
        } else {
            error = "cannot read the family registry " + path + ": " + sqlite3_errmsg(db);
            return nullptr;
        }
        // Only the branch that found a version row arrives with the transaction still open; a new
        // registry was committed above.
        if (t.open()) t.commit();
    }
    // Has to wait until the block above has ended its transaction, because it begins its own for
    // each entry it deletes.
    family->finish_removals();
    return family;
}

Family::~Family() {
    // The store lock is given up explicitly here, before the registry closes, rather than with the
    // other members after this body.
    m_lock.reset();
    sqlite3_close(m_db);
}

// In display order. move() numbers the positions without gaps or ties, and rowid settles any tie
// that is there anyway.
std::vector<Child> Family::children() const {
    std::vector<Child> out;
    Statement s(m_db,
                "SELECT id, name, picture, position, last_played, store FROM children "
                "ORDER BY position, rowid");
    while (s.step() == SQLITE_ROW) out.push_back(read_child(s.stmt));
    return out;
}

// The match is exact and case-sensitive, as SQLite compares text byte by byte by default: "Ana"
// does not find "ana".
std::optional<Child> Family::find(std::string_view name) const {
    Statement s(m_db, (std::string(kSelectSql) + " WHERE name = ?1").c_str());
    s.text(1, std::string(name));
    if (s.step() == SQLITE_ROW) return read_child(s.stmt);
    return std::nullopt;
}

std::optional<Child> Family::find_id(std::string_view id) const {
    Statement s(m_db, (std::string(kSelectSql) + " WHERE id = ?1").c_str());
    s.text(1, std::string(id));
    if (s.step() == SQLITE_ROW) return read_child(s.stmt);
    return std::nullopt;
}

// The registry holds bare file names, so the whole folder can be moved without touching the
// entries.
std::string Family::store_path(const Child& child) const {
    return m_dir + "/" + child.store;
}

// Returns the reason a name is refused, or an empty text when it is fine. Text that cleaning would
// alter is refused, not repaired, so the stored name is exactly what was typed. An empty name is
// refused here too; the nameless first child gets in because open() and add_first() call insert()
// directly.
std::string Family::name_problem(std::string_view name) {
    const std::string text(name);
    if (text.empty()) return "a name cannot be empty";
    if (clean_text(text) != text) return "a name cannot hold control characters or broken text";
    // Counted as the name field counts: the characters a reader sees.
    if (grapheme_count(text) > static_cast<std::size_t>(max_name_chars)) {
        return "a name has at most " + std::to_string(max_name_chars) + " characters";
    }
    return std::string();
}

const char* Family::describe(Result result) {
    switch (result) {
        case Result::Ok:
            return "ok";
        case Result::BadName:
            return "not a name a child can have";
        case Result::NameTaken:
            return "a child of that name is already there";
        case Result::Full:
            // The number is spelled out, so this text has to change together with max_children.
            return "the family has its twelve children already";
        case Result::NotFound:
            return "no child of that name";
        case Result::InUse:
            return "that child is playing right now";
        case Result::Failed:
            return "the family registry cannot be written";
    }
    // Reached only by a value that is none of the enumerators.
    return "failed";
}

// An early answer for the caller, not a guarantee: another program can take the name right after.
// The UNIQUE column decides in the end, and insert() and rename() turn that clash into NameTaken.
Family::Result Family::check_new_name(const std::string& name) const {
    if (!name_problem(name).empty()) return Result::BadName;
    if (find(name)) return Result::NameTaken;
    return Result::Ok;
}

// Inside an open transaction: the new entry at the end of the order.
Family::Result Family::insert(const std::string& name, int picture, const std::string& id,
                              const std::string& store, Child* out) {
    // One past the highest position, not the count, because removals leave gaps: positions 0, 1
    // and 3 give 4, while the count of 3 would collide. In an empty table max() is NULL, which
    // coalesce turns into 0.
    Statement count(m_db, "SELECT count(*), coalesce(max(position) + 1, 0) FROM children");
    if (count.step() != SQLITE_ROW) return Result::Failed;
    if (sqlite3_column_int(count.stmt, 0) >= max_children) return Result::Full;
    Child c;
    c.id = id;
    c.name = name;
    // A picture number out of range becomes 0 instead of failing the insert.
    c.picture = picture >= 0 && picture < pictures ? picture : 0;
    c.position = sqlite3_column_int(count.stmt, 1);
    c.store = store;
    Statement put(m_db,
                  "INSERT INTO children(id, name, picture, position, last_played, store) "
                  "VALUES(?1, ?2, ?3, ?4, 0, ?5)");
    put.text(1, c.id);
    put.text(2, c.name);
    put.integer(3, c.picture);
    put.integer(4, c.position);
    put.text(5, c.store);
    const int rc = put.step();
    // With extended result codes the low byte holds the primary code: a UNIQUE violation is 2067,
    // and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    if (rc == SQLITE_CONSTRAINT || (rc & 0xff) == SQLITE_CONSTRAINT) return Result::NameTaken;
    if (rc != SQLITE_DONE) return Result::Failed;
    // Filled before the caller commits, so the value counts only when the calling method itself
    // returns Ok.
    if (out != nullptr) *out = c;
    return Result::Ok;
}

Family::Result Family::add(const std::string& name, int picture, Child* out) {
    if (Result r = check_new_name(name); r != Result::Ok) return r;
    // Checked before the store is made so that a full family does not gain a stray file. insert()
    // counts again inside the transaction, where the number can no longer change.
    if (children().size() >= static_cast<std::size_t>(max_children)) return Result::Full;
    const std::string id = new_child_id();
    const std::string store = "child-" + id + ".sqlite";
    // The store is made before the entry: a crash in between leaves a store no entry names
    // (harmless), never an entry without its store. No other entry can name it: the id is new.
    if (!SqliteBackend::open(m_dir + "/" + store).backend) return Result::Failed;
    // A return without commit() rolls the entry back through the destructor; the new store file
    // then stays behind without an entry.
    Transaction t(m_db);
    if (!t.open()) return Result::Failed;
    const Result r = insert(name, picture, id, store, out);
    if (r != Result::Ok) return r;
    return t.commit() ? Result::Ok : Result::Failed;
}

// Makes sure that there is at least one child and returns the first in order, so calling it again
// adds nobody.
Family::Result Family::add_first(Child* out) {
    if (std::vector<Child> all = children(); !all.empty()) {
        if (out != nullptr) *out = all.front();
        return Result::Ok;
    }
    // The first child plays on the single player's file, as a game without a family would:
    // one child keeps the folder as it always was.
    const std::string id = new_child_id();
    const std::string store = single_store_file;
    const std::string path = m_dir + "/" + store;
    // An existing single player's file is kept with its progress; only a missing one is created.
    if (!file_exists(path) && !SqliteBackend::open(path).backend) return Result::Failed;
    Transaction t(m_db);
    if (!t.open()) return Result::Failed;
    // Another program may have made the first child meanwhile: then that one is it.
    if (std::vector<Child> all = children(); !all.empty()) {
        if (out != nullptr) *out = all.front();
        return Result::Ok;
    }
    // The name is empty on purpose, which check_new_name() would refuse, so insert() is called
    // directly. name_from_store() can supply the name once this child is current.
    const Result r = insert(std::string(), 0, id, store, out);
    if (r != Result::Ok) return r;
    return t.commit() ? Result::Ok : Result::Failed;
}

// Gives a nameless current child the name found in its store. It does nothing if there is no
// current child, if it has a name already, or if the name is unfit or taken.
void Family::name_from_store(const std::string& stored_name) {
    if (!m_current || !m_current->name.empty()) return;
    if (!name_problem(stored_name).empty() || find(stored_name)) return;
    // The condition on the empty name keeps a name that another program has set meanwhile. In that
    // case no row changes, and m_current is left alone too.
    Statement s(m_db, "UPDATE children SET name = ?2 WHERE id = ?1 AND name = ''");
    s.text(1, m_current->id);
    s.text(2, stored_name);
    if (s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1) m_current->name = stored_name;
}

// Takes over the file at source by renaming it, so source must be on the same file system as the
// family's folder. When it fails, the file is still at source or is moved back there, and the
// caller decides what becomes of it.
Family::Result Family::adopt(const std::string& name, int picture, const std::string& source,
                             Child* out) {
    if (Result r = check_new_name(name); r != Result::Ok) return r;
    const std::string id = new_child_id();
    const std::string store = "child-" + id + ".sqlite";
    const std::string target = m_dir + "/" + store;
    Transaction t(m_db);
    if (!t.open()) return Result::Failed;
    Result r = insert(name, picture, id, store, out);
    if (r != Result::Ok) return r;
    // The file moves in before the entry commits: a crash in between leaves a store that no
    // entry names (harmless), never an entry without its store.
    if (std::rename(source.c_str(), target.c_str()) != 0) return Result::Failed;
    // The rollback has dropped the entry, so the file goes back to where the caller expects it.
    if (!t.commit()) {
        std::rename(target.c_str(), source.c_str());
        return Result::Failed;
    }
    return Result::Ok;
}

namespace {

// Copies the database at source into target with SQLite's backup interface: a consistent
// copy even while another connection writes. target is replaced.
bool backup(const std::string& source, const std::string& target, std::string& error) {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = false;
    // Each handle is closed at the end on every path; one that was never opened is still null,
    // which sqlite3_close() accepts.
    if (sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot read " + source + ": " + sqlite3_errmsg(from);
    } else if (sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr) != SQLITE_OK) {
        error = "cannot write " + target + ": " + sqlite3_errmsg(to);
    } else {
        sqlite3_busy_timeout(from, kBusyMs);
        sqlite3_busy_timeout(to, kBusyMs);
        if (sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main")) {
            // -1 copies all remaining pages in one step. SQLITE_DONE is the only full success; a
            // busy or locked database gives another code, which is kept because finishing frees
            // the backup object.
            const int rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            ok = rc == SQLITE_DONE;
            if (!ok) error = "cannot copy " + source + ": " + sqlite3_errstr(rc);
        } else {
            // SQLite records a failed backup_init on the destination connection, so the message is
            // read from there although the text names the source.
            error = "cannot copy " + source + ": " + sqlite3_errmsg(to);
        }
        // The copy is one file of its own, whatever journal the original keeps.
        if (ok && sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) !=
                      SQLITE_OK) {
            ok = false;
            error = "cannot finish " + target + ": " + sqlite3_errmsg(to);
        }
    }
    sqlite3_close(from);
    sqlite3_close(to);
    return ok;
}

// Removes a database with its side files, since a leftover journal could be applied to a later
// database of the same name. Failures are ignored, so it may be called for files that were never
// made.
void remove_file(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink((path + "-journal").c_str());
    ::unlink((path + "-wal").c_str());
    ::unlink((path + "-shm").c_str());
}

// Copies source to a temporary file in dir and checks the copy as a store of this game.
// Returns the copy's path, or an empty text with the reason.
std::string checked_copy(const std::string& source, const std::string& dir, std::string& error) {
    if (!file_exists(source)) {
        error = "there is no file " + source;
        return {};
    }
    // The copy is made in the destination folder so that the later rename stays on one file
    // system, and the random id keeps two imports apart.
    const std::string copy = dir + "/incoming-" + new_child_id() + ".sqlite";
    if (!backup(source, copy, error)) {
        error = "not a progress file of Starsums (" + error + ")";
        remove_file(copy);
        return {};
    }
    SqliteBackend::Opened opened = SqliteBackend::open(copy);
    if (!opened.backend) {
        error = "not a progress file of Starsums (" + opened.reason + ")";
        remove_file(copy);
        return {};
    }
    // The store is closed before its path is handed out, because the callers rename the file.
    opened.backend.reset();
    return copy;
}

}  // namespace

// Lists the files that could be imported, newest first and by path when the times are equal. Only
// names are matched here; the content is checked by checked_copy() on import. A folder that cannot
// be opened gives an empty list.
std::vector<std::string> Family::progress_files(const std::string& folder) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string file = e->d_name;
            // The length is tested first because the subtraction in compare() would wrap around
            // for a shorter name. For the other suffix, "more than 9" also leaves out a file
            // called just ".starsums".
            const bool saved = file.rfind("starsums-progress-", 0) == 0 && file.size() > 7 &&
                               file.compare(file.size() - 7, 7, ".sqlite") == 0;
            const bool carried =
                file.size() > 9 && file.compare(file.size() - 9, 9, ".starsums") == 0;
            if (!saved && !carried) continue;
            struct stat info {};
            const std::string path = folder + "/" + file;
            // stat() follows symbolic links, so a link to a regular file is listed as well.
            if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                found.emplace_back(static_cast<std::int64_t>(info.st_mtime), path);
            }
        }
        ::closedir(d);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

std::string Family::stored_name_of(const std::string& path) {
    return stored_name(path);
}

Family::Result Family::save_copy(const Child& child, const std::string& target,
                                 std::string& error) const {
    // The copy is built beside the target and renamed when complete, so a failure midway leaves an
    // earlier file at target as it was. A part file left by an interrupted run is cleared first.
    const std::string part = target + ".part";
    remove_file(part);
    if (!backup(store_path(child), part, error)) {
        remove_file(part);
        return Result::Failed;
    }
    if (std::rename(part.c_str(), target.c_str()) != 0) {
        error = "cannot write " + target;
        remove_file(part);
        return Result::Failed;
    }
    return Result::Ok;
}

Family::Result Family::import_copy(const std::string& source, const std::string& name, int picture,
                                   std::string& error, Child* out) {
    // The name is checked before the copying, which can take long; adopt() checks it again
    // afterwards.
    if (Result r = check_new_name(name); r != Result::Ok) {
        error = describe(r);
        return r;
    }
    const std::string copy = checked_copy(source, m_dir, error);
    if (copy.empty()) return Result::Failed;
    const Result r = adopt(name, picture, copy, out);
    if (r != Result::Ok) {
        error = describe(r);
        // adopt() leaves the copy at its path when it fails, so it is cleaned up here. The file at
        // source was only read and stays in place.
        remove_file(copy);
    }
    return r;
}

// Swaps only the store file: the child's id, name, picture and position stay as they are.
Family::Result Family::replace_from(const std::string& name, const std::string& source,
                                    std::string& error) {
    std::optional<Child> child = find(name);
    if (!child) {
        error = describe(Result::NotFound);
        return Result::NotFound;
    }
    const std::string path = store_path(*child);
    // Held until the method returns, so the store stays claimed during the check, the copy and the
    // swap.
    StoreLock lock(path);
    if ((m_current && m_current->id == child->id) || lock.state() == StoreLock::State::InUse) {
        error = describe(Result::InUse);
        return Result::InUse;
    }
    const std::string copy = checked_copy(source, m_dir, error);
    if (copy.empty()) return Result::Failed;
    // The old store's journal is folded in and goes, so that it cannot be read into the new
    // file; the new file then takes the old one's place in one step.
    sqlite3* db = nullptr;
    // Opened without the create flag, so a store that is missing is not made just to be replaced.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMs);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    // A -wal file still present means that the journal could not be folded in, for instance
    // because another connection has the store open. SQLite might then read it into the new file,
    // so the swap is given up and the old store stays.
    if (file_exists(path + "-wal") || std::rename(copy.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        remove_file(copy);
        return Result::Failed;
    }
    ::unlink((path + "-shm").c_str());
    return Result::Ok;
}

// Does not delete the progress: the store stays in the folder under a "removed-" name and only the
// entry goes. An entry whose store is already missing is deleted as well.
Family::Result Family::remove(const std::string& name) {
    std::optional<Child> child = find(name);
    if (!child) return Result::NotFound;
    if (m_current && m_current->id == child->id) return Result::InUse;
    const std::string path = store_path(*child);
    StoreLock lock(path);
    if (lock.state() == StoreLock::State::InUse) return Result::InUse;
    // Fold the store's journal into it, so that the one file moved aside holds everything.
    if (file_exists(path)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyMs);
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
    std::string aside;
    // Takes the first free number so that an earlier removed copy is not overwritten. Counting
    // starts at 1, the number finish_removals() looks for.
    for (int n = 1;; ++n) {
        aside = m_dir + "/removed-" + child->id + "-" + std::to_string(n) + ".sqlite";
        if (!file_exists(aside)) break;
    }
    // The store moves aside first; an entry whose store is gone while a removed copy of its
    // id is there is a removal that open() completes.
    if (file_exists(path)) {
        if (std::rename(path.c_str(), aside.c_str()) != 0) return Result::Failed;
        const std::string wal = path + "-wal";
        // Present only if the journal could not be folded in. It has to follow the store under the
        // matching name, or SQLite would not find the changes it holds.
        if (file_exists(wal)) std::rename(wal.c_str(), (aside + "-wal").c_str());
        ::unlink((path + "-shm").c_str());
    }
    ::unlink((path + ".lock").c_str());
    Transaction t(m_db);
    // From here on a failure leaves the file moved and the entry in place, the state that
    // finish_removals() clears at the next open().
    if (!t.open()) return Result::Failed;
    Statement del(m_db, "DELETE FROM children WHERE id = ?1");
    del.text(1, child->id);
    if (del.step() != SQLITE_DONE) return Result::Failed;
    return t.commit() ? Result::Ok : Result::Failed;
}

// Deletes entries whose removal stopped after the file was moved. Both signs are required: a store
// that is missing with no removed copy may have been lost some other way, and its entry is kept.
// Whatever fails here is tried again at the next open().
void Family::finish_removals() {
    for (const Child& c : children()) {
        if (file_exists(store_path(c))) continue;
        if (!file_exists(m_dir + "/removed-" + c.id + "-1.sqlite")) continue;
        Transaction t(m_db);
        if (!t.open()) return;
        Statement del(m_db, "DELETE FROM children WHERE id = ?1");
        del.text(1, c.id);
        if (del.step() == SQLITE_DONE) t.commit();
    }
}

Family::Result Family::rename(const std::string& name, const std::string& new_name) {
    if (!find(name)) return Result::NotFound;
    // Has to come before check_new_name(), which would find the child itself and report its own
    // name as taken.
    if (name == new_name) return Result::Ok;
    if (Result r = check_new_name(new_name); r != Result::Ok) return r;
    Statement s(m_db, "UPDATE children SET name = ?2 WHERE name = ?1");
    s.text(1, name);
    s.text(2, new_name);
    const int rc = s.step();
    if ((rc & 0xff) == SQLITE_CONSTRAINT) return Result::NameTaken;
    if (rc != SQLITE_DONE) return Result::Failed;
    // m_current is a copy of the row, so it is brought into line by hand.
    if (m_current && m_current->name == name) m_current->name = new_name;
    return Result::Ok;
}

Family::Result Family::set_picture(const std::string& name, int picture) {
    if (!find(name)) return Result::NotFound;
    Statement s(m_db, "UPDATE children SET picture = ?2 WHERE name = ?1");
    s.text(1, name);
    // Stored by the same rule as in insert(): a number out of range becomes 0.
    s.integer(2, picture >= 0 && picture < pictures ? picture : 0);
    if (s.step() != SQLITE_DONE) return Result::Failed;
    if (m_current && m_current->name == name) m_current->picture = picture;
    return Result::Ok;
}

Family::Result Family::move(const std::string& name, int position) {
    // Opened before the order is read, so that no other program can add, remove or move a child
    // between the reading and the renumbering.
    Transaction t(m_db);
    if (!t.open()) return Result::Failed;
    std::vector<Child> order = children();
    std::size_t from = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].name == name) from = i;
    }
    if (from == order.size()) return Result::NotFound;
    Child moved = order[from];
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(from));
    // The position counts in the list without the moved child. With A, B, C, D, moving A to 2
    // first leaves B, C, D and then gives B, C, A, D. Negative values mean the front, and values
    // past the end mean the end.
    const std::size_t to =
        position < 0 ? 0 : std::min(static_cast<std::size_t>(position), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(to), moved);
    // Every child is renumbered from 0, which also closes the gaps left by removals. A failure
    // partway returns without a commit, so the old order stays whole.
    for (std::size_t i = 0; i < order.size(); ++i) {
        Statement s(m_db, "UPDATE children SET position = ?2 WHERE id = ?1");
        s.text(1, order[i].id);
        s.integer(2, static_cast<std::int64_t>(i));
        if (s.step() != SQLITE_DONE) return Result::Failed;
    }
    return t.commit() ? Result::Ok : Result::Failed;
}

void Family::touch(const std::string& id) {
    Statement s(m_db, "UPDATE children SET last_played = ?2 WHERE id = ?1");
    s.text(1, id);
    s.integer(2, now_seconds());
    // The result is ignored: if the write fails, the child merely keeps its earlier last_played
    // time.
    s.step();
}

// Takes over the lock for as long as the child is current. The previous child's lock is released
// by the assignment, when the new one is already held.
void Family::set_current(const Child& child, std::unique_ptr<StoreLock> lock) {
    m_current = child;
    m_lock = std::move(lock);
}

void Family::clear_current() {
    m_current.reset();
    m_lock.reset();
}

}  // namespace engine
