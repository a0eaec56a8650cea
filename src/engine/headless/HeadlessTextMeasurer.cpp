/*
 * Counts UTF-8 characters by skipping continuation bytes: a two-byte "é" at font size 20 measures
 * 10 by 20.
 */
#include "engine/headless/HeadlessTextMeasurer.h"

namespace hb::engine {

Vec2 HeadlessTextMeasurer::Measure(std::string_view utf8, float fontSize) const {
    int characters = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {  // not a continuation byte
            ++characters;
        }
    }
    return {static_cast<float>(characters) * fontSize / 2, utf8.empty() ? 0.f : fontSize};
}

}  // namespace hb::engine
