/*
 * Plays out how a customer turns its items into painted pixels. Once the customer holds the whole
 * order, Paint splits the order's pixels among the items and queues one throw for each. ThrowItem
 * shoots a ball for each pixel of its share and then discards the item, and LaunchBall colours the
 * pixel when the ball lands. The last item's sequence completes the interaction, which doesn't
 * wait for balls still in flight.
 */
#include "game/orders/order_paint_place.hpp"

#include "core/extensions/enumerable_extensions.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "game/characters/character.hpp"
#include "game/interactions/interaction.hpp"
#include "game/interactions/interaction_models.hpp"
#include "game/items/character_container.hpp"
#include "game/items/item_config.hpp"
#include "game/items/item_view.hpp"
#include "game/orders/order_model.hpp"
#include "game/orders/order_point.hpp"
#include "game/painting/image_segment.hpp"
#include "game/painting/pixel.hpp"
#include "kit/effects/effect_pools.hpp"

namespace game {
namespace {

/// Of equally common colours, the one that appears first.
Color CommonestColor(const ImageSegment& share) {
    return IEnumerableExtensions::MaxBy(
        share.colors(), [&](Color color) { return std::ranges::count(share.pixels, color, &Pixel::color); });
}

}  // namespace

void OrderPaintPlace::Describe(Class<OrderPaintPlace>& type) {
    type.Base<ManualCompletePlace>();
    type.Field("_balls", &OrderPaintPlace::_balls).Required();
    type.Field("_particleDelta", &OrderPaintPlace::_particleDelta);
    type.Field("_shotParticleDelta", &OrderPaintPlace::_shotParticleDelta);
    type.Field("_particles", &OrderPaintPlace::_particles).Required();
    type.Field("_takeItemDelay", &OrderPaintPlace::_takeItemDelay).Range(0);
    type.Field("_shotDelay", &OrderPaintPlace::_shotDelay).Range(0);
    type.Field("_shotSpeed", &OrderPaintPlace::_shotSpeed).Range(0.01);
    type.Field("_jumpHeight", &OrderPaintPlace::_jumpHeight);
    type.Bind(&OrderPaintPlace::orderPoint);
    type.Bind(&OrderPaintPlace::popSound);
    type.Bind(&OrderPaintPlace::throwSound);
}

void OrderPaintPlace::Created() {
    _particles.InitializePool();
}

void OrderPaintPlace::OnStartInteract(Interaction& interaction) {
    // After a short walk the last item may still be in the air.
    const Ref<Character> customer = interaction.character();
    // The wait is for startAmount, since amount() has counted down by the time the items are
    // delivered.
    customer->container->WhenHolding(orderPoint->orderModel()->startAmount,
                                     {this, [this, customer] { Paint(*customer); }});
}

void OrderPaintPlace::Paint(Character& customer) {
    const OrderModel& order = *orderPoint->orderModel();
    const auto& pixels = order.segment.pixels;
    // Rounds down, and the last item takes what is left: 10 pixels over 3 items are shared as 3, 3
    // and 4. With fewer pixels than items this is 0, and the last item gets them all. It needs a
    // startAmount above zero.
    const auto perItem = std::ssize(pixels) / order.startAmount;
    const Tween throws = tween::Sequence().SetLink(this).SetLink(customer);

    // Throws can overlap, so each is told its item now, from the top of the stack down.
    auto next = pixels.begin();
    const auto& stack = customer.container->items();
    for (const auto& item : stack | std::views::reverse) {
        // The loop runs from the back, so the front item is thrown last.
        const bool last = item == stack.front();
        // The minimum keeps the range inside the pixels when the customer holds more than
        // startAmount items; the surplus items get empty shares.
        const auto end = last ? pixels.end() : next + std::min(perItem, pixels.end() - next);
        const ImageSegment share({std::exchange(next, end), end}, order.config->value);
        const Action onThrown =
            last ? Action(interactionModel.get(), &IInteractionModel::Complete) : Action();

        // The item's Ref and the share are copied, because the call runs later, when earlier
        // throws may have removed items from the stack.
        throws.AppendCall([=, this, &customer] { ThrowItem(customer, *item, share, onThrown); });
        if (!last) throws.AppendPause(_takeItemDelay);
    }
}

void OrderPaintPlace::ThrowItem(Character& customer, ItemView& item, const ImageSegment& share,
                                Action onThrown) {
    const Tween shots =
        tween::Sequence().SetLink(this).SetLink(customer).SetLink(item).OnComplete(std::move(onThrown));
    const bool single = share.pixels.size() == 1;
    item.Shot();

    // An item without pixels has no centre or colour to compute. It skips the shots but is still
    // removed, and its onThrown still runs.
    if (!share.pixels.empty()) {
        const Splash splash{share.GetCentroid(), CommonestColor(share)};
        tween::TurnToward(customer.transform(), splash.center, _shotDelay).SetLink(this);
        for (const auto& pixel : share.pixels) {
            // The pauses of a share add up to _shotDelay: 5 pixels at 0.25 seconds leave 0.05
            // apart. A single ball waits only a third of it.
            shots.AppendPause(_shotDelay / (single ? 3 : share.pixels.size()));
            shots.AppendCall([=, this, &item] { LaunchBall(item.shotPoint().position(), *pixel, splash); });
        }
    }

    // This pause is used twice, so the two add up to _takeItemDelay, or to a third of it for a
    // single pixel. A delay of 0.6 gives 0.3 and 0.3, or 0.1 and 0.1.
    const float pause = (single ? _takeItemDelay / 3 : _takeItemDelay) * 0.5f;
    // Capturing a reference parameter by reference binds to the object itself, so these calls can
    // run after ThrowItem has returned. They do need the customer and the item to be alive.
    shots.AppendCall([&] { customer.container->Remove(item); })
        .AppendPause(pause)
        .AppendCall([&] {
            item.transform().SetWorldAngles(VectorExtensions::SetY(item.transform().worldAngles(), 180));
            item.Throw();
        })
        .AppendPause(pause);
}

void OrderPaintPlace::LaunchBall(Vec3 from, Pixel& pixel, Splash splash) {
    PaintBall& ball = *_balls.Get();
    ball.SetColor(pixel.color);
    ball.transform().SetPosition(from);
    // The ball has its pixel's own colour, while both particle bursts use the commonest colour of
    // the share.
    PlayParticle(from + _shotParticleDelta, 0.35f, splash.color);
    throwSound->Play();

    const Vec3 to = pixel.transform().position();
    // Dividing the distance by the speed makes far pixels take longer: 0.7 units at 0.35 a second
    // last 2 seconds. The distance is the straight line, without the height of the arc.
    tween::Jump(ball.transform(), to, _jumpHeight, glm::distance(from, to) / _shotSpeed)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .SetLink(pixel)
        .OnComplete([this, &ball, &pixel, splash] {
            _balls.Return(ball);
            popSound->Play();
            pixel.Colorize();
            PlayParticle(splash.center + _particleDelta, 0.75f, splash.color);
        });
}

void OrderPaintPlace::PlayParticle(Vec3 position, float scale, Color color) {
    const Ref<ColoredParticleEffect> effect = _particles.Get();
    effect->transform().SetPosition(position);
    effect->transform().SetLocalScale(scale);
    effect->Play(color);
    // Each call holds its own effect, so overlapping bursts return to the pool separately, each
    // after its own duration.
    tween::Delay(effect->duration(), [this, effect] { _particles.Return(effect); }).SetLink(this);
}

}  // namespace game
