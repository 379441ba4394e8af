#include "platform/store/prefs_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Why the file could not be opened. Only damage moves it aside: a locked file, a missing folder or
// disk trouble leave it untouched for a later session.
struct OpenError {
    std::string why;
    bool damaged;
};

[[noreturn]] void fail(sqlite3* db, int rc, bool damaged = false) {
    const int primary = rc & 0xff;
    throw OpenError{sqlite3_errmsg(db), damaged || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT};
}

// Another program may hold the file for a moment; a write waits this long for it.
constexpr std::chrono::milliseconds kBusy{1000};
// Between two tries at opening a store that could not be opened.
constexpr std::chrono::milliseconds kRetryPause{50};

Database openDatabase(const std::string& name, int flags, std::chrono::milliseconds busy = kBusy) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) fail(raw, rc);
    sqlite3_busy_timeout(raw, static_cast<int>(busy.count()));
    return db;
}

// SQLite takes UTF-8 file names.
std::string utf8(const fs::path& file) {
    const std::u8string name = file.u8string();
    return {name.begin(), name.end()};
}

fs::path sideFile(fs::path file, const char* suffix) { return file += suffix; }

// The bytes of a file; "" when it is missing.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// The file as SQLite's name for reading it unchanged and unlocked: a store in a folder that cannot be
// written cannot have its shared-memory file made, which reading it otherwise needs.
std::string immutableName(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : utf8(file)) {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        uri += std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' ? std::string(1, static_cast<char>(c)) : escaped;
    }
    return uri + "?immutable=1";
}

Statement prepare(sqlite3* db, const char* sql, bool errorMeansDamage = false) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) fail(db, rc, errorMeansDamage && rc == SQLITE_ERROR);
    return statement;
}

void exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// First column of the first row, for pragmas that answer with a word.
std::string queryText(sqlite3* db, const char* sql) {
    const Statement query = prepare(db, sql);
    const int rc = sqlite3_step(query.get());
    if (rc != SQLITE_ROW) fail(db, rc);
    return columnText(query.get(), 0);
}

// Only this store writes the file, so a row of any other shape was put there by something else:
// nothing, or why the row is not one of ours.
std::optional<std::variant<int, std::string>> readValue(sqlite3_stmt* row, std::string& why) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        why = "a key that is not text";
        return std::nullopt;
    }
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_TEXT:
        return columnText(row, 1);
    case SQLITE_INTEGER:
        if (const sqlite3_int64 number = sqlite3_column_int64(row, 1); number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
        break;
    }
    why = "key '" + columnText(row, 0) + "' holds a value of an unknown kind";
    return std::nullopt;
}

// Every row of ours; a foreign row is skipped (and logged), the others still count.
std::unordered_map<std::string, std::variant<int, std::string>> readAll(sqlite3* db, const fs::path& file, Log& log) {
    // The table was created if missing just before, so failing to read it means its layout is not ours.
    const Statement select = prepare(db, "SELECT key, value FROM prefs", true);
    std::unordered_map<std::string, std::variant<int, std::string>> values;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string why;
        if (auto value = readValue(select.get(), why)) values.emplace(columnText(select.get(), 0), std::move(*value));
        else log.warn("prefs: " + file.string() + ": skipped a row with " + why + "; the other values are kept");
    }
    if (rc != SQLITE_DONE) fail(db, rc);
    return values;
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // Static: the text outlives the step that uses it.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const std::variant<int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    return bindText(statement, index, std::get<std::string>(value));
}

template <class T>
T lookUp(const auto& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return T{};
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

fs::path freeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        fs::path log = candidate;
        log += "-wal";
        std::error_code ignored;
        if (!fs::exists(candidate, ignored) && !fs::exists(log, ignored)) return candidate;
    }
}

}  // namespace

struct PrefsStore::Connection {
    Database db;  // first, so the statements are finalized before it closes
    Statement save;
    Statement erase;
    std::string version;  // the file's user_version, rewritten as is to restart the log

    // Steps a bound write, which commits it, and readies the statement for the next one.
    // Returns why the write failed, if it did.
    std::optional<std::string> commit(sqlite3_stmt* write, int bound) {
        const int rc = bound == SQLITE_OK ? sqlite3_step(write) : bound;
        std::optional<std::string> failure;
        if (rc != SQLITE_DONE) failure = sqlite3_errmsg(db.get());
        sqlite3_reset(write);
        sqlite3_clear_bindings(write);
        return failure;
    }
};

