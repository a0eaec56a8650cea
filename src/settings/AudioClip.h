#pragma once

namespace hb {

/// A sound registered with the audio backend.
struct AudioClip {
    int id = 0;        // the backend's sound id
    float length = 0;  // seconds
};

}  // namespace hb
