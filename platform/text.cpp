// text.cpp: UTF-8 and Latin-1 conversion.
#include "platform/text.h"

namespace gigwright {

// Only the lead bytes C2 and C3 are accepted, because they encode U+0080 to U+00FF, the upper half
// of Latin-1. A lead byte with no following byte falls to the refusal branch.
std::optional<std::string> utf8_to_latin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto c2 = static_cast<unsigned char>(utf8[i + 1]);
            if ((c2 & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // For example, "é" is C3 A9, which gives (0x03 << 6) | 0x29 = 0xE9.
            out.push_back(static_cast<char>(((c & 0x03) << 6) | (c2 & 0x3F)));
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string latin1_to_utf8(const std::string& latin1) {
    // At most two bytes a character: size once, fill by index, trim.
    std::string out(latin1.size() * 2, '\0');
    std::size_t n = 0;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out[n++] = static_cast<char>(c);
        } else {
            out[n++] = static_cast<char>(0xC0 | (c >> 6));
            out[n++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(n);
    return out;
}

NameProblem check_name(const std::string& utf8) {
    if (utf8.empty()) {
        return NameProblem::empty;
    }
    const auto latin1 = utf8_to_latin1(utf8);
    if (!latin1) {
        return NameProblem::not_latin1;
    }
    // The length is counted in Latin-1 bytes, so "é" counts once even though it is two bytes in
    // UTF-8.
    if (latin1->size() > kMaxTextLength) {
        return NameProblem::too_long;
    }
    return NameProblem::none;
}

}  // namespace gigwright
