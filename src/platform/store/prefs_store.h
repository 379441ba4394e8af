#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/core/log.h"

namespace velmora {

// Persistent key-value store for settings and profile data. Each key holds an int or a text;
// the last write decides which. Reads come from memory. Every write is committed to the file
// before it returns, so a crash or a killed process loses nothing that was written.
//
// The write-ahead log is only folded back into the file by checkpoint(), which the engine calls
// at scene changes: an automatic checkpoint would cost a frame mid-scene. It also starts the next
// log, so no write in the scene waits for the disk.
//
// Nothing here throws into game code: a damaged file is moved aside and a new store started, and
// a file that cannot be used at all (or a write that fails) is logged while the values live on in
// memory for the session.
class PrefsStore {
public:
    // What a write that returned survives. Any store survives its process being killed; one in a
    // folder thrown away after the run (tests, autoplay) need not also wait for the disk.
    enum class Survives { PowerCut, ProcessKill };

    PrefsStore(std::filesystem::path file, Log& log, Survives survives = Survives::PowerCut);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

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

    void connect();
    bool readOnly();
    bool keepDamagedLog();
    void unsaved(const std::string& key, const std::string& why);
    void moveAside(const std::string& why);
    void save(const std::string& key, const Value& value);

    std::filesystem::path file_;
    Log& log_;
    Survives survives_;
    std::unordered_map<std::string, Value> values_;
    bool warnedUnsaved_ = false;  // a write has failed and said so
    std::unique_ptr<Connection> connection_;  // null when the file could not be used
    int commits_ = 0;
    int checkpointedAt_ = -1;  // commits_ after the last checkpoint; none yet since the file was opened
};

}  // namespace velmora
