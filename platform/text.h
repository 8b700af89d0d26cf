// text.h: names as the player types them (UTF-8) and as the record files hold them (Latin-1).
#pragma once

#include <optional>
#include <string>

namespace gigwright {

// The longest text a 128-byte record can hold after its 2-byte length.
constexpr std::size_t kMaxTextLength = 126;

// UTF-8 to one byte per character; nothing when a character lies outside Latin-1 or the
// text is not valid UTF-8.
std::optional<std::string> utf8_to_latin1(const std::string& utf8);
std::string latin1_to_utf8(const std::string& latin1);

enum class NameProblem { none, empty, too_long, not_latin1 };

// Whether a typed name can be stored: not empty, at most 126 characters, all in Latin-1.
NameProblem check_name(const std::string& utf8);

}  // namespace gigwright
