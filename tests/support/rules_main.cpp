// rules_main.cpp: runs the rules tests from a scratch folder, so no test leaves files behind.
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("gigwright-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    const int result = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return result;
}
