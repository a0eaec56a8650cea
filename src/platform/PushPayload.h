#pragma once

#include <map>
#include <string>
#include <vector>

namespace hb {

/// A booking handed to the push SDK; it reaches the push service as a JSON object with exactly
/// these three members, in this order.
struct PushPayload {
    std::vector<std::string> include_player_ids;  // the devices to notify
    std::map<std::string, std::string> contents;  // language code -> text
    std::string send_after;                       // due moment, universal full date-time text
};

}  // namespace hb
