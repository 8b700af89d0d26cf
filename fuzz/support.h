// support.h: what the fuzz targets share: a scratch folder, writing the input there, a quiet
// dialogs, and the way a target reports a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace gigwright::fuzz {

// A folder of this process's own, made on first use and removed when the process ends.
const std::string& scratch();

// `scratch()/name`, holding exactly the fuzzer's bytes.
std::string write_input(const std::string& name, const std::uint8_t* data, std::size_t size);

// Says what broke and aborts, which libFuzzer (and the replay) report as a crash.
[[noreturn]] void broken(const std::string& what);

// Answers yes to every question, so that the rules behind each question run too.
class AgreeingDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string&, Answer) override { return true; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string&, const std::string&) override { return "Fuzz"; }
};

}  // namespace gigwright::fuzz
