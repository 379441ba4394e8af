/*
 * Works out how long a sound file lasts from a few of its bytes, without decoding any audio.
 * clipLengthUs() picks the reader by file extension. The WAV reader walks the chunks and divides
 * the data size by the byte rate; the Ogg reader takes the sample rate from the start of the file
 * and the sample count from its end. Both pass through toUs(), and a file they cannot make sense
 * of gives nullopt.
 */
#include "platform/audio/clip_length.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <cctype>
#include <vector>

namespace velmora {

namespace {

// Goes from the last byte down, the most significant first: 44 AC 00 00 in hex gives 0xAC44 =
// 44100, whatever the machine's own byte order.
std::uint64_t littleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Rounds to the nearest microsecond: 22050 samples at 44100 per second give 500000.
std::int64_t toUs(std::uint64_t amount, std::uint64_t perSecond) {
    return static_cast<std::int64_t>((static_cast<long double>(amount) * 1e6L) / perSecond + 0.5L);
}

// RIFF chunks: the "fmt " chunk gives the bytes per second, the "data" chunk the byte count.
std::optional<std::int64_t> wavLength(std::ifstream& in, std::uint64_t fileSize) {
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
        return std::nullopt;
    std::uint64_t bytesPerSecond = 0;
    // Offset in the file, kept by hand: past the 12-byte RIFF header, then past each chunk's
    // 8-byte head and its body.
    std::uint64_t at = 12;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        at += 8;
        const std::uint64_t size = littleEndian(head + 4, 4);
        if (!std::memcmp(head, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            bytesPerSecond = littleEndian(fmt + 8, 4);
            // The chunk may be longer than the 16 bytes read, so the jump is reckoned from its
            // start. Chunks are padded to an even length: a size of 5 takes up 6 bytes.
            in.seekg(static_cast<std::streamoff>(at + size + (size & 1)));
        } else if (!std::memcmp(head, "data", 4)) {
            // The length needs the byte rate, so a "data" chunk that comes before "fmt " cannot be
            // used; this also keeps toUs from dividing by zero.
            if (bytesPerSecond == 0) return std::nullopt;
            // A file cut short (or written while streaming) plays only what it holds.
            return toUs(std::min(size, fileSize - at), bytesPerSecond);
        } else {
            in.seekg(static_cast<std::streamoff>(at + size + (size & 1)));
        }
        at += size + (size & 1);
    }
    return std::nullopt;
}

constexpr std::size_t kPageHeader = 27;
// 27 + 255 + 65025 = 65307 bytes: the header, a full segment table and 255 segments of 255 bytes.
// A tail this long is sure to hold the whole of the last page.
constexpr std::size_t kLongestPage = kPageHeader + 255 + 255 * 255;

// The first page's identification packet gives the sample rate; the granule position of the
// last page is the stream's length in samples.
std::optional<std::int64_t> oggLength(std::ifstream& in, std::uint64_t fileSize) {
    // Room for the header, the longest segment table and the 16 bytes needed from the packet. A
    // smaller file fills only part of it, hence the checks against got.
    std::array<unsigned char, kPageHeader + 255 + 16> first{};
    in.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(first.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < kPageHeader || std::memcmp(first.data(), "OggS", 4)) return std::nullopt;
    // Byte 26 counts the entries of the segment table, and the packet starts after them: with one
    // entry at 28, which puts the sample rate at 40.
    const std::size_t packet = kPageHeader + first[26];
    if (packet + 16 > got || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6)) return std::nullopt;
    const std::uint64_t rate = littleEndian(&first[packet + 12], 4);
    if (rate == 0) return std::nullopt;

    const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, kLongestPage);
    std::vector<unsigned char> tail(tailSize);
    // A file shorter than the first buffer has left the stream failed, and seekg would do nothing
    // until that is cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailSize))) return std::nullopt;
    // Searches backwards, so the first match is the last page. It starts where a full 27-byte
    // header still fits, which keeps the reads at i + 4 and i + 6 inside the tail.
    for (std::size_t i = tailSize >= kPageHeader ? tailSize - kPageHeader + 1 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) || tail[i + 4] != 0) continue;
        const std::uint64_t granule = littleEndian(&tail[i + 6], 8);
        if (granule != ~std::uint64_t{0}) return toUs(granule, rate);  // all ones: no packet ends on the page
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> clipLengthUs(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string ext = file.extension().string();
    // Lower case first, so "CLICK.WAV" is read as well. The unsigned char parameter matters:
    // tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") return wavLength(in, size);
    if (ext == ".ogg") return oggLength(in, size);
    return std::nullopt;
}

}  // namespace velmora
