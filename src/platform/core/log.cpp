/*
 * Funnels every severity through add(), which keeps a copy of the text, so the caller's view may
 * end right after the call, then records failures and echoes.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace velmora {

void Log::info(std::string_view text) { add(Level::Info, text); }
void Log::warn(std::string_view text) { add(Level::Warning, text); }
void Log::error(std::string_view text) { add(Level::Error, text); }

void Log::add(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (level != Level::Info && strict_) failures_.emplace_back(text);
    if (echo_) {
        const char* tag = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
        // A string_view need not end in a NUL, so its length goes along with the pointer.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

bool Log::contains(std::string_view fragment) const { return containsSince(0, fragment); }

// A `from` at or past the end finds nothing.
bool Log::containsSince(std::size_t from, std::string_view fragment) const {
    for (std::size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace velmora
