// record_file.cpp: reading and writing 128-byte record files.
#include "common/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text.h"

namespace gigwright {

RecordReader RecordReader::from_file(const std::string& path) {
    // One read of the whole file into its final place. A folder (or a pipe) in the file's place
    // reads as no records: not blocking on the pipe, and checked on the opened file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return RecordReader(std::string());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return RecordReader(std::string());
    }
    // Read to the size the file has now: a save is replaced by renaming, never grown in place.
    const auto size = static_cast<std::size_t>(info.st_size);
    auto data = std::make_unique_for_overwrite<char[]>(size);
    std::size_t used = 0;
    while (used < size) {
        const ssize_t n = ::read(fd, data.get() + used, size - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return RecordReader(std::string());
        }
        if (n == 0) {
            break;  // shorter than it was a moment ago
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return RecordReader(std::move(data), used);
}

bool RecordReader::read_text(std::string& into) {
    const auto length = next_text_length();
    if (!length) {
        return false;
    }
    const char* text = data_.get() + position_ - kRecordSize + 2;
    // Most texts are plain ASCII, which is the same in both encodings: no conversion needed.
    if (std::all_of(text, text + *length,
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        into.assign(text, *length);
    } else {
        into = latin1_to_utf8(std::string(text, *length));
    }
    return true;
}

std::optional<std::string> RecordReader::next_text() {
    std::string text;
    if (!read_text(text)) {
        return std::nullopt;
    }
    return text;
}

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
    std::copy(latin1->begin(), latin1->end(), p + 2);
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
            std::string reason = describe_errno("Cannot write", temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string reason = describe_errno("Cannot flush", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return reason;
    }
    if (::close(fd) != 0) {
        std::string reason = describe_errno("Cannot close", temporary);
        ::unlink(temporary.c_str());
        return reason;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = describe_errno("Cannot replace", path);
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
