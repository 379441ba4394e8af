#pragma once
#include <iosfwd>

namespace velmora {

class Engine;

// Loads every scene file of the scene table and every shared piece, reporting each fault as
// `file: object path: what is wrong`. Returns the number of faults.
int checkScenes(Engine& engine, std::ostream& out);

}  // namespace velmora
