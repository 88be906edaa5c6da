/*
 * Runs the end-of-run sequence as a chain: Start knocks the figure over and schedules FadeInAll,
 * which fills the texts and fades the panel, and the end of that fade starts FadeNext for the
 * texts and buttons. The wording comes from the display's texts and the player's damage tally.
 * ButtonSelected then loads the chosen scene.
 */
#include "player/PlayerDeath.h"

#include <optional>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Application.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"

void PlayerDeath::Awake() {
    // Start invokes this call by its name, so the name must be registered first and the two
    // strings must stay the same.
    RegisterCall("FadeInAll", [this] { FadeInAll(); });
}

void PlayerDeath::Start() {
    // Replaces any body set on the component, and must come before BlowOver, which does nothing
    // without one.
    rb = gameObject().GetComponent<Rigidbody>();
    if (burst) burst->SetActive(true);
    BlowOver();
    Invoke("FadeInAll", kPanelDelay);
}

void PlayerDeath::BlowOver() {
    if (!rb) return;
    // Centred just beside the figure and below it, so the blast always reaches it and tips it over.
    const Vec3 centre = transform().Position() + transform().Right() * 0.1f - Vec3(0.0f, 2.0f, 0.0f);
    rb->AddExplosionForce(expForce, centre, kExplosionRadius);
}

void PlayerDeath::FadeInAll() {
    if (panelGameOver) {
        panelGameOver->SetActive(true);
        // The panel's fade paces the rest: the texts wait for its 2 seconds to complete. A panel
        // without an Image has nothing to fade, so they start at once.
        if (Image* panelImage = panelGameOver->GetComponent<Image>()) {
            tweens().Fade(*panelImage, 1.0f, 2.0f).OnComplete([this] { FadeNext(); });
        } else {
            FadeNext();
        }
    }
    // Filled in the same call that starts the panel's fade, so the wording is in place before
    // FadeNext brings these texts in.
    if (textDescription) textDescription->text = Summary();
    if (textCause) textCause->text = Cause();
}

// Staggers the fades, each 3 seconds long. Counted from this call, the title runs from 0 to 3, the
// description and cause from 1 to 4, and the buttons with their labels from 2 to 5.
void PlayerDeath::FadeNext() {
    if (textGameOver) tweens().Fade(*textGameOver, 1.0f, 3.0f);
    if (textDescription) tweens().Fade(*textDescription, 1.0f, 3.0f).SetDelay(1.0f);
    if (textCause) tweens().Fade(*textCause, 1.0f, 3.0f).SetDelay(1.0f);
    if (textPlayAgain) tweens().Fade(*textPlayAgain, 1.0f, 3.0f).SetDelay(2.0f);
    if (textMainMenu) tweens().Fade(*textMainMenu, 1.0f, 3.0f).SetDelay(2.0f);
    if (imageMainMenu) tweens().Fade(*imageMainMenu, 1.0f, 3.0f).SetDelay(2.0f);
    if (imagePlayAgain) tweens().Fade(*imagePlayAgain, 1.0f, 3.0f).SetDelay(2.0f);
}

// Uses the strings as displayed, so the summary shows the same numbers as the heads-up display.
std::string PlayerDeath::Summary() const {
    const std::string steps = textSteps ? textSteps->text : std::string();
    const std::string gold = textGold ? textGold->text : std::string();
    return "You travelled " + steps + "m\nand collected " + gold +
           " gold before you perished.\nYour home still awaits you.";
}

std::string PlayerDeath::Cause() const {
    // The tally names a fatal source only once the player has died of one; without it, or without
    // a player, the cause line stays empty.
    const std::optional<DamageTally::Source> fatal = player ? player->damageTaken.Fatal() : std::nullopt;
    if (!fatal) return std::string();
    return CauseLine(*fatal, textSteps ? textSteps->text : std::string());
}

// Builds the whole sentence from the source and the distance text: Fog with "42" gives "The fog
// caught you at 42m."
std::string PlayerDeath::CauseLine(DamageTally::Source source, const std::string& steps) {
    const std::string at = " at " + steps + "m.";
    switch (source) {
        case DamageTally::Source::Fog:
            return "The fog caught you" + at;
        case DamageTally::Source::Enemy:
            return "An enemy struck you down" + at;
        case DamageTally::Source::Projectile:
            return "An enemy's shot brought you down" + at;
        case DamageTally::Source::Spike:
            return "Spikes pierced you" + at;
        case DamageTally::Source::Arrow:
            return "An arrow brought you down" + at;
        case DamageTally::Source::Fire:
            return "The flames took you" + at;
        case DamageTally::Source::Hunger:
            return "You starved" + at;
        // Leaves the switch for the general line below, which also serves any source that has no
        // case of its own.
        case DamageTally::Source::Other:
            break;
    }
    return "Misfortune ended your journey" + at;
}

void PlayerDeath::ButtonSelected(const std::string& p_menu) {
    app().LoadScene(p_menu.empty() ? app().ActiveSceneName() : p_menu);
}
