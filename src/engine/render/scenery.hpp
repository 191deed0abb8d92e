#pragma once

#include <map>
#include <vector>

#include "engine/render/figure.hpp"

namespace engine {

/// Notices which figures stay as they are from frame to frame, and keeps those merged into a few blocks that
/// the display uploads once. Nothing has to be marked as static, and anything may still move or vanish.
class Scenery {
public:
    /// Offers the `index`th figure of `owner` for this frame. False means that the caller must draw it.
    bool Offer(Handle owner, std::size_t index, const Figure& figure);

    /// Brings the blocks up to date and forgets what was not offered. True when their shadows have changed.
    bool EndFrame();

    /// Adds the blocks that `frustum` sees. Floors come last, when much of them is hidden already.
    void AddVisible(const Frustum& frustum, std::vector<Batch>& batches) const;
    void AddCasters(const Frustum& frustum, std::vector<Batch>& batches) const;

private:
    struct Kind {
        bool isFloor;
        std::array<int, 2> cell;
        std::uint32_t textureSlot;
        bool castsShadows;
        bool receivesShadows;

        auto operator<=>(const Kind&) const = default;
    };

    struct Block {
        Geometry geometry;
        Batch batch;
        std::vector<const Figure*> members;  ///< only while it is rebuilt
        std::size_t size = 0;
        std::size_t offered = 0;
        bool stale = false;
    };

    /// Tells an object from an earlier one at the same address, and a texture from its earlier content.
    struct Stamp {
        Handle geometry;
        Handle texture;
        std::uint32_t textureRevision = 0;

        bool operator==(const Stamp&) const = default;
    };

    struct Entry {
        Figure figure;
        Stamp stamp;
        Block* block = nullptr;
        std::uint32_t offeredAt = 0;
        std::uint32_t settlesAt = 0;
        bool restless = false;  ///< it has left a block before
    };

    Block& BlockFor(const Figure& figure);
    void GatherMembers();
    static void Rebuild(Block& block);

    std::vector<std::vector<Entry>> _entries;  ///< by the owner's slot
    std::map<Kind, Block> _blocks;
    std::uint32_t _frame = 0;
};

}  // namespace engine
