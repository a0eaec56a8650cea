/*
 * Decides whether a save text can be used by running the reader that a load uses and turning what
 * it reports into one message. A DataError from either read becomes the answer through its own
 * text.
 */
#include "core/data/SaveImport.h"

#include "core/data/DataReader.h"
#include "core/data/StateReader.h"

namespace hb {
namespace {

/// Only the "$type" member of a player state.
struct StateTypeName {
    static constexpr const char* TypeName = PlayerState::TypeName;

    std::optional<std::string> name;

    template <class V>
    void VisitFields(V& v) {
        v("$type", name);
    }
};

}  // namespace

std::optional<std::string> SaveImport::Problem(std::string_view text, std::string_view sourceName,
                                               const BalanceData& balance, double nowMs) {
    try {
        const StateReader::Result read = StateReader::Read(text, sourceName, balance, nowMs);
        // A name left unset also compares unequal, so it is refused like a wrong one.
        if (DataReader::GetObject<StateTypeName>(text, sourceName).name != PlayerState::TypeName) {
            return std::string(sourceName) + ": \"$type\" is not \"" + PlayerState::TypeName + "\"";
        }
        std::string faults;
        for (const StateCorrection& correction : read.corrections) {
            // The reader corrects its own state and not the text, so a correction means the text
            // still holds the bad value.
            if (correction.fault != StateCorrection::Fault::InTheFuture) {
                faults += (faults.empty() ? "" : "; ") + correction.field + " is " + correction.problem;
            }
        }
        if (!faults.empty()) {
            return std::string(sourceName) + ": " + faults;
        }
    } catch (const DataError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace hb
