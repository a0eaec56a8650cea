#include "core/data/StateReader.h"

#include "core/data/DataReader.h"

namespace hb {

StateReader::Result StateReader::Read(std::string_view text, std::string_view sourceName,
                                      const BalanceData& balance, double nowMs) {
    Result result;
    result.state = std::make_shared<PlayerState>(DataReader::GetObject<PlayerState>(text, sourceName));
    // Nothing of a player state was read: the text is something else, kept rather than played.
    if (DataReader::GetData(*result.state) == DataReader::GetData(PlayerState{})) {
        throw DataError(std::string(sourceName), "", "holds nothing of a player state");
    }
    result.state->CheckMigrations(balance);
    result.addedPlaces = result.state->AddMissingGenerators(balance);
    result.corrections = StateSanitizer(balance, nowMs).Sanitize(*result.state);
    return result;
}

}  // namespace hb
