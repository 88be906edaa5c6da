/*
 * Reports the chosen character's id and the wallet, both worked out by CharacterShop from the
 * application's store at the moment the section is filled.
 */
#include "scenes/report/CharacterReportSections.h"

#include "frontend/CharacterShop.h"
#include "platform/system/Application.h"

ReportSection CharacterReportSections::Chosen() {
    return {"characters",
            {{"character", nullptr}, {"wallet", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                const KeyValueStore& store = context.app.store();
                fields["character"] = CharacterShop::Chosen(store).id;
                fields["wallet"] = CharacterShop::Wallet(store);
            }};
}
