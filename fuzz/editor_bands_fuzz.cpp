// editor_bands_fuzz.cpp: any bytes as bands.dat when the editor opens it: opening never crashes,
// and what opens saves with Save Changes and opens again the same.
#include <cstddef>
#include <cstdint>

#include "editor/core/editor.h"
#include "fuzz/support.h"

using namespace gigwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::write_input("bands.dat", data, size);
    fuzz::AgreeingDialogs dialogs;
    editor::Editor opened;
    editor::open(opened, dialogs, path);

    const std::string again = fuzz::scratch() + "/bands-again.dat";
    if (!editor::save_changes(opened, dialogs, again)) {
        fuzz::broken("what the editor opened cannot be saved");
    }
    editor::Editor reopened;
    editor::open(reopened, dialogs, again);
    if (reopened.bands() != opened.bands() || reopened.boxes != opened.boxes) {
        fuzz::broken("what the editor saved opens different");
    }
    // Every record can be shown and stepped through.
    for (int b = 1; b < editor::kBands; ++b) {
        editor::next(opened);
    }
    for (int b = 1; b < editor::kBands; ++b) {
        editor::previous(opened);
    }
    return 0;
}
