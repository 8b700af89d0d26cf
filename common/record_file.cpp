// record_file.cpp: reading and writing 128-byte record files.
#include "common/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text.h"

namespace gigwright {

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

std::string describe_errno(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

std::string cannot_read(const std::string& path, int error) {
    return path + " cannot be read: " + std::strerror(error) + ".";
}

// Why something that is not a regular file is not read, or empty for a regular file.
std::string not_a_file(const std::string& path, mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISLNK(mode)) {
        return path + " is a link to another file. Only a file kept in the folder itself is read.";
    }
    if (S_ISDIR(mode)) {
        return path + " is a folder, not a file.";
    }
    if (S_ISFIFO(mode)) {
        return path + " is a named pipe, not a file.";
    }
    return path + " is a device or a socket, not a file.";
}

FileRead missing(const std::string& path) {
    FileRead result;
    result.reason = path + " does not exist.";
    return result;
}

FileRead refused(std::string reason) {
    FileRead result;
    result.state = FileState::refused;
    result.reason = std::move(reason);
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        close();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close succeeded.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

FileRead read_record_file(const std::string& path, std::size_t max_records,
                          const std::string& noun) {
    // Look before opening: opening a device or a pipe can itself do something, or wait.
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) {
        if (errno == ENOENT) {
            return missing(path);
        }
        return refused(cannot_read(path, errno));
    }
    if (std::string why = not_a_file(path, seen.st_mode); !why.empty()) {
        return refused(std::move(why));
    }
    const std::size_t most = max_records * kRecordSize;
    const auto too_large = [&](std::uint64_t size) {
        return refused(path + " is too large for " + noun + ": it holds " + std::to_string(size) +
                       " bytes, and " + noun + " holds at most " + std::to_string(most) + ".");
    };
    if (static_cast<std::uint64_t>(seen.st_size) > most) {
        return too_large(static_cast<std::uint64_t>(seen.st_size));
    }
    // Whatever may have been put in its place since: never wait, never follow a link, and check
    // the opened file itself.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
    if (!fd.valid()) {
        if (errno == ELOOP) {
            return refused(not_a_file(path, S_IFLNK));
        }
        if (errno == ENOENT) {
            return missing(path);
        }
        return refused(cannot_read(path, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return refused(cannot_read(path, errno));
    }
    if (std::string why = not_a_file(path, info.st_mode); !why.empty()) {
        return refused(std::move(why));
    }
    if (static_cast<std::uint64_t>(info.st_size) > most) {
        return too_large(static_cast<std::uint64_t>(info.st_size));
    }
    // One byte more than a valid file holds: a file that grew since is seen to be too large
    // without reading the rest of it.
    const std::size_t room = static_cast<std::size_t>(info.st_size) + 1;
    auto data = std::make_unique_for_overwrite<char[]>(room);
    std::size_t used = 0;
    while (used < room) {
        const ssize_t n = ::read(fd.get(), data.get() + used, room - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return refused(cannot_read(path, errno));
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    if (used > most) {
        return too_large(used);
    }
    FileRead result;
    result.state = FileState::read;
    result.records = RecordReader(std::move(data), used);
    return result;
}

namespace {

std::string directory_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string in_folder(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

std::string random_suffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::string suffix(8, 'x');
    for (char& c : suffix) {
        c = kLetters[engine() % (sizeof kLetters - 1)];
    }
    return suffix;
}

std::string temporary_name(const std::string& name, const std::string& suffix) {
    return "." + name + "." + suffix + ".tmp";
}

// Holds the folder's advisory lock for as long as it lives.
class FolderLock {
public:
    // Empty `error` when held.
    FolderLock(int folder, const std::string& folder_path, std::chrono::milliseconds wait,
               const std::string& target, std::string& error)
        : fd_(::openat(folder, kLockFileName,
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644)) {
        const std::string lock_path = in_folder(folder_path, kLockFileName);
        struct stat info {};
        if (!fd_.valid() || ::fstat(fd_.get(), &info) != 0) {
            error = describe_errno("Cannot lock", lock_path, errno);
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            error = "Cannot lock " + lock_path + ": it is not a plain file.";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error = describe_errno("Cannot lock", lock_path, errno);
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                error = target +
                        " is busy: another copy of the program is saving in the same folder. "
                        "Nothing was written; try again in a moment.";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    Descriptor fd_;  // closing it releases the lock
};

// Removes the temporary files of `name` that a writer which died left behind. Only called under
// the lock, when no live writer can own one. unlinkat removes a link itself, never its target.
void remove_leftovers(int folder, const std::string& name) {
    const int copy = ::dup(folder);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) {
            ::close(copy);
        }
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        if (is_temporary_for(name, entry->d_name)) {
            leftovers.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    for (const std::string& leftover : leftovers) {
        ::unlinkat(folder, leftover.c_str(), 0);
    }
}

}  // namespace

bool is_temporary_for(const std::string& path, const std::string& name) {
    const std::string prefix = "." + name_of(path) + ".";
    const std::string ending = ".tmp";
    return name.size() > prefix.size() + ending.size() && name.starts_with(prefix) &&
           name.ends_with(ending);
}

namespace {

// One file of a write, on its way: its temporary file, written and flushed but not yet renamed.
struct Staged {
    std::string name;       // the file's name in the folder
    std::string temporary;  // its temporary name there, once created
};

// Writes `bytes` to a new temporary file beside `name` (`path`) in `folder` and flushes it; `staged`
// receives the temporary name as soon as the file exists. Empty on success, else the reason.
std::string stage(int folder, const std::string& folder_path, const std::string& path,
                  const std::string& name, const std::string& bytes, const WriteOptions& options,
                  Staged& staged) {
    remove_leftovers(folder, name);
    // A new name each time, created here and now: nothing planted at it can be written through.
    Descriptor fd(-1);
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        std::string temporary = temporary_name(
            name, options.temporary_suffix ? options.temporary_suffix() : random_suffix());
        fd = Descriptor(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.valid()) {
            staged.temporary = std::move(temporary);
        } else if (errno != EEXIST) {
            return describe_errno("Cannot create", in_folder(folder_path, temporary), errno);
        }
    }
    if (!fd.valid()) {
        return "Cannot create a temporary file beside " + path + ": every name tried was taken.";
    }
    const std::string temporary_path = in_folder(folder_path, staged.temporary);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return describe_errno("Cannot write", temporary_path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) {
        return describe_errno("Cannot flush", temporary_path, errno);
    }
    if (!fd.close()) {
        return describe_errno("Cannot close", temporary_path, errno);
    }
    return {};
}

}  // namespace

std::string write_file_atomically(const std::string& path, const std::string& bytes,
                                  const WriteOptions& options) {
    return write_files_atomically({{path, bytes}}, options);
}

std::string place_file_if_absent(const std::string& path, const std::string& bytes,
                                 bool& placed, const WriteOptions& options) {
    placed = false;
    const std::string folder_path = directory_of(path);
    const std::string name = name_of(path);
    Descriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return describe_errno("Cannot open the folder", folder_path, errno);
    }
    std::string error;
    const FolderLock lock(folder.get(), folder_path, options.lock_wait, path, error);
    if (!error.empty()) {
        return error;
    }
    struct stat seen {};
    if (::fstatat(folder.get(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
        return {};  // already there, whatever it is: it is the player's
    }
    Staged staged;
    error = stage(folder.get(), folder_path, path, name, bytes, options, staged);
    if (error.empty()) {
        // A link, unlike a rename, never replaces what is there.
        if (::linkat(folder.get(), staged.temporary.c_str(), folder.get(), name.c_str(), 0) == 0) {
            placed = true;
        } else if (errno != EEXIST) {
            error = describe_errno("Cannot create", path, errno);
        }
    }
    if (!staged.temporary.empty()) {
        ::unlinkat(folder.get(), staged.temporary.c_str(), 0);
    }
    ::fsync(folder.get());
    return error;
}

std::string write_files_atomically(const std::vector<FileImage>& files,
                                   const WriteOptions& options) {
    if (files.empty()) {
        return {};
    }
    const std::string folder_path = directory_of(files.front().path);
    for (const FileImage& file : files) {
        if (directory_of(file.path) != folder_path) {
            return "Cannot write " + file.path + " with " + files.front().path +
                   ": they are not in the same folder.";
        }
    }
    Descriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return describe_errno("Cannot open the folder", folder_path, errno);
    }
    std::string error;
    const FolderLock lock(folder.get(), folder_path, options.lock_wait, files.front().path, error);
    if (!error.empty()) {
        return error;
    }
    std::vector<Staged> staged(files.size());
    const auto discard = [&](std::size_t from) {
        for (std::size_t i = from; i < staged.size(); ++i) {
            if (!staged[i].temporary.empty()) {
                ::unlinkat(folder.get(), staged[i].temporary.c_str(), 0);
            }
        }
    };
    // Every file is written and flushed before any is renamed: a failure on the way leaves every
    // one of them as it was.
    for (std::size_t i = 0; i < files.size(); ++i) {
        staged[i].name = name_of(files[i].path);
        error = stage(folder.get(), folder_path, files[i].path, staged[i].name, files[i].bytes,
                      options, staged[i]);
        if (!error.empty()) {
            discard(0);
            return error;
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (::renameat(folder.get(), staged[i].temporary.c_str(), folder.get(),
                       staged[i].name.c_str()) != 0) {
            error = describe_errno("Cannot replace", files[i].path, errno);
            discard(i);
            ::fsync(folder.get());
            return error;
        }
    }
    // Make the renames themselves durable: one flush of the folder for all of them.
    ::fsync(folder.get());
    return {};
}

}  // namespace gigwright
