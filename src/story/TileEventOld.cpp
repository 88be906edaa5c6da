/*
 * Starts catalogue event 0 when a collider tagged for the player enters the trigger, calling the
 * handler's StartEvent directly instead of going through StartEventUI. The two remaining methods
 * only store a line of text and log it.
 */
#include "story/TileEventOld.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/system/DebugLog.h"
#include "platform/ui/TextFormat.h"
#include "story/TileEventUIHandler.h"

void TileEventOld::Start() {
    myBoxCollider = gameObject().GetComponent<BoxCollider>();
    myTileEventUIHandler = scene().FindObjectOfType<TileEventUIHandler>();
}

void TileEventOld::OnTriggerEnter(Collider& other) {
    log().Log(other.gameObject().name);
    if (!other.CompareTag(Tags::kPlayer)) return;
    log().Log("Theres a player");
    SetUpTileEventUI();
}

void TileEventOld::SetUpTileEventUI() {
    // StartEvent does its own checks and ends at once without an event or a text box.
    if (myTileEventUIHandler) StartCoroutine(myTileEventUIHandler->StartEvent(0));
}

void TileEventOld::ChoiceTest(const std::string& debugEffect) {
    choiceTechnicalMessage = debugEffect;
    log().Log(debugEffect);
}

void TileEventOld::DecreasePlayerHealth(int damage) {
    // A damage of 5 reads "-5 HP".
    choiceTechnicalMessage = "-" + TextFormat::FormatInt(damage) + " HP";
    log().Log(choiceTechnicalMessage);
}
