#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Checks of a SQLite write-ahead log against what recovery will make of it, done before the
// store opens the file, so that values recovery drops are said to be lost.
namespace velmora {

// What the index of the log (the shared-memory file) says the log held when its last session
// ended: the frames up to its last commit, and the salts that mark that log's frames. A session
// that closes removes the index; one that was killed leaves it, and SQLite clears it as soon as
// the next session opens the file, so it is read before.
struct LogIndex {
    std::uint32_t frames;
    std::string salts;
};

// The header in the bytes of an index file, or nothing when they hold no sound one.
std::optional<LogIndex> readLogIndex(const std::string& indexFile);

// Damage to a write-ahead log: what it is, and what it costs.
struct LogDamage {
    std::string what;  // "is damaged (...)", or "" when the log is sound
    std::string lost;  // what the player loses with it
};

// Damage that SQLite's recovery would pass over without a word. A frame that fails with more
// frames of the same log after it is damage. One that fails at the end is a write cut short,
// which loses nothing the game was told was written, unless the index of the log (when the last
// session left one) counted it among the frames written: then the end of the log is lost.
LogDamage logDamage(const std::string& log, bool present, const std::optional<LogIndex>& index);

}  // namespace velmora
