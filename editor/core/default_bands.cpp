// default_bands.cpp: fifty Randomise draws, records 1 to 50.
#include "editor/core/default_bands.h"

#include "editor/core/editor.h"
#include "platform/random.h"

namespace gigwright::editor {

// randomise fills the current record and next advances; next does nothing at record 50, so the
// last pass only randomises it, and every draw runs in record order.
std::vector<RivalBand> default_bands() {
    MersenneRandom random;
    Editor editor;
    for (int i = 1; i <= kBands; ++i) {
        randomise(editor, random);
        next(editor);
    }
    return editor.bands();
}

std::string write_default_bands(const std::string& path) {
    return write_rival_bands(path, default_bands());
}

}  // namespace gigwright::editor
