#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "harness/scenario.h"

namespace velmora {
namespace {

// The scenario guide, read as a contributor reads it: the verbs it gives a heading, and the
// example lines of its code blocks by their first word (and, for `expect`, by what they check).
struct ScenarioGuide {
    std::set<std::string> headings;
    std::set<std::string> examples, expectations;
};

ScenarioGuide readGuide() {
    ScenarioGuide guide;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/docs/scenarios.md");
    EXPECT_TRUE(in) << "docs/scenarios.md is missing";
    bool inCode = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("```")) {
            inCode = !inCode;
        } else if (!inCode && line.starts_with("### `") && line.ends_with("`")) {
            guide.headings.insert(line.substr(5, line.size() - 6));
        } else if (inCode) {
            const auto w = ScenarioRunner::words(line);
            if (w.empty()) continue;
            guide.examples.insert(w[0].text);
            if (w[0].text == "expect" && w.size() > 1) guide.expectations.insert(w[1].text);
        }
    }
    return guide;
}

// A verb the runner knows and the guide does not show leaves a contributor guessing; a verb the
// guide shows and the runner does not know stops a script that copies it.
TEST(ScenarioGuide, ShowsEveryVerbAndReadingTheRunnerKnowsAndNoOther) {
    const ScenarioGuide guide = readGuide();
    const auto verbs = ScenarioRunner::verbs();
    ASSERT_FALSE(verbs.empty());
    for (std::string_view verb : verbs) {
        const std::string v(verb);
        EXPECT_TRUE(guide.headings.contains(v)) << "docs/scenarios.md has no heading ### `" << v << "`";
        EXPECT_TRUE(guide.examples.contains(v)) << "docs/scenarios.md has no example of `" << v << "`";
    }
    for (std::string_view kind : ScenarioRunner::expectations())
        EXPECT_TRUE(guide.expectations.contains(std::string(kind)))
            << "docs/scenarios.md has no example of `expect " << kind << "`";
    for (const std::string& verb : guide.examples)
        EXPECT_TRUE(std::ranges::find(verbs, verb) != verbs.end()) << "the guide shows `" << verb << "`, which no script can use";
    const auto kinds = ScenarioRunner::expectations();
    for (const std::string& kind : guide.expectations)
        EXPECT_TRUE(std::ranges::find(kinds, kind) != kinds.end()) << "the guide shows `expect " << kind << "`, which no script can use";
}

}  // namespace
}  // namespace velmora
