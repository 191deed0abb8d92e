/*
 * Merges figures that have stopped changing into blocks, grouped by place, texture and shadow
 * flags. In each frame every figure is offered first, and EndFrame then rebuilds the blocks whose
 * membership changed and advances the frame count. Offer only marks blocks and counts their
 * members; geometry is touched in EndFrame alone. The batches added afterwards point into the
 * blocks' geometry, so they are good only until blocks are next rebuilt or erased.
 */
#include "engine/render/scenery.hpp"

#include <utility>

namespace engine {
namespace {

constexpr float cellSize = 10;

// In frames. A change to a block costs a rebuild and the shadows of all blocks, so figures join in groups,
// and one that has moved off before, such as a worker at a stand, has to wait much longer.
constexpr std::uint32_t joinInterval = 32;
constexpr std::uint32_t wait = 30;
constexpr std::uint32_t restlessWait = 600;

}  // namespace

bool Scenery::Offer(Handle owner, std::size_t index, const Figure& figure) {
    if (owner.slot >= _entries.size()) _entries.resize(owner.slot + 1);
    auto& entries = _entries[owner.slot];
    if (index >= entries.size()) entries.resize(index + 1);
    Entry& entry = entries[index];

    const Texture* texture = figure.surface.texture;
    const Stamp stamp{figure.geometry->handle(), HandleOf(texture), texture ? texture->revision() : 0};
    // A figure that skipped a frame counts as changed, even if it comes back the same. So does a
    // new entry in frame 0, as 0 + 1 is not 0.
    const bool unchanged = entry.offeredAt + 1 == _frame && entry.stamp == stamp &&
                           entry.figure.matrix == figure.matrix && entry.figure.surface == figure.surface;
    entry.offeredAt = _frame;
    if (!unchanged) {
        // The figure leaves its block at once and is drawn by the caller. The block's count then
        // falls short, which is how EndFrame learns of it.
        if (std::exchange(entry.block, nullptr)) entry.restless = true;
        entry.figure = figure;
        entry.stamp = stamp;
        // Nearly all of a first frame is scenery.
        entry.settlesAt = _frame == 0 ? 0 : _frame + (entry.restless ? restlessWait : wait);
    }
    // A figure that last changed in frame 10 settles at 40 and joins at 64, the next multiple of
    // 32.
    if (!entry.block && _frame >= entry.settlesAt && _frame % joinInterval == 0) {
        entry.block = &BlockFor(figure);
        entry.block->stale = true;
    }
    if (entry.block) ++entry.block->offered;
    return entry.block != nullptr;
}

Scenery::Block& Scenery::BlockFor(const Figure& figure) {
    const Extent extent = figure.extent();
    // More than 25 square units of ground make a floor, whatever the height.
    const bool isFloor = extent.size().x * extent.size().z > cellSize * cellSize / 4;
    // Cells are centred on multiples of 10: a centre at 14 gives floor(1.9) = 1, the cell from 5
    // to 15. The height plays no part in the key.
    const Vec3 cell = glm::floor(extent.center() / cellSize + 0.5f);
    const Texture* texture = figure.boundTexture();
    const Surface& surface = figure.surface;
    // The map creates a block for a new key. Its order begins with isFloor, and false sorts before
    // true, which is what puts floors last when batches are added.
    return _blocks[{isFloor,
                    {Truncate(cell.z), Truncate(cell.x)},
                    HandleOf(texture).slot,
                    surface.castsShadows,
                    surface.receivesShadows}];
}

bool Scenery::EndFrame() {
    bool anyStale = false;
    bool shadowsChanged = false;
    for (auto& [kind, block] : _blocks) {
        // The count is reset for the next frame while it is compared. A member that left and
        // another that joined would balance out, but joining has already marked the block stale.
        block.stale |= std::exchange(block.offered, 0) != block.size;
        anyStale |= block.stale;
        shadowsChanged |= block.stale && kind.castsShadows;
    }
    if (anyStale) {
        GatherMembers();
        // Has to come before rebuilding, which reads the first member. No entry still points to an
        // erased block, or the block would have had a member.
        std::erase_if(_blocks,
                      [](const auto& item) { return item.second.stale && item.second.members.empty(); });
        for (auto& [kind, block] : _blocks)
            if (block.stale) Rebuild(block);
    }
    ++_frame;
    return shadowsChanged;
}

void Scenery::GatherMembers() {
    for (auto& entries : _entries) {
        for (Entry& entry : entries) {
            // Entries not offered in this frame let go of their block, so what has vanished is not
            // merged again.
            if (entry.offeredAt != _frame) entry.block = nullptr;
            if (entry.block && entry.block->stale) entry.block->members.push_back(&entry.figure);
        }
    }
}

void Scenery::Rebuild(Block& block) {
    // Highest and then nearest first: what is drawn behind something else is not shaded.
    std::ranges::stable_sort(block.members, {}, [](const Figure* figure) {
        // Column 3 of the matrix is the figure's position. Height is negated to sort downwards,
        // while z sorts upwards.
        return std::pair(-figure->matrix[3].y, figure->matrix[3].z);
    });
    block.geometry.Clear();
    for (const Figure* figure : block.members) figure->AppendTo(block.geometry);
    // Built before the members are cleared, because it reads the first one. Any member would do,
    // as texture and shadow flags are part of the block's key.
    block.batch = {.geometry = &block.geometry,
                   .indexCount = static_cast<std::uint32_t>(block.geometry.indices.size()),
                   .texture = block.members.front()->boundTexture(),
                   .receivesShadows = block.members.front()->surface.receivesShadows};
    block.size = block.members.size();
    block.members.clear();
    block.stale = false;
}

void Scenery::AddVisible(const Frustum& frustum, std::vector<Batch>& batches) const {
    for (const auto& [kind, block] : _blocks)
        if (frustum.Touches(block.geometry.extent)) batches.push_back(block.batch);
}

void Scenery::AddCasters(const Frustum& frustum, std::vector<Batch>& batches) const {
    for (const auto& [kind, block] : _blocks)
        if (kind.castsShadows && frustum.Touches(block.geometry.extent)) batches.push_back(block.batch);
}

}  // namespace engine
