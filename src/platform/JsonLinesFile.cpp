/*
 * Opens the file anew for each append, so no handle stays open between calls.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <stdexcept>

namespace hb {

void JsonLinesFile::Append(std::string_view json) const {
    std::error_code error;
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << json << '\n';
    // Flushing before the check lets a failed write show in the stream's state.
    out.flush();
    if (error || !out) {
        throw std::runtime_error("cannot append to " + _file.string());
    }
}

}  // namespace hb
