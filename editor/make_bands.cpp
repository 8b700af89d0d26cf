// make_bands.cpp: gigwright-make-bands PATH writes the default bands.dat to PATH.
#include <iostream>
#include <string>

#include "common/rival_band.h"
#include "editor/core/default_bands.h"

int main(int argc, char** argv) {
    // At most one argument is taken; more gets the usage line and status 2.
    if (argc > 2) {
        std::cerr << "usage: gigwright-make-bands [PATH]\n";
        return 2;
    }
    const std::string path = argc == 2 ? argv[1] : gigwright::kBandsFile;
    const std::string error = gigwright::editor::write_default_bands(path);
    // A failed write prints its reason to stderr and exits 1; success prints nothing and exits 0.
    if (!error.empty()) {
        std::cerr << "gigwright-make-bands: " << error << "\n";
        return 1;
    }
    return 0;
}
