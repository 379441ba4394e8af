#include "platform/store/wal_check.h"

#include <cstring>
#include <utility>

namespace velmora {
namespace {

std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint8_t(b[at + 3]);
}

std::uint32_t native32(const std::string& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

constexpr const char* kLostAfterDamage = "values written after the damage are lost";

// What SQLite's recovery makes of a log: it replays frames while their checksums hold and keeps
// those up to the last commit among them.
struct LogScan {
    std::string damage;  // a header that is no log's, or frames lost behind a damaged one
    std::string salts;
    std::uint32_t whole = 0;   // frames of this log whose checksums hold, in a row from the first
    std::uint32_t kept = 0;    // of those, the frames up to the last commit
    std::uint32_t failed = 0;  // the first frame whose checksum fails, counted from 1; 0: none
};

LogScan damaged(std::string why) {
    LogScan scan;
    scan.damage = std::move(why);
    return scan;
}

LogScan scanLog(const std::string& b) {
    LogScan scan;
    if (b.empty()) return scan;
    if (b.size() < 32) return damaged("its header is cut short");
    const std::uint32_t magic = bigEndian32(b, 0);
    if (magic != 0x377f0682 && magic != 0x377f0683) return damaged("its header is not a log's");
    auto word = [&](std::size_t at) {
        const std::uint32_t v = bigEndian32(b, at);
        return magic & 1 ? v : __builtin_bswap32(v);
    };
    std::uint32_t s0 = 0, s1 = 0;
    auto sum = [&](std::size_t at, std::size_t n) {
        for (std::size_t i = at; i < at + n; i += 8) {
            s0 += word(i) + s1;
            s1 += word(i + 4) + s0;
        }
    };
    sum(0, 24);
    if (s0 != bigEndian32(b, 24) || s1 != bigEndian32(b, 28)) return damaged("its header's checksum fails");
    const std::uint32_t pageSize = bigEndian32(b, 8) == 1 ? 65536 : bigEndian32(b, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return damaged("its page size is not one");
    scan.salts = b.substr(16, 8);
    const std::size_t frame = 24 + pageSize;
    bool ended = false;  // a frame of another log came first
    for (std::size_t at = 32, n = 1; at + frame <= b.size(); at += frame, ++n) {
        // Frames of an earlier log (other salts) may follow the end of this one.
        const bool ofThisLog = b.compare(at + 8, 8, scan.salts) == 0;
        if (scan.failed && ofThisLog) {
            scan.damage = "frame " + std::to_string(scan.failed) + " fails its checksum and later frames are lost with it";
            return scan;
        }
        ended = ended || !ofThisLog;
        if (scan.failed || ended) continue;
        sum(at, 8);
        sum(at + 24, pageSize);
        if (s0 != bigEndian32(b, at + 16) || s1 != bigEndian32(b, at + 20)) {
            scan.failed = static_cast<std::uint32_t>(n);
            continue;
        }
        scan.whole = static_cast<std::uint32_t>(n);
        if (bigEndian32(b, at + 4) != 0) scan.kept = scan.whole;  // a commit's last frame
    }
    return scan;
}

}  // namespace

std::optional<LogIndex> readLogIndex(const std::string& b) {
    // The header is kept twice, in the machine's byte order; a sound one has both copies alike,
    // is marked written, and carries its own checksum.
    constexpr std::size_t kHeader = 48;
    if (b.size() < 2 * kHeader || b.compare(0, kHeader, b, kHeader, kHeader) != 0) return std::nullopt;
    if (native32(b, 0) != 3007000 || b[12] != 1) return std::nullopt;
    std::uint32_t s0 = 0, s1 = 0;
    for (std::size_t i = 0; i < 40; i += 8) {
        s0 += native32(b, i) + s1;
        s1 += native32(b, i + 4) + s0;
    }
    if (s0 != native32(b, 40) || s1 != native32(b, 44)) return std::nullopt;
    return LogIndex{native32(b, 16), b.substr(32, 8)};
}

LogDamage logDamage(const std::string& log, bool present, const std::optional<LogIndex>& index) {
    const LogScan scan = scanLog(log);
    if (!scan.damage.empty()) return {"is damaged (" + scan.damage + ")", kLostAfterDamage};
    if (!index || index->frames == 0) return {};
    const bool sameLog = index->salts == scan.salts;
    if (sameLog && index->frames <= scan.kept) return {};
    std::string how;
    if (!present) how = "it is gone";
    else if (log.empty()) how = "it is empty";
    else if (!sameLog) how = "it is not the log the game wrote";
    else if (scan.failed) how = "frame " + std::to_string(scan.failed) + " fails its checksum";
    else how = "it is cut short after frame " + std::to_string(scan.whole);
    const std::uint32_t from = sameLog ? scan.kept + 1 : 1;
    const std::string frames = from == index->frames ? "frame " + std::to_string(from) + ", the last the game wrote before it stopped, is"
                                                     : "frames " + std::to_string(from) + " to " + std::to_string(index->frames) +
                                                           ", the last the game wrote before it stopped, are";
    return {"is damaged (" + how + "; the game had written " + std::to_string(index->frames) + " frames to it)",
            frames + " lost with the values written in them"};
}

}  // namespace velmora
