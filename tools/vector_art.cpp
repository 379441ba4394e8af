// Takes the vector emoji the game draws large out of the vector set's one JSON file, one SVG each,
// into the folder an installed game reads them from (art/fluent-emoji), with the set's license.
// The build runs it:  velmora_vector_art ICONS_JSON NAMES_JSON OUT_DIR LICENSE
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "harness/prepare_art.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s ICONS_JSON NAMES_JSON OUT_DIR LICENSE\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[3];
    std::error_code error;
    fs::remove_all(out, error);
    const int written = velmora::extractVectorIcons(argv[1], argv[2], out, std::cerr);
    fs::copy_file(argv[4], out / "LICENSE", fs::copy_options::overwrite_existing, error);
    if (written == 0 || error) {
        std::fprintf(stderr, "vector art: nothing written into %s\n", out.string().c_str());
        return 1;
    }
    std::printf("vector art: %d pictures written into %s\n", written, out.string().c_str());
    return 0;
}
