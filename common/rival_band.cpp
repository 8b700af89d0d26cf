// rival_band.cpp: reading and writing bands.dat.
#include "common/rival_band.h"

#include "common/record_file.h"

namespace gigwright {

namespace {
// Copies a value only when its record was read, so a missing, cut or damaged record leaves the
// caller's default in place.
template <typename T>
void keep_if_read(T& field, const std::optional<T>& value) {
    if (value) {
        field = *value;
    }
}
}  // namespace

BandsRead read_rival_bands(const std::string& path, std::vector<RivalBand>& bands) {
    FileRead file = read_record_file(path, kMaxBandRecords, "a rival bands file");
    BandsRead result;
    result.state = file.state;
    result.reason = file.reason;
    if (!file.read()) {
        return result;
    }
    RecordReader& reader = file.records;
    // Each band takes five records in this fixed order; once the file runs out, every later read
    // yields nothing and the remaining fields keep their values.
    for (RivalBand& band : bands) {
        keep_if_read(band.rival_band_name, reader.next_text());
        keep_if_read(band.rival_band_popularity, reader.next_int16());
        keep_if_read(band.rival_track_name, reader.next_text());
        keep_if_read(band.rival_track_popularity, reader.next_int16());
        keep_if_read(band.rival_advertising, reader.next_int16());
    }
    result.damaged = reader.damaged();
    // With 50 bands this is 50 × 5 × 128 = 32000 bytes; a file holding 51 bands keeps its last 640
    // bytes in `beyond`.
    const std::size_t used = bands.size() * kRecordsPerBand * kRecordSize;
    if (reader.bytes().size() > used) {
        result.beyond = std::string(reader.bytes().substr(used));
    }
    return result;
}

std::string encode_rival_bands(const std::vector<RivalBand>& bands, std::string& error) {
    RecordWriter writer;
    // A text that cannot be stored still takes its record, zeroed, so the image stays five records
    // per band; only the first failure is named.
    for (const RivalBand& band : bands) {
        writer.text(band.rival_band_name);
        writer.int16(band.rival_band_popularity);
        writer.text(band.rival_track_name);
        writer.int16(band.rival_track_popularity);
        writer.int16(band.rival_advertising);
    }
    error = writer.error();
    return writer.bytes();
}

std::string write_rival_bands(const std::string& path, const std::vector<RivalBand>& bands,
                              const std::string& beyond) {
    std::string error;
    const std::string bytes = encode_rival_bands(bands, error) + beyond;
    // The error is checked after encoding, and when it is set nothing is written.
    if (!error.empty()) {
        return error;
    }
    return write_file_atomically(path, bytes);
}

}  // namespace gigwright
