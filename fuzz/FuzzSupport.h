#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/BalanceData.h"
#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "core/data/ShopData.h"
#include "core/log/Logger.h"
#include "platform/TextResources.h"

namespace hb::fuzz {

/// The fuzzer's input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input read as a T named `sourceName`; none when it does not read (a DataError).
template <class T>
std::optional<T> Read(const std::uint8_t* data, std::size_t size, std::string_view sourceName) {
    try {
        return DataReader::GetObject<T>(Text(data, size), sourceName);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The shipped document `name` of the game data, read once.
template <class T>
const T& Shipped(std::string_view name) {
    static const T document = DataReader::GetObject<T>(TextResources(HEARTBLOOM_ASSETS_DIR).Load(name), name);
    return document;
}

/// Drops log lines: the readers log each input, which would only slow the fuzzer.
inline void SilenceLog() {
    static const bool silenced = (Logger::SetSink([](LogLevel, std::string_view) {}), true);
    (void)silenced;
}

/// Reports a broken property of the input under test; libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace hb::fuzz
