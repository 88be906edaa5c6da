#include "player/DamageNumbers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "player/PlayerSquare.h"

namespace {

// A number pops in a little larger than its size and settles within this share of its life.
constexpr float kPopShare = 0.15f;
constexpr float kPopScale = 1.4f;
// It stays fully opaque for the first part of its life, then fades.
constexpr float kFadeFrom = 0.45f;
constexpr float kScatter = 0.15f;
// The player's numbers lean left and an enemy's right, so a trade of blows reads as two numbers.
constexpr float kHurtSide = -0.3f;
constexpr float kHitSide = 0.3f;
constexpr float kTogetherSeconds = 0.25f;
constexpr float kStackStep = 0.4f;

}  // namespace

void DamageNumbers::Start() {
    player_ = scene().FindObjectOfType<PlayerSquare>();
    if (player_) player_->hurt.Bind(*this, &DamageNumbers::OnHurt);
}

// The killing blow is told after the player's object has been switched off: its model still
// stands where the blow landed.
void DamageNumbers::OnHurt(int lost, DamageTally::Source source) {
    const PlayerSquare* player = player_.Get();
    if (!player || lost <= 0 || source == DamageTally::Source::Fog) return;
    const Transform& body = player->playerModel ? player->playerModel->transform() : player->transform();
    Show(body.Position() + Vec3(kHurtSide, 0.0f, 0.0f), lost, hurtColor, hurtFontSize);
}

void DamageNumbers::ShowHit(const Vec3& at, int amount) {
    if (amount > 0) Show(at + Vec3(kHitSide, 0.0f, 0.0f), amount, hitColor, hitFontSize);
}

void DamageNumbers::Show(const Vec3& world, int amount, const Color& color, float fontSize) {
    // Blows that land together stack up instead of hiding one another.
    const auto together = std::count_if(live_.begin(), live_.end(),
                                        [](const Number& other) { return other.age < kTogetherSeconds; });
    const float lift = height + kStackStep * static_cast<float>(together);
    const Vec3 scattered = world + Vec3(NextScatter() * kScatter, lift, 0.0f);
    // A blow out of sight (an arrow far ahead) makes nothing.
    if (!CanvasPoint(scattered)) return;
    if (static_cast<int>(live_.size()) >= std::max(maxShown, 1)) {
        if (live_.front().rect) scene().Destroy(live_.front().rect->gameObject());
        live_.erase(live_.begin());
    }
    RectTransform& rect = RectTransform::Create(scene(), "DamageNumber", &transform());
    rect.sizeDelta = {240.0f, 100.0f};
    Text& text = rect.gameObject().AddComponent<Text>();
    text.text = std::string(1, '-');
    text.text += TextFormat::FormatInt(amount);
    text.bold = true;
    text.shadow = true;
    text.wordWrap = false;
    Number number{&rect, &text, scattered, color, fontSize, 0.0f};
    ++shown;
    if (Animate(number)) live_.push_back(number);
}

void DamageNumbers::Update() {
    const float step = time().UnscaledDeltaTime();
    for (auto it = live_.begin(); it != live_.end();) {
        it->age += step;
        if (Animate(*it)) {
            ++it;
        } else {
            if (it->rect) scene().Destroy(it->rect->gameObject());
            it = live_.erase(it);
        }
    }
}

bool DamageNumbers::Animate(Number& number) {
    if (!number.rect || !number.text || number.age >= lifetime) return false;
    const float life = std::clamp(number.age / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
    const float rising = 1.0f - (1.0f - life) * (1.0f - life);
    const float fade = life < kFadeFrom ? 1.0f : 1.0f - (life - kFadeFrom) / (1.0f - kFadeFrom);
    const float pop = life < kPopShare ? kPopScale + (1.0f - kPopScale) * (life / kPopShare) : 1.0f;
    number.text->color = number.color.WithAlpha(number.color.a * fade);
    number.text->fontSize = number.fontSize * pop;

    const std::optional<Vec2> at = CanvasPoint(number.world + Vec3(0.0f, rise * rising, 0.0f));
    number.rect->gameObject().SetActive(at.has_value());
    if (at) number.rect->anchoredPosition = *at;
    return true;
}

std::optional<Vec2> DamageNumbers::CanvasPoint(const Vec3& world) const {
    const Camera* camera = Camera::Main(scene());
    const Canvas* canvas = Canvas::RootOf(transform());
    if (!camera || !canvas) return std::nullopt;
    const std::optional<Vec2> onScreen = camera->WorldToScreenPoint(world, canvas->ScreenSize());
    if (!onScreen) return std::nullopt;
    return canvas->ScreenToCanvas(*onScreen);
}

float DamageNumbers::NextScatter() {
    // xorshift32: a few bits of spread are all the numbers need.
    scatter_ ^= scatter_ << 13;
    scatter_ ^= scatter_ >> 17;
    scatter_ ^= scatter_ << 5;
    return static_cast<float>(scatter_ % 2001u) / 1000.0f - 1.0f;
}
