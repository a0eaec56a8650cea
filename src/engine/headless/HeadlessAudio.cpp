#include "engine/headless/HeadlessAudio.h"

namespace hb::engine {

int HeadlessAudio::LoadSound(std::string name, const std::vector<float>& /*samples*/) {
    names_.push_back(std::move(name));
    return static_cast<int>(names_.size());
}

}  // namespace hb::engine
