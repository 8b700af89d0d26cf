// record_file.cpp: reading and writing 128-byte record files.
#include "common/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

#include "platform/text.h"

namespace gigwright {

RecordReader RecordReader::from_file(const std::string& path) {
    // A folder (or a pipe) in the file's place reads as no records: the stream would throw on
    // a folder and wait forever on a pipe.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return RecordReader(std::string());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return RecordReader(std::string());
    }
    try {
        return RecordReader(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::ios_base::failure&) {
        return RecordReader(std::string());
    }
}

const char* RecordReader::take(std::size_t need) {
    const std::size_t start = position_;
    if (start >= bytes_.size()) {
        last_ = ReadStatus::past_end;
        return nullptr;
    }
    position_ += kRecordSize;
    // A writer always pads the last record, so a file that ends inside one is damaged even
    // when the value's own bytes are there.
    if (start + std::max(need, kRecordSize) > bytes_.size()) {
        last_ = ReadStatus::cut;
        damaged_ = true;
        return nullptr;
    }
    last_ = ReadStatus::ok;
    return bytes_.data() + start;
}

namespace {
std::uint64_t little_endian(const char* p, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    }
    return value;
}
}  // namespace

std::optional<std::string> RecordReader::next_text() {
    const char* p = take(2);
    if (!p) {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(little_endian(p, 2));
    if (length > kMaxTextLength) {
        last_ = ReadStatus::bad_length;
        damaged_ = true;
        return std::nullopt;
    }
    return latin1_to_utf8(std::string(p + 2, length));
}

std::optional<std::int16_t> RecordReader::next_int16() {
    const char* p = take(2);
    if (!p) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(little_endian(p, 2)));
}

std::optional<std::int32_t> RecordReader::next_int32() {
    const char* p = take(4);
    if (!p) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(little_endian(p, 4)));
}

std::optional<double> RecordReader::next_double() {
    const char* p = take(8);
    if (!p) {
        return std::nullopt;
    }
    const std::uint64_t bits = little_endian(p, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void RecordReader::skip() { take(0); }

char* RecordWriter::append() {
    bytes_.append(kRecordSize, '\0');
    return bytes_.data() + bytes_.size() - kRecordSize;
}

namespace {
void put_little_endian(char* p, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        p[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}
}  // namespace

void RecordWriter::text(const std::string& utf8) {
    char* p = append();
    const auto latin1 = utf8_to_latin1(utf8);
    if (!latin1) {
        if (ok()) {
            error_ = "The text \"" + utf8 + "\" has a character that cannot be stored.";
        }
        return;
    }
    if (latin1->size() > kMaxTextLength) {
        if (ok()) {
            error_ = "The text \"" + utf8 + "\" is longer than 126 characters.";
        }
        return;
    }
    put_little_endian(p, latin1->size(), 2);
    std::memcpy(p + 2, latin1->data(), latin1->size());
}

void RecordWriter::int16(std::int16_t value) {
    put_little_endian(append(), static_cast<std::uint16_t>(value), 2);
}

void RecordWriter::int32(std::int32_t value) {
    put_little_endian(append(), static_cast<std::uint32_t>(value), 4);
}

void RecordWriter::real(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    put_little_endian(append(), bits, 8);
}

namespace {
std::string describe_errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string directory_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

std::string write_file_atomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return describe_errno("Cannot create", temporary);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::string reason = describe_errno("Cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string reason = describe_errno("Cannot flush", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return reason;
    }
    if (::close(fd) != 0) {
        const std::string reason = describe_errno("Cannot close", temporary);
        ::unlink(temporary.c_str());
        return reason;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = describe_errno("Cannot replace", path);
        ::unlink(temporary.c_str());
        return reason;
    }
    // Make the rename itself durable.
    const int dir = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void create_if_missing(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace gigwright
