#include "scenes/report/PlayerReportSections.h"

#include <optional>
#include <utility>

#include "player/PlayerSquare.h"

namespace {

using PlayerFill = void (*)(const PlayerSquare& player, nlohmann::ordered_json& fields);

ReportSection OfPlayer(std::string name, nlohmann::ordered_json defaults, PlayerFill fill) {
    return {std::move(name), std::move(defaults),
            [fill](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                if (const auto* player = ReportSection::FindEvenSwitchedOff<PlayerSquare>(*context.scene))
                    fill(*player, fields);
            }};
}

}  // namespace

ReportSection PlayerReportSections::Progress() {
    return OfPlayer("progress", {{"distance", nullptr}, {"gold", nullptr}},
                    [](const PlayerSquare& player, nlohmann::ordered_json& fields) {
                        fields["distance"] = player.distanceZ;
                        fields["gold"] = player.gold;
                    });
}

ReportSection PlayerReportSections::Health() {
    return OfPlayer("health", {{"health", nullptr}, {"maxHealth", nullptr}},
                    [](const PlayerSquare& player, nlohmann::ordered_json& fields) {
                        fields["health"] = player.health;
                        fields["maxHealth"] = player.maxHealth;
                    });
}

ReportSection PlayerReportSections::Attack() {
    return OfPlayer("attack", {{"attackPower", nullptr}},
                    [](const PlayerSquare& player, nlohmann::ordered_json& fields) {
                        fields["attackPower"] = player.attackPower;
                    });
}

ReportSection PlayerReportSections::Fate() {
    return OfPlayer("fate", {{"dead", nullptr}, {"causeOfDeath", nullptr}},
                    [](const PlayerSquare& player, nlohmann::ordered_json& fields) {
                        fields["dead"] = PlayerSquare::isDead;
                        if (const std::optional<DamageTally::Source> fatal = player.damageTaken.Fatal())
                            fields["causeOfDeath"] = DamageTally::Name(*fatal);
                    });
}

ReportSection PlayerReportSections::Damage() {
    return OfPlayer("damage", {{"damageTaken", nullptr}},
                    [](const PlayerSquare& player, nlohmann::ordered_json& fields) {
                        nlohmann::ordered_json bySource = nlohmann::ordered_json::object();
                        for (size_t i = 0; i < DamageTally::kSourceCount; ++i) {
                            const auto source = static_cast<DamageTally::Source>(i);
                            bySource[DamageTally::Name(source)] = player.damageTaken.Of(source);
                        }
                        fields["damageTaken"] = bySource;
                    });
}
