#pragma once

#include <functional>
#include <utility>

namespace hb {

/// A disposable that runs an unsubscribe action. Disposing twice runs it twice; the owner
/// decides when (there is no automatic disposal on destruction).
class Unsubcriber {
public:
    explicit Unsubcriber(std::function<void()> unsubscribe) : m_unsubscribe(std::move(unsubscribe)) {}

    void Dispose() {
        if (m_unsubscribe) {
            m_unsubscribe();
        }
    }

private:
    std::function<void()> m_unsubscribe;
};

}  // namespace hb
