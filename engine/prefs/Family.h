#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/StoreLock.h"

struct sqlite3;

namespace engine {

/// One child of a family, as the registry keeps it.
struct Child {
    /// 32 random hexadecimal digits, given once and never changed (a class server knows the
    /// child by it).
    std::string id;
    std::string name;
    /// Which of the family pictures stands for the child (0 to Family::pictures - 1).
    int picture = 0;
    /// Place in the picker, from 0.
    int position = 0;
    /// When the child last started playing, in seconds since 1970 (0: never).
    std::int64_t last_played = 0;
    /// The child's store file, a name inside the family's folder.
    std::string store;
};

/// Several children on one device: a folder with a small registry ("family.sqlite": the
/// children with their names, pictures, order and last play) and one ordinary store file per
/// child, so that every screen works on the current child's store as it does on a single one.
///
/// Every change is one SQLite transaction on the registry, ordered with the file moves so
/// that a crash at any moment leaves no child without a store, no two children on one store
/// and no entry that points nowhere: a new child's store is made before its entry, a removed
/// child's store is moved aside (never deleted) before its entry goes, and open() completes a
/// removal that a crash interrupted. Several programs may use one family at the same time
/// (two windows for two children): each change reads the registry anew inside its
/// transaction.
class Family {
  public:
    static constexpr int max_children = 12;
    static constexpr int pictures = 8;
    /// Names are 1 to this many characters (code points).
    static constexpr int max_name_chars = 40;
    static constexpr const char* registry_file = "family.sqlite";
    /// The store of a single player from before families; it becomes the first child.
    static constexpr const char* single_store_file = "prefs.sqlite";

    enum class Result { Ok, BadName, NameTaken, Full, NotFound, InUse, Failed };

    /// Opens the family in dir (made when missing), creating the registry on first use. A
    /// store of a single player found in dir then becomes the first child, in the same
    /// transaction, its file left as it is. Returns nullptr with a reason when the registry
    /// cannot be opened or made.
    static std::unique_ptr<Family> open(const std::string& dir, std::string& error);

    ~Family();
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    [[nodiscard]] const std::string& dir() const { return m_dir; }
    /// The children in their order, read from the registry now.
    [[nodiscard]] std::vector<Child> children() const;
    /// The child of that name (exact bytes), read from the registry now.
    [[nodiscard]] std::optional<Child> find(std::string_view name) const;
    [[nodiscard]] std::optional<Child> find_id(std::string_view id) const;
    /// The full path of a child's store file.
    [[nodiscard]] std::string store_path(const Child& child) const;

    /// Adds a child at the end with an empty store of its own. out receives it.
    Result add(const std::string& name, int picture, Child* out = nullptr);
    /// A family with no child yet gets its first one, unnamed until its first-run card gives
    /// it the name it stores (see name_from_store). out receives it (also when it was there).
    Result add_first(Child* out = nullptr);
    /// The current child, when it has no name yet, takes the name its store holds.
    void name_from_store(const std::string& stored_name);
    /// Adds a child whose store is a copy of the store file at source (made by the caller).
    /// The file is moved into the family; on failure it is left where it was.
    Result adopt(const std::string& name, int picture, const std::string& source,
                 Child* out = nullptr);
    /// Writes a consistent copy of the child's store to target (SQLite's backup interface,
    /// through a temporary file beside it, so a failed copy leaves no half file). The store
    /// may be in use meanwhile.
    Result save_copy(const Child& child, const std::string& target, std::string& error) const;
    /// Adds a child whose progress is a copy of the store file at source, after checking that
    /// it is a sound store of this game (integrity, schema, version). A bad file changes
    /// nothing; error says what is wrong with it.
    Result import_copy(const std::string& source, const std::string& name, int picture,
                       std::string& error, Child* out = nullptr);
    /// Replaces the progress of a child (not playing anywhere) with a checked copy of source.
    Result replace_from(const std::string& name, const std::string& source, std::string& error);
    /// The progress files in folder (saved by save_copy under "starsums-progress-…", or
    /// ending in ".starsums"), newest first, as full paths.
    [[nodiscard]] static std::vector<std::string> progress_files(const std::string& folder);
    /// The name a progress file's store holds (empty when none or not readable).
    [[nodiscard]] static std::string stored_name_of(const std::string& path);
    /// Removes a child: its store is moved aside as "removed-<id>-<n>.sqlite" in the folder
    /// (kept, so it can be brought back) and its entry goes. A child whose store another
    /// window plays on is refused (InUse); so is the child this program plays as.
    Result remove(const std::string& name);
    Result rename(const std::string& name, const std::string& new_name);
    Result set_picture(const std::string& name, int picture);
    /// Moves a child to position (clamped), the others closing up around it.
    Result move(const std::string& name, int position);
    /// Notes that the child starts playing now.
    void touch(const std::string& id);

    /// The child this program plays as, with the lock on its store; none until set.
    [[nodiscard]] const std::optional<Child>& current() const { return m_current; }
    void set_current(const Child& child, std::unique_ptr<StoreLock> lock);
    void clear_current();

    /// Why a name cannot be a child's name (empty when it can): empty, too long, not UTF-8,
    /// control characters.
    [[nodiscard]] static std::string name_problem(std::string_view name);
    /// A result in words, for the console and the log.
    [[nodiscard]] static const char* describe(Result result);

  private:
    Family(sqlite3* db, std::string dir) : m_db(db), m_dir(std::move(dir)) {}
    Result check_new_name(const std::string& name) const;
    Result insert(const std::string& name, int picture, const std::string& id,
                  const std::string& store, Child* out);
    /// Entries whose store was moved aside by a removal a crash interrupted go now.
    void finish_removals();

    sqlite3* m_db = nullptr;
    std::string m_dir;
    std::optional<Child> m_current;
    std::unique_ptr<StoreLock> m_lock;
};

/// A new random child id: 32 hexadecimal digits.
std::string new_child_id();

}  // namespace engine
