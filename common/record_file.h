// record_file.h: files of 128-byte records, one value per record, as the save slots and bands.dat
// hold them: texts as a 2-byte length and Latin-1 bytes, little-endian integers, IEEE doubles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    explicit RecordReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // The whole file, or an empty reader when it cannot be read.
    static RecordReader from_file(const std::string& path);

    std::optional<std::string> next_text();  // as UTF-8
    std::optional<std::int16_t> next_int16();
    std::optional<std::int32_t> next_int32();
    std::optional<double> next_double();
    void skip();

    ReadStatus last_status() const { return last_; }
    bool damaged() const { return damaged_; }
    bool at_end() const { return position_ >= bytes_.size(); }

private:
    // The bytes of the next record holding `need` bytes of value, or nothing.
    const char* take(std::size_t need);

    std::string bytes_;
    std::size_t position_ = 0;
    ReadStatus last_ = ReadStatus::ok;
    bool damaged_ = false;
};

// Builds a file image record by record. A text that a record cannot hold (over 126 characters,
// or a character outside Latin-1) marks the image as failed, naming the problem.
class RecordWriter {
public:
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

// Writes the bytes beside `path` under another name, flushes them to disk and renames them over
// `path`, so that a failure at any point leaves the previous file whole. Returns an empty text on
// success, otherwise the reason.
std::string write_file_atomically(const std::string& path, const std::string& bytes);

// Creates `path` empty when it does not exist, as opening a record file does.
void create_if_missing(const std::string& path);

}  // namespace gigwright