PrefsStore::PrefsStore(std::filesystem::path file, Log& log, Survives survives, std::chrono::milliseconds patience)
    : file_(std::move(file)), log_(log), survives_(survives) {
    if (!lock()) return;
    mendSideFiles();
    // A lock another program holds past a write's wait, or a full disk, may pass: tries again
    // for a while before giving up on the store.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        try {
            open(std::clamp(left, std::chrono::milliseconds(0), kBusy));
            return;
        } catch (const OpenError& error) {
            if (readOnly()) return;
            if (left.count() <= 0) {
                unavailable_ = file_.string() + " cannot be used (" + error.why + ")";
                break;
            }
        }
        std::this_thread::sleep_for(std::min(left, kRetryPause));
    }
    log_.error("prefs: cannot use " + file_.string() + " after trying for " + std::to_string(patience.count()) +
               " ms (" + unavailable_ + "); its values are not read, and changes last only for this session");
}

// Only one copy of the game uses a store. A second one gets nothing from it: the first keeps it
// until its player stops, so waiting would not help.
bool PrefsStore::lock() {
    lock_ = std::make_unique<StoreLock>(sideFile(file_, ".lock"));
    // A lock file that cannot be made (a read-only folder) leaves the store to say what it allows.
    if (lock_->state() != StoreLock::State::HeldElsewhere) return true;
    const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    const long holder = lock_->holder();
    unavailable_ = "another copy of the game" + (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                   " is using the data folder " + folder.string();
    log_.error("prefs: " + unavailable_ + "; this copy leaves its store alone");
    return false;
}

void PrefsStore::open(std::chrono::milliseconds busy) {
    try {
        connect(busy);
    } catch (const OpenError& error) {
        if (!error.damaged) throw;
        moveAside(error.why);
        connect(busy);
    }
}

// A damaged write-ahead log is copied aside, with the index that told of its lost end; the store
// goes on with what recovery kept of it.
bool PrefsStore::keepDamagedLog(const LogDamage& damage, const std::string& log, const std::string& index) {
    if (damage.what.empty()) return false;
    const fs::path aside = freeAsideName(file_);
    const fs::path asideLog = sideFile(aside, "-wal");
    const fs::path asideIndex = sideFile(aside, "-shm");
    std::string copied;
    if (!log.empty()) copied = "copied it to " + asideLog.string();
    if (!index.empty()) copied += (copied.empty() ? "copied its index to " : " and its index to ") + asideIndex.string();
    if ((!log.empty() && !writeBytes(asideLog, log)) || (!index.empty() && !writeBytes(asideIndex, index)))
        throw OpenError{"its log " + damage.what + " and cannot be copied aside", false};
    log_.warn("prefs: the write-ahead log of " + file_.string() + " " + damage.what + "; " + copied + "; " + damage.lost);
    return true;
}

// A store that cannot be written (a read-only file or folder) still holds the player's values.
bool PrefsStore::readOnly() {
    std::error_code missing;
    if (!fs::exists(file_, missing)) return false;
    // Only a store we may not write: a locked one, say, is left for a later session as it is.
    const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    if (access(file_.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0) return false;
    // Reading makes the log and its index beside the file when the folder allows, as read-only as
    // the file. Left behind, they would refuse every save once the file may be written again, so
    // those this read made go with it.
    const fs::path log = sideFile(file_, "-wal"), index = sideFile(file_, "-shm");
    const bool hadLog = fs::exists(log, missing), hadIndex = fs::exists(index, missing);
    bool read = false;
    for (const std::string& name : {utf8(file_), immutableName(file_)}) {
        try {
            const Database db = openDatabase(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            values_ = readAll(db.get(), file_, log_);
            read = true;
            break;
        } catch (const OpenError&) {
        }
    }
    if (!hadLog) fs::remove(log, missing);
    if (!hadIndex) fs::remove(index, missing);
    if (!read) return false;
    log_.warn("prefs: " + file_.string() + " is read-only; its values are read, but changes last only for this session");
    return true;
}

// Side files that a session which could only read the store left read-only (earlier versions of
// the game did) would refuse every save now that the store may be written: the index is made
// anew from the log, and the log's frames move into a file of the same name that can be written.
void PrefsStore::mendSideFiles() {
    if (access(file_.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const fs::path side = sideFile(file_, suffix);
        if (access(side.c_str(), F_OK) != 0 || access(side.c_str(), W_OK) == 0) continue;
        std::error_code error;
        if (side.native().ends_with("-shm")) {
            fs::remove(side, error);
        } else {
            const fs::path fresh = sideFile(file_, "-wal.mended");
            if (!writeBytes(fresh, readBytes(side))) error = std::make_error_code(std::errc::io_error);
            else fs::rename(fresh, side, error);
        }
        // One that stays read-only makes the store fail to open, which says so.
        if (!error) log_.info("prefs: made " + side.string() + " writable again; a session that could only read the store had left it read-only");
    }
}

PrefsStore::~PrefsStore() {
    if (connection_ && !fileIsThere()) writeAnew();
}

void PrefsStore::connect(std::chrono::milliseconds busy) {
    // SQLite clears the log's index as soon as a session opens the file, so what it tells of the
    // last session's log is read first.
    const fs::path logFile = sideFile(file_, "-wal");
    std::error_code error;
    const bool logPresent = fs::exists(logFile, error);
    const std::string index = readBytes(sideFile(file_, "-shm"));
    const std::string log = logPresent ? readBytes(logFile) : std::string();
    const LogDamage damage = logDamage(log, logPresent, readLogIndex(index));

    auto connection = std::make_unique<Connection>();
    connection->db = openDatabase(utf8(file_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busy);
    sqlite3* db = connection->db.get();
    if (sqlite3_db_readonly(db, "main") == 1) throw OpenError{"read-only", false};
    // Until the file has passed its checks it must stay as found, so closing may not checkpoint it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set first, so that not even making the file waits for the disk. The system still holds
    // every commit once it returns.
    if (survives_ == Survives::ProcessKill) exec(db, "PRAGMA synchronous = OFF");
    if (const std::string verdict = queryText(db, "PRAGMA quick_check"); verdict != "ok")
        throw OpenError{"quick_check: " + verdict, true};
    exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    auto values = readAll(db, file_, log_);
    // The file itself is sound; its log may not be.
    const bool damagedLog = keepDamagedLog(damage, log, index);

    if (queryText(db, "PRAGMA journal_mode = WAL") != "wal") throw OpenError{"no write-ahead log", false};
    // With a write-ahead log, NORMAL hands each commit to the system before the write returns,
    // which a killed process cannot undo; only a power cut may take the last few.
    if (survives_ == Survives::PowerCut) exec(db, "PRAGMA synchronous = NORMAL");
    exec(db, "PRAGMA wal_autocheckpoint = 0");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    connection->save = prepare(db, "REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    connection->erase = prepare(db, "DELETE FROM prefs WHERE key = ?1");
    connection->version = queryText(db, "PRAGMA user_version");
    sqlite3_busy_timeout(db, static_cast<int>(kBusy.count()));

    struct stat opened {};
    if (stat(file_.c_str(), &opened) != 0) throw OpenError{std::string("cannot look at the file: ") + std::strerror(errno), false};
    opened_ = {opened.st_dev, opened.st_ino};
    sqlite3_commit_hook(db, [](void* commits) {
        ++*static_cast<int*>(commits);
        return 0;  // let the commit go ahead
    }, &commits_);
    values_ = std::move(values);
    connection_ = std::move(connection);
    // Folds what recovery kept into the file and ends the damaged log.
    if (damagedLog) checkpoint();
}

// Whether the file the store has open is still where it was. A deleted data folder takes it
// with it, while SQLite goes on writing into the deleted file.
bool PrefsStore::fileIsThere() const {
    struct stat now {};
    if (stat(file_.c_str(), &now) == 0) return now.st_dev == opened_.device && now.st_ino == opened_.inode;
    return errno != ENOENT && errno != ENOTDIR;  // other trouble shows in the writes themselves
}

// The file is gone: a new one takes every value of the session, in one transaction.
void PrefsStore::writeAnew() {
    log_.warn("prefs: " + file_.string() + " is gone (was its folder deleted?); writing the " +
              std::to_string(values_.size()) + " values of this session to a new store there");
    connection_.reset();
    lock_.reset();
    std::error_code ignored;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);
    auto kept = std::move(values_);
    if (lock()) {
        try {
            open(kBusy);
        } catch (const OpenError& error) {
            log_.error("prefs: cannot make " + file_.string() + " anew (" + error.why +
                       "); settings are kept for this session only");
        }
    }
    values_ = std::move(kept);
    if (connection_) saveTogether({values_.begin(), values_.end()});
}

// Whether writes can go to the file; one gone since it was opened is written anew first.
bool PrefsStore::writable() {
    if (connection_ && !fileIsThere()) writeAnew();
    return connection_ != nullptr;
}

// Keeps the damaged file and its log files side by side under a new name, for whoever looks into it.
void PrefsStore::moveAside(const std::string& why) {
    const fs::path aside = freeAsideName(file_);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = file_;
        from += suffix;
        fs::path to = aside;
        to += suffix;
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, to, error);
        if (error) throw OpenError{"damaged (" + why + ") and cannot be moved aside: " + error.message(), false};
    }
    log_.warn("prefs: " + file_.string() + " is damaged (" + why + "); moved it to " + aside.string() +
              " and started a new store");
}

int PrefsStore::getInt(const std::string& key) const { return lookUp<int>(values_, key); }

std::string PrefsStore::getText(const std::string& key) const { return lookUp<std::string>(values_, key); }

bool PrefsStore::has(const std::string& key) const { return values_.contains(key); }

void PrefsStore::setInt(const std::string& key, int value) { save(key, values_[key] = value); }

void PrefsStore::setText(const std::string& key, const std::string& value) { save(key, values_[key] = value); }

void PrefsStore::save(const std::string& key, const Value& value) {
    if (!writable()) return;
    sqlite3_stmt* save = connection_->save.get();
    int bound = bindText(save, 1, key);
    if (bound == SQLITE_OK) bound = bindValue(save, 2, value);
    if (const auto failure = connection_->commit(save, bound))
        unsaved(key, *failure);
}

void PrefsStore::setInts(std::initializer_list<std::pair<std::string, int>> values) {
    std::vector<std::pair<std::string, Value>> together;
    for (const auto& [key, value] : values) together.emplace_back(key, values_[key] = value);
    if (writable()) saveTogether(together);
}

// One transaction: after a crash either every value is there or none is.
void PrefsStore::saveTogether(const std::vector<std::pair<std::string, Value>>& values) {
    if (values.empty()) return;
    sqlite3* db = connection_->db.get();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        unsaved(values.front().first, sqlite3_errmsg(db));
        return;
    }
    sqlite3_stmt* save = connection_->save.get();
    for (const auto& [key, value] : values) {
        int bound = bindText(save, 1, key);
        if (bound == SQLITE_OK) bound = bindValue(save, 2, value);
        if (const auto failure = connection_->commit(save, bound)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            unsaved(key, *failure);
            return;
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        unsaved(values.front().first, sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void PrefsStore::remove(const std::string& key) {
    values_.erase(key);
    if (!writable()) return;
    sqlite3_stmt* erase = connection_->erase.get();
    if (const auto failure = connection_->commit(erase, bindText(erase, 1, key)))
        unsaved(key, *failure);
}

// A write the file refused (locked past the wait, disk full) lives on in memory; the first one
// says so, the rest would only repeat it.
void PrefsStore::unsaved(const std::string& key, const std::string& why) {
    if (warnedUnsaved_) return;
    warnedUnsaved_ = true;
    log_.warn("prefs: could not save '" + key + "' to " + file_.string() + " (" + why +
              "); this and later values that cannot be saved are kept for this session only");
}

void PrefsStore::checkpoint() {
    // Nothing committed since the last one: the log holds only its restart, and the disk is not asked again.
    if (!writable() || commits_ == checkpointedAt_) return;
    // Truncate rather than passive: no other connection shares the file, and it keeps the WAL file from growing.
    sqlite3* db = connection_->db.get();
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        log_.error("prefs: checkpoint of " + file_.string() + " failed: " + sqlite3_errmsg(db));
        return;
    }
    // The first commit into an emptied log writes the log's header and waits for the disk to hold
    // it. Writing the file's version number again, unchanged, pays that wait here at the scene
    // change rather than in the scene's first write.
    const std::string restart = "PRAGMA user_version = " + connection_->version;
    if (sqlite3_exec(db, restart.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        log_.error("prefs: could not restart the log of " + file_.string() + ": " + sqlite3_errmsg(db));
    checkpointedAt_ = commits_;
}

}  // namespace velmora
