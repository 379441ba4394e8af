#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Log;

// The scenes of the build: build index, the name they may be opened by, their file.
// A placeholder entry stands for a scene not built yet: the engine shows its title.
struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;   // relative to the scenes folder; empty for a placeholder
    std::string title;  // what a placeholder shows
    bool placeholder = false;
};

class SceneTable {
public:
    // Reads "scenes.json": "" or the fault, which is also logged. A table with a fault leaves
    // the table empty, never half read.
    std::string load(const std::filesystem::path& file, Log& log);
    // The fault of the last load, "" when it read.
    const std::string& fault() const { return fault_; }
    const SceneEntry* byIndex(int index) const;
    const SceneEntry* byName(const std::string& name) const;
    const std::vector<SceneEntry>& entries() const { return entries_; }
    void add(SceneEntry e) { entries_.push_back(std::move(e)); }

private:
    std::vector<SceneEntry> entries_;
    std::string fault_;
};

}  // namespace velmora
