// rival_band.h: the five-field rival band record of bands.dat, shared by the game and the editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/record_file.h"

namespace gigwright {

struct RivalBand {
    std::string rival_band_name;
    std::int16_t rival_band_popularity = 0;
    std::string rival_track_name;
    std::int16_t rival_track_popularity = 0;
    std::int16_t rival_advertising = 0;

    bool operator==(const RivalBand&) const = default;
};

constexpr const char* kBandsFile = "bands.dat";
constexpr int kRecordsPerBand = 5;

// The most records a rival bands file holds: the game reads 51 bands, though the editor writes 50.
constexpr int kMaxBandRecords = 51 * kRecordsPerBand;

// What reading bands.dat found.
struct BandsRead {
    FileState state = FileState::missing;
    std::string reason;  // why the file was not read (see read_record_file)
    bool damaged = false;  // read, but a record was cut short or a text did not fit its record
    std::string beyond;    // the file's bytes after the bands read, as found

    bool read() const { return state == FileState::read; }
};

// Reads bands in file order into `bands`, band k of the file into bands[k]. A field whose
// record is missing, cut short or damaged keeps the value it had, so the caller's defaults stand;
// a file that is missing or refused (see read_record_file) leaves every band as it was. Nothing
// is ever created or written.
BandsRead read_rival_bands(const std::string& path, std::vector<RivalBand>& bands);

// The file image of `bands`, five records each, in order. An empty `error` means it can be
// written; otherwise it names the text that cannot be stored.
std::string encode_rival_bands(const std::vector<RivalBand>& bands, std::string& error);

// Writes all `bands`, then `beyond` (records the file held after them), crash-safely. Returns an
// empty text on success, otherwise the reason.
std::string write_rival_bands(const std::string& path, const std::vector<RivalBand>& bands,
                              const std::string& beyond = {});

}  // namespace gigwright
