#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The engine's log: every line is kept (tests and scenarios read it back) and echoed to stderr
// unless quiet. A warning in strict mode is also recorded as a failure, which the harness turns
// into a failed test.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void info(std::string_view text);
    void warn(std::string_view text);
    void error(std::string_view text);

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    // Lines from index `from` on that contain the fragment.
    bool containsSince(std::size_t from, std::string_view fragment) const;

    void setEcho(bool on) { echo_ = on; }
    void setStrict(bool on) { strict_ = on; }
    bool strict() const { return strict_; }
    // Warnings and errors seen while strict.
    const std::vector<std::string>& failures() const { return failures_; }
    void clearFailures() { failures_.clear(); }

private:
    void add(Level level, std::string_view text);

    std::vector<Line> lines_;
    std::vector<std::string> failures_;
    bool echo_ = true;
    bool strict_ = false;
};

}  // namespace velmora
