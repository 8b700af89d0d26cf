// support.cpp: the fuzz targets' scratch folder and failure report.
#include "fuzz/support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace gigwright::fuzz {

namespace {
// The folder is named after the temp directory and the process id, so fuzz processes running side
// by side each get their own. The destructor removes it.
struct Folder {
    Folder()
        : path((std::filesystem::temp_directory_path() /
                ("gigwright-fuzz-" + std::to_string(::getpid())))
                   .string()) {
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        // The error_code overload makes a failed removal return quietly instead of throwing from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};
}  // namespace

const std::string& scratch() {
    // A function-local static, made on the first call and destroyed at normal exit. std::abort in
    // broken skips that destructor, so the folder stays behind after a failure.
    static const Folder folder;
    return folder.path;
}

std::string write_input(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = scratch() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // The check comes after close, so a failed final flush also counts as a failed write.
    if (!out) {
        broken("cannot write the input to " + path);
    }
    return path;
}

void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

}  // namespace gigwright::fuzz
