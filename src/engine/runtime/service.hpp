#pragma once

namespace engine {

namespace detail {
void AtRuntimeEnd(void (*end)());
}

/// The running `Runtime`'s one `T`, made on first use. Services end with the runtime, after its scene
/// and newest first, so nothing carries over when a test restarts the game inside one process.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T;
        detail::AtRuntimeEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
