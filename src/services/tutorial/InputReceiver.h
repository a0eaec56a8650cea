#pragma once

#include <string>

namespace hb {

/// The input filter's receiver: while not empty, pointer input reaches only the element whose
/// marker carries this id (and places where nothing is hit). Set by the tutorial, read by the
/// input module.
struct InputReceiver {
    static std::string& Reciever() {
        static std::string reciever;
        return reciever;
    }
};

}  // namespace hb
