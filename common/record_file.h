// record_file.h: files of 128-byte records, one value per record, as the save slots and bands.dat
// hold them: texts as a 2-byte length and Latin-1 bytes, little-endian integers, IEEE doubles.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace gigwright {

constexpr std::size_t kRecordSize = 128;

enum class ReadStatus {
    ok,
    past_end,    // the file has no such record: the value is simply missing
    cut,         // the file ends inside the record
    bad_length,  // a text longer than its record can hold
};

// Reads the records of a file in order. A read past the end supplies no value; a record the
// file cuts short, or a text whose length does not fit, is reported as damage.
class RecordReader {
public:
    explicit RecordReader(const std::string& bytes)
        : data_(std::make_unique_for_overwrite<char[]>(bytes.size())), size_(bytes.size()) {
        std::memcpy(data_.get(), bytes.data(), size_);
    }
    // Takes over the first `size` bytes of `data`, as a file read left them.
    RecordReader(std::unique_ptr<char[]> data, std::size_t size)
        : data_(std::move(data)), size_(size) {}

    std::optional<std::string> next_text();  // as UTF-8
    std::optional<std::int16_t> next_int16() {
        const char* p = take();
        return p ? std::optional<std::int16_t>(static_cast<std::int16_t>(unsigned_at(p, 2)))
                 : std::nullopt;
    }
    std::optional<std::int32_t> next_int32() {
        const char* p = take();
        return p ? std::optional<std::int32_t>(static_cast<std::int32_t>(unsigned_at(p, 4)))
                 : std::nullopt;
    }
    std::optional<double> next_double() {
        const char* p = take();
        if (!p) {
            return std::nullopt;
        }
        const std::uint64_t bits = unsigned_at(p, 8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void skip() { take(); }

    // The next text into `into`, reusing its storage; false (and `into` unchanged) when the
    // record is missing or damaged.
    bool read_text(std::string& into);

    // The file's bytes, as read.
    std::string_view bytes() const { return {data_.get(), size_}; }

    ReadStatus last_status() const { return last_; }
    bool damaged() const { return damaged_; }
    bool at_end() const { return position_ >= size_; }

    // The little-endian unsigned value of `count` bytes at `p`.
    static std::uint64_t unsigned_at(const char* p, int count) {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(p[i]);
        }
        return value;
    }

private:

    // The next text's length in the file, checked, without the text.
    std::optional<std::size_t> next_text_length() {
        const char* p = take();
        if (!p) {
            return std::nullopt;
        }
        const auto length = static_cast<std::size_t>(unsigned_at(p, 2));
        if (length > kMaxTextLength) {
            last_ = ReadStatus::bad_length;
            damaged_ = true;
            return std::nullopt;
        }
        return length;
    }

    // The bytes of the next record, or nothing. A writer always pads the last record, so a file
    // that ends inside one is damaged even when the value's own bytes are there.
    const char* take() {
        const std::size_t start = position_;
        if (start >= size_) {
            last_ = ReadStatus::past_end;
            return nullptr;
        }
        position_ += kRecordSize;
        if (start + kRecordSize > size_) {
            last_ = ReadStatus::cut;
            damaged_ = true;
            return nullptr;
        }
        last_ = ReadStatus::ok;
        return data_.get() + start;
    }

    std::unique_ptr<char[]> data_;  // not zeroed first: the read fills it
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    ReadStatus last_ = ReadStatus::ok;
    bool damaged_ = false;
};

// Builds a file image record by record. A text that a record cannot hold (over 126 characters,
// or a character outside Latin-1) marks the image as failed, naming the problem.
class RecordWriter {
public:
    // Room for `records` records at once, so that a known size is built without regrowing.
    void reserve(std::size_t records) { bytes_.reserve(records * kRecordSize); }

    void text(const std::string& utf8);
    void int16(std::int16_t value);
    void int32(std::int32_t value);
    void real(double value);
    void reserved() { int16(0); }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }

private:
    char* append();

    std::string bytes_;
    std::string error_;
};

// What looking for a record file found: the file was read, there is no such file, or something
// is in its place that is not read (a folder, a pipe, a link, a file too large, one that cannot
// be read), with the reason.
enum class FileState { read, missing, refused };

struct FileRead {
    FileState state = FileState::missing;
    std::string reason;  // names the file and says why; empty only when read
    RecordReader records{std::string()};

    bool read() const { return state == FileState::read; }
};

// Reads the record file at `path` without ever waiting on it or following a link: only a regular
// file is opened, and only when it holds at most `max_records` records (`noun` names what such a
// file is in the refusal, "a save"); nothing is created or changed. A file that cannot be read
// for any reason but its absence is refused, never treated as missing.
FileRead read_record_file(const std::string& path, std::size_t max_records,
                          const std::string& noun);

// The advisory lock that every writer in a folder holds while it writes there.
constexpr const char* kLockFileName = ".gigwright.lock";

// How a write waits for the folder's lock, and where its temporary names come from.
struct WriteOptions {
    std::chrono::milliseconds lock_wait{3000};
    // The random part of each temporary name tried; tests replace it to plant files in the way.
    std::function<std::string()> temporary_suffix;
};

// Writes `bytes` as the file `path`, so that every reader, and a crash at any moment, sees the
// old complete file or the new one: under the folder's lock, the bytes go to a new temporary
// file beside `path` (created exclusively, never through a link), are flushed to disk and renamed
// over `path` (which replaces a link there rather than writing through it), and the folder is
// flushed. Temporary files left by a writer that died are removed first. Returns an empty text on
// success, otherwise the reason; a writer that cannot get the lock within `lock_wait` is told the
// file is busy, and nothing is written.
std::string write_file_atomically(const std::string& path, const std::string& bytes,
                                  const WriteOptions& options = {});

// One file of a write of several.
struct FileImage {
    std::string path;
    std::string bytes;
};

// Writes several files of one folder as write_file_atomically writes one, under one hold of the
// folder's lock: each is written and flushed to its temporary file first, then they are renamed
// in the order given and the folder is flushed once. A failure before the renames changes none
// of them; a rename that fails leaves the files before it new and the rest as they were.
std::string write_files_atomically(const std::vector<FileImage>& files,
                                   const WriteOptions& options = {});

// Puts `bytes` at `path` only when nothing is there yet, as a first start seeds a new folder:
// written and flushed to a temporary file first and then linked into place, so a reader sees no
// file or the whole one, and anything that appears at `path` meanwhile is kept. `placed` says
// whether the file was put there. Empty on success (placed or not), else the reason.
std::string place_file_if_absent(const std::string& path, const std::string& bytes,
                                 bool& placed, const WriteOptions& options = {});

// The temporary names write_file_atomically uses beside `path`: "." + file name + "." + suffix
// + ".tmp"; whether `name` (a name in the same folder) is one of them.
bool is_temporary_for(const std::string& path, const std::string& name);

}  // namespace gigwright
