#pragma once

#include "support/engine_test.hpp"

namespace support {

/// An engine whose assets hold the small sounds and the clip of tests/data/media.
class MediaTest : public EngineTest {
protected:
    MediaTest() { std::filesystem::copy(SourceFolder() / "tests/data/media", assetsFolder.path()); }
    /// The runtime must end before the devices that a derived fixture lends it.
    void TearDown() override {
        options.devices = {};
        Restart();
    }
};

}  // namespace support
