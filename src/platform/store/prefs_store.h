#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/store_lock.h"
#include "platform/store/wal_check.h"

namespace velmora {

// Persistent key-value store for settings and profile data. Each key holds an int or a text;
// the last write decides which. Reads come from memory. Every write is committed to the file
// before it returns, so a crash or a killed process loses nothing that was written.
//
// The write-ahead log is only folded back into the file by checkpoint(), which the engine calls
// at scene changes: an automatic checkpoint would cost a frame mid-scene. It also starts the next
// log, so no write in the scene waits for the disk.
//
// One store has one user: a second copy of the game on the same data folder finds it locked and
// leaves it alone (see unavailable()), since each copy writes whole values from its own memory.
//
// Nothing here throws into game code: a damaged file is moved aside and a new store started, a
// store the player may not write is read and its changes kept for the session, a store that
// cannot be read at all is said so by unavailable(), and a write that fails is logged while the
// values live on in memory. A store whose file vanishes while the game runs (its folder deleted)
// is written anew from memory.
class PrefsStore {
public:
    // What a write that returned survives. Any store survives its process being killed; one in a
    // folder thrown away after the run (tests, autoplay) need not also wait for the disk.
    enum class Survives { PowerCut, ProcessKill };

    // How long opening waits for a store another program holds or a disk that refuses it.
    static constexpr std::chrono::milliseconds kPatience{5000};

    PrefsStore(std::filesystem::path file, Log& log, Survives survives = Survives::PowerCut,
               std::chrono::milliseconds patience = kPatience);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Why the store's values could not be read, once opening gave up (another copy of the game
    // uses it, another program kept it locked, the disk refused it), or "" when they were read.
    // A game must not go on without them: it would show 0 for balances that exist.
    const std::string& unavailable() const { return unavailable_; }

    // A missing key, or one holding the other kind, reads as 0 or "".
    int getInt(const std::string& key) const;
    std::string getText(const std::string& key) const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);
    // Several integers in one transaction (a purchase: the new balance and the bought flag).
    void setInts(std::initializer_list<std::pair<std::string, int>> values);
    void remove(const std::string& key);

    void checkpoint();

    // Transactions committed to the file since it was opened, for tests that check that values
    // belonging together are written as one.
    int commits() const { return commits_; }

private:
    using Value = std::variant<int, std::string>;
    struct Connection;  // the open file and its prepared statements

    struct FileIdentity {
        std::uint64_t device = 0, inode = 0;
    };

    bool lock();
    void open(std::chrono::milliseconds busy);
    void connect(std::chrono::milliseconds busy);
    bool readOnly();
    void mendSideFiles();
    bool keepDamagedLog(const LogDamage& damage, const std::string& log, const std::string& index);
    bool fileIsThere() const;
    bool writable();
    void writeAnew();
    void unsaved(const std::string& key, const std::string& why);
    void moveAside(const std::string& why);
    void save(const std::string& key, const Value& value);
    void saveTogether(const std::vector<std::pair<std::string, Value>>& values);

    std::filesystem::path file_;
    Log& log_;
    Survives survives_;
    std::unordered_map<std::string, Value> values_;
    bool warnedUnsaved_ = false;  // a write has failed and said so
    std::string unavailable_;
    std::unique_ptr<StoreLock> lock_;
    std::unique_ptr<Connection> connection_;  // null when the file could not be used
    FileIdentity opened_;                      // the file the connection has open
    int commits_ = 0;
    int checkpointedAt_ = -1;  // commits_ after the last checkpoint; none yet since the file was opened
};

}  // namespace velmora
